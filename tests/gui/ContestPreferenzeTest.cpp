// The Preferenze toggles and Progetto > Chiudi on an open log.

#include <gtest/gtest.h>

#include <QAction>

#include "gui/PostazioneProva.h"

namespace {

// Returns the fake port that the window under test uses itself, so a test can read its lines and
// feed it errors. The tests look it up after the menu item has run and check for null before using
// it.
PortaSerialeFinta* Porta(Postazione& p, const char* nome) { return p.porte.Porta(nome); }

}  // namespace

// One full round of the CW toggle. The port, stored parameter, menu check mark, status panel,
// sound and settings file must agree after switching on, and all but the file are checked again
// after switching off.
TEST(ContestPreferenze, AbilitaCwApreLaPortaConLeLineeBasse) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  auto& pg = p.g.configurazione.ParametriGenerali;
  // Sounds played while the log was opening are dropped, so the last one found later belongs to
  // the toggle.
  p.suono.suonati.clear();
  p.principale->Azione("MnuPreferenze2")->trigger();
  PortaSerialeFinta* cw = Porta(p, "MSCcw");
  ASSERT_TRUE(cw);
  EXPECT_TRUE(cw->Aperta());
  // Keying works through the control lines, so both must be low right after opening. Otherwise
  // enabling CW would key the transmitter by itself.
  EXPECT_FALSE(cw->Dtr());
  EXPECT_FALSE(cw->Rts());
  // The port number comes from general parameter 21, which is kept as text and compared as a
  // number.
  EXPECT_EQ(cw->Numero(), pg[21].toInt());
  EXPECT_EQ(pg[9], "1");
  EXPECT_TRUE(p.principale->Azione("MnuPreferenze2")->isChecked());
  EXPECT_EQ(p.Log().Pannello("Cw"), "Cw: On");
  ASSERT_FALSE(p.suono.suonati.empty());
  EXPECT_TRUE(p.suono.suonati.back().percorso.endsWith("/Sound/CWAbilitato"));
  // The settings file follows the toggle.
  Configurazione letta;
  // The file is read into a separate Configurazione. Checking the one in memory would pass even if
  // nothing had been written.
  QString e;
  ASSERT_TRUE(LeggiIniConfigurazione(p.percorsi, letta, &e));
  EXPECT_EQ(letta.ParametriGenerali[9], "1");

  // The second press runs the way back. The same cw pointer is used afterwards, so switching off
  // has to close the port without destroying it.
  p.principale->Azione("MnuPreferenze2")->trigger();
  EXPECT_FALSE(cw->Aperta());
  EXPECT_EQ(pg[9], "0");
  EXPECT_EQ(p.Log().Pannello("Cw"), "Cw: Off");
  EXPECT_TRUE(p.suono.suonati.back().percorso.endsWith("/Sound/CWDisabilitata"));
}

TEST(ContestPreferenze, PortaCwOccupataMostraIlMessaggio13) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  // The first window is dropped before the hook is set, and Mostra() then brings up a new one
  // whose CW port fails to open. A hook set later could miss ports that already exist.
  p.principale.reset();
  p.porte.prepara = [](const QString& nome, PortaSerialeFinta& porta) {
    if (nome == "MSCcw") porta.FallisciApertura("occupata");
  };
  p.Mostra();
  ASSERT_TRUE(p.principale->ApriLog());
  p.messaggi.mostrati.clear();
  p.principale->Azione("MnuPreferenze2")->trigger();
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(
      p.messaggi.mostrati[0].testo.startsWith("La porta di comunicazione per trasmettere in CW"));
  // Triggering a checkable QAction flips its mark before the handler runs. After a failed opening
  // the handler therefore has to take the mark back and leave the parameter at "0".
  EXPECT_EQ(p.g.configurazione.ParametriGenerali[9], "0");
  EXPECT_FALSE(p.principale->Azione("MnuPreferenze2")->isChecked());
}

