// A full log of 10001 QSOs: the live save of each QSO in turn (scoring, the
// durable row, LogMemoria and totals) for Cqww, and one whole recalculation
// with its safety copy, passes and write-back, on the real look-up, for Cqww
// and for contests of each family: WWLC by locators, Ari by provinces and
// countries, Wpx by prefixes; Arrl, OkOm and Ja with their delivered exchange
// lists; Uk, Rus, Yu and Arrl10 on logs filled by the live save with their own
// exchanges. The files go in the current folder (or in QUORVEL_BENCH_DIR), so
// that the syncs reach a real disk.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "bench/AmbienteBench.h"
#include "bench/FintiMuti.h"
#include "core/base/Globali.h"
#include "core/base/Percorsi.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/log/RegistraQso.h"
#include "core/log/TabellaQso.h"
#include "core/riferimenti/CaricaParametriContest.h"
#include "core/riferimenti/RicercaRiferimenti.h"
#include "core/riferimenti/TrattiContest.h"
#include "scoring/AiutiPunti.h"
#include "scoring/Distretti.h"
#include "scoring/Italiani.h"
#include "scoring/Locator.h"
#include "scoring/NordAmerica.h"
#include "scoring/Prefissi.h"
#include "scoring/Seriali.h"
#include "scoring/Zone.h"

namespace {

// Times each pass by the captions the run shows as it enters it.
class Avanzamento : public AvanzamentoMuto {
 public:
  using Orologio = std::chrono::steady_clock;
  void ImpostaEtichetta(const QString& t) override { Chiudi(t); }
  void Mostra() override { m_passo.clear(), m_inizio = Orologio::now(); }
  void Chiudi() override { Chiudi(QString()); }
  std::map<QString, double> ms;  // summed over the runs

 private:
  void Chiudi(const QString& prossimo) {
    const auto adesso = Orologio::now();
    if (!m_passo.isEmpty())
      ms[m_passo] += std::chrono::duration<double, std::milli>(adesso - m_inizio).count();
    m_passo = prossimo;
    m_inizio = adesso;
  }
  QString m_passo;
  Orologio::time_point m_inizio;
};

struct Qso {
  QString call, zona, banda, modo;
};

// What each QSO sends, from the call and a random source.
using Cambio = QString (*)(QRandomGenerator& rng, const QString& call);

QString ZonaCq(QRandomGenerator& rng, const QString&) {
  return QString::number(1 + rng.bounded(40));
}

QString Seriale(QRandomGenerator& rng, const QString&) {
  return QString::number(1 + rng.bounded(2000));
}

// A locator of Europe and around, now and then with its square only.
QString LocatorCasuale(QRandomGenerator& rng, const QString&) {
  QString l;
  l += QChar('F' + rng.bounded(8));
  l += QChar('K' + rng.bounded(6));
  l += QChar('0' + rng.bounded(10));
  l += QChar('0' + rng.bounded(10));
  if (rng.bounded(5) == 0) return l;
  l += QChar('A' + rng.bounded(24));
  l += QChar('A' + rng.bounded(24));
  return l;
}

// Calls drawn from the check-partial list, some of them more than once.
std::vector<Qso> Qsos(Cambio cambio = ZonaCq) {
  const QStringList calls = NominativiScp();
  QRandomGenerator rng(42);
  const char* bande[] = {"10m", "15m", "20m", "40m", "80m", "160m"};
  std::vector<Qso> q;
  for (int i = 0; i < LogMemoria::Righe; ++i) {
    const QString call = calls[rng.bounded(static_cast<int>(calls.size()))];
    q.push_back({call, cambio(rng, call), bande[rng.bounded(6)], rng.bounded(2) ? "CW" : "SSB"});
  }
  return q;
}

struct Stazione {
  QTemporaryDir dir{CartellaBench("ricalcolo")};
  Percorsi percorsi{dir.path()};
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Recordset> rs;
  Globali g;
  RigaMuta riga;
  MessaggiNumeratiMuti messaggi;
  RicercaRiferimenti ricerca{g};
  OrologioSistema orologio;
  Avanzamento avanzamento;

