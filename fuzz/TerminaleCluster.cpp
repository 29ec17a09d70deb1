// The cluster terminal on arbitrary byte streams split into arbitrary blocks,
// with arbitrary filters and contest, over an open log of a few QSOs: never a
// crash, and the box and the waiting line stay within their bounds.
//
// Input: byte 0 the contest, bytes 1-4 the filter flags, byte 5 how full the
// box is at the start (x 64 characters); then blocks, each a length byte and
// that many bytes as the port delivers them (Windows-1252).

#include "devices/TerminaleCluster.h"

#include <QString>
#include <cstddef>
#include <cstdint>

#include "bench/FintiMuti.h"
#include "core/base/Codifica.h"
#include "core/base/Globali.h"
#include "core/base/Interfacce.h"
#include "core/riferimenti/TabelleRiferimento.h"
#include "devices/CasellaClusterMemoria.h"

namespace {

Globali& Stato() {
  static Globali* g = [] {
    auto* s = new Globali;
    s->stazione.MioNominativo = "IK0XYZ";
    // One prefix per first-character group, in ID order.
    const char* const righe[][6] = {
        {"4X", "4X", "20", "39", "AS", "Israel"},    {"9A", "9A", "15", "28", "EU", "Croatia"},
        {"BY", "BY", "24", "44", "AS", "China"},     {"DL", "DL", "14", "28", "EU", "Germany"},
        {"EA", "EA", "14", "37", "EU", "Spain"},     {"I", "I", "15", "28", "EU", "Italy"},
        {"JA", "JA", "25", "45", "AS", "Japan"},     {"K", "K", "5", "8", "NA", "United States"},
        {"OH", "OH", "15", "18", "EU", "Finland"},   {"PY", "PY", "11", "15", "SA", "Brazil"},
        {"SM", "SM", "14", "18", "EU", "Sweden"},    {"UA", "UA", "16", "29", "EU", "Russia"},
        {"VK", "VK", "30", "59", "OC", "Australia"}, {"ZS", "ZS", "38", "57", "AF", "South Africa"},
    };
    std::vector<RigaPrefissi> prefissi;
    std::int32_t id = 0;
    for (const auto& r : righe) prefissi.push_back({++id, r[0], r[1], r[2], r[3], r[4], r[5]});
    auto tabelle = std::make_shared<TabelleRiferimento>();
    tabelle->Imposta(prefissi, {{"IK0XYZ", "IK0", "I", "15", "28", "EU", "Italy"}},
                     {2, 3, 4, 6, 8, 9, 11, 12, 13, 14, 15});
    s->riferimenti = tabelle;
    const char* const qso[][4] = {{"20m", "CW", "DL1ABC", "DL"},
                                  {"20m", "CW", "DL2ABC", ""},
                                  {"15m", "SSB", "JA1ABC", "JA"},
                                  {"40m", "CW", "VK2ABC", "VK2"},
                                  {"20m", "CW", "PY2ABC", "15"}};
    int r = 0;
    for (const auto& q : qso) {
      for (int c = 0; c < 4; ++c)
        s->logMemoria.Imposta(r, c == 3 ? LogMemoria::Molt : c, QString(q[c]));
      ++r;
    }
    return s;
  }();
  return *g;
}

const char* const kContest[] = {"Cqww", "Wpx", "VkZl", "Iaru", "Arrl", "DXpedition"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  if (n < 6) return 0;
  Globali& g = Stato();
  g.contest.CodiceContest = kContest[dati[0] % std::size(kContest)];
  const std::uint32_t bit = dati[1] | dati[2] << 8 | dati[3] << 16 | std::uint32_t(dati[4]) << 24;
  for (int i = 0; i < 30; ++i) g.configurazione.FiltriCluster[i] = (bit >> i) & 1;

  SuonoMuto suono;
  TerminaleCluster terminale(g, "/programma", suono);
  CasellaClusterMemoria casella;
  casella.ImpostaTesto(QString(dati[5] * 64, QChar(u'x')));

  constexpr qsizetype kMassimo =
      TerminaleCluster::kLimiteCasella + TerminaleCluster::kLimiteRiga + 1;
  size_t i = 6;
  while (i < n) {
    const size_t lunghezza = std::min<size_t>(dati[i], n - i - 1);
    ++i;
    QString testo = DaWindows1252(
        QByteArrayView(reinterpret_cast<const char*>(dati + i), static_cast<qsizetype>(lunghezza)));
    i += lunghezza;
    const qsizetype prima = casella.Lunghezza();
    terminale.MostraDatiCluster(casella, testo, 5);
    if (terminale.RigaCluster().size() > TerminaleCluster::kLimiteRiga) __builtin_trap();
    if (casella.Lunghezza() > std::max(prima, kMassimo)) __builtin_trap();
  }
  return 0;
}
