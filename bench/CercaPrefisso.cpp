// Callsign look-up on the full country file: calls of the check-partial list
// (no exception match, the exception scan included) and portable forms.
#include "core/riferimenti/CercaPrefisso.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include "bench/AmbienteBench.h"
#include "core/base/Globali.h"
#include "core/riferimenti/TabelleRiferimento.h"

namespace {

struct Dati {
  TabelleRiferimento tabelle;
  QStringList nominativi;  // no exception match
  QStringList conBarra;    // portable and slash forms
};

const Dati& Carica() {
  static const Dati dati = [] {
    Dati d;
    d.tabelle = *TabellePaesi();
    for (const QString& n : NominativiScp()) {
      if (d.tabelle.Eccezione(n)) continue;
      (n.contains('/') ? d.conBarra : d.nominativi) << n;
    }
    for (const char* s : {"I8ABC/P", "DL/I8ABC/P", "I8ABC/7", "DL/IK0XYZ", "IK0XYZ/EA8", "W1AW/MM"})
      d.conBarra << s;
    return d;
  }();
  return dati;
}

void Nominativi(benchmark::State& stato, const QStringList Dati::*elenco) {
  const Dati& d = Carica();
  const QStringList& chiamate = d.*elenco;
  DatiPaese paese;
  qsizetype i = 0, trovati = 0;
  for (auto _ : stato) {
    const QString p = CercaPrefisso(d.tabelle, chiamate[i], paese);
    benchmark::DoNotOptimize(p);
    trovati += !paese.PrefissoPaese.isEmpty();
    if (++i == chiamate.size()) i = 0;
  }
  stato.counters["chiamate"] = static_cast<double>(chiamate.size());
  stato.counters["trovati%"] =
      100.0 * static_cast<double>(trovati) / static_cast<double>(stato.iterations());
}

void BM_CercaPrefisso_Nominativi(benchmark::State& s) { Nominativi(s, &Dati::nominativi); }
void BM_CercaPrefisso_ConBarra(benchmark::State& s) { Nominativi(s, &Dati::conBarra); }

void BM_CercaPrefisso_Eccezione(benchmark::State& stato) {
  const Dati& d = Carica();
  const QString n = d.tabelle.Generale().front().nominativo;
  DatiPaese paese;
  for (auto _ : stato) benchmark::DoNotOptimize(CercaPrefisso(d.tabelle, n, paese));
}

}  // namespace

BENCHMARK(BM_CercaPrefisso_Nominativi);
BENCHMARK(BM_CercaPrefisso_ConBarra);
BENCHMARK(BM_CercaPrefisso_Eccezione);
BENCHMARK_MAIN();
