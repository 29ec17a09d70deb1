// The database layer on the paths that run while logging: one QSO appended
// with durability on (each Update synced to disk), and the in-memory log filled
// when a full log is opened. The files go in the current folder (or in
// QUORVEL_BENCH_DIR), so that the sync reaches a real disk.

#include "core/db/Database.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/AmbienteBench.h"
#include "core/base/Globali.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"

namespace {

bool Aggiungi(db::Recordset& rs, int id) {
  QString e;
  return rs.AddNew(&e) && rs.Imposta(0, id, &e) && rs.Imposta(1, "26/11/2005", &e) &&
         rs.Imposta(2, "12:34", &e) && rs.Imposta(3, id % 2 ? "20" : "40", &e) &&
         rs.Imposta(4, "CW", &e) && rs.Imposta(5, QString("IK%1XYZ").arg(id), &e) &&
         rs.Imposta(6, 599, &e) && rs.Imposta(7, 599, &e) && rs.Imposta(8, "15", &e) &&
         rs.Imposta(9, "I", &e) && rs.Imposta(10, id % 5 ? "" : "I", &e) &&
         rs.Imposta(11, "1", &e) && rs.Imposta(12, "15", &e) && rs.Imposta(13, "Italy", &e) &&
         rs.Update(&e);
}

void AggiungiQsoDurevole(benchmark::State& state) {
  QTemporaryDir dir(CartellaBench("db"));
  QString e;
  auto db = db::Database::Crea(dir.path() + "/IK0XYZ", &e);
  if (!db || CreaTabellaQso(*db, "TEST2005_Cqww_HF")) {
    state.SkipWithError("database non creato");
    return;
  }
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  std::vector<double> micro;
  int id = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!Aggiungi(*rs, ++id)) {
      state.SkipWithError("Update non riuscito");
      break;
    }
    micro.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  if (micro.empty()) return;
  std::sort(micro.begin(), micro.end());
  state.counters["mediana_us"] = micro[micro.size() / 2];
  state.counters["p99_us"] = micro[std::min(micro.size() - 1, micro.size() * 99 / 100)];
  state.counters["max_us"] = micro.back();
}
BENCHMARK(AggiungiQsoDurevole)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A full log of 10001 QSOs, built once.
struct LogPieno {
  QTemporaryDir dir{CartellaBench("db")};
  std::unique_ptr<db::Database> db;
  LogPieno() {
    QString e;
    db = db::Database::Crea(dir.path() + "/IK0XYZ", &e);
    CreaTabellaQso(*db, "TEST2005_Cqww_HF");
    auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
    db::Transazione t(*db);
    for (int id = 1; id <= LogMemoria::Righe; ++id) Aggiungi(*rs, id);
    t.Conferma(&e);
  }
  static LogPieno& Uno() {
    static LogPieno log;
    return log;
  }
};

// What opening a log costs: read the table, then fill the in-memory copy.
void ApriLogECaricaLogMemoria(benchmark::State& state) {
  auto& log = LogPieno::Uno();
  auto memoria = std::make_unique<LogMemoria>();
  for (auto _ : state) {
    QString e;
    auto rs = log.db->ApriTabella("TEST2005_Cqww_HF", &e);
    benchmark::DoNotOptimize(CaricaLogMemoria(*memoria, *rs, "Cqww"));
  }
}
BENCHMARK(ApriLogECaricaLogMemoria)->Unit(benchmark::kMillisecond);

void CaricaLogMemoriaDaRecordset(benchmark::State& state) {
  auto& log = LogPieno::Uno();
  QString e;
  auto rs = log.db->ApriTabella("TEST2005_Cqww_HF", &e);
  auto memoria = std::make_unique<LogMemoria>();
  for (auto _ : state) benchmark::DoNotOptimize(CaricaLogMemoria(*memoria, *rs, "Cqww"));
  state.counters["righe"] = rs->RecordCount();
}
BENCHMARK(CaricaLogMemoriaDaRecordset)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
