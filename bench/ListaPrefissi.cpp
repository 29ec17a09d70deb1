// The list panel on a full Cqww log of 10001 QSOs: each view's refresh (the
// worked multipliers, the zone view, the three to-be-worked lists, the earlier
// QSOs of a call) and the check-partial search per key over the delivered
// "\Database\Check", then the list box taking the largest lists. Runs offscreen.

#include "core/gui/log/ListaPrefissi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "bench/AmbienteBench.h"
#include "core/base/Globali.h"
#include "core/base/Percorsi.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/log/CheckPartial.h"
#include "core/log/TabellaQso.h"
#include "core/log/VistePannello.h"
#include "core/riferimenti/CaricaParametriContest.h"
#include "core/riferimenti/CercaPrefisso.h"
#include "core/riferimenti/DatabaseRiferimento.h"
#include "core/riferimenti/TabelleRiferimento.h"

namespace {

const Percorsi& Programma() {
  static const Percorsi p{QStringLiteral(QUORVEL_CARTELLA_BUILD)};
  return p;
}

// A Cqww log as the live save leaves it: calls of the check-partial list on six
// bands and two modes, the country prefix as the multiplier the first time on
// each band and mode, the zone flag likewise.
struct LogPieno {
  QTemporaryDir dir;
  Globali g;
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Recordset> rs;
  QString chiamataRipetuta;

  LogPieno() {
    QString e;
    g.contest.CodiceContest = "Cqww";
    if (!CaricaParametriContest(g, Programma(), &e)) qFatal("%s", qPrintable(e));
    const auto tabelle = TabellePaesi();
    QStringList calls;
    {
      CheckPartial cp;
      if (!cp.Apri(Programma().Risolvi(db::Database::NomeFile(NomeDatabaseCheck)), &e) ||
          !cp.Cerca(QString(), &calls, &e))
        qFatal("%s", qPrintable(e));
    }
    db = db::Database::Crea(dir.path() + "/IK0XYZ.mdb", &e);
    if (!db || CreaTabellaQso(*db, "TEST2005_Cqww_HF", &e)) qFatal("%s", qPrintable(e));
    rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
    QRandomGenerator rng(42);
    const char* bande[] = {"10m", "15m", "20m", "40m", "80m", "160m"};
    QSet<QString> paesi, zone;
    db::Transazione t(*db);
    for (int id = 1; id <= LogMemoria::Righe; ++id) {
      const QString call = calls[rng.bounded(static_cast<int>(calls.size()))];
      if (id == 5000) chiamataRipetuta = call;
      const QString banda = bande[rng.bounded(6)];
      const QString modo = rng.bounded(2) ? "CW" : "SSB";
      DatiPaese p;
      CercaPrefisso(*tabelle, call, p);
      const QString chiave = banda + modo;
      const bool nuovoPaese =
          !p.PrefissoPaese.isEmpty() && !paesi.contains(chiave + p.PrefissoPaese);
      const bool nuovaZona = !p.ZonaCq.isEmpty() && !zone.contains(chiave + p.ZonaCq);
      paesi.insert(chiave + p.PrefissoPaese);
      zone.insert(chiave + p.ZonaCq);
      const bool ok = rs->AddNew(&e) && rs->Imposta("ID", id, &e) &&
                      rs->Imposta("Band", banda, &e) && rs->Imposta("Mode", modo, &e) &&
                      rs->Imposta("Call", call, &e) && rs->Imposta("Change", p.ZonaCq, &e) &&
                      rs->Imposta("Mult", nuovoPaese ? p.PrefissoPaese : QString(), &e) &&
                      rs->Imposta("Points", "3", &e) &&
                      rs->Imposta("Zone", nuovaZona ? "1" : "", &e) && rs->Update(&e);
      if (!ok) qFatal("%s", qPrintable(e));
    }
    t.Conferma();
    g.log.UltimoIdQso = CaricaLogMemoria(g.logMemoria, *rs, "Cqww");
    g.log.BandaCorrente = "20m";
    g.log.ModoCorrente = "CW";
  }
};

LogPieno& Log() {
  static LogPieno l;
  return l;
}

void Conta(benchmark::State& s, const QStringList& voci) {
  s.counters["voci"] = static_cast<double>(voci.size());
}

void BM_MoltLavorati(benchmark::State& s) {
  LogPieno& l = Log();
  QStringList v;
  for (auto _ : s) benchmark::DoNotOptimize(v = MoltLavorati(l.g, l.rs->RecordCount()));
  Conta(s, v);
}
BENCHMARK(BM_MoltLavorati)->Unit(benchmark::kMicrosecond);

void BM_CambiZone(benchmark::State& s) {
  LogPieno& l = Log();
  QStringList v;
  for (auto _ : s) benchmark::DoNotOptimize(v = CambiZone(l.g, l.rs->RecordCount()));
  Conta(s, v);
}
BENCHMARK(BM_CambiZone)->Unit(benchmark::kMicrosecond);

void DaLavorareDi(benchmark::State& s, ListaDaLavorare lista, const char* codice) {
  LogPieno& l = Log();
  Globali g = l.g;
  if (QLatin1String(codice) != QLatin1String("Cqww")) {
    // Another contest's lists over the same rows.
    g.contest.CodiceContest = codice;
    QString e;
    if (!CaricaParametriContest(g, Programma(), &e)) qFatal("%s", qPrintable(e));
  }
  QStringList v;
  for (auto _ : s) benchmark::DoNotOptimize(v = DaLavorare(lista, g, *l.rs, nullptr));
  Conta(s, v);
  s.counters["lista"] = lista == ListaDaLavorare::Cambi  ? g.contest.NumeroCambi + 1
                        : lista == ListaDaLavorare::Dxcc ? g.contest.NumeroDxcc + 1
                                                         : 90;
}
BENCHMARK_CAPTURE(DaLavorareDi, Dxcc_Cqww, ListaDaLavorare::Dxcc, "Cqww")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DaLavorareDi, ZoneItu_Iaru, ListaDaLavorare::ZoneItu, "Iaru")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DaLavorareDi, Cambi_Rdac, ListaDaLavorare::Cambi, "Rdac")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DaLavorareDi, Cambi_Arrl, ListaDaLavorare::Cambi, "Arrl")
    ->Unit(benchmark::kMicrosecond);

