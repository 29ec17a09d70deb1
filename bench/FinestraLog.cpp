// The logging window on a full Cqww log: opening it (binding, definition,
// toolbar, in-memory log, totals), and the time from the Enter key in the
// exchange box to the row on disk and the labels updated. Runs offscreen.
// The files go in the current folder (or QUORVEL_BENCH_DIR) so that the syncs
// reach a real disk.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/AmbienteBench.h"
#include "bench/FintiMuti.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/TabellaQso.h"
#include "devices/PortaSerialeFinta.h"

namespace {

const char* const kCall[] = {"DL", "I",  "K",  "JA", "UA", "F",  "G",
                             "EA", "OH", "SM", "VK", "PY", "LU", "ZS"};
const char* const kBande[] = {"160m", "80m", "40m", "20m", "15m", "10m"};

struct Banco {
  QTemporaryDir dir;
  Globali g;
  std::unique_ptr<Percorsi> percorsi;
  MessaggiMuti messaggi;
  SuonoMuto suono;
  OrologioSistema orologio;
  std::unique_ptr<ContestoApp> app;
  FabbricaPorteFinte porte;
  std::unique_ptr<Contest> principale;

  explicit Banco(int righe) : dir(CartellaBench("finestra")) {
    const QString base = dir.path();
    QDir().mkpath(base + "/Database");
    QDir().mkpath(base + "/GridLayout");
    for (const char* f :
         {"Database/Service.mdb", "InitConfig.Ini", "Record.Ini", "GridLayout/layout.grx"})
      QFile::copy(QStringLiteral(QUORVEL_CARTELLA_BUILD) + '/' + f, base + '/' + f);
    percorsi = std::make_unique<Percorsi>(base);
    app = std::make_unique<ContestoApp>(ContestoApp{g, *percorsi, messaggi, suono, orologio});
    g.stazione.MioNominativo = "IK0XYZ";
    g.contest.TabellaCorrente = "BENCH2005_Cqww_HF";
    g.contest.CodiceContest = "Cqww";
    g.contest.TipoContest = "HF";
    QString e;
    auto db = db::Database::Crea(PercorsoDatabaseStazione(*percorsi, "IK0XYZ"), &e);
    CreaTabellaQso(*db, g.contest.TabellaCorrente);
    auto rs = db->ApriDynaset(g.contest.TabellaCorrente, &e);
    db::Transazione t(*db);
    for (int i = 1; i <= righe; ++i) {
      rs->AddNew(&e);
      rs->Imposta("ID", i, &e);
      rs->Imposta("Date", "26/11/2005", &e);
      rs->Imposta("Time", "12:00", &e);
      rs->Imposta("Band", kBande[i % 6], &e);
      rs->Imposta("Mode", "CW", &e);
      rs->Imposta(
          "Call",
          QString("%1%2A%3").arg(kCall[i % 14]).arg(i % 10).arg(i, 4, 36, QChar('A')).toUpper(),
          &e);
      rs->Imposta("RSTs", 599, &e);
      rs->Imposta("RSTr", 599, &e);
      rs->Imposta("Change", "14", &e);
      rs->Imposta("QTH", kCall[i % 14], &e);
      rs->Imposta("Points", "3", &e);
      rs->Update(&e);
    }
    t.Conferma();
  }
  bool Apri() {
    principale = std::make_unique<Contest>(*app, porte);
    return principale->ApriLog();
  }
  // Closes the log and lets its windows go.
  void Chiudi() {
    principale->Chiudi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Each round opens the log (timed; `senzaTabelle`: the reference tables are
  // dropped first, so that it reads them again) and closes it (not timed).
  void Aperture(benchmark::State& state, bool senzaTabelle) {
    for (auto _ : state) {
      if (senzaTabelle) g.riferimenti.reset();
      if (!Apri()) state.SkipWithError("log not opened");
      benchmark::DoNotOptimize(principale->FinestraLog());
      state.PauseTiming();
      Chiudi();
      state.ResumeTiming();
    }
  }
};

void Invio(QLineEdit* casella) {
  QKeyEvent giu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(casella, &giu);
}

// The first log of a run also reads the reference tables into memory.
void BM_PrimaApertura(benchmark::State& state) {
  Banco banco(10001);
  banco.Aperture(state, true);
}
BENCHMARK(BM_PrimaApertura)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Riapertura(benchmark::State& state) {
  Banco banco(10001);
  banco.Apri();
  banco.Chiudi();
  banco.Aperture(state, false);
}
BENCHMARK(BM_Riapertura)->Unit(benchmark::kMillisecond)->Iterations(10);

// Enter in the exchange box to the row on disk and the labels updated; the
// call's look-up happens before, on its own Enter, and is not timed.
void BM_InvioFinoAlDisco(benchmark::State& state) {
  Banco banco(9000);
  if (!banco.Apri()) {
    state.SkipWithError("log not opened");
    return;
  }
  FrmContest& f = *banco.principale->FinestraLog();
  std::vector<double> tempi;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A call of its own each time (three letters count to 17576).
    const QChar lettere[3] = {QChar('A' + n / 676 % 26), QChar('A' + n / 26 % 26),
                              QChar('A' + n % 26)};
    f.TxtCall()->setText(QString("W%1X%2").arg(n % 10).arg(QString(lettere, 3)));
    Invio(f.TxtCall());
    f.TxtChange()->setText("05");
    ++n;
    state.ResumeTiming();
    const auto inizio = std::chrono::steady_clock::now();
    Invio(f.TxtChange());
    tempi.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - inizio)
            .count());
    if (!f.TxtCall()->text().isEmpty()) state.SkipWithError("QSO not saved");
  }
  std::sort(tempi.begin(), tempi.end());
  state.counters["mediana_us"] = tempi[tempi.size() / 2];
  state.counters["p99_us"] = tempi[std::min(tempi.size() - 1, tempi.size() * 99 / 100)];
}
BENCHMARK(BM_InvioFinoAlDisco)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) { return EseguiBenchmark<QApplication>(argc, argv); }
