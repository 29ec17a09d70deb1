#include "devices/ManipolatoreCw.h"

#include <QDir>
#include <QFileInfo>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "devices/IFinestraTrasmissione.h"
#include "devices/PassiMessaggio.h"
#include "devices/PortaSeriale.h"

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#endif

namespace {

// A real-time priority where the system grants one (it often does not; the
// keying works without, only with more jitter on a busy machine).
void PrioritaManipolazione() {
#ifdef Q_OS_LINUX
  sched_param p{};
  p.sched_priority = 10;
  if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &p) != 0)
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

// Plays the side tone for the keying thread from a thread of its own, in the
// order asked: a sound card that is slow to answer, or busy loading a notice
// for the window, never holds an edge back.
class TonoLaterale {
 public:
  enum class Comando { Punto, Linea, Ferma };

  TonoLaterale(ISuono& suono, const OpzioniCw& opzioni)
      : m_suono(suono), m_file(opzioni.fileTono), m_attivo(opzioni.tonoLaterale) {
    m_esecutore = std::thread([this] { Esegui(); });
  }
  ~TonoLaterale() {
    {
      std::lock_guard<std::mutex> blocco(m_mutex);
      // A message cut inside an element must not leave a looping dot behind.
      if (m_ultimo != Comando::Ferma) m_coda.push_back(Comando::Ferma);
      m_fine = true;
    }
    m_cv.notify_one();
    m_esecutore.join();
  }

  void Chiedi(Comando c) {
    // A dot or dash with the tone off only stops what sounds.
    if (!m_attivo && c != Comando::Ferma) return;
    {
      std::lock_guard<std::mutex> blocco(m_mutex);
      m_coda.push_back(c);
      m_ultimo = c;
    }
    m_cv.notify_one();
  }

 private:
  void Esegui() {
    std::unique_lock<std::mutex> blocco(m_mutex);
    for (;;) {
      m_cv.wait(blocco, [this] { return m_fine || !m_coda.empty(); });
      if (m_coda.empty()) return;
      const Comando c = m_coda.front();
      m_coda.pop_front();
      blocco.unlock();
      // A dot loops the tone, a dash plays it once and is cut at its length.
      if (c == Comando::Ferma)
        m_suono.FermaTutto();
      else
        m_suono.Riproduci(m_file, c == Comando::Punto ? ModoSuono::Ciclico : ModoSuono::Asincrono);
      blocco.lock();
    }
  }

  ISuono& m_suono;
  const QString m_file;
  const bool m_attivo;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::deque<Comando> m_coda;
  Comando m_ultimo = Comando::Ferma;
  bool m_fine = false;
  std::thread m_esecutore;
};

}  // namespace

OpzioniCw OpzioniCw::DaImpostazioni(const Configurazione& c, const Percorsi& percorsi) {
  OpzioniCw o;
  o.velocitaBase = c.ParametriCw[10];
  o.velocitaVeloce = c.ParametriCw[11];
  o.tonoLaterale = c.Opzioni[4] == 1;
  o.fileTono = FileTonoCw(c, percorsi);
  return o;
}

QString FileTonoCw(const Configurazione& c, const Percorsi& percorsi) {
  return FileTonoCw(c.ParametriGenerali[6], percorsi);
}

QString FileTonoCw(const QString& tono, const Percorsi& percorsi) {
  QString nome = tono;
  if (nome.isEmpty()) return {};
  const QString cartella = QDir::cleanPath(percorsi.CartellaProgramma());
  const QString conBarre = QDir::cleanPath(QString(nome).replace('\\', '/'));
  if (conBarre.startsWith(cartella + '/', Qt::CaseInsensitive))
    nome = conBarre.mid(cartella.size());
  // Found once per message, not at every element.
  if (QFileInfo(conBarre).suffix().isEmpty()) {
    const QString wav = percorsi.Risolvi(nome + ".wav");
    if (QFileInfo(wav).isFile()) return wav;
  }
  return percorsi.Risolvi(nome);
}

