#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/db/Recordset.h"
#include "core/gui/principale/FrmApri.h"
#include "core/impostazioni/Stazione.h"
#include "gui/AmbienteProva.h"
#include "tests/core/AiutiDb.h"

namespace {

const QString kCall = "IK0XYZ";

struct Scelta : AmbienteProva {
  std::unique_ptr<FrmApri> frm;

  Scelta() {
    g.stazione.MioNominativo = kCall;
    QDir().mkpath(Percorso("Database"));
    QDir().mkpath(Percorso("A"));
    for (auto [tabella, righe] : {std::pair{"TEST2005_Cqww_HF", 2},
                                  {"ALFA2004_Wpx_HF", 1},
                                  {"TEST2005_Lazio_50", 1},
                                  {"DX1_DxPedition_DX", 0},
                                  {"OLD2001_Wpx", 3},
                                  {"Notizie", 0}})
      CreaLog(Stazione(), tabella, righe);
  }
  QString Percorso(const QString& nome) const { return cartella.Percorso() + '/' + nome; }
  QString Stazione() const { return PercorsoDatabaseStazione(percorsi, kCall); }
  QString Floppy() const { return Percorso("A/" + kCall + ".mdb"); }

  static void CreaLog(const QString& file, const QString& tabella, int righe) {
    QString e;
    auto db = QFileInfo::exists(file) ? db::Database::Apri(file, &e) : db::Database::Crea(file, &e);
    ASSERT_TRUE(db) << S(e);
    ASSERT_FALSE(CreaTabellaQso(*db, tabella, &e)) << S(e);
    auto rs = db->ApriDynaset(tabella, &e);
    for (int i = 1; i <= righe; ++i)
      ASSERT_TRUE(AggiungiQso(*rs, i, QString("I%1ABC").arg(i), "20", "CW", &e)) << S(e);
  }
  static QStringList Tabelle(const QString& file) {
    QString e;
    auto db = db::Database::Apri(file, &e);
    return db ? db->Tabelle() : QStringList{"?" + e};
  }

  FrmApri& Mostra(ModoApri modo, const QString& tipo) {
    g.apri = modo;
    g.contest.TipoContest = tipo;
    frm = std::make_unique<FrmApri>(app);
    frm->show();
    return *frm;
  }
  // Shows the chooser and clicks the station database.
  FrmApri& MostraEClicca(ModoApri modo, const QString& tipo) {
    FrmApri& f = Mostra(modo, tipo);
    Clicca(f.FileDatabase(), kCall + ".mdb");
    return f;
  }
  static void Clicca(QListWidget* l, const QString& testo) {
    const auto voci = l->findItems(testo, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ASSERT_EQ(voci.size(), 1) << S(testo);
    l->scrollToItem(voci.front());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(voci.front()).center());
  }
  static QStringList Voci(const QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
  }
  bool NessunFlag() const {
    const ModoApri& f = g.apri;
    return !f.ApriPerCopia && !f.CopiaSuFloppy && !f.ApriPerElimina && !f.ApriPerUnione &&
           !f.ApriPerEasyLog && !f.ApriPerLogTavrel;
  }
};

const ModoApri kSuFloppy{.ApriPerCopia = true, .CopiaSuFloppy = true};
const ModoApri kDaFloppy{.ApriPerCopia = true};
const ModoApri kElimina{.ApriPerElimina = true};
const QString kEsistente =
    "Nome di tabella esistente, si consiglia di rinominare il nome\r"
    " della tabella presente sul dischetto prima di copiarlo";

}  // namespace

