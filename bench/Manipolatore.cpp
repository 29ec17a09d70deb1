// Timing of the CW keyer: every DTR edge of a 50-character message against its
// ideal time (the message's start plus the element times before it), at 100
// and at 400 characters per minute, on the recording line and the steady
// clock the keyer uses on a real port; once more at 400 with the side tone
// played through the sound card (SDL's dummy driver when there is none).
// Counters: median, p99 and largest error in microseconds, and the edges.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AmbienteBench.h"
#include "bench/FintiMuti.h"
#include "devices/LineaRegistrata.h"
#include "devices/ManipolatoreCw.h"
#include "devices/SuonoSdl.h"

namespace {

// 50 characters of a contest QSO.
const QString kTesto = QStringLiteral("CQ TEST IK0XYZ IK0XYZ TEST DL1ABC 5NN 042 TU QRZ?");

// Ideal DTR edges, in ms from the start: on, off, on, off...
std::vector<qint64> FrontiIdeali(const StatoTrasmissione& t, int velocita) {
  const TempiCw tempi = TempiDaVelocita(velocita);
  std::vector<qint64> fronti;
  qint64 adesso = 0;
  for (const QString& p : t.BufferMorse) {
    if (p.isEmpty()) break;
    for (QChar c : p) {
      if (c == u' ') {
        adesso += tempi.spazioParola;
      } else {
        fronti.push_back(adesso);
        adesso += c == u'.' ? tempi.punto : tempi.linea;
        fronti.push_back(adesso);
      }
      adesso += tempi.spazioElementi;
    }
    adesso += tempi.spazioCaratteri;
  }
  return fronti;
}

void Misura(benchmark::State& state, int velocita, bool tono) {
  static_assert(sizeof(qint64) == 8);
  Globali g;
  g.configurazione.ParametriCw[10] = static_cast<std::int16_t>(velocita);
  g.configurazione.ParametriCw[11] = static_cast<std::int16_t>(velocita);
  g.configurazione.Opzioni[4] = tono ? 1 : 0;
  g.configurazione.ParametriGenerali[6] = "\\Sound\\Medio 3";
  const Percorsi percorsi(QStringLiteral(QUORVEL_CARTELLA_BUILD));
  if (tono && !QFileInfo::exists(percorsi.Risolvi("\\Sound\\Medio 3.wav"))) {
    state.SkipWithError("no side-tone file in the build's program folder");
    return;
  }
  MessaggiMuti messaggi;
  SuonoMuto muto;
  SuonoSdl scheda;
  ManipolatoreCw cw(g, percorsi, tono ? static_cast<ISuono&>(scheda) : muto, messaggi);
  OrologioTastoReale orologio;
  cw.ImpostaOrologio(&orologio);
  auto linea = std::make_shared<LineaRegistrata>(orologio);
  cw.ImpostaLinea(linea);

  std::vector<double> errori;
  for (auto _ : state) {
    linea->Azzera();
    g.trasmissione.TestoDaTrasmettere = kTesto;
    cw.ConvertiInMorse();
    const std::vector<qint64> ideali = FrontiIdeali(g.trasmissione, velocita);
    if (cw.TrasmettiCw() != EsitoCw::Finito) state.SkipWithError("message not finished");
    const auto cambi = linea->Cambi();
    if (cambi.empty() || cambi.front().linea != CambioLinea::Linea::Rts) {
      state.SkipWithError("RTS did not come first");
      break;
    }
    const auto inizio = cambi.front().istante;
    std::vector<IOrologioTasto::Istante> fronti;
    bool dtr = false;
    for (const CambioLinea& c : cambi) {
      if (c.linea != CambioLinea::Linea::Dtr || c.livello == dtr) continue;
      dtr = c.livello;
      fronti.push_back(c.istante - inizio);
    }
    if (fronti.size() != ideali.size()) {
      state.SkipWithError("edge count differs from the schedule");
      break;
    }
    for (std::size_t i = 0; i < fronti.size(); ++i)
      errori.push_back(std::chrono::duration<double, std::micro>(
                           fronti[i] - std::chrono::milliseconds(ideali[i]))
                           .count());
  }
  if (errori.empty()) return;
  std::vector<double> assoluti(errori.size());
  std::transform(errori.begin(), errori.end(), assoluti.begin(),
                 [](double e) { return std::abs(e); });
  std::sort(assoluti.begin(), assoluti.end());
  auto quantile = [&](double q) {
    return assoluti[std::min(assoluti.size() - 1, static_cast<std::size_t>(q * assoluti.size()))];
  };
  state.counters["mediana_us"] = quantile(0.5);
  state.counters["p99_us"] = quantile(0.99);
  state.counters["massimo_us"] = assoluti.back();
  state.counters["fronti"] = static_cast<double>(assoluti.size());
  state.counters["anticipo_us"] = -*std::min_element(errori.begin(), errori.end());
}

void BM_FrontiDtr100(benchmark::State& s) { Misura(s, 100, false); }
void BM_FrontiDtr400(benchmark::State& s) { Misura(s, 400, false); }
void BM_FrontiDtr400ConTono(benchmark::State& s) { Misura(s, 400, true); }

BENCHMARK(BM_FrontiDtr100)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FrontiDtr400)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FrontiDtr400ConTono)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return EseguiBenchmark<QCoreApplication>(argc, argv); }
