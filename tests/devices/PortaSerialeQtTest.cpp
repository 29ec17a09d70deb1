// The real port: how a port number finds its device, and real I/O through a
// pseudo-terminal pair made by socat (COM3 in a scratch program folder, the
// other end read and written by the test). No test opens a device of the
// machine.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <functional>

#include "devices/FabbricaPorte.h"
#include "devices/LineaRegistrata.h"
#include "devices/ManipolatoreCw.h"
#include "devices/PortaSerialeQt.h"
#include "support/FinestraTrasmissioneFinta.h"
#include "support/Supporto.h"

namespace {

bool Collega(const QString& destinazione, const QString& link) {
  return QFile::link(destinazione, link);
}

TEST(DispositivoPorta, VoceDellaCartellaPrimaDiTtyS) {
  CartellaProva cartella;
  const QString base = cartella.Percorso();
  cartella.Scrivi("adattatori/ttyUSB0", "");
  cartella.Scrivi("adattatori/ttyACM1", "");
  ASSERT_TRUE(Collega(base + "/adattatori/ttyUSB0", base + "/COM3"));
  ASSERT_TRUE(Collega(base + "/adattatori/ttyACM1", base + "/com5"));
  ASSERT_TRUE(Collega(base + "/adattatori/scollegato", base + "/Com6"));
  struct Caso {
    int numero;
    QString atteso;
  };
  const Caso casi[] = {
      {3, base + "/adattatori/ttyUSB0"},  // the link, followed to the device
      {5, base + "/adattatori/ttyACM1"},  // any case
      {6, base + "/Com6"},                // dangling: still this port, never ttyS5
      {1, "/dev/ttyS0"},
      {2, "/dev/ttyS1"},
      {8, "/dev/ttyS7"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(DispositivoPorta(base, c.numero), QFileInfo(c.atteso).absoluteFilePath())
        << "COM" << c.numero;
}

// Waits, running the event loop, until `fatto` holds or `ms` have passed.
bool Attendi(const std::function<bool()>& fatto, int ms = 5000) {
  QDeadlineTimer scadenza(ms);
  while (!fatto()) {
    if (scadenza.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// A pseudo-terminal pair: <folder>/COM3 for the port, <folder>/peer for the test.
class ConSocat : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString socat = QStandardPaths::findExecutable("socat");
    if (socat.isEmpty()) GTEST_SKIP() << "socat is not installed";
    const QString base = m_cartella.Percorso();
    m_socat.setProgram(socat);
    m_socat.setArguments({"-d", "-d", "pty,raw,echo=0,link=" + base + "/COM3",
                          "pty,raw,echo=0,link=" + base + "/peer"});
    m_socat.setStandardErrorFile(QProcess::nullDevice());
    m_socat.start();
    ASSERT_TRUE(m_socat.waitForStarted(5000));
    ASSERT_TRUE(Attendi([&] {
      return QFileInfo::exists(base + "/COM3") && QFileInfo::exists(base + "/peer");
    })) << "socat made no terminals";
    m_peer = ::open(QFile::encodeName(base + "/peer").constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(m_peer, 0);
    QString errore;
    ASSERT_TRUE(porta.ImpostaNumero(3, &errore));
    ASSERT_TRUE(porta.ImpostaParametri("9600,n,8,1", &errore));
  }

  void TearDown() override {
    porta.Chiudi();
    if (m_peer >= 0) ::close(m_peer);
    if (m_socat.state() != QProcess::NotRunning) {
      m_socat.kill();  // our own child, by its pid
      m_socat.waitForFinished(5000);
    }
  }

  void ScriviAlPeer(const QByteArray& dati) {
    ASSERT_EQ(::write(m_peer, dati.constData(), dati.size()), dati.size());
  }

  // Reads from the other end until `quanti` bytes came or time is up.
  QByteArray LeggiDalPeer(int quanti) {
    QByteArray letto;
    Attendi([&] {
      pollfd p{m_peer, POLLIN, 0};
      if (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
        char buf[256];
        const ssize_t n = ::read(m_peer, buf, sizeof buf);
        if (n > 0) letto.append(buf, static_cast<int>(n));
      }
      return letto.size() >= quanti;
    });
    return letto;
  }

  CartellaProva m_cartella;
  PortaSerialeQt porta{m_cartella.Percorso()};
  QProcess m_socat;
  int m_peer = -1;
};

TEST_F(ConSocat, IlTestoScrittoArrivaAllAltroCapo) {
  QString errore;
  ASSERT_TRUE(porta.Apri(&errore)) << errore.toStdString();
  ASSERT_TRUE(porta.Scrivi("SH/DX\r", &errore)) << errore.toStdString();
  ASSERT_TRUE(porta.Scrivi("T IK0XYZ città\r", &errore));
  const QByteArray atteso("SH/DX\rT IK0XYZ citt\xe0\r");
  EXPECT_EQ(LeggiDalPeer(atteso.size()), atteso);
}

TEST_F(ConSocat, RicezioneConSogliaUnoEZero) {
  QString errore;
  ASSERT_TRUE(porta.Apri(&errore)) << errore.toStdString();
  int eventi = 0;
  QString letto;
  QObject::connect(&porta, &PortaSeriale::Ricevuto, [&] {
    ++eventi;
    letto += porta.Leggi();
  });
  ScriviAlPeer("DX de I2ABC:  14025.0  IK0XYZ\r\n");
  EXPECT_TRUE(Attendi([&] { return letto.size() >= 31; })) << letto.toStdString();
  EXPECT_EQ(letto, "DX de I2ABC:  14025.0  IK0XYZ\r\n");
  EXPECT_GE(eventi, 1);

  // Threshold 0: the bytes wait in the port, no event.
  const int prima = eventi;
  porta.ImpostaSogliaRicezione(0);
  ScriviAlPeer("\xe8 qui\r");
  EXPECT_TRUE(Attendi([&] { return porta.InAttesa() >= 6; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(eventi, prima);
  // Back to 1: the waiting text is announced without further traffic.
  porta.ImpostaSogliaRicezione(1);
  EXPECT_TRUE(Attendi([&] { return eventi > prima; }));
  EXPECT_TRUE(letto.endsWith(QString::fromUtf8("è qui\r")));
}

TEST_F(ConSocat, ImpostazioniCambiateDaAperta) {
  QString errore;
  ASSERT_TRUE(porta.ImpostaHandshaking(Handshaking::XonXoffRtsCts, &errore));
  ASSERT_TRUE(porta.Apri(&errore)) << errore.toStdString();
  // One and a half stop bits are given as two where the system has no 1.5.
  EXPECT_TRUE(porta.ImpostaParametri("4800,n,8,1.5", &errore)) << errore.toStdString();
  EXPECT_TRUE(porta.ImpostaHandshaking(Handshaking::Nessuno, &errore)) << errore.toStdString();
  // A pseudo-terminal carries 8 bits without parity only: the refusal names
  // the port and the settings before stay in force.
  errore.clear();
  EXPECT_FALSE(porta.ImpostaParametri("4800,e,7,1", &errore));
  EXPECT_TRUE(errore.contains("COM3")) << errore.toStdString();
  EXPECT_EQ(TestoParametriLinea(porta.Parametri()), "4800,n,8,1.5");
  ASSERT_TRUE(porta.Scrivi("B \r", &errore));
  EXPECT_EQ(LeggiDalPeer(3).size(), 3);
}

TEST_F(ConSocat, PortaGiaInUso) {
  QString errore;
  ASSERT_TRUE(porta.Apri(&errore)) << errore.toStdString();
  PortaSerialeQt seconda(m_cartella.Percorso());
  ASSERT_TRUE(seconda.ImpostaNumero(3, &errore));
  errore.clear();
  EXPECT_FALSE(seconda.Apri(&errore));
  EXPECT_TRUE(errore.contains("COM3")) << errore.toStdString();
  EXPECT_FALSE(seconda.Aperta());
}

// The other end going away (an adapter pulled out) closes the port once and
// reports it, instead of an error at every turn of the event loop.
TEST_F(ConSocat, DispositivoSparitoChiudeLaPorta) {
  QString errore;
  ASSERT_TRUE(porta.Apri(&errore)) << errore.toStdString();
  std::vector<int> errori;
  QStringList descrizioni;
  QObject::connect(&porta, &PortaSeriale::ErroreLinea, [&](int evento, const QString& d) {
    errori.push_back(evento);
    descrizioni << d;
  });
  m_socat.kill();
  m_socat.waitForFinished(5000);
  EXPECT_TRUE(Attendi([&] { return !porta.Aperta(); })) << "still open";
  Attendi([] { return false; }, 200);
  EXPECT_EQ(errori, std::vector<int>{PortaSeriale::Sconosciuto});
  // Said in the user's words, not in whatever error the system last kept.
  EXPECT_EQ(descrizioni, QStringList{"La porta COM3 non risponde più (dispositivo scollegato?)."});
}

TEST(PortaSerialeQt, DispositivoMancanteDaErrore) {
  CartellaProva cartella;
  // A link to nothing, so that no device of the machine is tried.
  ASSERT_TRUE(Collega(cartella.Percorso() + "/nessuno", cartella.Percorso() + "/COM4"));
  FabbricaPorteQt fabbrica(cartella.Percorso());
  std::unique_ptr<PortaSeriale> porta = fabbrica.Crea("MSCcw");
  EXPECT_EQ(porta->objectName(), "MSCcw");
  QString errore;
  ASSERT_TRUE(porta->ImpostaNumero(4, &errore));
  EXPECT_FALSE(porta->Apri(&errore));
  EXPECT_FALSE(porta->Aperta());
  EXPECT_TRUE(errore.contains("COM4")) << errore.toStdString();
  EXPECT_FALSE(porta->Scrivi("\r"));
}

// The keyer on the real cluster port: receive events held back while a
// message is keyed, the text written before it and the end's carriage return
// on the other side.

TEST_F(ConSocat, ManipolatoreEClusterVero) {
  QString errore;
  ASSERT_TRUE(porta.Apri(&errore)) << errore.toStdString();
  Globali g;
  g.configurazione.ParametriCw[10] = 400;
  g.configurazione.ParametriCw[11] = 400;
  Percorsi percorsi(m_cartella.Percorso());
  SuonoFinto suono;
  MessaggiFinti messaggi;
  OrologioTastoReale orologio;
  ManipolatoreCw cw(g, percorsi, suono, messaggi);
  cw.ImpostaOrologio(&orologio);
  auto linea = std::make_shared<LineaRegistrata>(orologio);
  cw.ImpostaLinea(linea);
  cw.ImpostaPorte(nullptr, &porta);
  FinestraTrasmissioneFinta finestra;
  cw.ImpostaFinestra(&finestra);
  int eventiDurante = -1;
  int eventi = 0;
  QObject::connect(&porta, &PortaSeriale::Ricevuto, [&] {
    ++eventi;
    porta.Leggi();
  });
  // A spot comes in while the message is keyed: held in the port.
  finestra.alFermare = [&] {
    ScriviAlPeer("DX de I2ABC:  14025.0  IK0XYZ\r\n");
    Attendi([&] { return porta.InAttesa() > 0; });
    eventiDurante = eventi;
  };
  ASSERT_TRUE(porta.Scrivi("SH/DX\r", &errore));
  EXPECT_EQ(cw.Invia("TEST"), EsitoCw::Finito);
  EXPECT_EQ(eventiDurante, 0);
  EXPECT_EQ(porta.SogliaRicezione(), 1);
  EXPECT_EQ(LeggiDalPeer(7), QByteArray("SH/DX\r\r"));
  // Announced once the keyer has given the port back.
  EXPECT_TRUE(Attendi([&] { return eventi > 0; }));
  EXPECT_FALSE(linea->Cambi().empty());
}

// A pseudo-terminal has no modem lines: keying on it stops at the first line
// change with a message naming the port, and nothing hangs.
TEST_F(ConSocat, TastoSuUnaLineaSenzaDtrERts) {
  QString errore;
  ASSERT_TRUE(porta.Apri(&errore)) << errore.toStdString();
  Globali g;
  g.configurazione.ParametriCw[10] = 400;
  Percorsi percorsi(m_cartella.Percorso());
  SuonoFinto suono;
  MessaggiFinti messaggi;
  ManipolatoreCw cw(g, percorsi, suono, messaggi);
  cw.ImpostaPorte(&porta, nullptr);
  EXPECT_EQ(cw.Invia("CQ TEST"), EsitoCw::ErroreLinea);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.contains("COM3 non ha la linea RTS"))
      << messaggi.mostrati[0].testo.toStdString();
  EXPECT_FALSE(g.trasmissione.InTrasmissione);
  // The port still carries text.
  ASSERT_TRUE(porta.Scrivi("B \r", &errore));
  EXPECT_EQ(LeggiDalPeer(3), QByteArray("B \r"));
}

}  // namespace