TEST(ContestPreferenze, UnaPortaDiManipolazioneCadutaLasciaCwESsbSpenti) {
  // One row ties a menu item to the port it opens, the general parameter that stores its state and
  // the panel that shows it. The CW row, for example, expects MSCcw, parameter 9 and "Cw: Off".
  struct Caso {
    const char* voce;
    const char* porta;
    int elemento;
    const char* pannello;
  } casi[] = {{"MnuPreferenze2", "MSCcw", 9, "Cw"}, {"MnuPreferenze3", "MSCSsb", 20, "Ssb"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.porta);
    // Each case gets its own station, so a port or parameter changed by the CW case cannot affect
    // the SSB one.
    Postazione p("TEST2005_Cqww_HF", "Cqww");
    ASSERT_TRUE(p.principale->ApriLog());
    // A push-to-talk port set (on COM3).
    p.g.configurazione.ParametriSsb[0] = 0;
    p.g.configurazione.ParametriGenerali[22] = "3";
    QAction* voce = p.principale->Azione(c.voce);
    voce->trigger();
    PortaSerialeFinta* porta = Porta(p, c.porta);
    ASSERT_TRUE(porta && porta->Aperta());
    // A line error that leaves the port open changes nothing.
    porta->RiceviErrore(PortaSeriale::ErroreFrame, "");
    EXPECT_TRUE(voce->isChecked());
    // The device pulled out: the port layer has closed the port.
    porta->RiceviErrore(PortaSeriale::Sconosciuto, "La porta non risponde più", true);
    ASSERT_FALSE(porta->Aperta());
    // The item must lose its mark together with the port. If it stayed checked, the next press
    // would just uncheck it, and the operator would need two presses to get the port back.
    EXPECT_FALSE(voce->isChecked());
    EXPECT_EQ(p.g.configurazione.ParametriGenerali[c.elemento], "0");
    EXPECT_EQ(p.Log().Pannello(c.pannello), QString(c.pannello) + ": Off");
    // One press opens it again.
    voce->trigger();
    EXPECT_TRUE(porta->Aperta());
    EXPECT_TRUE(voce->isChecked());
  }
}

TEST(ContestPreferenze, AccettaDupeDueVolteTornaComePrima) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  auto& pg = p.g.configurazione.ParametriGenerali;
  // The starting state is read rather than assumed. The test needs one press to change both values
  // and a second to restore them, whatever the default is.
  const QString prima = pg[12];
  const QString pannello = p.Log().Pannello("Dupe");
  p.principale->Azione("MnuPreferenze7")->trigger();
  EXPECT_NE(pg[12], prima);
  EXPECT_NE(p.Log().Pannello("Dupe"), pannello);
  p.principale->Azione("MnuPreferenze7")->trigger();
  EXPECT_EQ(pg[12], prima);
  EXPECT_EQ(p.Log().Pannello("Dupe"), pannello);
}

TEST(ContestPreferenze, FinestraTerminaleApreEChiudeIlCluster) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  p.principale->Azione("MnuPreferenze6")->trigger();
  PortaSerialeFinta* cluster = Porta(p, "MSCCluster");
  ASSERT_TRUE(cluster);
  EXPECT_TRUE(cluster->Aperta());
  // Opening the cluster port sends a single carriage return and nothing else. The command button
  // follows the port: enabled while it is open, disabled once it is closed.
  EXPECT_EQ(cluster->Scritto(), QByteArray("\r"));
  EXPECT_TRUE(p.Log().CmdCommand(0)->isEnabled());
  EXPECT_EQ(p.g.configurazione.ParametriGenerali[11], "1");
  p.principale->Azione("MnuPreferenze6")->trigger();
  EXPECT_FALSE(cluster->Aperta());
  EXPECT_FALSE(p.Log().CmdCommand(0)->isEnabled());
}

