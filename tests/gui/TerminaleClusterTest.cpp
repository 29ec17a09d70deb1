// The cluster terminal on the logging window with a fake port: the nine
// buttons, the receive and error events, the keys typed in the box; and the
// box widget against the in-memory box the stream tests use.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "devices/CasellaClusterMemoria.h"
#include "devices/TerminaleCluster.h"
#include "devices/gui/CasellaCluster.h"
#include "devices/gui/FrmSpot.h"
#include "devices/gui/FrmTalk.h"
#include "gui/PostazioneProva.h"

namespace {

// Types the text as key presses carrying each character (QTest's own clicks
// know Latin-1 only).
void Digita(QWidget* w, const QString& testo) {
  for (QChar c : testo) {
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &su);
  }
}

// A Cqww log opened with the terminal switched on in the settings.
struct ConTerminale : Postazione {
  explicit ConTerminale(bool terminale = true, const QByteArray& eco = "0")
      : Postazione("TEST2005_Cqww_HF", "Cqww") {
    Imposta(9, "\"IK0ABC-2\"");  // ParametriGenerali(8): the node
    if (terminale) Imposta(12, "\"1\"");
    Imposta(142, eco);  // ParametriSeriale(26): local echo
    EXPECT_TRUE(principale->ApriLog());
    if (terminale) {
      EXPECT_EQ(Porta().Scritto(), QByteArray("\r"));  // the greeting at opening
      Porta().AzzeraAtti();
    }
  }
  PortaSerialeFinta& Porta() { return *porte.Porta("MSCCluster"); }
  QString Casella() { return Log().TxtCluster()->toPlainText(); }
};

TEST(TerminaleCluster, IBottoniMandanoIComandiAlNodo) {
  ConTerminale p;
  const char* const attesi[5] = {"C IK0ABC-2\r", "B \r", "SH/DX\r", "SH/ANN\r", "SH/C\r"};
  for (int i = 0; i < 5; ++i) {
    p.Porta().AzzeraAtti();
    ASSERT_TRUE(p.Log().CmdCommand(i)->isEnabled());
    QTest::mouseClick(p.Log().CmdCommand(i), Qt::LeftButton);
    EXPECT_EQ(p.Porta().Scritto(), QByteArray(attesi[i])) << i;
  }
  p.Porta().AzzeraAtti();
  // DX and TALK open their dialogs with the focus on the call; one of each.
  QTest::mouseClick(p.Log().CmdCommand(5), Qt::LeftButton);
  FrmSpot* spot = p.Log().Spot();
  ASSERT_TRUE(spot);
  EXPECT_TRUE(spot->isVisible());
  EXPECT_FALSE(spot->isModal());
  EXPECT_EQ(spot->focusWidget(), spot->TxtNominativo());
  QTest::mouseClick(p.Log().CmdCommand(5), Qt::LeftButton);
  EXPECT_EQ(p.Log().Spot(), spot);
  QTest::mouseClick(p.Log().CmdCommand(6), Qt::LeftButton);
  ASSERT_TRUE(p.Log().Talk());
  EXPECT_EQ(p.Log().Talk()->focusWidget(), p.Log().Talk()->TxtNominativo());
  // Help asks for its topic; Clear empties the box.
  QSignalSpy aiuto(&p.Log(), &FrmContest::Aiuto);
  QTest::mouseClick(p.Log().CmdCommand(7), Qt::LeftButton);
  ASSERT_EQ(aiuto.size(), 1);
  EXPECT_EQ(aiuto[0][0].toInt(), 1220);
  p.Porta().Ricevi("qualcosa\r\n");
  EXPECT_FALSE(p.Casella().isEmpty());
  QTest::mouseClick(p.Log().CmdCommand(8), Qt::LeftButton);
  EXPECT_TRUE(p.Casella().isEmpty());
  EXPECT_TRUE(p.Porta().Scritto().isEmpty());
}

