// The summary-sheet window by keyboard: its controls, the category list of
// the family, the boxes, and the three ways out (printer, file, disk).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "../core/FintiQso.h"
#include "PdfProva.h"
#include "logfiles/gui/FrmStampa.h"
#include "support/LogRighe.h"

namespace {

// Members are built in declaration order, and app takes references to log, messaggi, suono and
// orologio, so they must stay declared above it. The window comes last: it is destroyed first,
// before the recordset and the fakes it was given.
struct Finestra {
  explicit Finestra(const QString& codice = "Wpx", const QString& famiglia = "HF")
      : log(codice, famiglia) {}
  LogRighe log;
  MessaggiFinti messaggi;
  SuonoFinto suono;
  OrologioFinto orologio;
  ContestoApp app{log.g, log.percorsi, messaggi, suono, orologio};
  RigaFinta riga;
  MessaggiNumeratiFinti numerati;
  std::unique_ptr<FrmStampa> f;

  // The window is built here and not in the constructor, so a test can first put QSOs in the log.
  // It is made active because the key helpers send to QApplication::focusWidget(), which is null
  // while no window of the program has the focus.
  void Mostra() {
    f = std::make_unique<FrmStampa>(app, *log.rs, riga, numerati);
    f->show();
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
  }
  QWidget* Fuoco() const { return QApplication::focusWidget(); }
  // Alt + a button's letter: the button clicks itself a moment later.
  void Bottone(Qt::Key tasto) {
    // The shortcut only starts an animated click, which ends on a timer. The wait runs the event
    // loop long enough for the timer to fire, so the button's action is done when the helper
    // returns.
    QTest::keyClick(Fuoco(), tasto, Qt::AltModifier);
    QTest::qWait(200);
  }
};

TEST(FrmStampa, ControlliECategorie) {
  struct Caso {
    const char* codice;
    const char* famiglia;
    int voci;
    const char* prima;
  } casi[] = {{"Wpx", "HF", 60, "Single Operator Single Band"},
              {"Lazio", "50", 7, "Singolo Operatore"},
              {"DXpedition", "DX", 0, ""}};
  for (const Caso& k : casi) {
    Finestra w(k.codice, k.famiglia);
    w.Mostra();
    EXPECT_EQ(w.f->windowTitle(), "Gestione Stampa Summary Sheet  Utente: IK8ABC");
    EXPECT_EQ(w.f->CmbCategoria()->count(), k.voci) << k.codice;
    EXPECT_EQ(w.f->CmbCategoria()->currentText(), k.prima);
    EXPECT_FALSE(w.f->CmbCategoria()->isEditable());
    EXPECT_FALSE(w.f->windowFlags() & Qt::WindowMinMaxButtonsHint);
  }
}

TEST(FrmStampa, TastieraCaselleEOrdine) {
  Finestra w;
  w.Mostra();
  ASSERT_EQ(w.Fuoco(), w.f->CmbCategoria());
  QTest::keyClick(w.f->CmbCategoria(), Qt::Key_Down);
  EXPECT_EQ(w.f->CmbCategoria()->currentText(), "Single Operator Low Power");
  // Tab goes through the boxes and the notes to the buttons.
  const std::vector<QWidget*> ordine = {w.f->TxtRadio(), w.f->TxtAntenna(), w.f->TxtOperatori(),
                                        w.f->TxtNote(), w.f->Bottone("CmdStampa")};
  for (QWidget* atteso : ordine) {
    // Each Tab goes to the widget that has the focus at that moment, starting from the category
    // list. The fifth one leaves the focus on CmdStampa.
    QTest::keyClick(w.Fuoco(), Qt::Key_Tab);
    EXPECT_EQ(w.Fuoco(), atteso) << atteso->objectName().toStdString();
  }
  // Mnemonics of the labels reach the boxes.
  QTest::keyClick(w.Fuoco(), Qt::Key_R, Qt::AltModifier);
  ASSERT_EQ(w.Fuoco(), w.f->TxtRadio());
  QTest::keyClicks(w.f->TxtRadio(), "ft-1000mp " + QString(80, 'x'));
  // The prefix is 10 characters and 80 more follow, 90 typed in all. The box stops at 70, so the
  // prefix and 60 X remain, in capitals.
  EXPECT_EQ(w.f->TxtRadio()->text(), ("FT-1000MP " + QString(80, 'X')).left(70));
  QTest::keyClick(w.Fuoco(), Qt::Key_T, Qt::AltModifier);
  ASSERT_EQ(w.Fuoco(), w.f->TxtNote());
  QTest::keyClicks(w.f->TxtNote(), "riga uno");
  QTest::keyClick(w.f->TxtNote(), Qt::Key_Return);
  QTest::keyClicks(w.f->TxtNote(), "riga due");
  EXPECT_EQ(w.f->Dati().note, "riga uno\nriga due");  // notes keep their case
  QTest::keyClick(w.Fuoco(), Qt::Key_O, Qt::AltModifier);
  QTest::keyClicks(w.Fuoco(), "ik8xyz");
  const DatiSummary d = w.f->Dati();
  EXPECT_EQ(d.categoria, "Single Operator Low Power");
  EXPECT_EQ(d.operatori, "IK8XYZ");
  // Help asks for its topic; Esc closes the window and its help.
  QSignalSpy aiuto(w.f.get(), &FrmStampa::Aiuto);
  QSignalSpy chiudi(w.f.get(), &FrmStampa::ChiudiAiuto);
  w.Bottone(Qt::Key_H);
  ASSERT_EQ(aiuto.count(), 1);
  EXPECT_EQ(aiuto[0][0].toInt(), 1150);
  // Closing only hides the window: f still owns it, so its state can be read afterwards.
  QTest::keyClick(w.Fuoco(), Qt::Key_Escape);
  EXPECT_FALSE(w.f->isVisible());
  EXPECT_EQ(chiudi.count(), 1);
}

TEST(FrmStampa, FileDiscoEStampa) {
  {
    Finestra w;
    // The sheet needs usable QSOs; with none the window reports code 21 and stays open, as the
    // last test shows.
    w.log.AggiungiQso(4);
    w.Mostra();
    w.Bottone(Qt::Key_F);
    EXPECT_FALSE(w.f->isVisible());
    EXPECT_TRUE(QString::fromLatin1(w.log.cartella.Leggi("Esporta/IK8ABC.Sum"))
                    .contains("Category:                   Single Operator Single Band\r\n"));
  }
  {
    Finestra w;
    w.log.AggiungiQso(4);
    w.Mostra();
    w.Bottone(Qt::Key_D);
    EXPECT_FALSE(w.f->isVisible());
    ASSERT_EQ(w.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(w.messaggi.mostrati[0].testo, "Inserire un disco nuovo e formattato in A");
    EXPECT_FALSE(w.log.cartella.Leggi("A/IK8ABC.Sum").isEmpty());
  }
  {
    Finestra w;
    w.log.AggiungiQso(4);
    // Declared before the printer, so the folder is removed only after the printer object is gone.
    QTemporaryDir dir;
    auto printer = StampantePdf(dir.path() + "/summary.pdf");
    w.Mostra();
    w.f->ImpostaStampante(printer.get());
    w.Bottone(Qt::Key_S);
    EXPECT_FALSE(w.f->isVisible());
    const QStringList pagine = PaginePdf(dir.path() + "/summary.pdf");
    ASSERT_EQ(pagine.size(), 1);
    // The pattern allows any number of blanks between the figures, since the text read back from a
    // PDF need not keep the column spacing.
    EXPECT_TRUE(pagine[0].contains(QRegularExpression("Totals: +4 +0 +12 +0")));
    EXPECT_TRUE(w.riga.grigliaAperta);
  }
}

// Enter presses the button that has the focus, and nothing in a box.
TEST(FrmStampa, InvioSulBottone) {
  Finestra w;
  w.log.AggiungiQso(4);
  w.Mostra();
  QTest::keyClick(w.f->TxtRadio(), Qt::Key_Return);
  EXPECT_TRUE(w.f->isVisible());
  // Ten Tabs at most: if the button can't be reached the loop ends and the assertion below fails,
  // instead of the test hanging.
  for (int i = 0; i < 10 && w.Fuoco() != w.f->Bottone("CmdFile"); ++i)
    QTest::keyClick(w.Fuoco(), Qt::Key_Tab);
  ASSERT_EQ(w.Fuoco(), w.f->Bottone("CmdFile"));
  QTest::keyClick(w.Fuoco(), Qt::Key_Return);
  QTest::qWait(200);
  EXPECT_FALSE(w.f->isVisible());
  EXPECT_FALSE(w.log.cartella.Leggi("Esporta/IK8ABC.Sum").isEmpty());
}

TEST(FrmStampa, SenzaQsoUtilizzabiliRestaAperta) {
  Finestra w;
  // The log's single row is marked as a deleted QSO, so it has a record but nothing to put in the
  // sheet.
  w.log.Aggiungi({{1, nullptr, nullptr, nullptr, nullptr, "Deleted QSO", 0, 0, nullptr, nullptr,
                   nullptr, nullptr}});
  w.Mostra();
  // A mouse click acts at once, unlike the Alt shortcut, so no wait is needed here.
  QTest::mouseClick(w.f->Bottone("CmdFile"), Qt::LeftButton);
  EXPECT_EQ(w.numerati.Codici(), std::vector<int>{21});
  EXPECT_TRUE(w.f->isVisible());
  EXPECT_TRUE(w.log.cartella.Leggi("Esporta/IK8ABC.Sum").isEmpty());
}

}  // namespace
