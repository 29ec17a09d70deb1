#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QSignalSpy>

#include "gui/BancoGriglia.h"

TEST(NavigatoreDati, BottoniSpostanoIlRecordsetELaGrigliaLoSegue) {
  BancoGriglia b;
  b.navigatore.SetPageSize(2);
  struct Caso {
    int da;
    int bottone;
    int atteso;
  } casi[] = {
      {2, NavigatoreDati::Primo, 0},
      {0, NavigatoreDati::Ultimo, 4},
      {0, NavigatoreDati::Successivo, 1},
      {4, NavigatoreDati::Successivo, 4},  // stays on the last row
      {0, NavigatoreDati::Precedente, 0},
      {3, NavigatoreDati::Precedente, 2},
      {0, NavigatoreDati::PaginaSuccessiva, 2},
      {3, NavigatoreDati::PaginaSuccessiva, 4},
      {4, NavigatoreDati::PaginaPrecedente, 2},
      {1, NavigatoreDati::PaginaPrecedente, 0},
  };
  for (const auto& c : casi) {
    b.Rs()->Move(c.da);
    QSignalSpy cambi(&b.griglia, &GrigliaDati::RowColChange);
    b.navigatore.PressButton(c.bottone);
    const std::string quale = std::to_string(c.bottone) + " da " + std::to_string(c.da);
    EXPECT_EQ(b.Rs()->Posizione(), c.atteso) << quale;
    EXPECT_EQ(b.griglia.Row(), c.atteso) << quale;
    EXPECT_EQ(b.griglia.VistaCorrente()->currentIndex().row(), c.atteso) << quale;
    EXPECT_EQ(b.navigatore.TestoPosizione(), QString("%1 / 5").arg(c.atteso + 1)) << quale;
    if (c.atteso != c.da) {
      ASSERT_EQ(cambi.size(), 1) << quale;
      EXPECT_EQ(cambi[0][0].toInt(), c.da) << quale;  // the row left
    } else {
      EXPECT_TRUE(cambi.isEmpty()) << quale;
    }
  }
  // The record selector marks the current row.
  b.Rs()->Move(2);
  EXPECT_EQ(b.griglia.Modello()->headerData(2, Qt::Vertical).toString(), "\u25BA");
  EXPECT_EQ(b.griglia.Modello()->headerData(0, Qt::Vertical).toString(), "");
}

TEST(NavigatoreDati, AddEDeleteAnnullatiDaButtonPressedNonFannoNulla) {
  BancoGriglia b;
  std::vector<int> premuti;
  QObject::connect(&b.navigatore, &NavigatoreDati::ButtonPressed, [&](int bottone, bool& annulla) {
    premuti.push_back(bottone);
    if (bottone == NavigatoreDati::Aggiungi || bottone == NavigatoreDati::Elimina) annulla = true;
  });
  b.Rs()->Move(1);
  b.navigatore.PressButton(NavigatoreDati::Aggiungi);
  b.navigatore.PressButton(NavigatoreDati::Elimina);
  b.navigatore.Button(NavigatoreDati::Ultimo)->click();  // a real click goes the same way
  EXPECT_EQ(premuti, (std::vector<int>{6, 7, 3}));
  EXPECT_EQ(b.Rs()->RecordCount(), 5);
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 5);
  EXPECT_EQ(b.NelFile(2, Call).toString(), "DL1ABC");
  EXPECT_TRUE(b.messaggi.mostrati.empty());  // no confirmation for a cancelled Delete
  EXPECT_EQ(b.Rs()->Posizione(), 4);
}

TEST(NavigatoreDati, DeleteChiedeConfermaIntitolataQuorvel) {
  BancoGriglia b;
  b.Rs()->Move(1);
  b.messaggi.risposte = {RispostaBox::Annulla};
  b.navigatore.PressButton(NavigatoreDati::Elimina);
  ASSERT_EQ(b.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(b.messaggi.mostrati[0].titolo, "Quorvel 3.0");
  EXPECT_EQ(b.messaggi.mostrati[0].bottoni, BottoniBox::OkAnnulla);
  EXPECT_EQ(b.Rs()->RecordCount(), 5);

  b.navigatore.PressButton(NavigatoreDati::Elimina);  // answered OK
  EXPECT_EQ(b.Rs()->RecordCount(), 4);
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 4);
  EXPECT_EQ(b.NelFile(2, Call).toString(), "<riga assente>");
  EXPECT_EQ(b.Mostrato(1, Call), "K1ZZ");
  EXPECT_EQ(b.griglia.Row(), 1);  // on the row that followed
  EXPECT_EQ(b.griglia.Columns(Call).Text(), "K1ZZ");

  b.Rs()->MoveLast();
  b.navigatore.PressButton(NavigatoreDati::Elimina);
  EXPECT_EQ(b.griglia.Row(), 2);  // the new last row
  EXPECT_EQ(b.navigatore.TestoPosizione(), "3 / 3");

  // With nobody to ask, nothing is deleted.
  b.navigatore.SetMessaggi(nullptr);
  b.navigatore.PressButton(NavigatoreDati::Elimina);
  EXPECT_EQ(b.Rs()->RecordCount(), 3);

  // A row deleted by the program leaves the recordset, and so the grid, on no row.
  QString e;
  ASSERT_TRUE(b.Rs()->Delete(&e)) << e.toStdString();
  EXPECT_EQ(b.griglia.Row(), -1);
  EXPECT_FALSE(b.griglia.VistaCorrente()->selectionModel()->hasSelection());
  EXPECT_EQ(b.griglia.Columns(Call).Text(), "");
}

