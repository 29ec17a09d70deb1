#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/gui/griglia/ColonnaGriglia.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/TabellaQso.h"
#include "devices/PortaSerialeFinta.h"
#include "gui/PostazioneProva.h"
#include "support/Supporto.h"

TEST(FrmContest, UnQsoCqwwDallaChiamataAllaRiga) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog())
      << (p.messaggi.mostrati.empty() ? "" : p.messaggi.mostrati[0].testo.toStdString());
  FrmContest& f = p.Log();
  EXPECT_EQ(f.LblQso()->text(), "0001");
  EXPECT_TRUE(p.principale->Azione("MnuImporta")->isEnabled());
  EXPECT_EQ(f.Pannello("Nome"), "Nome contest: " + p.g.contest.NomeContest);
  // The frameless logging window's caption shows in the main window's.
  ASSERT_FALSE(p.g.contest.NomeContest.isEmpty());
  EXPECT_EQ(p.principale->windowTitle(), "Gestione Contest - " + p.g.contest.NomeContest);

  p.Scrivi(f.TxtCall(), "dl1abc");
  EXPECT_TRUE(f.LblLavorati()->text().startsWith("DL 14 28 EU"))
      << f.LblLavorati()->text().toStdString();
  EXPECT_TRUE(f.TxtChange()->hasFocus());
  EXPECT_EQ(f.TxtChange()->text(), "14");
  EXPECT_EQ(f.TxtChange()->selectedText(), "14");
  QTest::keyClick(f.TxtChange(), Qt::Key_Return);

  ASSERT_EQ(p.Righe().RecordCount(), 1);
  p.Righe().MoveFirst();
  EXPECT_EQ(p.Righe().Valore("Call").toString(), "DL1ABC");
  EXPECT_EQ(p.Righe().Valore("Date").toString(), "26/11/2005");
  EXPECT_EQ(p.Righe().Valore("Time").toString(), "12:00");
  EXPECT_EQ(p.Righe().Valore("Band").toString(), p.g.log.BandaCorrente);
  EXPECT_EQ(p.Righe().Valore("RSTs").toInt(), 599);
  EXPECT_EQ(f.LblQso()->text(), "0002");
  EXPECT_EQ(f.LblTotMult()->text(), "2");  // a new country and a new zone
  EXPECT_TRUE(f.TxtCall()->text().isEmpty());
  EXPECT_TRUE(f.TxtCall()->hasFocus());
  EXPECT_FALSE(p.principale->Azione("MnuImporta")->isEnabled());
  EXPECT_EQ(f.Griglia()->Columns("Call").Text(), "DL1ABC");
  EXPECT_EQ(f.Pannello("HRS"), "Hrs: 1");
}

TEST(FrmContest, UnDupeMostraQsoDupeEPoiSvuota) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  p.Qso("DL1ABC", "14");
  p.Scrivi(f.TxtCall(), "DL1ABC", Qt::Key_Space);
  EXPECT_EQ(f.TxtCall()->text(), "Qso Dupe");
  EXPECT_TRUE(f.LblLavorati()->text().isEmpty());
  ASSERT_TRUE(f.TimerQsoDupe()->isActive());
  EXPECT_EQ(f.TimerQsoDupe()->interval(), 1200);
  QTest::qWait(1300);
  EXPECT_TRUE(f.TxtCall()->text().isEmpty());
  EXPECT_TRUE(f.TxtCall()->hasFocus());
  EXPECT_EQ(p.Righe().RecordCount(), 1);
}

TEST(FrmContest, ChiamateLavorateMentreSiScrive) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  for (const char* c : {"I2ABC", "DL1ABC", "I4XYZ", "IK0AAA"}) p.Qso(c, "15");
  f.TxtCall()->setFocus();
  QTest::keyClicks(f.TxtCall(), "i");
  EXPECT_EQ(f.LblLavorati()->text(), "I2ABC - I4XYZ - IK0AAA - ");
  // A space is never typed into the call box.
  EXPECT_EQ(f.TxtCall()->text(), "I");
}

