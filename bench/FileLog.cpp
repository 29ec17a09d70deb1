// A full log of 10001 QSOs written in each export format (the file synced to
// disk included), and the Cabrillo and K1EA files of that log read back into
// an empty log. The files go in the current folder (or in QUORVEL_BENCH_DIR),
// so that the syncs reach a real disk.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "bench/AmbienteBench.h"
#include "bench/FintiMuti.h"
#include "core/base/Globali.h"
#include "core/base/Percorsi.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"
#include "core/riferimenti/RicercaRiferimenti.h"
#include "logfiles/AdifEsporta.h"
#include "logfiles/CabrilloEsporta.h"
#include "logfiles/CabrilloImporta.h"
#include "logfiles/K1eaEsporta.h"
#include "logfiles/K1eaImporta.h"

namespace {

struct Stazione {
  QTemporaryDir dir{CartellaBench("filelog")};
  Percorsi percorsi{dir.path()};
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Recordset> rs;
  Globali g;
  RigaMuta riga;
  MessaggiNumeratiMuti messaggi;
  AvanzamentoMuto avanzamento;
  RicercaRiferimenti ricerca{g};
  OrologioSistema orologio;

  explicit Stazione(bool pieno) {
    QString e;
    db = db::Database::Crea(dir.path() + "/IK8ABC.mdb", &e);
    CreaTabellaQso(*db, "TEST2005_Cqww_HF");
    rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
    g.stazione.MioNominativo = "IK8ABC";
    g.contest.CodiceContest = "Cqww";
    const char* const frequenze[18] = {"28025", "21025", "14025", "7025", "3525", "1825",
                                       "28500", "21300", "14200", "7100", "3700", "1850",
                                       "28080", "21080", "14080", "7040", "3580", "1838"};
    for (int i = 0; i < 18; ++i) g.configurazione.FrequenzeCabrillo[i] = frequenze[i];
    if (pieno) Riempi();
  }

  // 10001 QSOs of calls the look-up places, on the six bands in CW and SSB.
  void Riempi() {
    g.riferimenti = TabellePaesi();
    QStringList calls;
    DatiPaese paese;
    for (const QString& n : NominativiScp()) {
      ricerca.CercaPrefisso(n, paese);
      if (!paese.PrefissoPaese.isEmpty()) calls << n;
    }
    QString e;
    QRandomGenerator rng(42);
    const char* bande[] = {"10m", "15m", "20m", "40m", "80m", "160m"};
    db::Transazione tr(*db);
    for (int i = 1; i <= LogMemoria::Righe; ++i) {
      const bool cw = rng.bounded(2);
      const QTime ora = QTime(0, 0).addSecs(i * 17);
      if (!(rs->AddNew(&e) && rs->Imposta("ID", i, &e) &&
            rs->Imposta("Date", i * 17 < 86400 ? "26/11/2005" : "27/11/2005", &e) &&
            rs->Imposta("Time", ora.toString("hh:mm"), &e) &&
            rs->Imposta("Band", bande[rng.bounded(6)], &e) &&
            rs->Imposta("Mode", cw ? "CW" : "SSB", &e) &&
            rs->Imposta("Call", calls[rng.bounded(static_cast<int>(calls.size()))], &e) &&
            rs->Imposta("RSTs", cw ? 599 : 59, &e) && rs->Imposta("RSTr", cw ? 599 : 59, &e) &&
            rs->Imposta("Change", QString::number(1 + rng.bounded(40)), &e) &&
            rs->Imposta("QTH", "I", &e) && rs->Imposta("Mult", "", &e) &&
            rs->Imposta("Points", "1", &e) && rs->Update(&e)))
        qFatal("%s", qPrintable(e));
    }
    tr.Conferma();
  }