EsitoCw Manipola(const Manipolazione& m, QString* errore) {
  PrioritaManipolazione();
  IOrologioTasto& orologio = *m.orologio;
  const TempiCw base = TempiDaVelocita(m.opzioni.velocitaBase);
  const TempiCw veloce = TempiDaVelocita(m.opzioni.velocitaVeloce);
  TempiCw t = base;

  QString dettaglio;
  auto dtr = [&](bool livello) { return !m.linea || m.linea->Dtr(livello, &dettaglio); };
  auto rts = [&](bool livello) { return !m.linea || m.linea->Rts(livello, &dettaglio); };
  // Both lines down, whatever happened: the transmitter must not stay keyed.
  auto giu = [&](EsitoCw esito) {
    if (m.linea) {
      m.linea->Rts(false, nullptr);
      m.linea->Dtr(false, nullptr);
    }
    if (esito == EsitoCw::ErroreLinea && errore) *errore = dettaglio;
    return esito;
  };

  // Every deadline is the message's start plus the element times so far:
  // nothing a call costs moves the edges after it.
  TonoLaterale tono(*m.suono, m.opzioni);
  IOrologioTasto::Istante scadenza = orologio.Adesso();
  auto attendi = [&](int ms) {
    scadenza += std::chrono::milliseconds(ms);
    return orologio.AttendiFino(scadenza);
  };

  if (!rts(true)) return giu(EsitoCw::ErroreLinea);
  for (const QString& pattern : m.elementi) {
    // A mark is not keyed and takes no gap: the next pattern follows at once.
    if (pattern == kVelocitaVeloce) {
      t = veloce;
      continue;
    }
    if (pattern == kVelocitaBase) {
      t = base;
      continue;
    }
    for (QChar c : pattern) {
      if (c == u' ') {
        if (!dtr(false)) return giu(EsitoCw::ErroreLinea);
        if (!attendi(t.spazioParola)) return giu(EsitoCw::Annullato);
      } else {
        const bool punto = c == u'.';
        if (!dtr(true)) return giu(EsitoCw::ErroreLinea);
        tono.Chiedi(punto ? TonoLaterale::Comando::Punto : TonoLaterale::Comando::Linea);
        if (!attendi(punto ? t.punto : t.linea)) return giu(EsitoCw::Annullato);
        // The line first, then the sound: the edge is what must be on time.
        if (!dtr(false)) return giu(EsitoCw::ErroreLinea);
        tono.Chiedi(TonoLaterale::Comando::Ferma);
      }
      if (!dtr(false)) return giu(EsitoCw::ErroreLinea);
      if (!attendi(t.spazioElementi)) return giu(EsitoCw::Annullato);
    }
    if (!attendi(t.spazioCaratteri)) return giu(EsitoCw::Annullato);
    if (m.interrompi && m.interrompi->Valore()) {
      if (!rts(false) || !dtr(false)) return giu(EsitoCw::ErroreLinea);
      return EsitoCw::Interrotto;
    }
  }
  if (!rts(false)) return giu(EsitoCw::ErroreLinea);
  return EsitoCw::Finito;
}

ManipolatoreCw::ManipolatoreCw(Globali& g, const Percorsi& percorsi, ISuono& suono,
                               IMessaggi& messaggi, QObject* parent)
    : QObject(parent), m_g(g), m_percorsi(percorsi), m_suono(suono), m_messaggi(messaggi) {}

ManipolatoreCw::~ManipolatoreCw() = default;

void ManipolatoreCw::ImpostaPorte(PortaSeriale* cw, PortaSeriale* cluster) {
  if (m_portaCw) disconnect(m_portaCw, nullptr, this, nullptr);
  m_portaCw = cw;
  m_portaCluster = cluster;
  if (m_portaCw)
    connect(m_portaCw, &PortaSeriale::InChiusura, this, &ManipolatoreCw::FermaManipolazione);
}

void ManipolatoreCw::ImpostaOrologio(IOrologioTasto* orologio) {
  m_orologio = orologio ? orologio : &m_orologioReale;
}