TEST(ContestPreferenze, SimulazioneLasciaSoloLeSeiBandeHf) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  p.principale->Azione("MnuPreferenze4")->trigger();
  // The comparison works both ways for each toolbar button. "20m" must be enabled, and a button
  // whose key is not in the list, whether band or other command, must be disabled.
  for (const PulsanteBarra& b : p.Log().Barra().Pulsanti()) {
    const bool banda = QStringList({"10m", "15m", "20m", "40m", "80m", "160m"}).contains(b.chiave);
    EXPECT_EQ(b.abilitato, banda) << b.chiave.toStdString();
  }
  p.principale->Azione("MnuPreferenze4")->trigger();
  for (const PulsanteBarra& b : p.Log().Barra().Pulsanti())
    EXPECT_TRUE(b.abilitato) << b.chiave.toStdString();
}

TEST(ContestPreferenze, ChiudiRiportaIlMenuAllInizioEChiudeLePorte) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  p.Qso("DL1ABC", "14");
  p.principale->Azione("MnuPreferenze6")->trigger();
  // The address of the reference tables is kept so that the end of the test can tell reuse from a
  // reload with equal contents.
  const auto* tabelle = p.g.riferimenti.get();
  p.principale->Azione("MnuChiudi")->trigger();
  EXPECT_EQ(p.principale->FinestraLog(), nullptr);
  EXPECT_FALSE(p.porte.Porta("MSCCluster")->Aperta());
  EXPECT_EQ(p.g.log.TotalePunti, 0);
  EXPECT_EQ(p.g.log.TotaleMoltiplicatori, 0);
  EXPECT_TRUE(p.g.contest.TipoContest.isEmpty());
  EXPECT_FALSE(p.principale->Azione("MnuChiudi")->isEnabled());
  EXPECT_TRUE(p.principale->Azione("MnuNuovo")->isEnabled());
  EXPECT_EQ(p.principale->windowTitle(), "Gestione Contest");
  // The same run opens a log again, its totals from the table.
  p.g.contest.TipoContest = "HF";
  // Closing emptied TipoContest, so the family has to be set again before the log can be reopened.
  ASSERT_TRUE(p.principale->ApriLog());
  // The totals were zeroed on closing, so these values must come from the stored table. It holds
  // one QSO, which makes the next number 2, and that QSO counts for two multipliers.
  EXPECT_EQ(p.Log().LblQso()->text(), "0002");
  EXPECT_EQ(p.Log().LblTotMult()->text(), "2");
  // The reference tables, unchanged on disk, were not read again.
  EXPECT_EQ(p.g.riferimenti.get(), tabelle);
}

TEST(ContestPreferenze, UnLogCheNonSiApreNonLasciaLeSueBande) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  // The layout file is overwritten with text that cannot be parsed, which makes ApriLog() fail
  // after the station has been set up.
  p.cartella.Scrivi("GridLayout/layout.grx", "non un file di layout\n[");
  EXPECT_FALSE(p.principale->ApriLog());
  // A failed opening has to leave the same state as no log at all: no bands, no family, and the
  // item for a new log available.
  EXPECT_TRUE(p.g.contest.ListaBande.isEmpty());
  EXPECT_TRUE(p.g.contest.TipoContest.isEmpty());
  EXPECT_TRUE(p.principale->Azione("MnuNuovo")->isEnabled());
}

TEST(ContestPreferenze, DxpeditionLocatorDopoUnaNormalAnnullata) {
  Postazione p("VP82005_DXpedition_DX", "DXpedition", "DX");
  p.g.log.DxpeditionNormale = true;  // a Normal choice left by a cancelled chooser
  p.principale->Azione("MnuApriDxLocator")->trigger();
  // The item must clear the flag itself. If it relied on the previous chooser having done so, a
  // cancelled Normal choice would turn this Locator log into a Normal one.
  EXPECT_FALSE(p.g.log.DxpeditionNormale);
  EXPECT_EQ(p.g.contest.TipoContest, "DX");
}
