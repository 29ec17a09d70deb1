#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

#include "core/gui/Contest.h"
#include "core/gui/FrmApri.h"
#include "support/Supporto.h"

namespace {

struct Finestra {
  Globali g;
  CartellaProva cartella;
  Percorsi percorsi{cartella.Percorso()};
  MessaggiFinti messaggi;
  SuonoFinto suono;
  OrologioFinto orologio;
  ContestoApp app{g, percorsi, messaggi, suono, orologio};
  Contest contest{app};
  Finestra() {
    g.stazione.MioNominativo = "IK0XYZ";
    QDir().mkpath(cartella.Percorso() + "/Database");
    QDir().mkpath(cartella.Percorso() + "/A");
  }
  // The chooser the item showed.
  FrmApri* Scegli(const char* voce) {
    contest.Azione(voce)->trigger();
    FrmApri* trovata = nullptr;
    for (FrmApri* f : contest.findChildren<FrmApri*>())
      if (f->isVisible()) trovata = f;
    return trovata;
  }
  static void Chiudi(FrmApri* f) {
    f->close();  // the close box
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
  EXPECT_TRUE(w.g.log.DxpeditionNormale);
  Finestra::Chiudi(f);

  // With a log open, the merge keeps its family.
  w.contest.StatoLogAperto(false);
  w.g.contest.TipoContest = "50";
  f = w.Scegli("MnuUnisci");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Modo(), ModoScelta::Unione);
  EXPECT_EQ(w.g.contest.TipoContest, "50");
  EXPECT_EQ(f->CmdAccoda()->text(), "Unisci");
}

TEST(ContestSceltaTabella, ChiusaDopoEliminaLaProssimaApreUnLog) {
  Finestra w;
  FrmApri* f = w.Scegli("MnuElimina");
  ASSERT_TRUE(f);
  ASSERT_TRUE(w.g.apri.ApriPerElimina);
  Finestra::Chiudi(f);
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
  std::vector<AperturaLog> aperture;
  QStringList accodati;
  QObject::connect(&w.contest, &Contest::ApriLog,
                   [&](const AperturaLog& a) { aperture.push_back(a); });
  QObject::connect(&w.contest, &Contest::AccodaLogTavrel,
                   [&](const QString& c, const QString& file) { accodati << c << file; });
  AperturaLog a;
  a.banda = "15m";
  Q_EMIT f->ApriLog(a);
  Q_EMIT f->AccodaLogTavrel("/x", "log.dbf");
  ASSERT_EQ(aperture.size(), 1u);
  EXPECT_EQ(aperture[0].banda, "15m");
  EXPECT_EQ(accodati, QStringList({"/x", "log.dbf"}));
}