void ManipolatoreCw::FermaManipolazione() {
  // Returns once the keying thread has let go of the port's line.
  if (m_lineaDellaPorta) m_lavoro.Interrompi();
}

void ManipolatoreCw::ConvertiInMorse() { ::ConvertiInMorse(m_g.trasmissione); }

EsitoCw ManipolatoreCw::TrasmettiCw() {
  return TrasmettiCw(OpzioniCw::DaImpostazioni(m_g.configurazione, m_percorsi));
}

EsitoCw ManipolatoreCw::TrasmettiCw(const OpzioniCw& opzioni) {
  StatoTrasmissione& t = m_g.trasmissione;
  if (t.InTrasmissione || m_lavoro.InCorso()) return EsitoCw::Rifiutato;
  t.InTrasmissione = true;
  t.InterrompiTrasmissione = false;

  Manipolazione m;
  m.opzioni = opzioni;
  for (const QString& e : t.BufferMorse) {
    if (e.isEmpty()) break;
    m.elementi.push_back(e);
  }
  m.suono = &m_suono;
  m.orologio = m_orologio;
  m.interrompi = &t.InterrompiTrasmissione;

  InizioMessaggio(m_portaCluster, m_finestra);

  std::shared_ptr<ILineaTasto> linea = m_lineaPropria;
  EsitoCw esito = EsitoCw::Finito;
  QString errore;
  if (!linea && m_portaCw && m_portaCw->Aperta()) {
    linea = m_portaCw->LineaTasto();
    m_lineaDellaPorta = true;
    if (!linea) {
      esito = EsitoCw::ErroreLinea;
      errore = QStringLiteral("Le linee della porta COM%1 non si possono comandare.")
                   .arg(m_portaCw->Numero());
    }
  }
  if (esito == EsitoCw::Finito) {
    m.linea = linea.get();
    m_orologio->Riarma();
    m_lavoro.Esegui([&] { esito = Manipola(m, &errore); }, [this] { m_orologio->Sveglia(); });
  }
  linea.reset();
  m_lineaDellaPorta = false;

  for (QString& e : t.BufferMorse) e.clear();
  t.InTrasmissione = false;
  FineMessaggio(m_portaCluster, m_finestra);
  if (esito == EsitoCw::ErroreLinea)
    SegnalaInterruzione(m_segnala, m_messaggi,
                        QStringLiteral("Trasmissione CW interrotta.\r") + errore);
  return esito;
}

void ManipolatoreCw::ComponiCambioCw(const QString& nominativoDigitato) {
  ::ComponiCambioCw(m_g, nominativoDigitato);
}

EsitoCw ManipolatoreCw::Invia(const QString& testo) {
  m_g.trasmissione.TestoDaTrasmettere = testo;
  ConvertiInMorse();
  return TrasmettiCw();
}

void ManipolatoreCw::GestisciInvioCw(bool esitoDupe, const QString& nominativoDigitato) {
  StatoTrasmissione& t = m_g.trasmissione;
  if (t.InTrasmissione) return;
  t.TestoDaTrasmettere.clear();
  const QString& modo = m_g.log.ModoImmissione;
  const bool direct = modo.compare(QLatin1String("Direct"), Qt::CaseInsensitive) == 0;
  const bool pounce = modo.compare(QLatin1String("Pounce"), Qt::CaseInsensitive) == 0;
  const auto& testi = m_g.configurazione.TestiTasti[1];
  if (esitoDupe && m_g.configurazione.ParametriGenerali[12] == "0") {
    if (m_finestra) m_finestra->MostraQsoDupe(false);
    Invia(nominativoDigitato + ' ' + testi[10]);
    if (m_finestra) m_finestra->FineQsoDupe();
  } else if ((direct || pounce) && !nominativoDigitato.isEmpty()) {
    // Direct: the call, a blank and the exchange; Pounce: the exchange alone.
    ComponiCambioCw(nominativoDigitato);
    TrasmettiCw();
  } else if (direct) {
    Invia(testi[13]);
  } else if (pounce) {
    Invia(testi[11]);
  }
}