TEST(TerminaleCluster, APortaChiusaIBottoniNonFannoNulla) {
  ConTerminale p;
  p.Porta().Ricevi("qualcosa\r");
  // Closed by a device failure: the buttons stay enabled and must still do nothing.
  p.Porta().RiceviErrore(PortaSeriale::Sconosciuto, "sparita", true);
  ASSERT_FALSE(p.Porta().Aperta());
  p.messaggi.mostrati.clear();
  QSignalSpy aiuto(&p.Log(), &FrmContest::Aiuto);
  for (int i = 0; i < 9; ++i) p.Log().ComandoCluster(i);
  EXPECT_TRUE(p.Porta().Scritto().isEmpty());
  EXPECT_EQ(p.Log().Spot(), nullptr);
  EXPECT_EQ(p.Log().Talk(), nullptr);
  EXPECT_EQ(aiuto.size(), 0);
  EXPECT_EQ(p.Casella(), "qualcosa\n");
  EXPECT_TRUE(p.messaggi.mostrati.empty());
}

TEST(TerminaleCluster, IlTestoRicevutoArrivaNellaCasella) {
  ConTerminale p;
  p.Porta().Ricevi("Hello IK0XYZ, this is IK0ABC-2\r\nIK0XYZ de IK0ABC-2 >");
  EXPECT_EQ(p.Casella(), "Hello IK0XYZ, this is IK0ABC-2\n");
  // While a message is keyed nothing is read; the text waits in the port.
  p.Porta().ImpostaSogliaRicezione(0);
  p.Porta().Ricevi("\r\nDX de W3LPL:     14025.0  DL1ABC\r\n");
  QApplication::processEvents();
  EXPECT_EQ(p.Casella(), "Hello IK0XYZ, this is IK0ABC-2\n");
  p.Porta().ImpostaSogliaRicezione(1);
  QApplication::processEvents();
  EXPECT_EQ(
      p.Casella(),
      "Hello IK0XYZ, this is IK0ABC-2\nIK0XYZ de IK0ABC-2 >\nDX de W3LPL:     14025.0  DL1ABC\n");
}

TEST(TerminaleCluster, UnErroreDiLineaMostraIlSuoBox) {
  ConTerminale p;
  p.messaggi.mostrati.clear();
  p.Porta().RiceviErrore(PortaSeriale::ErroreFrame, "");
  p.Porta().RiceviErrore(PortaSeriale::Sconosciuto, "La porta COM1 non risponde più");
  ASSERT_EQ(p.messaggi.mostrati.size(), 2u);
  for (const BoxMostrato& b : p.messaggi.mostrati) {
    EXPECT_EQ(b.titolo, "Fare clic su Annulla per uscire o su OK per ignorare il messaggio.");
    EXPECT_EQ(b.bottoni, BottoniBox::OkAnnulla);
  }
  EXPECT_EQ(p.messaggi.mostrati[0].testo, "Errore di frame");
  EXPECT_EQ(p.messaggi.mostrati[1].testo,
            QString::fromUtf8("Errore o evento sconosciuto\rLa porta COM1 non risponde più"));
  EXPECT_TRUE(p.Porta().Aperta());

  // The adapter pulled out closes the port: the terminal is off as the menu
  // would leave it, and one "Finestra Terminale" opens it again.
  p.Porta().RiceviErrore(PortaSeriale::Sconosciuto, "La porta COM1 non risponde più", true);
  ASSERT_FALSE(p.Porta().Aperta());
  EXPECT_EQ(p.messaggi.mostrati.size(), 3u);
  QAction* terminale = p.principale->Azione("MnuPreferenze6");
  EXPECT_FALSE(terminale->isChecked());
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(p.Log().CmdCommand(i)->isEnabled()) << i;
  terminale->trigger();
  EXPECT_TRUE(p.Porta().Aperta());
  EXPECT_TRUE(terminale->isChecked());
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(p.Log().CmdCommand(i)->isEnabled()) << i;
}

