// The CW trainer's window: opened from Preferenze, F1 sends VVV and then the
// groups on the recording line, Esc pressed on the keyboard during the third
// group ends the exercise, the buttons, the list "Controlla" shows, the
// content and size of the groups, the colours and the Help topic.

#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <thread>

#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/principale/Contest.h"
#include "devices/LineaRegistrata.h"
#include "devices/gui/FrmAllenamento.h"
#include "gui/PostazioneProva.h"
#include "support/AscoltoCw.h"
#include "support/Supporto.h"

namespace {

using namespace std::chrono_literals;

// InitConfig.Ini lines.
constexpr int kRigaContenuto = 58;  // Opzioni(20), (21), (22)
constexpr int kRigaGruppi = 61;     // Opzioni(23)
constexpr int kRigaCaratteri = 62;  // Opzioni(24)

// The recording line, with an action at the first element of one message
// (counted from 1): it runs on the keying thread, which then waits until the
// window has seen the stop request, so a key typed "now" lands mid-message.
class LineaConGancio : public ILineaTasto {
 public:
  explicit LineaConGancio(LineaRegistrata& linea) : m_linea(linea) {}
  bool Rts(bool attivo, QString* errore) override {
    if (attivo) {
      ++m_messaggi;
      m_elementi = 0;
    }
    return m_linea.Rts(attivo, errore);
  }
  bool Dtr(bool attivo, QString* errore) override {
    if (attivo && ++m_elementi == 1 && m_messaggi == messaggio && azione) {
      azione();
      for (int i = 0; i < 500 && !fatto; ++i) {
        std::this_thread::sleep_for(10ms);
        fatto = interrompi && *interrompi;
      }
    }
    return m_linea.Dtr(attivo, errore);
  }
  int messaggio = 0;
  std::function<void()> azione;
  const BandieraCondivisa* interrompi = nullptr;
  std::atomic<bool> fatto{false};

 private:
  LineaRegistrata& m_linea;
  int m_messaggi = 0;
  int m_elementi = 0;
};

class Allenamento : public ::testing::Test {
 protected:
  // Content: 0 letters, 1 digits, 2 both.
  void Apri(int contenuto, int gruppi, int caratteri) {
    p = std::make_unique<Postazione>("TEST2005_Cqww_HF", "Cqww");
    for (int i = 0; i < 3; ++i) p->Imposta(kRigaContenuto + i, i == contenuto ? "1" : "0");
    p->Imposta(kRigaGruppi, QByteArray::number(gruppi));
    p->Imposta(kRigaCaratteri, QByteArray::number(caratteri));
    ASSERT_TRUE(p->principale->ApriLog());
    p->principale->Azione("MnuPreferenze5")->trigger();
    f = p->principale->Allenamento();
    ASSERT_TRUE(f);
    f->Cw().ImpostaOrologio(&tempo);
    f->Cw().ImpostaLinea(linea);
    QApplication::setActiveWindow(f);
  }
  void Premi(int tasto) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w && f->isAncestorOf(w) ? w : f->TxtImmissione(), static_cast<Qt::Key>(tasto));
  }
  // F1 and the whole exercise: the timer's 100 ms, then every group.
  void Esercizio() {
    Premi(Qt::Key_F1);
    ASSERT_TRUE(f->TimerGruppi()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!f->InEsercizio(), 5000);
  }
  QList<QPushButton*> Quattro() const {
    return {f->CmdEsci(), f->CmdControlla(), f->CmdRestart(), f->CmdClear()};
  }
  bool Abilitati(bool si) const {
    for (QPushButton* b : Quattro())
      if (b->isEnabled() != si) return false;
    return true;
  }

  std::unique_ptr<Postazione> p;
  FrmAllenamento* f = nullptr;
  OrologioTastoVirtuale tempo;
  std::shared_ptr<LineaRegistrata> linea = std::make_shared<LineaRegistrata>(tempo);
};