  explicit Stazione(const QString& codice = "Cqww", const QString& mio = "IK8ABC") {
    QDir(dir.path()).mkpath("Database");
    QDir(dir.path()).mkpath("Errori");
    QString e;
    db = db::Database::Crea(dir.path() + "/Database/" + mio + ".mdb", &e);
    const QString tabella = "TEST2005_" + codice + "_" + QLatin1String(Tratti(codice).famiglia);
    CreaTabellaQso(*db, tabella);
    rs = db->ApriTabella(tabella, &e);
    g.riferimenti = TabellePaesi();
    g.stazione.MioNominativo = mio;
    g.stazione.MioLocator = "JN61FV";
    g.contest.CodiceContest = codice;
    // The delivered definition: bands, modes and exchange list.
    if (!CaricaParametriContest(g, Percorsi(QStringLiteral(QUORVEL_CARTELLA_BUILD)), &e))
      qFatal("%s", qPrintable(e));
    g.configurazione.ParametriGenerali.fill("0");
    g.configurazione.ParametriGenerali[12] = "1";  // accepted dupes: the save scans for them
  }
  bool Salva(const Qso& q) {
    g.log.BandaCorrente = q.banda;
    g.log.ModoCorrente = q.modo;
    riga.ImpostaTesto(IRigaImmissione::Casella::Nominativo, q.call);
    riga.ImpostaTesto(IRigaImmissione::Casella::Cambio, q.zona);
    ContestoQso c{g, *rs, riga, messaggi, ricerca, orologio};
    return RegistraQso(c) == EsitoRegistrazione::Registrato;
  }
};

// The timed runs, one whole recalculation each (a contest's own procedure, or
// the dispatcher, which fails for a contest it has none for); a run that fails
// or ends without its closing message stops the benchmark (false).
template <typename Ricalcola>
bool RicalcolaAOgniGiro(benchmark::State& state, Stazione& s, Ricalcola ricalcola) {
  for (auto _ : state) {
    ContestoRicalcolo c{s.g,    s.percorsi, *s.db,         *s.rs,
                        s.riga, s.messaggi, s.avanzamento, s.ricerca};
    bool eseguito = true;
    if constexpr (std::is_void_v<std::invoke_result_t<Ricalcola&, ContestoRicalcolo&>>)
      ricalcola(c);
    else
      eseguito = ricalcola(c);
    if (!eseguito || (s.messaggi.ultimo != 8 && s.messaggi.ultimo != 19)) {
      state.SkipWithError("ricalcolo non riuscito");
      return false;
    }
  }
  state.counters["qso"] = s.rs->RecordCount();
  return true;
}

void RegistraOgniQsoDelLog(benchmark::State& state) {
  Stazione s;
  const auto qsos = Qsos();
  std::vector<double> micro;
  size_t i = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!s.Salva(qsos[i++])) {
      state.SkipWithError("salvataggio non riuscito");
      return;
    }
    micro.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::vector<double> ultimi(micro.end() - 1000, micro.end());
  std::sort(micro.begin(), micro.end());
  std::sort(ultimi.begin(), ultimi.end());
  state.counters["mediana_us"] = micro[micro.size() / 2];
  state.counters["p99_us"] = micro[micro.size() * 99 / 100];
  state.counters["max_us"] = micro.back();
  state.counters["mediana_ultimi_1000_us"] = ultimi[ultimi.size() / 2];
}
BENCHMARK(RegistraOgniQsoDelLog)->Iterations(LogMemoria::Righe)->Unit(benchmark::kMicrosecond);

