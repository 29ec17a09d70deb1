/*
 * Drives the main window from its menu items to the table chooser and on to an open log. A menu
 * item sets the contest family and flags in the shared state, then shows a chooser whose mode and
 * title follow from them. The choice comes back to the main window as a signal or as an opened
 * log. Because that state outlives each chooser, the tests also check what remains after one is
 * closed. The last test opens the same log twice and compares the toolbar with the saved
 * parameters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/db/Database.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/gui/principale/FrmApri.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/TabellaQso.h"
#include "devices/PortaSerialeFinta.h"
#include "gui/AmbienteProva.h"

namespace {

// Clicks the list row whose text matches exactly, case included, and requires exactly one such
// row. The click goes to the viewport because that is the widget that receives mouse events in an
// item view. A failed ASSERT leaves this helper but not the calling test.
void Clicca(QListWidget* l, const QString& testo) {
  const auto voci = l->findItems(testo, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  ASSERT_EQ(voci.size(), 1) << testo.toStdString();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(voci.front()).center());
}

struct Finestra : AmbienteProva {
  FabbricaPorteFinte porte;
  // Declared after porte because it takes a reference to it. Members are destroyed in reverse
  // order, so the window goes before its port factory.
  Contest contest{app, porte};
  Finestra() {
    // The call sign has to be set before a chooser is opened, since it appears in the window title
    // and in the name of the station database.
    g.stazione.MioNominativo = "IK0XYZ";
    QDir().mkpath(cartella.Percorso() + "/Database");
    QDir().mkpath(cartella.Percorso() + "/A");
  }
  // The chooser the item showed.
  FrmApri* Scegli(const char* voce) {
    // The chooser does not block: trigger() returns while it is still on screen, so the test can
    // go on to inspect it. Hidden choosers are skipped, and the result is null when none is
    // visible, which callers check.
    contest.Azione(voce)->trigger();
    FrmApri* trovata = nullptr;
    for (FrmApri* f : contest.findChildren<FrmApri*>())
      if (f->isVisible()) trovata = f;
    return trovata;
  }
  static void Chiudi(FrmApri* f) {
    f->close();  // the close box
    // Deferred deletions normally wait for the event loop, which does not run here. Sending them
    // by hand removes the closed chooser before the next one is looked up, so f must not be used
    // after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

TEST(ContestSceltaTabella, OgniVoceMostraLaSceltaNelSuoModo) {
  struct Caso {
    const char* voce;
    ModoScelta modo;
    const char* tipo;
    const char* titolo;
  } casi[] = {
      {"MnuApriHF", ModoScelta::Apri, "HF", "Apri contest   Utente: IK0XYZ"},
      {"MnuApri50", ModoScelta::Apri, "50", "Apri contest   Utente: IK0XYZ"},
      {"MnuApriDxLocator", ModoScelta::Apri, "DX", "Apri contest   Utente: IK0XYZ"},
      {"MnuCopiaSu", ModoScelta::CopiaSuFloppy, "ALL", "Copia su Floppy Disk   Utente: IK0XYZ"},
      {"MnuCopiaDa", ModoScelta::CopiaDaFloppy, "ALL", "Copia da Floppy Disk   Utente: IK0XYZ"},
      {"MnuElimina", ModoScelta::Elimina, "ALL", "Elimina dal database   Utente: IK0XYZ"},
  };
  // One window serves all the cases, so a mode, family or flag left behind by one item would show
  // up in the next.
  Finestra w;
  for (const auto& c : casi) {
    FrmApri* f = w.Scegli(c.voce);
    ASSERT_TRUE(f) << c.voce;
    EXPECT_EQ(f->Modo(), c.modo) << c.voce;
    EXPECT_EQ(w.g.contest.TipoContest, c.tipo) << c.voce;
    EXPECT_EQ(f->windowTitle(), c.titolo);
    EXPECT_FALSE(w.g.log.DxpeditionNormale) << c.voce;
    Finestra::Chiudi(f);
  }
  FrmApri* f = w.Scegli("MnuApriDxNormal");
  ASSERT_TRUE(f);
  EXPECT_EQ(w.g.contest.TipoContest, "DX");
  // Both DX items give the family "DX". This flag is what tells the Normal choice from the Locator
  // one.
  EXPECT_TRUE(w.g.log.DxpeditionNormale);
  Finestra::Chiudi(f);

  // With a log open, the merge keeps its family.
  w.contest.StatoLogAperto(false);
  w.g.contest.TipoContest = "50";
  f = w.Scegli("MnuUnisci");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Modo(), ModoScelta::Unione);
  // The other whole-database items switch the family to "ALL". Merge must keep "50", because the
  // rows go into the log that is already open.
  EXPECT_EQ(w.g.contest.TipoContest, "50");
  // The ampersand that marks the shortcut letter is removed before comparing the text.
  EXPECT_EQ(f->CmdAccoda()->text().remove(u'&'), "Unisci");
}

TEST(ContestSceltaTabella, ChiusaDopoEliminaLaProssimaApreUnLog) {
  Finestra w;
  FrmApri* f = w.Scegli("MnuElimina");
  ASSERT_TRUE(f);
  ASSERT_TRUE(w.g.apri.ApriPerElimina);
  Finestra::Chiudi(f);
  // Closing without a choice must clear the flag. Otherwise the next chooser, meant for opening a
  // log, would come up in delete mode.
  EXPECT_FALSE(w.g.apri.ApriPerElimina);
  f = w.Scegli("MnuApriHF");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Modo(), ModoScelta::Apri);
  EXPECT_EQ(f->windowTitle(), "Apri contest   Utente: IK0XYZ");
}

TEST(ContestSceltaTabella, LeConsegneEsconoDallaFinestraPrincipale) {
  Finestra w;
  FrmApri* f = w.Scegli("MnuApriHF");
  ASSERT_TRUE(f);
  QStringList accodati;
  QObject::connect(&w.contest, &Contest::AccodaLogTavrel,
                   [&](const QString& c, const QString& file) { accodati << c << file; });
  // The chooser's signal is raised by hand. The main window has to pass it on with folder and file
  // unchanged and in the same order.
  Q_EMIT f->AccodaLogTavrel("/x", "log.dbf");
  EXPECT_EQ(accodati, QStringList({"/x", "log.dbf"}));
}

// Opening a log through the chooser; the same log again gets its band and mode back.
TEST(ContestSceltaTabella, RiaprireLoStessoLogRipristinaBandaEModo) {
  Finestra w;
  for (const char* f :
       {"Database/Service.mdb", "InitConfig.Ini", "Record.Ini", "GridLayout/layout.grx"})
    w.cartella.CopiaDalProgramma(f);
  QString e;
  {
    // The inner block closes this connection before the program opens the same database file.
    auto db = db::Database::Crea(PercorsoDatabaseStazione(w.percorsi, "IK0XYZ"), &e);
    ASSERT_TRUE(db) << e.toStdString();
    // CreaTabellaQso returns a value that tests false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Cqww_HF"));
  }
  ASSERT_TRUE(LeggiIniConfigurazione(w.percorsi, w.g.configurazione, &e)) << e.toStdString();
  auto& p = w.g.configurazione.ParametriGenerali;
  // Multi-operator mode is on and the last log is a different one. The first opening therefore has
  // something to reset: p[2] must drop to "0" and p[7] must take the new name.
  p[2] = "1";
  p[7] = "ALTRO2004_Wpx_HF";
  w.contest.show();
  auto apri = [&] {
    FrmApri* f = w.Scegli("MnuApriHF");
    ASSERT_TRUE(f);
    Clicca(f->FileDatabase(), "IK0XYZ.mdb");
    // The list shows the table name without its family suffix, while p[7] stores the full
    // "TEST2005_Cqww_HF".
    Clicca(f->LstTabella(), "TEST2005_Cqww");
    QTest::mouseClick(f->CmdApri(), Qt::LeftButton);
    ASSERT_TRUE(w.contest.FinestraLog())
        << (w.messaggi.mostrati.empty() ? std::string()
                                        : w.messaggi.mostrati[0].testo.toStdString());
  };
  apri();
  // Another log than last time: multi-operator mode off, the toolbar on its first band and mode.
  EXPECT_EQ(p[7], "TEST2005_Cqww_HF");
  EXPECT_EQ(p[2], "0");
  BarraStrumenti& barra = w.contest.FinestraLog()->Barra();
  const QString primaBanda = barra.Pulsanti().front().chiave;
  EXPECT_EQ(w.g.log.BandaCorrente, primaBanda);
  EXPECT_FALSE(barra.Trova("Multi")->premuto);
  // Pick another band and mode as the operator would, then close and reopen.
  QString banda, modo;
  // Takes the last band that differs from the first one, and the last mode. A band equal to the
  // default would prove nothing about restoring.
  for (const PulsanteBarra& b : barra.Pulsanti()) {
    if (b.gruppo == GruppoBarra::Bande && b.chiave != primaBanda) banda = b.chiave;
    if (b.gruppo == GruppoBarra::Modi) modo = b.chiave;
  }
  ASSERT_FALSE(banda.isEmpty());
  w.contest.FinestraLog()->ClickBarra(banda);
  w.contest.FinestraLog()->ClickBarra(modo);
  // The test stores the band, mode and multi-operator flag itself, so the second opening is
  // checked against known values.
  p[4] = w.g.log.BandaCorrente;
  p[5] = w.g.log.ModoCorrente;
  p[2] = "1";
  w.contest.Chiudi();
  // Removes the closed log window for good before the second opening. The barra reference belongs
  // to that window, which is why the toolbar is fetched again below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  apri();
  BarraStrumenti& dopo = w.contest.FinestraLog()->Barra();
  EXPECT_EQ(w.g.log.BandaCorrente, banda);
  EXPECT_EQ(w.g.log.ModoCorrente, modo);
  EXPECT_TRUE(dopo.Trova(banda)->premuto);
  EXPECT_FALSE(dopo.Trova(primaBanda)->premuto);
  EXPECT_TRUE(dopo.Trova(modo)->premuto);
  EXPECT_TRUE(dopo.Trova("Multi")->premuto);
  EXPECT_TRUE(w.contest.FinestraLog()->TxtCall()->text().isEmpty());
}