  ContestoEsportazione Esportazione() { return {g, percorsi, *rs, messaggi, avanzamento}; }
  QByteArray File(const QString& nome) const {
    QFile f(dir.path() + "/Esporta/" + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

Stazione& LogPieno() {
  static Stazione s(true);
  return s;
}

template <typename Esporta>
void Esportazione(benchmark::State& state, int atteso, Esporta esporta) {
  Stazione& s = LogPieno();
  for (auto _ : state) {
    s.messaggi.ultimo = 0;
    QString e;
    if (!esporta(s, &e) || s.messaggi.ultimo != atteso) {
      state.SkipWithError(qPrintable("esportazione non riuscita: " + e));
      return;
    }
  }
  state.counters["qso"] = s.rs->RecordCount();
}

void EsportaCabrilloLogPieno(benchmark::State& state) {
  IntestazioneCabrillo h;
  h.nominativo = "IK8ABC";
  Esportazione(state, 18, [&](Stazione& s, QString* e) {
    ContestoEsportazione c = s.Esportazione();
    return EsportaCabrillo(c, s.riga, h, e);
  });
}
BENCHMARK(EsportaCabrilloLogPieno)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void EsportaAdifLogPieno(benchmark::State& state) {
  Esportazione(state, 36, [](Stazione& s, QString* e) {
    ContestoEsportazione c = s.Esportazione();
    ContestoAdif a{c, s.ricerca, s.orologio};
    return EsportaAdif(a, "#", "Grazie", e);
  });
}
BENCHMARK(EsportaAdifLogPieno)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void EsportaLoggerLogPieno(benchmark::State& state) {
  Esportazione(state, 34, [](Stazione& s, QString* e) {
    ContestoEsportazione c = s.Esportazione();
    ContestoAdif a{c, s.ricerca, s.orologio};
    return EsportaLogger(a, e);
  });
}
BENCHMARK(EsportaLoggerLogPieno)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void EsportaK1eaLogPieno(benchmark::State& state) {
  Esportazione(state, 12, [](Stazione& s, QString* e) {
    ContestoEsportazione c = s.Esportazione();
    return EsportaK1ea(c, e);
  });
}
BENCHMARK(EsportaK1eaLogPieno)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Each round reads the whole file into an empty log, then empties it again
// (outside the time).
template <typename Importa>
void Importazione(benchmark::State& state, const QString& file, Importa importa) {
  Stazione& pieno = LogPieno();
  QString e;
  {
    ContestoEsportazione c = pieno.Esportazione();
    IntestazioneCabrillo h;
    h.nominativo = "IK8ABC";
    if (!EsportaCabrillo(c, pieno.riga, h, &e) || !EsportaK1ea(c, &e)) qFatal("%s", qPrintable(e));
  }
  const QString percorso = pieno.dir.path() + "/Esporta/" + file;
  Stazione s(false);
  for (auto _ : state) {
    s.messaggi.ultimo = 0;
    ContestoImportazione c{s.g, *s.rs, s.riga, s.messaggi, s.avanzamento};
    if (importa(c, percorso, &e) != EsitoImportazione::Importato ||
        s.rs->RecordCount() != LogMemoria::Righe) {
      state.SkipWithError(qPrintable("importazione non riuscita: " + e));
      return;
    }
    state.PauseTiming();
    s.db->Esegui("DELETE FROM " + db::Database::Identificatore("TEST2005_Cqww_HF"), {}, &e);
    s.rs->Requery(&e);
    state.ResumeTiming();
  }
  state.counters["qso"] = LogMemoria::Righe;
}

void ImportaCabrilloLogPieno(benchmark::State& state) {
  Importazione(state, "IK8ABC.txt", [](ContestoImportazione& c, const QString& f, QString* e) {
    return ImportaCabrillo(c, f, e);
  });
}
BENCHMARK(ImportaCabrilloLogPieno)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ImportaK1eaLogPieno(benchmark::State& state) {
  Importazione(state, "IK8ABC.res", [](ContestoImportazione& c, const QString& f, QString* e) {
    return ImportaK1ea(c, f, e);
  });
}
BENCHMARK(ImportaK1eaLogPieno)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