// A log filled as the live saves fill it (inside one transaction, for speed),
// then recalculated whole, write-back included, at each iteration.
void RicalcolaLogPieno(benchmark::State& state, const QString& codice, const QString& mio,
                       Cambio cambio, ProceduraRicalcolo ricalcola) {
  Stazione s(codice, mio);
  int rifiutati = 0;
  {
    db::Transazione t(*s.db);
    // A QSO the rules refuse is typed again with the other kind of exchange:
    // the log holds all 10001.
    for (Qso q : Qsos(cambio)) {
      if (s.Salva(q)) continue;
      ++rifiutati;
      for (const char* altro : {"RM", "5"}) {
        q.zona = QLatin1String(altro);
        if (s.Salva(q)) break;
      }
    }
    t.Conferma();
  }
  if (s.rs->RecordCount() != LogMemoria::Righe) {
    state.SkipWithError("log incompleto");
    return;
  }
  if (!RicalcolaAOgniGiro(state, s, ricalcola)) return;
  state.counters["rifiutati"] = rifiutati;
}

// From abroad the Italian stations send their province, the others a serial.
QString ProvinciaOSeriale(QRandomGenerator& rng, const QString& call) {
  static const QStringList province = {"RM", "MI", "NA", "TO", "PA", "BA", "FI", "CA", "GE"};
  if (call.startsWith('I')) return province[rng.bounded(static_cast<int>(province.size()))];
  return Seriale(rng, call);
}

BENCHMARK_CAPTURE(RicalcolaLogPieno, Cqww, QString("Cqww"), QString("IK8ABC"), ZonaCq,
                  RicalcolaCqww)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaLogPieno, WWLC, QString("WWLC"), QString("IK8ABC"), LocatorCasuale,
                  RicalcolaWWLC)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaLogPieno, AriDallEstero, QString("Ari"), QString("DL1XYZ"),
                  ProvinciaOSeriale, RicalcolaAri)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaLogPieno, Wpx, QString("Wpx"), QString("IK8ABC"), Seriale, RicalcolaWpx)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// A log of the contest's own stations (calls of the check-partial list
// beginning with one of `domestici`), one QSO in five with another station,
// exchanges drawn from the delivered list with a few that are not in it, and
// repeats: the rows as an import leaves them, in one transaction. The
// station has loaded the contest's definition.
void RiempiLog(Stazione& s, const QStringList& domestici, bool numerico) {
  QString e;
  const QStringList& lista = s.g.contest.ListaCambi;
  const int voci = s.g.contest.NumeroCambi;
  if (voci == 0) qFatal("lista dei cambi vuota");
  QStringList casa, altri;
  for (const QString& n : NominativiScp()) {
    bool d = false;
    for (const QString& p : domestici) d = d || n.startsWith(p);
    (d ? casa : altri) << n;
  }
  QRandomGenerator rng(7);
  const char* bande[] = {"10m", "15m", "20m", "40m", "80m", "160m"};
  db::Transazione t(*s.db);
  for (int id = 1; id <= LogMemoria::Righe; ++id) {
    const bool domestico = rng.bounded(5) != 0;
    const QStringList& da = domestico ? casa : altri;
    const QString call = da[rng.bounded(static_cast<int>(da.size()))];
    QString cambio;
    if (!domestico)
      cambio = QString::number(id).rightJustified(3, u'0');
    else if (rng.bounded(50) == 0)
      cambio = numerico ? QStringLiteral("99") : QStringLiteral("ZZZ");
    else
      cambio = lista[rng.bounded(voci)];
    const bool ok = s.rs->AddNew(&e) && s.rs->Imposta("ID", id, &e) &&
                    s.rs->Imposta("Date", "26/11/2005", &e) && s.rs->Imposta("Time", "12:00", &e) &&
                    s.rs->Imposta("Band", bande[rng.bounded(6)], &e) &&
                    s.rs->Imposta("Mode", rng.bounded(2) ? "CW" : "SSB", &e) &&
                    s.rs->Imposta("Call", call, &e) && s.rs->Imposta("Change", cambio, &e) &&
                    s.rs->Update(&e);
    if (!ok) qFatal("%s", qPrintable(e));
  }
  t.Conferma();
  s.g.log.UltimoIdQso = CaricaLogMemoria(s.g.logMemoria, *s.rs, s.g.contest.CodiceContest);
}