TEST(NavigatoreDati, RefreshTraOpenDataEOpenDataCompleteELaGrigliaSiRilega) {
  BancoGriglia b;
  std::vector<QString> eventi;
  QObject::connect(&b.navigatore, &NavigatoreDati::OpenData, [&] { eventi.push_back("OpenData"); });
  QObject::connect(&b.navigatore, &NavigatoreDati::OpenDataComplete, [&] {
    eventi.push_back("OpenDataComplete");
    QString e;
    b.navigatore.SourceRecordset()->Sort({"ID DESC"}, &e);
  });
  QString e;
  ASSERT_TRUE(b.navigatore.Refresh(&e)) << e.toStdString();
  EXPECT_EQ(eventi, (std::vector<QString>{"OpenData", "OpenDataComplete"}));
  EXPECT_EQ(b.griglia.Modello()->Recordset(), b.Rs());
  EXPECT_EQ(b.Mostrato(0, Call), "JA1XX");
  b.navigatore.PressButton(NavigatoreDati::Ultimo);
  EXPECT_EQ(b.griglia.Columns("Call").Text(), "I1AAA");
  EXPECT_EQ(b.navigatore.Sorgente()->Campi().size(), 14);
  EXPECT_EQ(b.navigatore.Sorgente()->Campi()[12], "Zone");
}

TEST(NavigatoreDati, TabellaAssenteNonApreNullaEDiceErrore) {
  BancoGriglia b;
  b.navigatore.SetRecordSource("Nessuna");
  QString e;
  EXPECT_FALSE(b.navigatore.RetrieveFields(&e));
  EXPECT_FALSE(b.navigatore.Refresh(&e));
  EXPECT_FALSE(e.isEmpty());
  EXPECT_EQ(b.navigatore.Recordset(), nullptr);
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 0);
  EXPECT_EQ(b.griglia.ColumnsCount(), 0);
  ASSERT_FALSE(b.messaggi.mostrati.empty());
  EXPECT_EQ(b.messaggi.mostrati.back().titolo, "Quorvel 3.0");
  EXPECT_FALSE(b.navigatore.Button(NavigatoreDati::Primo)->isEnabled());
}

TEST(NavigatoreDati, GruppiDiBottoniESegnalibriETrova) {
  BancoGriglia b;
  b.navigatore.SetButtonAdd(false);
  b.navigatore.SetButtonPage(false);
  EXPECT_FALSE(b.navigatore.ButtonAdd());
  EXPECT_TRUE(b.navigatore.Button(NavigatoreDati::Aggiungi)->isHidden());
  EXPECT_TRUE(b.navigatore.Button(NavigatoreDati::PaginaSuccessiva)->isHidden());
  EXPECT_FALSE(b.navigatore.Button(NavigatoreDati::Elimina)->isHidden());
  b.navigatore.EnableButton(NavigatoreDati::Elimina, false);
  EXPECT_FALSE(b.navigatore.Button(NavigatoreDati::Elimina)->isEnabled());
  b.navigatore.EnableButton(NavigatoreDati::Elimina);
  EXPECT_TRUE(b.navigatore.Button(NavigatoreDati::Elimina)->isEnabled());

  b.Rs()->Move(3);
  b.navigatore.AggiungiSegnalibro();
  b.Rs()->Move(0);
  ASSERT_TRUE(b.navigatore.VaiASegnalibro(0));
  EXPECT_EQ(b.griglia.Row(), 3);

  EXPECT_TRUE(b.navigatore.TrovaTesto("Call", "i2"));  // without regard to case
  EXPECT_EQ(b.griglia.Columns("Call").Text(), "I2BBB");
  EXPECT_TRUE(b.navigatore.TrovaTesto("Call", "I"));  // the next one, from the top again
  EXPECT_EQ(b.griglia.Columns("Call").Text(), "I1AAA");
  EXPECT_FALSE(b.navigatore.TrovaTesto("Call", "ZZZZ"));
  EXPECT_EQ(b.griglia.Row(), 0);

  // The buttons open the search box and the bookmark menu without waiting on them.
  b.navigatore.PressButton(NavigatoreDati::Trova);
  auto* trova = b.navigatore.findChild<QDialog*>();
  ASSERT_NE(trova, nullptr);
  EXPECT_TRUE(trova->isVisible());
  trova->close();
  b.navigatore.PressButton(NavigatoreDati::Segnalibri);
  auto* menu = b.navigatore.findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().size(), 5);  // mark, separator, the one bookmark, separator, clear
  menu->close();
}