TEST_F(Allenamento, DueGruppiDiTreCifre) {
  Apri(1, 2, 3);
  EXPECT_EQ(f->windowTitle(), "Allenamento in CW");
  EXPECT_EQ(f->TxtErrori()->toPlainText(), FrmAllenamento::Suggerimento());
  EXPECT_TRUE(f->TxtErrori()->toPlainText().startsWith("Quando sei pronto premi il tasto F1"));
  EXPECT_TRUE(Abilitati(false));
  EXPECT_TRUE(f->CmdHelp()->isEnabled());
  ASSERT_EQ(f->Gruppi().size(), 2u);

  Esercizio();
  const QStringList inviati = DecodificaMessaggi(linea->Cambi());
  ASSERT_EQ(inviati.size(), 3);
  EXPECT_EQ(inviati[0], "VVV");
  EXPECT_EQ(inviati[1], f->Gruppi()[0]);
  EXPECT_EQ(inviati[2], f->Gruppi()[1]);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(inviati[i].size(), 3);
    for (QChar c : inviati[i]) EXPECT_TRUE(c.isDigit()) << inviati[i].toStdString();
  }
  EXPECT_TRUE(f->TxtErrori()->toPlainText().isEmpty());
  EXPECT_TRUE(f->TxtImmissione()->hasFocus());
  EXPECT_TRUE(Abilitati(true));

  // "Controlla": the groups sent, each followed by a blank.
  f->CmdControlla()->click();
  EXPECT_EQ(f->TxtErrori()->toPlainText(), inviati[1] + ' ' + inviati[2] + ' ');
  // "Clear" empties both boxes; what is typed is upper-cased.
  QTest::keyClicks(f->TxtImmissione(), "ab1");
  EXPECT_EQ(f->TxtImmissione()->toPlainText(), "AB1");
  f->CmdClear()->click();
  EXPECT_TRUE(f->TxtErrori()->toPlainText().isEmpty());
  EXPECT_TRUE(f->TxtImmissione()->toPlainText().isEmpty());
  // "Restart": new groups of the same size, the hint, the buttons off.
  const std::vector<QString> vecchi = f->Gruppi();
  f->CmdRestart()->click();
  EXPECT_EQ(f->Gruppi().size(), 2u);
  EXPECT_NE(f->Gruppi(), vecchi);
  EXPECT_EQ(f->TxtErrori()->toPlainText(), FrmAllenamento::Suggerimento());
  EXPECT_TRUE(Abilitati(false));
}