TEST(FrmContest, PaeseSconosciutoSuonaELasciaLaChiamataSelezionata) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  p.suono.suonati.clear();
  p.Scrivi(f.TxtCall(), "QQ1ZZ");
  ASSERT_FALSE(p.suono.suonati.empty());
  EXPECT_TRUE(p.suono.suonati.back().percorso.endsWith("/Sound/Pericolo"));
  EXPECT_TRUE(f.TxtCall()->hasFocus());
  EXPECT_EQ(f.TxtCall()->selectedText(), "QQ1ZZ");
  EXPECT_TRUE(f.TxtChange()->text().isEmpty());
  EXPECT_EQ(p.Righe().RecordCount(), 0);
}

TEST(FrmContest, DxpeditionNormaleSalvaSubitoSenzaCambio) {
  Postazione p("VP82005_DXpedition_DX", "DXpedition", "DX");
  p.g.log.DxpeditionNormale = true;
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  EXPECT_TRUE(f.TxtChange()->isHidden());
  p.Scrivi(f.TxtCall(), "K1ABC");
  p.Scrivi(f.TxtCall(), "K1ABC");  // no dupes in a DXpedition log
  ASSERT_EQ(p.Righe().RecordCount(), 2);
  EXPECT_EQ(f.LblQso()->text(), "0003");
  for (const char* k : {"Pounce", "Ricalc", "Form", "Inverted", "Multi", "Zone"})
    EXPECT_EQ(f.Barra().Trova(k), nullptr) << k;
}

TEST(FrmContest, RomagnaHaLaCasellaLocator) {
  Postazione p("TEST2005_Romagna_50", "Romagna", "50");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  EXPECT_FALSE(f.TxtLocator()->isHidden());
  EXPECT_FALSE(f.Label7()->isHidden());
  EXPECT_TRUE(f.Label1()->isHidden());
  p.Scrivi(f.TxtCall(), "IK4ABC");
  ASSERT_TRUE(f.TxtChange()->hasFocus());
  p.Scrivi(f.TxtChange(), "001");
  EXPECT_TRUE(f.TxtLocator()->hasFocus());  // Enter in the exchange moves on, no save yet
  EXPECT_EQ(p.Righe().RecordCount(), 0);
}

TEST(FrmContest, RomagnaRegistraLaDistanzaDalLocatorDellaStazione) {
  Postazione p("TEST2005_Romagna_50", "Romagna", "50");
  ASSERT_TRUE(p.principale->ApriLog());
  EXPECT_TRUE(p.messaggi.mostrati.empty());
  FrmContest& f = p.Log();
  p.Scrivi(f.TxtCall(), "IK4ABC");
  p.Scrivi(f.TxtChange(), "1");
  p.Scrivi(f.TxtLocator(), "JN54AB");
  ASSERT_EQ(p.Righe().RecordCount(), 1);
  p.Righe().MoveFirst();
  EXPECT_EQ(p.Righe().Valore("Change").toString(), "001JN54AB");
  EXPECT_EQ(p.Righe().Valore("Points").toString(), "311");  // km from JN61FV
  EXPECT_EQ(f.LblTotPunti()->text(), "311");
  EXPECT_EQ(f.LblTotMult()->text(), "0");
  EXPECT_TRUE(f.TxtLocator()->text().isEmpty());
  EXPECT_TRUE(f.TxtCall()->hasFocus());
}

TEST(FrmContest, LocatorDellaStazioneNonValidoAvvisaAllApertura) {
  Postazione p("TEST2005_Lazio_50", "Lazio", "50");
  p.g.stazione.MioLocator = "JN61";
  ASSERT_TRUE(p.principale->ApriLog());
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.messaggi.mostrati[0].tipo, TipoBox::Avviso);
  EXPECT_TRUE(p.messaggi.mostrati[0].testo.contains("\"JN61\""));
  EXPECT_TRUE(p.Log().TxtCall()->hasFocus());
}

