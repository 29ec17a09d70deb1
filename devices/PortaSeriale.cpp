#include "devices/PortaSeriale.h"

#include <QStringList>
#include <algorithm>

#include "core/base/Codifica.h"

namespace {

constexpr qint32 kBaudMinimo = 50;
constexpr qint32 kBaudMassimo = 4000000;

bool Cifre(const QString& t) {
  return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

bool Errore(QString* errore, const QString& testo) {
  if (errore) *errore = testo;
  return false;
}

}  // namespace

bool LeggiParametriLinea(const QString& testo, ParametriLinea* esito, QString* errore) {
  QStringList campi = testo.split(',');
  for (QString& c : campi) c = c.trimmed();
  // The stored stop bits "1,5" split into two fields.
  if (campi.size() == 5 && campi[3] == "1" && campi[4] == "5") {
    campi[3] = "1.5";
    campi.removeLast();
  }
  const QString rifiuto = QStringLiteral("Impostazioni della porta non valide: \"%1\"").arg(testo);
  if (campi.size() != 4) return Errore(errore, rifiuto);

  ParametriLinea p;
  bool ok = false;
  const qint64 baud = Cifre(campi[0]) ? campi[0].toLongLong(&ok) : 0;
  if (!ok || baud < kBaudMinimo || baud > kBaudMassimo) return Errore(errore, rifiuto);
  p.baud = static_cast<qint32>(baud);

  const QString parita = campi[1].toLower();
  if (parita == "n") {
    p.parita = Parita::Nessuna;
  } else if (parita == "e") {
    p.parita = Parita::Pari;
  } else if (parita == "o") {
    p.parita = Parita::Dispari;
  } else if (parita == "m") {
    p.parita = Parita::Mark;
  } else if (parita == "s") {
    p.parita = Parita::Space;
  } else {
    return Errore(errore, rifiuto);
  }

  if (campi[2].size() != 1 || campi[2][0] < '5' || campi[2][0] > '8')
    return Errore(errore, rifiuto);
  p.bitDati = campi[2][0].digitValue();

  if (campi[3] == "1") {
    p.bitStop = BitStop::Uno;
  } else if (campi[3] == "1.5") {
    p.bitStop = BitStop::UnoEMezzo;
  } else if (campi[3] == "2") {
    p.bitStop = BitStop::Due;
  } else {
    return Errore(errore, rifiuto);
  }
  if (esito) *esito = p;
  return true;
}

QString TestoParametriLinea(const ParametriLinea& p) {
  static const char* const kParita[] = {"n", "e", "o", "m", "s"};
  static const char* const kStop[] = {"1", "1.5", "2"};
  return QStringLiteral("%1,%2,%3,%4")
      .arg(p.baud)
      .arg(QLatin1String(kParita[static_cast<int>(p.parita)]))
      .arg(p.bitDati)
      .arg(QLatin1String(kStop[static_cast<int>(p.bitStop)]));
}

QString ComponiParametriLinea(const QString& baud, const QString& parita, const QString& dati,
                              const QString& stop) {
  QString s = stop.trimmed();
  if (s == "1,5") s = "1.5";
  return baud + ',' + parita + ',' + dati + ',' + s;
}

bool LeggiHandshaking(const QString& testo, Handshaking* esito, QString* errore) {
  const QString t = testo.trimmed();
  if (t.size() != 1 || t[0] < '0' || t[0] > '3')
    return Errore(errore, QStringLiteral("Controllo di flusso non valido: \"%1\"").arg(testo));
  if (esito) *esito = static_cast<Handshaking>(t[0].digitValue());
  return true;
}

int NumeroPortaDaTesto(const QString& testo) {
  int i = 0;
  while (i < testo.size() && testo[i] == ' ') ++i;
  int valore = 0;
  for (; i < testo.size() && testo[i].isDigit(); ++i) {
    valore = valore * 10 + testo[i].digitValue();
    if (valore > 1000000) break;  // far beyond any port; keeps the sum small
  }
  return valore;
}

PortaSeriale::PortaSeriale(QObject* parent) : QObject(parent) {}

PortaSeriale::~PortaSeriale() = default;

bool PortaSeriale::ImpostaNumero(int numero, QString* errore) {
  if (m_aperta && numero != m_numero)
    return Errore(errore, QStringLiteral("La porta %1 è aperta: chiuderla prima di cambiarne il "
                                         "numero")
                              .arg(NomePorta()));
  if (numero < kPrimaPorta || numero > kUltimaPorta)
    return Errore(errore, QStringLiteral("Numero di porta non valido: %1").arg(numero));
  m_numero = numero;
  return true;
}

bool PortaSeriale::ImpostaParametri(const QString& testo, QString* errore) {
  ParametriLinea p;
  if (!LeggiParametriLinea(testo, &p, errore)) return false;
  const ParametriLinea prima = m_parametri;
  m_parametri = p;
  if (m_aperta && !ApplicaLinea(errore)) {
    m_parametri = prima;
    ApplicaLinea(nullptr);
    return false;
  }
  return true;
}

bool PortaSeriale::ImpostaHandshaking(Handshaking valore, QString* errore) {
  const Handshaking prima = m_handshaking;
  m_handshaking = valore;
  if (!m_aperta) return true;
  if (!ApplicaLinea(errore)) {
    m_handshaking = prima;
    ApplicaLinea(nullptr);
    return false;
  }
  // RTS is ours again once the driver no longer holds it.
  if (!RtsDelDriver()) ApplicaRts(m_rts, nullptr);
  return true;
}

bool PortaSeriale::Apri(QString* errore) {
  if (m_aperta) return Errore(errore, QStringLiteral("La porta %1 è già aperta").arg(NomePorta()));
  if (m_numero < kPrimaPorta || m_numero > kUltimaPorta)
    return Errore(errore, QStringLiteral("Numero di porta non valido: %1").arg(m_numero));
  if (!ApriDispositivo(errore)) return false;
  if (!ApplicaLinea(errore)) {
    ChiudiDispositivo();
    return false;
  }
  // A line without modem-control lines (a pseudo-terminal, a bridge to a
  // network node) still carries text: it opens, and only the line calls fail.
  ApplicaDtr(m_dtr, nullptr);
  if (!RtsDelDriver()) ApplicaRts(m_rts, nullptr);
  m_aperta = true;
  return true;
}

void PortaSeriale::Chiudi() {
  if (!m_aperta || m_inChiusura) return;
  m_inChiusura = true;
  Q_EMIT InChiusura();
  m_inChiusura = false;
  if (!m_aperta) return;
  m_aperta = false;
  ChiudiDispositivo();
}

bool PortaSeriale::ImpostaDtr(bool attivo, QString* errore) {
  m_dtr = attivo;
  return !m_aperta || ApplicaDtr(attivo, errore);
}

QString PortaSeriale::TestoRtsDelDriver(const QString& nomePorta) {
  return QStringLiteral(
             "Con il controllo di flusso RTS/CTS la linea RTS della porta %1 non si "
             "può comandare")
      .arg(nomePorta);
}

bool PortaSeriale::ImpostaRts(bool attivo, QString* errore) {
  if (RtsDelDriver()) return Errore(errore, TestoRtsDelDriver(NomePorta()));
  m_rts = attivo;
  return !m_aperta || ApplicaRts(attivo, errore);
}

bool PortaSeriale::Scrivi(const QString& testo, QString* errore) {
  if (!m_aperta) return Errore(errore, QStringLiteral("La porta %1 non è aperta").arg(NomePorta()));
  if (testo.isEmpty()) return true;
  return ScriviByte(AWindows1252(testo), errore);
}

void PortaSeriale::ImpostaSogliaRicezione(int soglia) {
  soglia = std::max(0, soglia);
  const bool cambiata = soglia != m_soglia;
  m_soglia = soglia;
  if (!cambiata || soglia == 0 || !m_aperta || m_verificaInCoda) return;
  // Announce what waited while events were off, once the caller has returned:
  // the keyers lower and raise the threshold around their own blocking work.
  m_verificaInCoda = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_verificaInCoda = false;
        VerificaRicezione();
      },
      Qt::QueuedConnection);
}

qint64 PortaSeriale::InAttesa() const { return m_aperta ? ByteInAttesa() : 0; }

QString PortaSeriale::Leggi() { return m_aperta ? DaWindows1252(LeggiByte()) : QString(); }

void PortaSeriale::DatiArrivati() { VerificaRicezione(); }

void PortaSeriale::VerificaRicezione() {
  if (m_aperta && m_soglia > 0 && ByteInAttesa() >= m_soglia) Q_EMIT Ricevuto();
}

void PortaSeriale::Guasto(int evento, const QString& descrizione, bool chiudi) {
  if (!m_aperta) return;
  if (chiudi) Chiudi();
  Q_EMIT ErroreLinea(evento, descrizione);
}
