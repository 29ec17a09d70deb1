#include "devices/PortaSerialeQt.h"

#include <QFileInfo>

#include "core/base/Percorsi.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// Bytes still queued at closing get this long to leave (a last command to the node).
constexpr int kAttesaChiusuraMs = 200;

QSerialPort::Parity ParitaQt(Parita p) {
  switch (p) {
    case Parita::Pari:
      return QSerialPort::EvenParity;
    case Parita::Dispari:
      return QSerialPort::OddParity;
    case Parita::Mark:
      return QSerialPort::MarkParity;
    case Parita::Space:
      return QSerialPort::SpaceParity;
    case Parita::Nessuna:
      break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::FlowControl FlussoQt(Handshaking h) {
  switch (h) {
    case Handshaking::XonXoff:
      return QSerialPort::SoftwareControl;
    case Handshaking::RtsCts:
    case Handshaking::XonXoffRtsCts:
      return QSerialPort::HardwareControl;
    case Handshaking::Nessuno:
      break;
  }
  return QSerialPort::NoFlowControl;
}

// A device that went away; the system's own words then are often a stale
// error of some other call ("File exists").
QString TestoPortaScollegata(const QString& porta) {
  return QStringLiteral("La porta %1 non risponde più (dispositivo scollegato?).").arg(porta);
}

#ifdef Q_OS_UNIX
class LineaDescrittore : public ILineaTasto {
 public:
  LineaDescrittore(int fd, QString nome, bool rtsDelDriver)
      : m_fd(fd), m_nome(std::move(nome)), m_rtsDelDriver(rtsDelDriver) {}
  ~LineaDescrittore() override { ::close(m_fd); }

  bool Dtr(bool attivo, QString* errore) override { return Imposta(TIOCM_DTR, attivo, errore); }
  bool Rts(bool attivo, QString* errore) override {
    if (m_rtsDelDriver) {
      if (errore) *errore = PortaSeriale::TestoRtsDelDriver(m_nome);
      return false;
    }
    return Imposta(TIOCM_RTS, attivo, errore);
  }

 private:
  bool Imposta(int bit, bool attivo, QString* errore) {
    if (::ioctl(m_fd, attivo ? TIOCMBIS : TIOCMBIC, &bit) == 0) return true;
    const int codice = errno;
    if (!errore) return false;
    const QString linea = bit == TIOCM_DTR ? QStringLiteral("DTR") : QStringLiteral("RTS");
    if (codice == ENOTTY || codice == EINVAL)
      *errore = QStringLiteral(
                    "La porta %1 non ha la linea %2 (un terminale virtuale non ne ha).\r"
                    "Per manipolare serve una porta seriale o un adattatore USB.")
                    .arg(m_nome, linea);
    else if (codice == EIO || codice == ENXIO || codice == ENODEV)
      *errore = TestoPortaScollegata(m_nome);
    else
      *errore = QStringLiteral("La porta %1 non accetta il comando della linea %2: %3")
                    .arg(m_nome, linea, QString::fromLocal8Bit(std::strerror(codice)));
    return false;
  }

  int m_fd;
  QString m_nome;
  bool m_rtsDelDriver;
};
#endif

}  // namespace

QString DispositivoPorta(const QString& cartellaProgramma, int numero) {
  const QString voce =
      RisolviSenzaMaiuscole(cartellaProgramma, QStringLiteral("COM%1").arg(numero));
  const QFileInfo info(voce);
  // A dangling link still names the port: falling back to ttyS would key
  // whatever sits on the machine's own port.
  if (info.exists() || info.isSymLink()) {
    const QString reale = info.canonicalFilePath();
    return reale.isEmpty() ? voce : reale;
  }
  return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

PortaSerialeQt::PortaSerialeQt(QString cartellaProgramma, QObject* parent)
    : PortaSeriale(parent), m_cartella(std::move(cartellaProgramma)) {
  connect(&m_porta, &QSerialPort::readyRead, this, [this] { DatiArrivati(); });
  connect(&m_porta, &QSerialPort::errorOccurred, this, &PortaSerialeQt::ErroreQt);
}

PortaSerialeQt::~PortaSerialeQt() { Chiudi(); }

bool PortaSerialeQt::ApriDispositivo(QString* errore) {
  const QString dispositivo = Dispositivo();
  m_porta.setPortName(dispositivo);
  if (m_porta.open(QIODevice::ReadWrite)) return true;
  if (errore) {
    switch (m_porta.error()) {
      case QSerialPort::DeviceNotFoundError:
        *errore = QStringLiteral("La porta %1 non esiste (%2)").arg(NomePorta(), dispositivo);
        break;
      case QSerialPort::PermissionError:
        *errore = QStringLiteral(
                      "La porta %1 (%2) è in uso da un altro programma o non è "
                      "accessibile")
                      .arg(NomePorta(), dispositivo);
        break;
      default:
        *errore = QStringLiteral("Impossibile aprire la porta %1 (%2): %3")
                      .arg(NomePorta(), dispositivo, m_porta.errorString());
        break;
    }
  }
  return false;
}

void PortaSerialeQt::ChiudiDispositivo() {
  if (!m_porta.isOpen()) return;
  if (m_porta.bytesToWrite() > 0) m_porta.waitForBytesWritten(kAttesaChiusuraMs);
  m_porta.close();
}

bool PortaSerialeQt::Rifiuto(const QString& cosa, QString* errore) {
  if (errore)
    *errore = QStringLiteral("La porta %1 non accetta %2: %3")
                  .arg(NomePorta(), cosa, m_porta.errorString());
  m_porta.clearError();
  return false;
}

bool PortaSerialeQt::ApplicaLinea(QString* errore) {
  const ParametriLinea& p = Parametri();
  if (!m_porta.setBaudRate(p.baud)) return Rifiuto(QStringLiteral("la velocità"), errore);
  if (!m_porta.setDataBits(static_cast<QSerialPort::DataBits>(p.bitDati)))
    return Rifiuto(QStringLiteral("i bit dati"), errore);
  if (!m_porta.setParity(ParitaQt(p.parita))) return Rifiuto(QStringLiteral("la parità"), errore);
  QSerialPort::StopBits stop = p.bitStop == BitStop::Uno   ? QSerialPort::OneStop
                               : p.bitStop == BitStop::Due ? QSerialPort::TwoStop
                                                           : QSerialPort::OneAndHalfStop;
  if (!m_porta.setStopBits(stop)) {
    // Only Windows drivers know 1.5 stop bits; 2 are read as well by any
    // receiver that waits for 1.5.
    if (stop != QSerialPort::OneAndHalfStop)
      return Rifiuto(QStringLiteral("i bit di stop"), errore);
    m_porta.clearError();
    if (!m_porta.setStopBits(QSerialPort::TwoStop))
      return Rifiuto(QStringLiteral("i bit di stop"), errore);
  }
  if (!m_porta.setFlowControl(FlussoQt(ControlloFlusso())))
    return Rifiuto(QStringLiteral("il controllo di flusso"), errore);
#ifdef Q_OS_UNIX
  // QSerialPort offers one kind of flow control at a time; both is RTS/CTS
  // with XON/XOFF added on the descriptor.
  if (ControlloFlusso() == Handshaking::XonXoffRtsCts) {
    termios tio{};
    const int fd = static_cast<int>(m_porta.handle());
    if (::tcgetattr(fd, &tio) != 0)
      return Rifiuto(QStringLiteral("il controllo di flusso"), errore);
    tio.c_iflag |= IXON | IXOFF;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
      return Rifiuto(QStringLiteral("il controllo di flusso"), errore);
  }
#endif
  return true;
}

bool PortaSerialeQt::ApplicaDtr(bool attivo, QString* errore) {
  if (m_porta.setDataTerminalReady(attivo)) return true;
  return Rifiuto(QStringLiteral("il comando della linea DTR"), errore);
}

bool PortaSerialeQt::ApplicaRts(bool attivo, QString* errore) {
  if (m_porta.setRequestToSend(attivo)) return true;
  return Rifiuto(QStringLiteral("il comando della linea RTS"), errore);
}

bool PortaSerialeQt::ScriviByte(const QByteArray& byte, QString* errore) {
  if (m_porta.write(byte) != byte.size()) {
    if (errore)
      *errore = QStringLiteral("Errore di scrittura sulla porta %1: %2")
                    .arg(NomePorta(), m_porta.errorString());
    return false;
  }
  // Hand the bytes to the system now, as a send does, not at the next turn of
  // the event loop: a keyer may block the thread right after.
  m_porta.flush();
  return true;
}

qint64 PortaSerialeQt::ByteInAttesa() const { return m_porta.bytesAvailable(); }

QByteArray PortaSerialeQt::LeggiByte() { return m_porta.readAll(); }

void PortaSerialeQt::ErroreQt(QSerialPort::SerialPortError errore) {
  switch (errore) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
      // The device went away (an adapter pulled out, the other end of a
      // pseudo-terminal closed): close, or the notifier fires without end.
      Guasto(Sconosciuto, TestoPortaScollegata(NomePorta()), true);
      break;
    case QSerialPort::WriteError:
    case QSerialPort::UnknownError:
      Guasto(Sconosciuto,
             QStringLiteral("Errore sulla porta %1: %2").arg(NomePorta(), m_porta.errorString()),
             false);
      m_porta.clearError();
      break;
    default:
      // Open and settings errors are reported by the call that caused them.
      break;
  }
}

std::shared_ptr<ILineaTasto> PortaSerialeQt::LineaTasto() {
#ifdef Q_OS_UNIX
  if (!Aperta()) return nullptr;
  const int fd = ::fcntl(static_cast<int>(m_porta.handle()), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  return std::make_shared<LineaDescrittore>(fd, NomePorta(), RtsDelDriver());
#else
  return nullptr;
#endif
}
