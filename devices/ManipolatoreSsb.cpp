#include "devices/ManipolatoreSsb.h"

#include "core/messaggi/Messaggi.h"
#include "devices/IFinestraTrasmissione.h"
#include "devices/PassiMessaggio.h"
#include "devices/PortaSeriale.h"

namespace {

bool HaSeparatori(const QString& nome) { return nome.contains(u'/') || nome.contains(u'\\'); }

}  // namespace

QString NomeRegistrazioneCarattere(QChar carattere) {
  if (carattere == u'/') return QStringLiteral("Barra");
  if (carattere == u'\\') return {};
  return QString(carattere);
}

ManipolatoreSsb::ManipolatoreSsb(Globali& g, const Percorsi& percorsi, ISuono& suono,
                                 IMessaggi& messaggi, QObject* parent)
    : QObject(parent), m_g(g), m_percorsi(percorsi), m_suono(suono), m_messaggi(messaggi) {}

void ManipolatoreSsb::ImpostaPorte(PortaSeriale* ssb, PortaSeriale* cluster) {
  m_portaSsb = ssb;
  m_portaCluster = cluster;
}

QString ManipolatoreSsb::TrovaCartellaVoce() {
  const auto& p = m_g.configurazione.ParametriSsb;
  const QString lingua = p[5] ? QStringLiteral("Italiano") : QStringLiteral("Inglese");
  const QString insieme = p[7]   ? QStringLiteral("Short")
                          : p[8] ? QStringLiteral("Long")
                                 : QStringLiteral("Mnemonico");
  m_cartellaVoce = m_percorsi.Risolvi("\\Sound\\Ssb\\" + lingua + '\\' + insieme) + '/';
  return m_cartellaVoce;
}

QString ManipolatoreSsb::FileDi(const QString& nome) const {
  // A name that is a path of its own (a typed "../x", a portable call's "/")
  // names no recording of this folder.
  if (HaSeparatori(nome)) return {};
  return m_cartellaVoce + nome + ".wav";
}

bool ManipolatoreSsb::RiproduciConPtt(const QString& percorso) {
  StatoTrasmissione& t = m_g.trasmissione;
  t.InTrasmissione = true;
  t.InterrompiTrasmissione = false;
  InizioMessaggio(m_portaCluster, m_finestra);

  QString errore;
  // A port that is not open (no PTT port: the transceiver's VOX) takes the
  // call and changes no line.
  bool ptt = !m_portaSsb || m_portaSsb->ImpostaRts(true, &errore);
  if (ptt) {
    m_lavoro.Esegui([&] {
      if (!percorso.isEmpty()) m_suono.Riproduci(percorso, ModoSuono::AllaFine);
    });
    ptt = !m_portaSsb || m_portaSsb->ImpostaRts(false, &errore);
  } else if (m_portaSsb) {
    m_portaSsb->ImpostaRts(false, nullptr);
  }

  t.InTrasmissione = false;
  FineMessaggio(m_portaCluster, m_finestra);
  if (!ptt)
    SegnalaInterruzione(
        m_segnala, m_messaggi,
        QStringLiteral("Messaggio vocale interrotto: il PTT non risponde.\r") + errore);
  return ptt;
}

bool ManipolatoreSsb::PronunciaTesto() {
  const QString& testo = m_g.trasmissione.TestoDaTrasmettere;
  const QString intero = FileDi(testo);
  m_esitoFileVoce = intero.isEmpty() ? -1 : LeggiAttributiFile(intero);
  if (m_esitoFileVoce != -1 || m_g.configurazione.ParametriSsb[13]) return RiproduciConPtt(intero);
  // Spelled: a copy, the text may change under a handler while a letter plays.
  const QString lettere = testo;
  for (QChar c : lettere) {
    const QString nome = NomeRegistrazioneCarattere(c);
    if (!RiproduciConPtt(nome.isEmpty() ? QString() : m_cartellaVoce + nome + ".wav")) return false;
  }
  return true;
}

bool ManipolatoreSsb::PronunciaProgressivo() {
  const auto& p = m_g.configurazione.ParametriSsb;
  QString n = QString::number(m_g.log.UltimoIdQso + 1);
  if (p[12])
    n = n.rightJustified(3, u'0');
  else if (p[11])
    n = n.rightJustified(2, u'0');
  m_g.trasmissione.TestoDaTrasmettere = n;
  return PronunciaTesto();
}

bool ManipolatoreSsb::RiproduciCambio() {
  const QString t = m_g.configurazione.TestiTasti[0][12];
  m_posizioneNumero = t.indexOf(u'#') + 1;
  const int p = m_posizioneNumero;
  if (p == 0) return Riproduci(t);
  // The text before the blank ahead of "#", the number, the text after the
  // blank behind it: "59 # TU" plays 59, the number and TU. A "#" first or
  // last leaves no room for them, and the exchange ends there.
  if (p < 2) return false;
  if (!Riproduci(t.left(p - 2)) || !PronunciaProgressivo()) return false;
  const int resto = t.size() - p - 1;
  if (resto < 0) return false;
  return Riproduci(t.right(resto));
}

void ManipolatoreSsb::GestisciInvioSsb(bool esitoDupe, const QString& nominativoDigitato) {
  StatoTrasmissione& t = m_g.trasmissione;
  if (t.InTrasmissione) return;
  t.TestoDaTrasmettere.clear();
  const Configurazione& c = m_g.configurazione;
  const QString& modo = m_g.log.ModoImmissione;
  const bool direct = modo.compare(QLatin1String("Direct"), Qt::CaseInsensitive) == 0;
  const bool pounce = modo.compare(QLatin1String("Pounce"), Qt::CaseInsensitive) == 0;
  const bool senzaSpelling = c.ParametriSsb[13] != 0;
  const auto& nomi = c.TestiTasti[0];
  if (esitoDupe && c.ParametriGenerali[12] == "0") {
    if (m_finestra) m_finestra->MostraQsoDupe(true);
    TrovaCartellaVoce();
    t.TestoDaTrasmettere = nominativoDigitato;
    if (PronunciaTesto() && !senzaSpelling) Riproduci(nomi[10]);
  } else if (direct && !nominativoDigitato.isEmpty()) {
    TrovaCartellaVoce();
    t.TestoDaTrasmettere = nominativoDigitato;
    if (!PronunciaTesto()) return;
    if (!(m_esitoFileVoce == -1 && senzaSpelling)) RiproduciCambio();
  } else if (direct) {
    TrovaCartellaVoce();
    Riproduci(nomi[13]);
  } else if (pounce && !nominativoDigitato.isEmpty()) {
    TrovaCartellaVoce();
    if (!(m_esitoFileVoce == -1 && senzaSpelling)) RiproduciCambio();
  } else if (pounce) {
    TrovaCartellaVoce();
    t.TestoDaTrasmettere = nomi[11];
    PronunciaTesto();
  }
}

void ManipolatoreSsb::RiproduciTasto(int k) {
  if (k < 0 || k > 13 || m_g.trasmissione.InTrasmissione) return;
  TrovaCartellaVoce();
  const QString file = FileDi(m_g.configurazione.TestiTasti[0][k]);
  if (file.isEmpty() || LeggiAttributiFile(file) == -1) return;
  RiproduciConPtt(file);
}
