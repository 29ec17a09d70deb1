#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "core/gui/principale/Contest.h"
#include "core/impostazioni/Stazione.h"
#include "devices/PortaSerialeFinta.h"
#include "gui/AmbienteProva.h"
#include "tests/core/AiutiDb.h"

namespace {

struct Finestra : AmbienteProva {
  FabbricaPorteFinte porte;
  Contest contest{app, porte};
  bool Attiva(const char* nome) { return contest.Azione(nome)->isEnabled(); }
};

const char* const kSpenteAllInizio[] = {"MnuChiudi",    "MnuUnisci",      "MnuImpostaStampante",
                                        "MnuAnteprima", "MnuStampa",      "MnuSummary",
                                        "MnuEsporta",   "MnuImporta",     "MnuNuovoVhf",
                                        "MnuApriVhf",   "MnuImportaAdif", "MnuWeb"};
const char* const kAccese[] = {"MnuNuovo",    "MnuApri",        "MnuCompatta",     "MnuRipara",
                               "MnuConverti", "MnuCopia",       "MnuElimina",      "MnuEsci",
                               "MnuDatabase", "MnuRegolamento", "MnuInformazioni", "MnuAiuto"};

}  // namespace

TEST(ContestMenu, StatoAllAvvio) {
  Finestra f;
  EXPECT_EQ(f.contest.windowTitle(), "Gestione Contest");
  for (const char* n : kSpenteAllInizio) EXPECT_FALSE(f.Attiva(n)) << n;
  for (const char* n : kAccese) EXPECT_TRUE(f.Attiva(n)) << n;
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(f.Attiva(QString("MnuPreferenze%1").arg(i).toLatin1()));
  EXPECT_TRUE(f.contest.Azione("MnuPreferenze0")->isChecked());
}

TEST(ContestMenu, LogApertoEChiuso) {
  Finestra f;
  f.contest.StatoLogAperto(true);
  EXPECT_TRUE(f.Attiva("MnuChiudi"));
  EXPECT_TRUE(f.Attiva("MnuImporta"));
  EXPECT_FALSE(f.Attiva("MnuNuovo"));
  EXPECT_FALSE(f.Attiva("MnuDatabase"));
  f.contest.StatoLogAperto(false);
  EXPECT_FALSE(f.Attiva("MnuImporta"));
  f.contest.StatoSenzaLog();
  for (const char* n : kSpenteAllInizio) EXPECT_FALSE(f.Attiva(n)) << n;
  for (const char* n : kAccese) EXPECT_TRUE(f.Attiva(n)) << n;
}

// Alt and a letter opens one menu: a letter shared by two would open one or
// the other depending on which was opened last. Inside a menu the same holds
// for the items that have a letter.
TEST(ContestMenu, OgniMenuHaLaSuaLettera) {
  Finestra f;
  QSet<QKeySequence> barra;
  for (QAction* a : f.contest.menuBar()->actions()) {
    const QKeySequence lettera = QKeySequence::mnemonic(a->text());
    EXPECT_FALSE(lettera.isEmpty()) << a->text().toStdString();
    EXPECT_FALSE(barra.contains(lettera)) << a->text().toStdString();
    barra.insert(lettera);
  }
  for (QMenu* menu : f.contest.findChildren<QMenu*>()) {
    QSet<QKeySequence> voci;
    for (QAction* a : menu->actions()) {
      const QKeySequence lettera = QKeySequence::mnemonic(a->text());
      if (lettera.isEmpty()) continue;
      EXPECT_FALSE(voci.contains(lettera))
          << menu->title().toStdString() << " > " << a->text().toStdString();
      voci.insert(lettera);
    }
  }
}

TEST(ContestMenu, RegolamentoPortaAlFileDelMese) {
  Finestra f;
  QString chiesto;
  QObject::connect(&f.contest, &Contest::RichiestaRegolamento,
                   [&](const QString& s) { chiesto = s; });
  // "Dicembre" of "Contest HF", second entry.
  f.contest.Azione("MnuRegHF11_1")->trigger();
  EXPECT_EQ(chiesto, "RegAri40-80.rtf");
  f.contest.Azione("MnuReg507_0")->trigger();
  EXPECT_EQ(chiesto, "RegFieldDaySicilia.rtf");
  EXPECT_TRUE(f.contest.Menu("MnuReg501")->actions().isEmpty());
}

TEST(ContestMenu, RiparaDatabaseDiceCosaHaRecuperato) {
  Finestra f;
  f.g.stazione.MioNominativo = "IK0XYZ";
  const QString file = PercorsoDatabaseStazione(f.percorsi, "IK0XYZ");
  QDir().mkpath(QFileInfo(file).path());
  {
    QString e;
    auto db = db::Database::Crea(file, &e);
    ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Cqww_HF"));
    auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
    db::Transazione t(*db);
    for (int id = 1; id <= 3000; ++id) ASSERT_TRUE(AggiungiQso(*rs, id, "IK0ABC"));
    ASSERT_TRUE(t.Conferma());
  }
  ASSERT_EQ(DanneggiaPagine(file, 1), 1);
  f.contest.Azione("MnuRipara")->trigger();
  ASSERT_EQ(f.messaggi.mostrati.size(), 1u);
  const QString testo = f.messaggi.mostrati[0].testo;
  EXPECT_EQ(f.messaggi.mostrati[0].tipo, TipoBox::Informazione);
  EXPECT_TRUE(testo.contains("Danni trovati")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("record recuperati")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Database riparato")) << testo.toStdString();
}