TEST(FrmContest, UnaPortaClusterGuastaMostraIlMessaggio14UnaVolta) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  // The settings switch the terminal on; the port cannot be opened.
  p.principale.reset();
  p.porte.prepara = [](const QString& nome, PortaSerialeFinta& porta) {
    if (nome == "MSCCluster") porta.FallisciApertura("La porta COM1 non esiste");
  };
  p.Mostra();
  p.Imposta(12, "\"1\"");  // ParametriGenerali(11): cluster terminal on
  ASSERT_TRUE(p.principale->ApriLog());
  int messaggi14 = 0;
  for (const auto& m : p.messaggi.mostrati)
    if (m.testo.startsWith("La porta di comunicazione con il TNC")) ++messaggi14;
  EXPECT_EQ(messaggi14, 1);
  EXPECT_FALSE(p.principale->Azione("MnuPreferenze6")->isChecked());
  EXPECT_FALSE(p.Log().CmdCommand(0)->isEnabled());
}

TEST(FrmContest, SenzaNominativoNonSiRegistraNulla) {
  Postazione p("TEST2005_Ari_HF", "Ari");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  f.TxtCall()->clear();
  p.Scrivi(f.TxtChange(), "RM");
  EXPECT_EQ(p.Righe().RecordCount(), 0);
  EXPECT_TRUE(f.TxtCall()->hasFocus());
}

TEST(FrmContest, LaRigaBloccataBloccaAncheIlLocator) {
  Postazione p("TEST2005_Romagna_50", "Romagna", "50");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  f.DisabilitaImmissione();
  EXPECT_FALSE(f.TxtCall()->isEnabled());
  EXPECT_FALSE(f.TxtLocator()->isEnabled());
  f.AbilitaImmissione();
  EXPECT_TRUE(f.TxtLocator()->isEnabled());
}

TEST(FrmContest, LaNotiziaQsoDupeNonSiSovrascrive) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  p.Qso("DL1ABC", "14");
  p.Scrivi(f.TxtCall(), "DL1ABC");
  QTest::keyClicks(f.TxtCall(), "x");
  EXPECT_EQ(f.TxtCall()->text(), "Qso Dupe");
}

TEST(FrmContest, UnaProvinciaRacSbagliataRestaSelezionata) {
  Postazione p("TEST2005_Rac_HF", "Rac");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  p.Scrivi(f.TxtCall(), "VE3ABC");
  ASSERT_TRUE(f.TxtChange()->hasFocus());
  QTest::keyClicks(f.TxtChange(), "ny");
  const size_t prima = p.messaggi.mostrati.size();
  QTest::keyClick(f.TxtChange(), Qt::Key_Return);
  ASSERT_EQ(p.messaggi.mostrati.size(), prima + 1);
  EXPECT_EQ(p.Righe().RecordCount(), 0);
  // The next key replaces the province.
  EXPECT_TRUE(f.TxtChange()->hasFocus());
  EXPECT_EQ(f.TxtChange()->selectedText(), "NY");
  QTest::keyClicks(f.TxtChange(), "on");
  EXPECT_EQ(f.TxtChange()->text(), "ON");
  QTest::keyClick(f.TxtChange(), Qt::Key_Return);
  ASSERT_EQ(p.Righe().RecordCount(), 1);
  p.Righe().MoveFirst();
  EXPECT_EQ(p.Righe().Valore("Mult").toString(), "ON");
  EXPECT_EQ(p.Righe().Valore("Points").toString(), "10");
}

// Locking the entry line hands the keys to the grid, not to the cluster
// terminal that comes next in the window.
TEST(FrmContest, LaRigaBloccataPassaIlFuocoAllaGriglia) {
  for (const char* pulsante : {"After", "Group"}) {
    Postazione p("TEST2005_Cqww_HF", "Cqww");
    ASSERT_TRUE(p.principale->ApriLog());
    FrmContest& f = p.Log();
    p.Qso("DL1ABC", "14");
    p.g.configurazione.Opzioni[1] = false;  // "After" reserves one number, no question
    QApplication::setActiveWindow(p.principale.get());
    f.TxtCall()->setFocus();
    ASSERT_TRUE(f.TxtCall()->hasFocus());
    f.ClickBarra(pulsante);
    QWidget* fuoco = QApplication::focusWidget();
    EXPECT_TRUE(fuoco && f.Griglia()->isAncestorOf(fuoco))
        << pulsante << ": " << (fuoco ? fuoco->metaObject()->className() : "nessuno");
    f.ClickBarra("Direct");
    if (std::string(pulsante) == "Group") f.ClickBarra("Normal");
    EXPECT_TRUE(f.TxtCall()->hasFocus()) << pulsante;
  }
}
