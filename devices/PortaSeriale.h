#pragma once
// One serial port of the station: the cluster terminal's text line, the CW
// keying lines (DTR, RTS) or the push-to-talk line (RTS).
//
// The class keeps what every driver shares: the port number, the line
// settings, handshaking, the wanted DTR and RTS states (remembered while
// closed and applied at opening) and the receive threshold that decides when
// Ricevuto() fires. A driver supplies the device through the protected hooks;
// PortaSerialeQt is the real one, PortaSerialeFinta records for tests.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "devices/LineaTasto.h"

enum class Parita { Nessuna, Pari, Dispari, Mark, Space };
enum class BitStop { Uno, UnoEMezzo, Due };
// The stored values 0..3 of the cluster port's handshaking.
enum class Handshaking { Nessuno = 0, XonXoff = 1, RtsCts = 2, XonXoffRtsCts = 3 };

struct ParametriLinea {
  qint32 baud = 9600;
  Parita parita = Parita::Nessuna;
  int bitDati = 8;
  BitStop bitStop = BitStop::Uno;
  bool operator==(const ParametriLinea&) const = default;
};

// "baud,parity,data,stop" as "9600,n,8,1": parity one of n e o m s (any case),
// data bits 5 to 8, stop bits "1", "1.5" or "2". Blanks around a field are
// ignored. The stored form "1,5" of the stop bits is taken as well
// ("9600,n,8,1,5"), so a caller that joined the raw settings is not refused.
bool LeggiParametriLinea(const QString& testo, ParametriLinea* esito, QString* errore);
QString TestoParametriLinea(const ParametriLinea& parametri);

// Joins the four stored fields into a settings text, "1,5" given as "1.5".
QString ComponiParametriLinea(const QString& baud, const QString& parita, const QString& dati,
                              const QString& stop);

// The stored handshaking "0".."3" (a leading blank allowed).
bool LeggiHandshaking(const QString& testo, Handshaking* esito, QString* errore);

// Numeric value of a stored port number: its leading digits after blanks, 0
// when there are none (no port).
int NumeroPortaDaTesto(const QString& testo);

class PortaSeriale : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPrimaPorta = 1;
  static constexpr int kUltimaPorta = 8;

  // Event numbers of line errors reported by ErroreLinea, as the cluster
  // terminal names them; a driver that cannot tell which uses Sconosciuto.
  enum EventoErrore : int {
    Sconosciuto = 1000,
    Interruzione = 1001,
    TimeoutCts = 1002,
    TimeoutDsr = 1003,
    ErroreFrame = 1004,
    Overrun = 1006,
    TimeoutCd = 1007,
    OverflowRicezione = 1008,
    ErroreParita = 1009,
    TrasmissionePiena = 1010,
    ErroreDcb = 1011,
  };

  ~PortaSeriale() override;

  // Port number 1..8; changed only while closed.
  bool ImpostaNumero(int numero, QString* errore);
  int Numero() const { return m_numero; }

  // Settings text as LeggiParametriLinea reads it; takes effect at once on an
  // open port. A refused text leaves the settings as they were.
  bool ImpostaParametri(const QString& testo, QString* errore);
  const ParametriLinea& Parametri() const { return m_parametri; }

  bool ImpostaHandshaking(Handshaking valore, QString* errore);
  Handshaking ControlloFlusso() const { return m_handshaking; }

  // Fails with a text naming the port when it is missing, in use or refuses
  // the settings; the port then stays closed.
  bool Apri(QString* errore);
  // Closing a closed port does nothing.
  void Chiudi();
  bool Aperta() const { return m_aperta; }

  // The wanted line state; applied at once while open, at opening otherwise.
  // Under RTS/CTS handshaking RTS belongs to the driver and cannot be set. A
  // device without these lines fails the call but not the opening.
  bool ImpostaDtr(bool attivo, QString* errore = nullptr);
  bool ImpostaRts(bool attivo, QString* errore = nullptr);
  bool Dtr() const { return m_dtr; }
  bool Rts() const { return m_rts; }

  // The DTR and RTS lines for a keying thread while the port is open (null
  // while closed). It keeps working until it is released, even after the port
  // closed; InChiusura() comes first, so its user can stop in time.
  virtual std::shared_ptr<ILineaTasto> LineaTasto() = 0;

  // Why RTS cannot be set under RTS/CTS flow control, on a port or on the
  // keying line it hands out.
  static QString TestoRtsDelDriver(const QString& nomePorta);

  // Writes the text as Windows-1252 bytes; fails while closed.
  bool Scrivi(const QString& testo, QString* errore = nullptr);

  // 0: no Ricevuto(); n > 0: Ricevuto() whenever at least n bytes wait. Data
  // that arrived while it was 0 is announced once it is raised again (on the
  // next turn of the event loop, never inside the caller).
  void ImpostaSogliaRicezione(int soglia);
  int SogliaRicezione() const { return m_soglia; }

  qint64 InAttesa() const;
  // Every waiting byte, one character each (Windows-1252).
  QString Leggi();

 Q_SIGNALS:
  // The port is about to close (by a call or after a device failure): a
  // keying thread must let go of its line now.
  void InChiusura();
  // Data waits to be read with Leggi().
  void Ricevuto();
  // A line error while open; after a device failure the port is closed.
  void ErroreLinea(int evento, const QString& descrizione);

 protected:
  explicit PortaSeriale(QObject* parent);

  // The driver's device. Every hook but ApriDispositivo runs only while open;
  // a driver's destructor calls Chiudi() (the hooks are gone by ours).
  virtual bool ApriDispositivo(QString* errore) = 0;
  virtual void ChiudiDispositivo() = 0;
  // Applies Parametri() and ControlloFlusso().
  virtual bool ApplicaLinea(QString* errore) = 0;
  virtual bool ApplicaDtr(bool attivo, QString* errore) = 0;
  virtual bool ApplicaRts(bool attivo, QString* errore) = 0;
  virtual bool ScriviByte(const QByteArray& byte, QString* errore) = 0;
  virtual qint64 ByteInAttesa() const = 0;
  virtual QByteArray LeggiByte() = 0;

  // The driver calls these: bytes have arrived; the device failed while open.
  void DatiArrivati();
  void Guasto(int evento, const QString& descrizione, bool chiudi);

  QString NomePorta() const { return QStringLiteral("COM%1").arg(m_numero); }
  bool RtsDelDriver() const {
    return m_handshaking == Handshaking::RtsCts || m_handshaking == Handshaking::XonXoffRtsCts;
  }

 private:
  void VerificaRicezione();

  int m_numero = 0;
  ParametriLinea m_parametri;
  Handshaking m_handshaking = Handshaking::Nessuno;
  bool m_aperta = false;
  bool m_inChiusura = false;
  bool m_dtr = true;  // what the system raises at opening anyway
  bool m_rts = true;
  int m_soglia = 1;
  bool m_verificaInCoda = false;
};