TEST(FrmApri, ApriElencaLaFamigliaEApreIlLog) {
  Scelta s;
  auto& p = s.g.configurazione.ParametriGenerali;
  p[2] = "1";
  p[7] = "ALFA2004_Wpx_HF";
  FrmApri& f = s.Mostra({}, "HF");
  EXPECT_EQ(f.windowTitle(), "Apri contest   Utente: IK0XYZ");
  EXPECT_EQ(f.Cartella(), QDir::cleanPath(s.Percorso("Database")));
  EXPECT_EQ(f.LblFile()->text(), ".Mdb");
  EXPECT_EQ(Scelta::Voci(f.FileDatabase()), QStringList{"IK0XYZ.mdb"});
  for (QPushButton* b : {f.CmdApri(), f.CmdCopia(), f.CmdElimina(), f.CmdAccoda()})
    EXPECT_FALSE(b->isEnabled()) << S(b->text());

  Scelta::Clicca(f.FileDatabase(), "IK0XYZ.mdb");
  EXPECT_EQ(Scelta::Voci(f.LstTabella()), QStringList({"ALFA2004_Wpx", "TEST2005_Cqww"}));
  Scelta::Clicca(f.LstTabella(), "TEST2005_Cqww");
  EXPECT_TRUE(f.CmdApri()->isEnabled());
  EXPECT_FALSE(f.CmdCopia()->isEnabled());

  int caricato = 0;
  QObject::connect(&f, &FrmApri::ApriLog, [&] {
    // The logging window loads with the settings as they were.
    EXPECT_EQ(s.g.contest.TabellaCorrente, "TEST2005_Cqww_HF");
    EXPECT_EQ(s.g.contest.CodiceContest, "Cqww");
    EXPECT_EQ(p[7], "ALFA2004_Wpx_HF");
    EXPECT_EQ(p[2], "1");
    ++caricato;
  });
  std::vector<AperturaLog> aperture;
  QObject::connect(&f, &FrmApri::LogAperto, [&](const AperturaLog& a) { aperture.push_back(a); });
  QTest::mouseClick(f.CmdApri(), Qt::LeftButton);
  EXPECT_EQ(caricato, 1);
  ASSERT_EQ(aperture.size(), 1u);
  EXPECT_FALSE(aperture[0].stessaTabella);
  EXPECT_FALSE(aperture[0].multi);
  EXPECT_EQ(p[7], "TEST2005_Cqww_HF");
  EXPECT_EQ(p[2], "0");
  EXPECT_TRUE(s.cartella.Leggi("InitConfig.Ini").contains("\"TEST2005_Cqww_HF\""))
      << "settings saved";
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(s.NessunFlag());
  EXPECT_TRUE(s.messaggi.mostrati.empty());
}

TEST(FrmApri, UnLogCheNonSiApreNonCambiaLeImpostazioni) {
  Scelta s;
  auto& p = s.g.configurazione.ParametriGenerali;
  p[2] = "1";
  p[7] = "ALFA2004_Wpx_HF";
  FrmApri& f = s.MostraEClicca({}, "HF");
  Scelta::Clicca(f.LstTabella(), "TEST2005_Cqww");
  QObject::connect(&f, &FrmApri::ApriLog, &f, &FrmApri::reject);
  bool aperto = false;
  QObject::connect(&f, &FrmApri::LogAperto, [&] { aperto = true; });
  QTest::mouseClick(f.CmdApri(), Qt::LeftButton);
  EXPECT_FALSE(aperto);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(p[7], "ALFA2004_Wpx_HF");
  EXPECT_EQ(p[2], "1");
  EXPECT_FALSE(QFileInfo::exists(s.Percorso("InitConfig.Ini")));
}

