#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/db/Database.h"
#include "core/gui/principale/FrmNuovoContest.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/TabellaQso.h"
#include "gui/AmbienteProva.h"

namespace {

struct Banco : AmbienteProva {
  Banco() {
    orologio.adesso = QDateTime(QDate(2005, 11, 26), QTime(10, 0));
    cartella.CopiaDalProgramma("Database/Service.mdb");
    cartella.CopiaDalProgramma("InitConfig.Ini");
    cartella.CopiaDalProgramma("Record.Ini");
    g.stazione.MioNominativo = "IK0XYZ";
    QString e;
    auto db = db::Database::Crea(PercorsoDatabaseStazione(percorsi, "IK0XYZ"), &e);
    CreaTabellaQso(*db, "ALTRO2004_Garg_50");
    g.contest.TipoContest = "HF";
  }
  int Riga(FrmNuovoContest& f, const QString& nome) {
    for (int i = 0; i < f.Griglia()->rowCount(); ++i)
      if (f.Griglia()->item(i, 0)->text() == nome) return i;
    return -1;
  }
  bool Crea(const QString& nomeContest, const QString& nome) {
    FrmNuovoContest f(app);
    f.show();
    const int riga = Riga(f, nomeContest);
    EXPECT_GE(riga, 0);
    f.Griglia()->setCurrentCell(riga, 0);
    bool creato = false;
    QObject::connect(&f, &FrmNuovoContest::Creato, [&] { creato = true; });
    f.TxtNomeContest()->setFocus();
    QTest::keyClicks(f.TxtNomeContest(), nome);
    QTest::keyClick(f.TxtNomeContest(), Qt::Key_Return);
    return creato;
  }
};

}  // namespace

TEST(FrmNuovoContest, CreaLaTabellaColNomeAnnoCodiceEFamiglia) {
  Banco b;
  ASSERT_TRUE(b.Crea("CQ World Wide DX Contest", "test"));
  EXPECT_EQ(b.g.contest.TabellaCorrente, "TEST2005_Cqww_HF");
  EXPECT_EQ(b.g.contest.CodiceContest, "Cqww");
  EXPECT_EQ(b.g.contest.NomeContest, "CQ World Wide DX Contest");
  FrmNuovoContest di_nuovo(b.app);
  ASSERT_EQ(di_nuovo.LstTabelle()->count(), 1);  // the 50 MHz log is not listed
  EXPECT_EQ(di_nuovo.LstTabelle()->item(0)->text(), "TEST2005_Cqww");
  EXPECT_TRUE(b.messaggi.mostrati.empty());
}

TEST(FrmNuovoContest, LeTreRifiutate) {
  Banco b;
  ASSERT_TRUE(b.Crea("CQ World Wide DX Contest", "TEST"));
  struct Caso {
    const char* nome;
    const char* testo;
  } casi[] = {
      {"TEST", "Impossibile creare la tabella, verificare il nome"},
      {"TE_ST", "Nome non consentito, solo lettere e numeri"},
      {"TE ST", "Nome non consentito, solo lettere e numeri"},
      {"A.B", "Nome non consentito, solo lettere e numeri"},
      {"A,B", "Nome non consentito, solo lettere e numeri"},
  };
  for (const Caso& c : casi) {
    b.messaggi.mostrati.clear();
    EXPECT_FALSE(b.Crea("CQ World Wide DX Contest", c.nome)) << c.nome;
    ASSERT_EQ(b.messaggi.mostrati.size(), 1u) << c.nome;
    EXPECT_EQ(b.messaggi.mostrati[0].testo, c.testo);
    EXPECT_EQ(b.messaggi.mostrati[0].tipo, TipoBox::InformazioneSistema);
  }
}

TEST(FrmNuovoContest, InvioSulNomeVuotoNonFaNulla) {
  Banco b;
  FrmNuovoContest f(b.app);
  f.show();
  bool creato = false;
  QObject::connect(&f, &FrmNuovoContest::Creato, [&] { creato = true; });
  QTest::keyClick(f.TxtNomeContest(), Qt::Key_Return);
  EXPECT_FALSE(creato);
  EXPECT_TRUE(b.messaggi.mostrati.empty());
  // The button with an empty name gives the first refusal.
  QTest::mouseClick(f.CmdCrea(), Qt::LeftButton);
  ASSERT_EQ(b.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(b.messaggi.mostrati[0].testo, "Inserire il nome della tabella");
}

TEST(FrmNuovoContest, UnaDxpeditionFinisceConDX) {
  Banco b;
  b.g.contest.TipoContest = "DX";
  FrmNuovoContest f(b.app);
  ASSERT_EQ(f.Griglia()->rowCount(), 1);
  ASSERT_TRUE(b.Crea(f.Griglia()->item(0, 0)->text(), "VP8"));
  EXPECT_EQ(b.g.contest.TabellaCorrente, "VP82005_DXpedition_DX");
}

TEST(FrmNuovoContest, IlTabEsceDallaGrigliaELeFrecceSceglonoSenzaUscire) {
  Banco b;
  FrmNuovoContest f(b.app);
  f.show();
  QApplication::setActiveWindow(&f);
  QTableWidget* g = f.Griglia();
  ASSERT_GT(g->rowCount(), 3);
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Down);
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(g->currentRow(), 2);
  EXPECT_TRUE(g->hasFocus());  // the arrows choose, the focus stays
  // Tab towards "Crea" leaves the grid and leaves the chosen contest as it is.
  QWidget* w = g;
  for (int i = 0; i < 6 && w != f.CmdCrea(); ++i) {
    QTest::keyClick(w, Qt::Key_Tab);
    w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
  }
  EXPECT_EQ(w, f.CmdCrea());
  EXPECT_EQ(g->currentRow(), 2);
  // Enter on a row sends the keyboard to the name box.
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Up);
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_TRUE(f.TxtNomeContest()->hasFocus());
  EXPECT_EQ(g->currentRow(), 1);
  QTest::keyClicks(f.TxtNomeContest(), "test");
  bool creato = false;
  QObject::connect(&f, &FrmNuovoContest::Creato, [&] { creato = true; });
  QTest::keyClick(f.TxtNomeContest(), Qt::Key_Tab);
  ASSERT_TRUE(f.CmdCrea()->hasFocus());
  QTest::keyClick(f.CmdCrea(), Qt::Key_Return);
  EXPECT_TRUE(creato);
  EXPECT_EQ(b.g.contest.NomeContest, g->item(1, 0)->text());
}

// Alt and the underlined letter reach each list, the name box and the buttons.
TEST(FrmNuovoContest, LettereDelleEtichetteEDeiBottoni) {
  Banco b;
  FrmNuovoContest f(b.app);
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_EQ(QApplication::focusWidget(), f.TxtNomeContest());
  const struct {
    Qt::Key lettera;
    QWidget* fuoco;
  } casi[] = {
      {Qt::Key_D, f.Griglia()}, {Qt::Key_P, f.LstTabelle()}, {Qt::Key_N, f.TxtNomeContest()}};
  for (const auto& c : casi) {
    QTest::keyClick(QApplication::focusWidget(), c.lettera, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), c.fuoco) << c.lettera;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
  // A button pressed by its letter clicks once its press has been shown.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 2000));
  EXPECT_EQ(f.result(), QDialog::Rejected);
}
