// The ADIF export window on its own.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/AmbienteProva.h"
#include "logfiles/gui/FrmAdif.h"

namespace {

struct Finestra : AmbienteProva {
  FrmAdif f{app};
  Finestra() {
    f.show();
    QApplication::setActiveWindow(&f);
    f.TxtCambio()->setFocus();
  }
};

}  // namespace

TEST(FrmAdif, CambioObbligatorioEInvioEsporta) {
  Finestra w;
  QSignalSpy esporta(&w.f, &FrmAdif::Esporta);
  EXPECT_EQ(w.f.windowTitle(), "Esportazione in modalità Adif");
  QTest::keyClick(w.f.TxtCambio(), Qt::Key_Return);
  EXPECT_EQ(esporta.count(), 0);
  ASSERT_EQ(w.messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(w.messaggi.mostrati[0].testo.startsWith(
      "Per poter esportare in modalità ADIF è necessario che il campo CAMBIO"));
  EXPECT_EQ(QApplication::focusWidget(), w.f.TxtCambio());

  QTest::keyClicks(w.f.TxtCambio(), "mi");
  QTest::keyClick(w.f.TxtCambio(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.f.TxtCommento());
  QTest::keyClicks(w.f.TxtCommento(), "uno");
  QTest::keyClick(w.f.TxtCommento(), Qt::Key_Return);
  QTest::keyClicks(w.f.TxtCommento(), "due");
  QTest::keyClick(w.f.TxtCommento(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.f.CmdEsporta());
  QTest::keyClick(w.f.CmdEsporta(), Qt::Key_Space);
  ASSERT_EQ(esporta.count(), 1);
  EXPECT_EQ(esporta[0][0].toString(), "MI");
  EXPECT_EQ(esporta[0][1].toString(), "uno\r\ndue");
}

TEST(FrmAdif, CommentoDiAlPiuCentoCaratteri) {
  Finestra w;
  QPlainTextEdit* c = w.f.TxtCommento();
  c->setFocus();
  QTest::keyClicks(c, QString(98, 'a'));
  QTest::keyClick(c, Qt::Key_Return);  // a line break is two characters in the file
  QTest::keyClicks(c, "bcd");
  EXPECT_EQ(w.f.Commento().size(), 100);
  EXPECT_EQ(w.f.Commento(), QString(98, 'a') + "\r\n");
  // Pasted text is cut to fit as well.
  c->clear();
  c->insertPlainText(QString(150, 'x'));
  EXPECT_EQ(w.f.Commento(), QString(100, 'x'));
  EXPECT_EQ(c->textCursor().position(), 100);
}

TEST(FrmAdif, TestoSenzaCodiceRifiutato) {
  Finestra w;
  QSignalSpy esporta(&w.f, &FrmAdif::Esporta);
  w.f.TxtCambio()->setText("15");
  w.f.TxtCommento()->setPlainText(QString::fromUtf8("\xE5\xA5\xBD"));
  w.f.ClickEsporta();
  EXPECT_EQ(esporta.count(), 0);
  ASSERT_EQ(w.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(w.messaggi.mostrati[0].tipo, TipoBox::Avviso);
}