TEST(FrmApri, CartelleColDoppioClic) {
  Scelta s;
  FrmApri& f = s.MostraEClicca({}, "HF");
  Scelta::Clicca(f.LstTabella(), "TEST2005_Cqww");
  ASSERT_TRUE(f.CmdApri()->isEnabled());
  auto doppio = [&](const QString& testo) {
    const auto voci = f.DirList()->findItems(testo, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ASSERT_EQ(voci.size(), 1) << S(testo);
    // A double click as the platform delivers it: press and release, then the double click.
    const QPoint punto = f.DirList()->visualItemRect(voci.front()).center();
    QTest::mouseClick(f.DirList()->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(f.DirList()->viewport(), Qt::LeftButton, {}, punto);
  };
  doppio("..");
  EXPECT_EQ(f.Cartella(), QDir::cleanPath(s.cartella.Percorso()));
  EXPECT_TRUE(f.DirList()->findItems("..", Qt::MatchFixedString).isEmpty())
      << "the program folder is the top of its drive";
  EXPECT_EQ(f.FileDatabase()->count(), 0);
  EXPECT_EQ(f.LstTabella()->count(), 0);
  EXPECT_FALSE(f.CmdApri()->isEnabled());
  doppio("Database");
  EXPECT_EQ(Scelta::Voci(f.FileDatabase()), QStringList{"IK0XYZ.mdb"});
}

TEST(FrmApri, AltreFamiglieEModoAll) {
  struct Caso {
    const char* tipo;
    ModoApri modo;
    QStringList atteso;
  } casi[] = {
      {"50", {}, {"TEST2005_Lazio"}},
      {"DX", {}, {"DX1_DxPedition"}},
      {"ALL",
       kElimina,
       {"ALFA2004_Wpx_HF", "DX1_DxPedition_DX", "OLD2001_Wpx", "TEST2005_Cqww_HF",
        "TEST2005_Lazio_50"}},
  };
  Scelta s;
  for (const auto& c : casi) {
    FrmApri& f = s.MostraEClicca(c.modo, c.tipo);
    EXPECT_EQ(Scelta::Voci(f.LstTabella()), c.atteso) << c.tipo;
  }
}

TEST(FrmApri, TitoliEtichetteELuoghiPerModo) {
  struct Caso {
    ModoApri modo;
    const char* titolo;
    const char* etichetta;
    bool elencoFile;
    int drive;
    const char* accoda;
  } casi[] = {
      {kSuFloppy, "Copia su Floppy Disk   Utente: IK0XYZ", "IK0XYZ.Mdb", true, 1, "Accoda"},
      {kDaFloppy, "Copia da Floppy Disk   Utente: IK0XYZ", ".Mdb", true, 2, "Accoda"},
      {kElimina, "Elimina dal database   Utente: IK0XYZ", ".Mdb", true, 1, "Accoda"},
      {{.ApriPerUnione = true},
       "Unisce tabella in modalità Multi operatore",
       ".Mdb",
       true,
       1,
       "Unisci"},
      {{.ApriPerEasyLog = true},
       "Accoda ad Easy Log    Utente: IK0XYZ",
       ".Dbf",
       false,
       0,
       "Accoda"},
      {{.ApriPerLogTavrel = true},
       "Accoda a log Tavrel    Utente: IK0XYZ",
       ".Dbf",
       false,
       0,
       "Accoda"},
  };
  Scelta s;
  for (const auto& c : casi) {
    FrmApri& f = s.Mostra(c.modo, "ALL");
    const QString titolo = QString::fromUtf8(c.titolo);
    EXPECT_EQ(f.windowTitle(), titolo);
    EXPECT_EQ(f.LblFile()->text(), c.etichetta) << S(titolo);
    EXPECT_EQ(f.FileDatabase()->isVisible(), c.elencoFile) << S(titolo);
    EXPECT_EQ(f.DriveList()->currentIndex(), c.drive) << S(titolo);
    EXPECT_EQ(f.CmdAccoda()->text().remove(u'&'), c.accoda) << S(titolo);
    const QString attesa = c.drive == 0   ? QString("/")
                           : c.drive == 2 ? QDir::cleanPath(s.Percorso("A"))
                                          : QDir::cleanPath(s.Percorso("Database"));
    EXPECT_EQ(f.Cartella(), attesa) << S(titolo);
    EXPECT_TRUE(s.messaggi.mostrati.empty()) << S(titolo);
  }
}

TEST(FrmApri, CopiaSuFloppyEDaFloppy) {
  Scelta s;
  {
    FrmApri& f = s.MostraEClicca(kSuFloppy, "ALL");
    Scelta::Clicca(f.LstTabella(), "OLD2001_Wpx");
    ASSERT_TRUE(f.CmdCopia()->isEnabled());
    QTest::mouseClick(f.CmdCopia(), Qt::LeftButton);
    ASSERT_EQ(s.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(s.messaggi.mostrati[0].testo,
              QString::fromUtf8("Inserire un disco vuoto e formattato nell'unità A:"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(s.NessunFlag());
    EXPECT_EQ(s.g.contest.TabellaCorrente, "OLD2001_Wpx");
  }
  EXPECT_EQ(Scelta::Tabelle(s.Floppy()), QStringList{"OLD2001_Wpx"});
  EXPECT_EQ(RigheTabella(s.Floppy(), "OLD2001_Wpx").size(), 3u);

  // Back from the floppy: a log named without a family arrives as an HF log.
  s.messaggi.mostrati.clear();
  FrmApri& f = s.Mostra(kDaFloppy, "ALL");
  EXPECT_EQ(f.Cartella(), QDir::cleanPath(s.Percorso("A")));
  Scelta::Clicca(f.FileDatabase(), "IK0XYZ.mdb");
  EXPECT_EQ(Scelta::Voci(f.LstTabella()), QStringList{"OLD2001_Wpx"});
  Scelta::Clicca(f.LstTabella(), "OLD2001_Wpx");
  QTest::mouseClick(f.CmdCopia(), Qt::LeftButton);
  EXPECT_TRUE(s.messaggi.mostrati.empty());
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(Scelta::Tabelle(s.Stazione()).contains("OLD2001_Wpx_HF"));
  EXPECT_EQ(RigheTabella(s.Stazione(), "OLD2001_Wpx_HF"), RigheTabella(s.Floppy(), "OLD2001_Wpx"));
}

TEST(FrmApri, DaFloppyUnNomeEsistenteNonCopiaNulla) {
  Scelta s;
  Scelta::CreaLog(s.Floppy(), "TEST2005_Cqww_HF", 5);
  FrmApri& f = s.MostraEClicca(kDaFloppy, "ALL");
  Scelta::Clicca(f.LstTabella(), "TEST2005_Cqww_HF");
  QTest::mouseClick(f.CmdCopia(), Qt::LeftButton);
  ASSERT_EQ(s.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(s.messaggi.mostrati[0].testo, kEsistente);
  EXPECT_EQ(s.messaggi.mostrati[0].tipo, TipoBox::Informazione);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(s.NessunFlag());
  EXPECT_EQ(RigheTabella(s.Stazione(), "TEST2005_Cqww_HF").size(), 2u);
}

TEST(FrmApri, UnSecondoLogSulFloppyFallisceAllaCreazione) {
  Scelta s;
  Scelta::CreaLog(s.Floppy(), "OLD2001_Wpx", 3);
  s.messaggi.risposte = {RispostaBox::Ok, RispostaBox::Riprova, RispostaBox::Annulla};
  FrmApri& f = s.MostraEClicca(kSuFloppy, "ALL");
  Scelta::Clicca(f.LstTabella(), "TEST2005_Cqww_HF");
  QTest::mouseClick(f.CmdCopia(), Qt::LeftButton);
  ASSERT_EQ(s.messaggi.mostrati.size(), 3u);
  for (int i : {1, 2}) {
    const BoxMostrato& b = s.messaggi.mostrati[i];
    EXPECT_EQ(b.bottoni, BottoniBox::RiprovaAnnulla);
    EXPECT_TRUE(b.testo.startsWith("Errore 2\r")) << S(b.testo);
    EXPECT_TRUE(b.testo.contains(kCall + ".mdb")) << S(b.testo);
  }
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(s.NessunFlag());
  EXPECT_EQ(Scelta::Tabelle(s.Floppy()), QStringList{"OLD2001_Wpx"});
}

TEST(FrmApri, EliminaConAnnullaEConOk) {
  Scelta s;
  s.messaggi.risposte = {RispostaBox::Annulla, RispostaBox::Ok};
  FrmApri& f = s.MostraEClicca(kElimina, "ALL");
  Scelta::Clicca(f.LstTabella(), "TEST2005_Lazio_50");
  ASSERT_TRUE(f.CmdElimina()->isEnabled());
  QTest::mouseClick(f.CmdElimina(), Qt::LeftButton);
  ASSERT_EQ(s.messaggi.mostrati.size(), 1u);
  const BoxMostrato& b = s.messaggi.mostrati[0];
  EXPECT_EQ(b.testo, "Attenzione, siete sicuri di eliminare la tabella richiesta?");
  EXPECT_EQ(b.tipo, TipoBox::Errore);
  EXPECT_EQ(b.bottoni, BottoniBox::OkAnnulla);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.CmdElimina()->isEnabled());
  EXPECT_TRUE(Scelta::Tabelle(s.Stazione()).contains("TEST2005_Lazio_50"));
  // Clicking the same table again does not bring the button back; another table does.
  Scelta::Clicca(f.LstTabella(), "TEST2005_Lazio_50");
  EXPECT_FALSE(f.CmdElimina()->isEnabled());
  Scelta::Clicca(f.LstTabella(), "OLD2001_Wpx");
  EXPECT_TRUE(f.CmdElimina()->isEnabled());

  QTest::mouseClick(f.CmdElimina(), Qt::LeftButton);
  EXPECT_EQ(s.messaggi.mostrati.size(), 2u);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(s.NessunFlag());
  const QStringList rimaste = Scelta::Tabelle(s.Stazione());
  EXPECT_FALSE(rimaste.contains("OLD2001_Wpx"));
  EXPECT_TRUE(rimaste.contains("TEST2005_Lazio_50"));
}

TEST(FrmApri, UnioneConsegnaLaTabellaScelta) {
  Scelta s;
  FrmApri& f = s.MostraEClicca({.ApriPerUnione = true}, "HF");
  Scelta::Clicca(f.LstTabella(), "TEST2005_Cqww");
  ASSERT_TRUE(f.CmdAccoda()->isEnabled());
  std::shared_ptr<TabellaDaUnire> consegnata;
  bool chiusa = false;
  QObject::connect(&f, &FrmApri::UnisciTabella, [&](std::shared_ptr<TabellaDaUnire> t) {
    chiusa = !f.isVisible();
    consegnata = std::move(t);
  });
  QTest::mouseClick(f.CmdAccoda(), Qt::LeftButton);
  ASSERT_TRUE(consegnata && consegnata->rs);
  EXPECT_TRUE(chiusa) << "the chooser closes before the merge starts";
  EXPECT_EQ(consegnata->tabella, "TEST2005_Cqww_HF");
  EXPECT_EQ(consegnata->rs->RecordCount(), 2);
  EXPECT_TRUE(consegnata->rs->Aggiornabile());
  EXPECT_TRUE(s.NessunFlag());
}

TEST(FrmApri, AccodaAdEasyLogEATavrel) {
  Scelta s;
  s.cartella.Scrivi("Easy/GARA.LOG/gara.dbf", "x");
  s.cartella.Scrivi("Easy/GARA.LOG/GARA.MDX", "x");
  s.cartella.Scrivi("Easy/GARA.LOG/altro.dbf", "x");
  const QString cartella = QDir::cleanPath(s.Percorso("Easy/GARA.LOG"));
  {
    FrmApri& f = s.Mostra({.ApriPerEasyLog = true}, "HF");
    f.ImpostaCartella(cartella);
    EXPECT_EQ(Scelta::Voci(f.LstTabella()), QStringList{"gara.dbf"});
    Scelta::Clicca(f.LstTabella(), "gara.dbf");
    ASSERT_TRUE(f.CmdAccoda()->isEnabled());
    QStringList consegnato;
    QObject::connect(&f, &FrmApri::AccodaEasyLog, [&](const QString& c, const QString& file) {
      consegnato = {c, file};
    });
    QTest::mouseClick(f.CmdAccoda(), Qt::LeftButton);
    ASSERT_EQ(s.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(s.messaggi.mostrati[0].tipo, TipoBox::Avviso);
    EXPECT_EQ(s.messaggi.mostrati[0].testo,
              "Vuoi realmente accodare il contest in uso\ralla tabella di Easy Log selezionata?");
    EXPECT_EQ(consegnato, QStringList({cartella, "gara.dbf"}));
    // The index goes with the append itself, once it is done.
    EXPECT_TRUE(QFileInfo::exists(cartella + "/GARA.MDX"));
    EXPECT_TRUE(s.NessunFlag());
  }
  // Tavrel lists every ".Dbf"; Cancel at the confirmation closes without appending.
  s.messaggi.mostrati.clear();
  s.messaggi.risposte = {RispostaBox::Annulla};
  FrmApri& f = s.Mostra({.ApriPerLogTavrel = true}, "HF");
  f.ImpostaCartella(cartella);
  EXPECT_EQ(Scelta::Voci(f.LstTabella()), QStringList({"altro.dbf", "gara.dbf"}));
  Scelta::Clicca(f.LstTabella(), "altro.dbf");
  bool accodato = false;
  QObject::connect(&f, &FrmApri::AccodaLogTavrel, [&] { accodato = true; });
  QTest::mouseClick(f.CmdAccoda(), Qt::LeftButton);
  EXPECT_EQ(
      s.messaggi.mostrati.at(0).testo,
      "Vuoi realmente accodare il contest in uso\ralla tabella del log di Tavrel selezionata?");
  EXPECT_FALSE(accodato);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(s.NessunFlag());
}

TEST(FrmApri, DriveASenzaDisco) {
  Scelta s;
  const QString a = QDir::cleanPath(s.Percorso("A"));
  QDir(a).removeRecursively();
  // At load Cancel keeps the chooser open, without its copy mode.
  s.messaggi.risposte = {RispostaBox::Annulla};
  FrmApri& f = s.Mostra(kDaFloppy, "ALL");
  ASSERT_EQ(s.messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(s.messaggi.mostrati[0].testo.startsWith("Errore 1\r"));
  EXPECT_EQ(s.messaggi.mostrati[0].bottoni, BottoniBox::RiprovaAnnulla);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(s.g.apri.ApriPerCopia);

  // Retry once the disk is in shows drive A:.
  s.messaggi.mostrati.clear();
  s.messaggi.risposte = {RispostaBox::Riprova};
  s.messaggi.alRispondere = [&] { QDir().mkpath(a); };  // a disk put in the drive
  FrmApri& h = s.Mostra(kDaFloppy, "ALL");
  s.messaggi.alRispondere = nullptr;
  EXPECT_EQ(s.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(h.Cartella(), a);
  EXPECT_TRUE(s.g.apri.ApriPerCopia);

  // At a drive change Cancel closes the chooser and clears its mode.
  h.DriveList()->setCurrentIndex(1);
  QDir(a).removeRecursively();
  s.messaggi.mostrati.clear();
  s.messaggi.risposte = {RispostaBox::Annulla};
  h.DriveList()->setCurrentIndex(2);
  EXPECT_EQ(s.messaggi.mostrati.size(), 1u);
  EXPECT_FALSE(h.isVisible());
  EXPECT_TRUE(s.NessunFlag());
}

// The keys land in the list the choice is made in, and Alt and the
// underlined letter reach the others.
TEST(FrmApri, FuocoAllAperturaELettereDelleEtichette) {
  Scelta s;
  FrmApri& f = s.Mostra({}, "HF");
  QApplication::setActiveWindow(&f);
  EXPECT_EQ(QApplication::focusWidget(), f.FileDatabase());
  const struct {
    Qt::Key lettera;
    QWidget* fuoco;
  } casi[] = {
      {Qt::Key_T, f.LstTabella()}, {Qt::Key_U, f.DriveList()}, {Qt::Key_D, f.FileDatabase()}};
  for (const auto& c : casi) {
    QTest::keyClick(QApplication::focusWidget(), c.lettera, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), c.fuoco) << c.lettera;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  // A button pressed by its letter clicks once its press has been shown.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 2000));
}

TEST(FrmApri, FileETabelleDaTastiera) {
  Scelta s;
  FrmApri& f = s.Mostra({}, "HF");
  QApplication::setActiveWindow(&f);
  // The arrows onto the station database list its tables, as a click does.
  f.FileDatabase()->setFocus();
  QTest::keyClick(f.FileDatabase(), Qt::Key_Down);
  EXPECT_EQ(Scelta::Voci(f.LstTabella()), QStringList({"ALFA2004_Wpx", "TEST2005_Cqww"}));
  // Space and Enter list them again after they were emptied.
  f.LstTabella()->clear();
  QTest::keyClick(f.FileDatabase(), Qt::Key_Space);
  EXPECT_EQ(f.LstTabella()->count(), 2);
  f.LstTabella()->clear();
  QTest::keyClick(f.FileDatabase(), Qt::Key_Return);
  EXPECT_EQ(f.LstTabella()->count(), 2);
  EXPECT_TRUE(f.isVisible());

  // Enter on a table opens it.
  int aperti = 0;
  QObject::connect(&f, &FrmApri::ApriLog, [&] { ++aperti; });
  f.LstTabella()->setFocus();
  QTest::keyClick(f.LstTabella(), Qt::Key_Down);
  QTest::keyClick(f.LstTabella(), Qt::Key_Down);
  ASSERT_TRUE(f.CmdApri()->isEnabled());
  QTest::keyClick(f.LstTabella(), Qt::Key_Return);
  EXPECT_EQ(aperti, 1);
  EXPECT_EQ(s.g.contest.TabellaCorrente, "TEST2005_Cqww_HF");
  EXPECT_FALSE(f.isVisible());

  // Enter on the table the keyboard stands on opens it, selected or not.
  {
    FrmApri& g = s.MostraEClicca({}, "HF");
    g.LstTabella()->setFocus();
    g.LstTabella()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(g.LstTabella()->selectedItems().isEmpty());
    int aperto = 0;
    QObject::connect(&g, &FrmApri::ApriLog, [&] { ++aperto; });
    QTest::keyClick(g.LstTabella(), Qt::Key_Return);
    EXPECT_EQ(aperto, 1);
    EXPECT_EQ(s.g.contest.TabellaCorrente, "ALFA2004_Wpx_HF");
  }
}