void BM_QsoPrecedenti(benchmark::State& s) {
  LogPieno& l = Log();
  QStringList v;
  for (auto _ : s)
    benchmark::DoNotOptimize(v = QsoPrecedenti(l.g, l.rs->RecordCount(), l.chiamataRipetuta));
  Conta(s, v);
}
BENCHMARK(BM_QsoPrecedenti)->Unit(benchmark::kMicrosecond);

CheckPartial& Check() {
  static CheckPartial cp;
  static bool aperto = [] {
    QString e;
    if (!cp.Apri(Programma().Risolvi(db::Database::NomeFile(NomeDatabaseCheck)), &e))
      qFatal("%s", qPrintable(e));
    QStringList v;
    return cp.Cerca("X", &v, &e);  // the first search reads the table
  }();
  (void)aperto;
  return cp;
}

// One key of the call box: the search for what it then holds.
void CheckPartialPerTasto(benchmark::State& s, const char* testo) {
  CheckPartial& cp = Check();
  QStringList v;
  QString e;
  for (auto _ : s)
    if (!cp.Cerca(QLatin1String(testo), &v, &e)) s.SkipWithError(qPrintable(e));
  Conta(s, v);
}
BENCHMARK_CAPTURE(CheckPartialPerTasto, I, "I")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckPartialPerTasto, IK, "IK")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckPartialPerTasto, IK0, "IK0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckPartialPerTasto, IK0A, "IK0A")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckPartialPerTasto, DL1AB, "DL1AB")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckPartialPerTasto, barraP, "/P")->Unit(benchmark::kMicrosecond);

// The first search after the log opens: the 85,000 calls read and sorted.
void BM_CheckPartialPrimaLettura(benchmark::State& s) {
  const QString file = Programma().Risolvi(db::Database::NomeFile(NomeDatabaseCheck));
  QStringList v;
  QString e;
  for (auto _ : s) {
    CheckPartial cp;
    if (!cp.Apri(file, &e) || !cp.Cerca("IK0", &v, &e)) s.SkipWithError(qPrintable(e));
  }
}
BENCHMARK(BM_CheckPartialPrimaLettura)->Unit(benchmark::kMillisecond)->Iterations(5);

// The list box taking a list (the window's side of a refresh).
void ListaRiempita(benchmark::State& s, const char* testo, int colonne) {
  ListaPrefissi lista;
  lista.resize(220, 600);
  lista.show();
  QStringList v;
  QString e;
  Check().Cerca(QLatin1String(testo), &v, &e);
  lista.ImpostaColonne(colonne);
  for (auto _ : s) {
    lista.ImpostaVoci(v);
    QCoreApplication::processEvents();  // layout and paint
    lista.ImpostaVoci({});
    QCoreApplication::processEvents();
  }
  Conta(s, v);
}
BENCHMARK_CAPTURE(ListaRiempita, CheckPartial_I, "I", 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListaRiempita, CheckPartial_IK0, "IK0", 5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EseguiBenchmark<QApplication>(argc, argv); }
