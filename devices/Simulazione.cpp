#include "devices/Simulazione.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/base/ValoreNumerico.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/riferimenti/DatabaseRiferimento.h"
#include "core/riferimenti/TrattiContest.h"
#include "devices/LavoroParallelo.h"
#include "devices/Morse.h"
#include "devices/SchedeImpostazioni.h"

namespace {

// The station's waits and the repeats' floor.
constexpr int kAttesaMinimaMs = 100;
constexpr int kAttesaVariabileMs = 500;
constexpr int kVelocitaMinimaRipetizione = 30;

void AttesaConCiclo(int ms) {
  auto* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread()) {
    // Ends at once when the application is quitting.
    QEventLoop ciclo;
    QTimer::singleShot(ms, Qt::PreciseTimer, &ciclo, &QEventLoop::quit);
    const CicloAnnidato annidato;
    ciclo.exec();
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

void SvuotaBuffer(StatoTrasmissione& t) {
  for (QString& e : t.BufferMorse) e.clear();
}

bool Uguali(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// The station picks among the tones the settings window offers.
static_assert(kToniSimulati == schede::kToni);

QString NomeTonoSimulato(int numero) {
  if (numero < 1 || numero > kToniSimulati) return {};
  return schede::NomiToni().at(numero - 1);
}

QString NumeroSimulatoPerContest(const QString& codice, const DatiPaese& paese,
                                 GeneratoreCasuale& casuale) {
  const NumeroSimulato n = Tratti(codice).numeroSimulato;
  switch (n.tipo) {
    case NumeroSimulato::Tipo::Casuale:
      return QString::number(casuale.Intero(n.valore, 1));
    case NumeroSimulato::Tipo::Fisso:
      return QString::number(n.valore);
    case NumeroSimulato::Tipo::ZonaCq:
      return paese.ZonaCq;
    case NumeroSimulato::Tipo::ZonaItu:
      return paese.ZonaItu;
    case NumeroSimulato::Tipo::Nessuno:
      break;
  }
  return {};
}

int VelocitaRipetizione(int velocita, int& rallentamento) {
  if (velocita <= kVelocitaMinimaRipetizione) return velocita;
  rallentamento += 10;
  if (rallentamento <= 10) return velocita;
  return std::max(velocita - rallentamento, kVelocitaMinimaRipetizione);
}

Simulazione::Simulazione(Globali& g, const Percorsi& percorsi, ManipolatoreCw& cw)
    : m_g(g), m_percorsi(percorsi), m_cw(cw), m_attesa(AttesaConCiclo) {}

Simulazione::~Simulazione() { ChiudiCalls(); }

bool Simulazione::ApriCalls(QString* errore) {
  ChiudiCalls();
  const QString file = db::Database::NomeFile(m_percorsi.Risolvi(NomeDatabaseServizio));
  auto database = db::Database::Apri(file, errore);
  if (!database) return false;
  auto tabella = database->ApriTabella(TabellaCalls, errore);
  if (!tabella) return false;
  m_dbLavoro = std::move(database);
  m_rsCalls = std::move(tabella);
  return true;
}

void Simulazione::ChiudiCalls() {
  // The rows go before the database they belong to.
  m_rsCalls.reset();
  m_dbLavoro.reset();
}

QString Simulazione::Digitato() const {
  return m_nominativoDigitato ? m_nominativoDigitato() : QString();
}

bool Simulazione::Attendi() {
  StatoTrasmissione& t = m_g.trasmissione;
  const int ms = m_casuale.Intero(kAttesaVariabileMs, kAttesaMinimaMs);
  // The station is as good as on the air: the keyer refuses the window's messages.
  t.InTrasmissione = true;
  t.InterrompiTrasmissione = false;
  m_attesa(ms);
  t.InTrasmissione = false;
  const bool invia = !t.InterrompiTrasmissione;
  t.InterrompiTrasmissione = false;
  return invia;
}

EsitoCw Simulazione::TrasmettiStazione() {
  OpzioniCw o = OpzioniCw::DaImpostazioni(m_g.configurazione, m_percorsi);
  // A station drawn outside Direct mode called silently and has no speed or
  // tone of its own yet: it answers with the user's.
  if (m_velocita > 0) o.velocitaBase = m_velocita;
  if (!m_suono.isEmpty()) o.fileTono = FileTonoCw(m_suono, m_percorsi);
  return m_cw.TrasmettiCw(o);
}

void Simulazione::GeneraChiamante() {
  if (m_g.trasmissione.InTrasmissione || !m_rsCalls) return;
  const int massimo = static_cast<int>(ValoreNumerico(m_g.configurazione.ParametriGenerali[19]));
  const int id = m_casuale.Intero(massimo, 1);
  // A gap in the IDs: no caller this time.
  if (!m_rsCalls->Seek(id)) return;
  m_nominativo = m_rsCalls->Valore(QStringLiteral("Call")).toString();
  const bool invia = Attendi();
  TrasmettiChiamante(m_nominativo, invia);
}

void Simulazione::TrasmettiChiamante(const QString& testo, bool invia) {
  StatoTrasmissione& t = m_g.trasmissione;
  t.TestoDaTrasmettere = testo;
  if (m_g.log.ModoImmissione.compare(QLatin1String("Direct"), Qt::CaseInsensitive) != 0) return;
  ConvertiInMorse(t);
  const auto& cw = m_g.configurazione.ParametriCw;
  // From the base speed up to one less than the fast one.
  m_velocita = m_casuale.Intero(cw[11] - cw[10], cw[10]);
  m_suono = m_percorsi.CartellaProgramma() + QStringLiteral("\\Sound\\") +
            NomeTonoSimulato(m_casuale.Intero(kToniSimulati, 1));
  if (invia)
    TrasmettiStazione();
  else
    SvuotaBuffer(t);
}

void Simulazione::RispondiCambioSimulato() {
  StatoTrasmissione& t = m_g.trasmissione;
  // No station has called yet: nobody to answer (its speed would be none).
  if (t.InTrasmissione || m_nominativo.isEmpty()) return;
  const bool invia = Attendi();
  const QString numero = NumeroSimulatoPerContest(m_g.contest.CodiceContest, m_g.paese, m_casuale);
  t.TestoDaTrasmettere = Uguali(Digitato(), m_nominativo)
                             ? QStringLiteral("TU 5NN ")
                             : QStringLiteral("DE ") + m_nominativo + QStringLiteral(" TU 5NN ");
  ComponiNumeroSimulato(numero);
  if (invia)
    TrasmettiStazione();
  else
    SvuotaBuffer(t);
}

void Simulazione::ComponiNumeroSimulato(const QString& numero) {
  StatoTrasmissione& t = m_g.trasmissione;
  // Digits only: a zone stored as 05 is sent as 5, then padded as the
  // settings say.
  if (!numero.trimmed().isEmpty()) {
    const int n = static_cast<int>(ValoreNumerico(numero));
    t.TestoDaTrasmettere += NumeroCw(std::max(n, 0), m_g.configurazione);
  }
  ConvertiInMorse(t);
}

void Simulazione::ConfermaNominativoSimulato() {
  StatoTrasmissione& t = m_g.trasmissione;
  if (t.InTrasmissione) return;
  const QString digitato = Digitato();
  // At the user's own speed and tone.
  if (m_cw.Invia(digitato + QStringLiteral(" TU")) == EsitoCw::Annullato) return;
  if (m_nominativo.isEmpty()) return;
  if (Uguali(digitato, m_nominativo)) {
    m_rallentamento = 0;
    return;
  }
  t.TestoDaTrasmettere = m_nominativo;
  m_rallentamento += 10;
  RipetiChiamante();
}

void Simulazione::RipetiChiamante() {
  StatoTrasmissione& t = m_g.trasmissione;
  if (t.InTrasmissione || m_nominativo.isEmpty()) return;
  m_velocita = VelocitaRipetizione(m_velocita, m_rallentamento);
  // Its last text, still in TestoDaTrasmettere.
  ConvertiInMorse(t);
  if (Attendi())
    TrasmettiStazione();
  else
    SvuotaBuffer(t);
  // A further repeat, and the answer, start from the user's speed.
  m_velocita = m_g.configurazione.ParametriCw[10];
}

void Simulazione::RipetiChiamanteF3() { RipetiChiamante(); }
