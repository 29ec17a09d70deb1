// A log of 10001 QSOs: each text listing written into "\Esporta\" (files
// synced to disk as the program writes them), and the "Naturale" printout
// into a PDF file through the printer's code path. The files go in the
// current folder (or in QUORVEL_BENCH_DIR).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench/AmbienteBench.h"
#include "bench/FintiMuti.h"
#include "core/base/Globali.h"
#include "core/base/Percorsi.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/TabellaQso.h"
#include "logfiles/ListaTesto.h"
#include "logfiles/StampaRegistro.h"
#include "logfiles/gui/StampanteQt.h"

namespace {

// A Wpx log as the saves leave it: six bands, two modes, some dupes, a
// deleted and a reserved row now and then.
struct LogPieno {
  // Members initialise in this order and are destroyed in reverse: percorsi needs the path of dir,
  // and db is closed before the temporary folder is removed.
  QTemporaryDir dir{CartellaBench("liste")};
  Percorsi percorsi{dir.path()};
  std::unique_ptr<db::Database> db;
  Globali g;
  MessaggiMuti messaggi;
  MessaggiNumeratiMuti numerati;
  AvanzamentoMuto avanzamento;

  LogPieno() {
    for (const char* c : {"Database", "Esporta"}) QDir(dir.path()).mkpath(c);
    QString e;
    db = db::Database::Crea(PercorsoDatabaseStazione(percorsi, "IK8ABC"), &e);
    const QString tabella = QStringLiteral("TEST2005_Wpx_HF");
    CreaTabellaQso(*db, tabella);
    auto rs = db->ApriTabella(tabella, &e);
    g.stazione.MioNominativo = "IK8ABC";
    g.contest.CodiceContest = "Wpx";
    g.contest.NomeContest = "CQ WW WPX Contest";
    g.contest.TabellaCorrente = tabella;
    g.contest.ListaBande = {"160m", "80m", "40m", "20m", "15m", "10m", "", "",
                            "",     "",    "",    "",    "",    "",    "", ""};
    g.contest.ListaModi = {"CW", "SSB", "", "", "", ""};
    // The fixed seed gives the same log at every run, so timings compare. An extra draw in the
    // loop would shift all values after it.
    QRandomGenerator rng(42);
    const char* bande[] = {"10m", "15m", "20m", "40m", "80m", "160m"};
    db::Transazione t(*db);
    for (int id = 1; id <= LogMemoria::Righe; ++id) {
      rs->AddNew(&e);
      rs->Imposta("ID", id, &e);
      // Ten rows up to 9970 take this branch and hold only ID and Call: odd multiples such as 997
      // are marked deleted, even ones such as 1994 reserved.
      if (id % 997 == 0) {
        rs->Imposta("Call", id % 2 ? TestoQsoCancellato : TestoQrzNonAssegnato, &e);
      } else {
        const bool cw = rng.bounded(2);
        // A letter, a digit and one to three base-36 characters ("0" to "DK7"), so a call has at
        // least the three characters that Mult takes.
        const QString call = QStringLiteral("%1%2%3")
                                 .arg(QChar('A' + rng.bounded(26)))
                                 .arg(rng.bounded(10))
                                 .arg(QString::number(rng.bounded(17576), 36).toUpper());
        rs->Imposta("Date", "26/11/2005", &e);
        // Seven QSOs a minute, 420 an hour: id 5000 gives 11:54 and id 10001 gives 23:48, so the
        // log fits in the single date above.
        rs->Imposta("Time",
                    QStringLiteral("%1:%2")
                        .arg(id / 420 % 24, 2, 10, QChar('0'))
                        .arg(id / 7 % 60, 2, 10, QChar('0')),
                    &e);
        rs->Imposta("Band", bande[rng.bounded(6)], &e);
        rs->Imposta("Mode", cw ? "CW" : "SSB", &e);
        rs->Imposta("Call", call, &e);
        rs->Imposta("RSTs", cw ? 599 : 59, &e);
        rs->Imposta("RSTr", cw ? 599 : 59, &e);
        rs->Imposta("Change", QString::number(id), &e);
        rs->Imposta("QTH", call.left(2), &e);
        rs->Imposta("Mult", rng.bounded(5) == 0 ? call.left(3) : QString(), &e);
        // About one row in fifty is marked a dupe by the draw alone, whether or not its call is
        // repeated.
        rs->Imposta("Points", rng.bounded(50) == 0 ? QStringLiteral("Dupe") : QStringLiteral("3"),
                    &e);
      }
      if (!rs->Update(&e)) qFatal("%s", qPrintable(e));
    }
    t.Conferma();
  }
};

// The library may call this several times to reach the minimum time. Each call builds a fresh log,
// outside the timed loop.
void Lista(benchmark::State& state) {
  LogPieno l;
  const int voce = static_cast<int>(state.range(0));
  ContestoLista c{l.g, l.percorsi, l.messaggi, l.numerati, l.avanzamento, LogMemoria::Righe};
  for (auto _ : state) {
    // A nonzero ultimo counts as failure even when the procedure returns true.
    if (!ProcedureLista()[voce](c, QStringLiteral("Testo")) || l.numerati.ultimo != 0) {
      state.SkipWithError("lista non scritta");
      return;
    }
  }
  // Each run has its own folder, so this counts the files of one listing, however many iterations
  // rewrote them.
  state.counters["file"] = QDir(l.dir.path() + "/Esporta").entryList(QDir::Files).size();
}
// Both ends are included: seven listings, each indexing ProcedureLista().
BENCHMARK(Lista)->ArgName("voce")->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void StampaNaturalePdf(benchmark::State& state) {
  LogPieno l;
  const QString file = l.dir.path() + "/naturale.pdf";
  int pagine = 0;
  for (auto _ : state) {
    // Built anew at each iteration, so its setup is timed too. Declared before stampante, it
    // outlives the object that refers to it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    StampanteQt stampante(printer, nullptr);
    stampante.SenzaDialogo();
    ContestoStampa c{l.g, *l.db, stampante, l.messaggi};
    QString e;
    if (!StampaNaturale(c, &e) || !stampante.Termina(&e)) {
      state.SkipWithError(qPrintable(e));
      return;
    }
    pagine = stampante.PagineStampate();
  }
  state.counters["pagine"] = pagine;
  // Read after the loop, once the last printer is destroyed, in units of 1024 bytes.
  state.counters["kB"] = QFileInfo(file).size() / 1024.0;
}
BENCHMARK(StampaNaturalePdf)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

// QPrinter needs a live application object, which the plain BENCHMARK_MAIN would not create.
int main(int argc, char** argv) { return EseguiBenchmark<QApplication>(argc, argv); }