TEST_F(Allenamento, EscDallaTastieraDuranteIlTerzoGruppo) {
  Apri(0, 5, 5);
  // Esc typed while the third group's first letter is keyed (message 4, after
  // VVV and two groups): the keying waits until the window has taken the key.
  auto gancio = std::make_shared<LineaConGancio>(*linea);
  gancio->interrompi = &p->g.trasmissione.InterrompiTrasmissione;
  f->Cw().ImpostaLinea(gancio);
  gancio->messaggio = 4;
  gancio->azione = [this] {
    QCoreApplication::postEvent(f->TxtImmissione(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  };
  Esercizio();
  EXPECT_TRUE(gancio->fatto);
  const std::vector<QString>& g = f->Gruppi();
  // The letter being keyed is finished; no fourth or fifth group. (Copied as
  // one text: a message of one dash alone would read as a dot.)
  EXPECT_EQ(DecodificaMessaggi(linea->Cambi()).size(), 4);
  EXPECT_EQ(Decodifica(linea->Cambi()), "VVV " + g[0] + ' ' + g[1] + ' ' + g[2].left(1));
  EXPECT_TRUE(Abilitati(true));
  EXPECT_FALSE(p->g.trasmissione.InTrasmissione);

  // Esc before F1 enables the buttons as well; the next F1 starts afresh.
  f->CmdRestart()->click();
  EXPECT_TRUE(Abilitati(false));
  Premi(Qt::Key_Escape);
  EXPECT_TRUE(Abilitati(true));
  f->Cw().ImpostaLinea(linea);
  linea->Azzera();
  Esercizio();
  EXPECT_EQ(DecodificaMessaggi(linea->Cambi()).size(), 6);
}

TEST_F(Allenamento, ChiusaDuranteUnGruppo) {
  Apri(2, 5, 5);
  auto gancio = std::make_shared<LineaConGancio>(*linea);
  gancio->interrompi = &p->g.trasmissione.InterrompiTrasmissione;
  f->Cw().ImpostaLinea(gancio);
  gancio->messaggio = 2;
  gancio->azione = [this] { QMetaObject::invokeMethod(f, "close", Qt::QueuedConnection); };
  QSignalSpy chiusa(f, &FrmAllenamento::Chiusa);
  Premi(Qt::Key_F1);
  // The group stops at the letter, and the window goes once the keying has ended.
  QTRY_VERIFY_WITH_TIMEOUT(p->principale->Allenamento() == nullptr, 5000);
  EXPECT_EQ(chiusa.count(), 1);
  EXPECT_EQ(DecodificaMessaggi(linea->Cambi()).size(), 2);
  EXPECT_FALSE(p->g.trasmissione.InTrasmissione);
}

TEST_F(Allenamento, ContenutoEGrandezzaFissateAllApertura) {
  Apri(0, 3, 4);
  auto soloDi = [this](const char* alfabeto) {
    for (const QString& g : f->Gruppi())
      for (QChar c : g)
        if (!QString(alfabeto).contains(c)) return false;
    return true;
  };
  EXPECT_EQ(f->Gruppi().size(), 3u);
  EXPECT_EQ(f->Gruppi()[0].size(), 4);
  EXPECT_TRUE(soloDi("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  // The settings window changes the content and the size meanwhile: "Restart"
  // takes the new content, the count and size of the opening.
  auto& o = p->g.configurazione.Opzioni;
  o[20] = 0;
  o[21] = 1;
  o[23] = 9;
  o[24] = 2;
  f->CmdEsci()->setEnabled(true);
  f->CmdRestart()->setEnabled(true);
  f->CmdRestart()->click();
  EXPECT_EQ(f->Gruppi().size(), 3u);
  EXPECT_EQ(f->Gruppi()[0].size(), 4);
  EXPECT_TRUE(soloDi("0123456789"));
  // Opened again: the new size.
  f->CmdEsci()->setEnabled(true);
  f->CmdEsci()->click();
  QTRY_VERIFY(p->principale->Allenamento() == nullptr);
  p->principale->Azione("MnuPreferenze5")->trigger();
  f = p->principale->Allenamento();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Gruppi().size(), 9u);
  EXPECT_EQ(f->Gruppi()[0].size(), 2);
}

TEST_F(Allenamento, ColoriAiutoENienteDuranteUnMessaggio) {
  Apri(2, 2, 2);
  const auto& cf = p->g.configurazione.ColoriFinestre;
  EXPECT_EQ(f->palette().color(QPalette::Window), ColoreDaValore(cf[6]));
  EXPECT_EQ(f->TxtErrori()->palette().color(QPalette::Base), ColoreDaValore(cf[7]));
  EXPECT_EQ(f->TxtImmissione()->palette().color(QPalette::Base), ColoreDaValore(cf[8]));
  EXPECT_EQ(f->TxtImmissione()->palette().color(QPalette::Text), ColoreDaValore(cf[13]));
  // "Applica" of the settings window reaches the open trainer.
  p->g.configurazione.ColoriFinestre[7] = "255";
  p->principale->ApplicaColori();
  EXPECT_EQ(f->TxtErrori()->palette().color(QPalette::Base), QColor(255, 0, 0));

  QSignalSpy guida(f, &FrmAllenamento::RichiestaGuida);
  f->CmdHelp()->click();
  ASSERT_EQ(guida.count(), 1);
  EXPECT_EQ(guida[0][0].toInt(), 1210);

  // F1 while another message is on the air: nothing.
  p->g.trasmissione.InTrasmissione = true;
  Premi(Qt::Key_F1);
  EXPECT_FALSE(f->TimerGruppi()->isActive());
  EXPECT_TRUE(linea->Cambi().empty());
  EXPECT_EQ(f->TxtErrori()->toPlainText(), FrmAllenamento::Suggerimento());
  p->g.trasmissione.InTrasmissione = false;
}

TEST_F(Allenamento, UnaLineaGuastaAllAvvioNonFaPartireIGruppi) {
  Apri(1, 3, 3);
  linea->FallisciDopo(3);  // during the three V
  p->messaggi.mostrati.clear();
  Premi(Qt::Key_F1);
  // Told once; no group follows and the exercise is over.
  EXPECT_EQ(p->messaggi.mostrati.size(), 1u);
  EXPECT_FALSE(f->TimerGruppi()->isActive());
  QTest::qWait(300);
  EXPECT_EQ(p->messaggi.mostrati.size(), 1u);
  EXPECT_EQ(DecodificaMessaggi(linea->Cambi()).size(), 1);
  EXPECT_FALSE(f->InEsercizio());
  EXPECT_TRUE(Abilitati(true));
}

}  // namespace