TEST(TerminaleCluster, ITastiDellaCasellaVannoAlNodo) {
  struct Caso {
    bool terminale;
    const char* eco;
    QByteArray scritto;  // what reached the node
    QString casella;     // what the box shows
  };
  const Caso casi[] = {
      {false, "0", "", "sh/dXY"},              // no node: the box edits itself
      {true, "0", "sh/dx\x08Y\r", ""},         // only the node's echo will show them
      {true, "1", "sh/dx\x08Y\r", "sh/dY\n"},  // local echo
  };
  for (const Caso& c : casi) {
    ConTerminale p(c.terminale, c.eco);
    CasellaCluster* box = p.Log().TxtCluster();
    box->setFocus();
    QTest::keyClicks(box, QString::fromUtf8("sh/dx"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, 'Y');
    if (c.terminale) QTest::keyClick(box, Qt::Key_Return);
    if (!c.terminale) {
      // Editing the box's own text: the arrows move within it.
      QTest::keyClick(box, Qt::Key_Left);
      QTest::keyClick(box, 'X');
    }
    EXPECT_EQ(p.porte.Porta("MSCCluster")->Scritto(), c.scritto) << c.eco;
    EXPECT_EQ(p.Casella(), c.casella) << c.eco;
    // Tab leaves the box and is never sent.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(p.porte.Porta("MSCCluster")->Scritto(), c.scritto);
  }
}

TEST(TerminaleCluster, UnCarattereFuoriCodificaNonSiManda) {
  ConTerminale p(true, "1");
  CasellaCluster* box = p.Log().TxtCluster();
  box->setFocus();
  Digita(box, QString::fromUtf8("è€ł"));
  EXPECT_EQ(p.Porta().Scritto(), QByteArray("\xe8\x80"));
  EXPECT_EQ(p.Casella(), QString::fromUtf8("è€"));
}

TEST(CasellaCluster, LUltimaRigaRestaInVista) {
  Globali g;
  SuonoFinto suono;
  TerminaleCluster t(g, "/p", suono);
  CasellaCluster box;
  box.resize(600, 110);
  // Text may come before the window shows (the port opens while the log loads).
  for (int i = 0; i < 300; ++i) {
    if (i == 5) box.show();
    QString riga = QStringLiteral("riga %1 ").arg(i) + QString(i % 7 == 0 ? 150 : 20, 'x') + "\r\n";
    t.MostraDatiCluster(box, riga, 0);
    if (i % 10 == 0) QTest::qWait(1);
  }
  QApplication::processEvents();
  QScrollBar* barra = box.verticalScrollBar();
  EXPECT_GT(barra->maximum(), 0);
  EXPECT_EQ(barra->value(), barra->maximum());
  const QRect caret = box.cursorRect();
  EXPECT_TRUE(box.viewport()->rect().contains(caret)) << caret.y();
  // The line in view at the bottom is the last one shown.
  const QTextBlock inVista =
      box.cursorForPosition(QPoint(5, box.viewport()->height() - 10)).block();
  EXPECT_TRUE(inVista.text().startsWith("riga 299") || inVista.text().isEmpty())
      << inVista.text().toStdString();
}

// The same stream into the widget and into the in-memory box leaves both
// with the same text: the stream tests hold for the window too.
TEST(CasellaCluster, ComeLaCasellaInMemoria) {
  Globali g;
  g.stazione.MioNominativo = "IK0XYZ";
  SuonoFinto suono;
  TerminaleCluster a(g, "/p", suono), b(g, "/p", suono);
  CasellaCluster widget;
  CasellaClusterMemoria memoria;
  QRandomGenerator caso(20051126);
  const QString pezzi[] = {"DX de W3LPL:     14025.0  DL1ABC   CQ\r\n",
                           "\b",
                           "\bX",
                           "\r",
                           "\n",
                           "abc",
                           "\t",
                           "IK0XYZ de I2ABC: hi\r",
                           QString(3000, 'z'),
                           QString::fromLatin1("\x00\x81\xff", 3)};
  for (int i = 0; i < 4000; ++i) {
    QString blocco;
    const int n = caso.bounded(1, 6);
    for (int k = 0; k < n; ++k) blocco += pezzi[caso.bounded(int(std::size(pezzi)))];
    QString copia = blocco;
    a.MostraDatiCluster(widget, blocco, 0);
    b.MostraDatiCluster(memoria, copia, 0);
    ASSERT_EQ(widget.toPlainText(), memoria.Testo()) << i;
    ASSERT_EQ(widget.Lunghezza(), memoria.Lunghezza()) << i;
  }
  EXPECT_LE(widget.Lunghezza(),
            TerminaleCluster::kLimiteCasella + TerminaleCluster::kLimiteRiga + 1);
}

}  // namespace
