// The cluster terminal in a spot storm: a node session of 10,000 spot lines
// (with announcements, WWV and talk between them, delivered in the uneven
// blocks a port reads) through the terminal with a full 10,001-QSO Cqww log
// open, bands refused and every alert armed, so that each shown spot looks
// its call up and scans the log. Time per spot line, on the in-memory box and
// on the logging window's own box (offscreen).

#include "devices/TerminaleCluster.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <type_traits>

#include "bench/AmbienteBench.h"
#include "bench/FintiMuti.h"
#include "core/base/Globali.h"
#include "core/base/Interfacce.h"
#include "core/riferimenti/CercaPrefisso.h"
#include "core/riferimenti/TabelleRiferimento.h"
#include "devices/CasellaClusterMemoria.h"
#include "devices/RicavaBandaModo.h"
#include "devices/SuonoSdl.h"
#include "devices/gui/CasellaCluster.h"

namespace {

constexpr int kRigheSpot = 10000;

struct Sessione {
  Globali g;
  std::vector<QString> blocchi;  // as the port delivers them
};

Sessione& Prepara() {
  static Sessione s = [] {
    Sessione s;
    Globali& g = s.g;
    const auto tabelle = TabellePaesi();
    g.riferimenti = tabelle;
    const QStringList calls = NominativiScp();
    g.stazione.MioNominativo = "IK0XYZ";
    g.contest.CodiceContest = "Cqww";

    // The log: 10,001 QSOs on the six bands and two modes; a country is a
    // multiplier on its first QSO of each band and mode, as the save marks it.
    QRandomGenerator caso(20051126);
    const char* const bande[] = {"160m", "80m", "40m", "20m", "15m", "10m"};
    QSet<QString> visti;
    for (int i = 0; i < LogMemoria::Righe; ++i) {
      const QString call = calls[caso.bounded(static_cast<int>(calls.size()))];
      const QString banda = bande[caso.bounded(6)];
      const QString modo = caso.bounded(2) ? "CW" : "SSB";
      DatiPaese paese;
      CercaPrefisso(*tabelle, call, paese);
      const bool nuovo = !visti.contains(banda + modo + paese.PrefissoPaese);
      visti.insert(banda + modo + paese.PrefissoPaese);
      g.logMemoria.Imposta(i, LogMemoria::Banda, banda);
      g.logMemoria.Imposta(i, LogMemoria::Modo, modo);
      g.logMemoria.Imposta(i, LogMemoria::Nominativo, call);
      g.logMemoria.Imposta(i, LogMemoria::Molt, nuovo ? paese.PrefissoPaese : QString());
      g.logMemoria.Imposta(i, LogMemoria::Molt2, paese.ZonaCq);
    }

    // Filters: 70cm, 2m and 6m refused; alerts on every band, both modes.
    auto& f = g.configurazione.FiltriCluster;
    f[0] = f[1] = f[2] = 1;
    for (int i = 12; i <= 23; ++i) f[i] = 1;
    f[26] = f[27] = f[28] = f[29] = 1;

    // The session.
    const double segmenti[][2] = {{1800, 1900},   {3500, 3800},   {7000, 7200},    {10100, 10150},
                                  {14000, 14350}, {18068, 18168}, {21000, 21450},  {24890, 24990},
                                  {28000, 28800}, {50080, 50200}, {144050, 144300}};
    const char* const commenti[] = {"CQ", "up 2",    "TNX QSO",  "599 NY",     "loud",
                                    "",   "CQ TEST", "weak QSB", "QSX 1.5 up", "pse QRZ"};
    QString testo;
    for (int i = 0; i < kRigheSpot; ++i) {
      const auto& s = segmenti[caso.bounded(static_cast<int>(std::size(segmenti)))];
      const double khz = s[0] + caso.bounded(static_cast<int>((s[1] - s[0]) * 10)) / 10.0;
      const QString spotter = calls[caso.bounded(static_cast<int>(calls.size()))] + ':';
      const QString call = calls[caso.bounded(static_cast<int>(calls.size()))];
      testo += QString::asprintf("DX de %-7.7s%11.1f  %-12.12s %-30.30s %02d%02dZ\r\n",
                                 qPrintable(spotter.left(7)), khz, qPrintable(call),
                                 commenti[caso.bounded(10)], caso.bounded(24), caso.bounded(60));
      if (i % 50 == 0) testo += "WWV de W0MU <18Z> :   SFI=70, A=8, K=2, No Storms\r\n";
      if (i % 120 == 0) testo += "To ALL de I2ABC: QRT, 73 to all\r\n";
      if (i % 400 == 0) testo += "IK0XYZ de I2ABC 1234Z : sked on 7005?\r\n";
    }
    for (qsizetype i = 0; i < testo.size();) {
      const qsizetype n = std::min<qsizetype>(1 + caso.bounded(512), testo.size() - i);
      s.blocchi.push_back(testo.mid(i, n));
      i += n;
    }
    return s;
  }();
  return s;
}

// `ogniBlocchi` > 0: a QSO saved every that many blocks (about three spot
// lines each), so that the alert's view of the log is rebuilt as in a contest.
template <typename Casella, typename Suono = SuonoMuto>
void Storm(benchmark::State& stato, int ogniBlocchi = 0) {
  Sessione& s = Prepara();
  Suono suono;
  long righe = 0;
  int qso = 0;
  for (auto _ : stato) {
    TerminaleCluster terminale(s.g, QStringLiteral(QUORVEL_CARTELLA_BUILD), suono);
    Casella casella;
    int blocco = 0;
    for (const QString& b : s.blocchi) {
      if (ogniBlocchi > 0 && ++blocco % ogniBlocchi == 0)
        s.g.logMemoria.Imposta(LogMemoria::Righe - 1, LogMemoria::Molt,
                               QString::number(++qso % 2 ? 9 : 10));
      QString testo = b;
      terminale.MostraDatiCluster(casella, testo, LogMemoria::Righe);
    }
    benchmark::DoNotOptimize(casella.Lunghezza());
    righe += kRigheSpot;
  }
  stato.counters["per_riga_spot"] = benchmark::Counter(
      static_cast<double>(righe), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if constexpr (std::is_same_v<Suono, SuonoMuto>)
    stato.counters["avvisi_per_sessione"] =
        static_cast<double>(suono.suonati) / static_cast<double>(stato.iterations());
}

void BM_TerminaleCluster_CasellaInMemoria(benchmark::State& s) { Storm<CasellaClusterMemoria>(s); }
void BM_TerminaleCluster_CasellaDellaFinestra(benchmark::State& s) { Storm<CasellaCluster>(s); }
void BM_TerminaleCluster_FinestraConUnQsoOgni100Righe(benchmark::State& s) {
  Storm<CasellaCluster>(s, 33);
}
// The alerts through the real sound layer (the dummy SDL driver unless one is
// given): finding and starting "Sound\Spot" for each alert.
void BM_TerminaleCluster_FinestraConIlSuono(benchmark::State& s) {
  Storm<CasellaCluster, SuonoSdl>(s);
}

}  // namespace

BENCHMARK(BM_TerminaleCluster_CasellaInMemoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerminaleCluster_CasellaDellaFinestra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerminaleCluster_FinestraConUnQsoOgni100Righe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerminaleCluster_FinestraConIlSuono)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return EseguiBenchmark<QApplication>(argc, argv); }