void RicalcolaNazionale(benchmark::State& state, const char* codice, ProceduraRicalcolo ricalcola,
                        QStringList domestici, bool numerico) {
  Stazione s{QLatin1String(codice)};
  RiempiLog(s, domestici, numerico);
  if (!RicalcolaAOgniGiro(state, s, ricalcola)) return;
  state.counters["molt"] = s.g.log.TotaleMoltiplicatori;
}
BENCHMARK_CAPTURE(RicalcolaNazionale, Arrl, "Arrl", RicalcolaArrl,
                  QStringList{"K", "W", "N", "VE", "VA"}, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaNazionale, OkOm, "OkOm", RicalcolaOkOm, QStringList{"OK", "OL", "OM"},
                  false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaNazionale, Ja, "Ja", RicalcolaJa, QStringList{"JA", "JE", "JH", "JR"},
                  true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The exchange each contest's rules want from the station worked: a district
// of the list from its home stations, a serial or a zone from the rest.
QString CambioPer(const QString& codice, Stazione& s, const Qso& q, QRandomGenerator& rng) {
  DatiPaese paese;
  s.ricerca.CercaPrefisso(q.call, paese);
  QString p = paese.PrefissoPaese;
  ItaliaUnica(p);
  const QStringList& lista = s.g.contest.ListaCambi;
  const auto daLista = [&] { return lista[rng.bounded(s.g.contest.NumeroCambi)]; };
  const QString seriale = QString::number(1 + rng.bounded(999));
  if (codice == QLatin1String("Uk")) return p.startsWith(u'G') ? daLista() : seriale;
  if (codice == QLatin1String("Rus"))
    return QStringList{"UA", "UA2", "UA9", "UW9"}.contains(p) ? daLista() : seriale;
  if (codice == QLatin1String("Yu")) return QString::number(1 + rng.bounded(90));
  // Arrl10
  return QStringList{"K", "VE", "KH6", "KL"}.contains(p) ? daLista() : seriale;
}

void RicalcolaLogPienoContest(benchmark::State& state, const char* codice) {
  const QString c = QLatin1String(codice);
  Stazione s(c);
  auto qsos = Qsos();
  QRandomGenerator rng(7);
  for (Qso& q : qsos) {
    q.zona = CambioPer(c, s, q, rng);
    // Arrl10 is a 10 m contest.
    if (c == QLatin1String("Arrl10")) q.banda = QStringLiteral("10m");
  }
  {
    db::Transazione t(*s.db);
    for (const Qso& q : qsos)
      if (!s.Salva(q)) {
        state.SkipWithError("salvataggio non riuscito");
        return;
      }
    t.Conferma();
  }
  if (!RicalcolaAOgniGiro(state, s, RicalcolaContest)) return;
  // Where the time goes, per run.
  const struct {
    const char* contatore;
    const char* didascalia;
  } passi[] = {{"copia_ms", "Creazione tabella di sicurezza"},
               {"ricerca_ms", "Sto caricando le informazioni della tabella"},
               {"punti_ms", "Ricalcolo prefissi e punteggi"},
               {"scrittura_ms", "Scrittura dei punti e moltiplicatori nella tabella"},
               {"totali_ms", "Sto sommando punti e moltiplicatori"}};
  for (const auto& p : passi)
    state.counters[p.contatore] =
        s.avanzamento.ms[QString::fromUtf8(p.didascalia)] / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(RicalcolaLogPienoContest, Uk, "Uk")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaLogPienoContest, Rus, "Rus")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaLogPienoContest, Yu, "Yu")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(RicalcolaLogPienoContest, Arrl10, "Arrl10")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
