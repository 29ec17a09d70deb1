// The main window's table-level jobs on an open log: appends, check-partial
// export, conversion and merge.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>

#include "core/progetto/SceltaTabella.h"
#include "gui/DialogoFileFinto.h"
#include "gui/PostazioneProva.h"
#include "logfiles/Dbf.h"

namespace {

// A station with an open, empty Wpx log, the common start for these tests. Check.mdb is copied
// before the log is opened so that the check-partial export finds its database. The constructor
// uses EXPECT because ASSERT returns from the function, which a constructor does not allow.
struct Tabelle : Postazione {
  Tabelle() : Postazione("TEST2005_Wpx_HF", "Wpx") {
    cartella.CopiaDalProgramma("Database/Check.mdb");
    EXPECT_TRUE(principale->ApriLog());
  }
  QString Testo(const BoxMostrato& b) { return b.testo; }
};

}  // namespace

TEST(ContestTabelle, AccodaSuUnLogVuotoMostraIlMessaggio15) {
  Tabelle p;
  p.messaggi.mostrati.clear();
  p.principale->Azione("MnuEsportaEasyLog")->trigger();
  p.principale->Azione("MnuEsportaTavrel")->trigger();
  // One box for each of the two items: the empty log is refused before a chooser opens.
  ASSERT_EQ(p.messaggi.mostrati.size(), 2u);
  EXPECT_TRUE(p.messaggi.mostrati[0].testo.startsWith("Non è possibile esportare"));
  // The refused request must not leave its flag set, or a later chooser could take itself for an
  // Easy Log one.
  EXPECT_FALSE(p.g.apri.ApriPerEasyLog);
}

TEST(ContestTabelle, AccodaAdEasyLogEPoiIlMessaggio16) {
  Tabelle p;
  p.Qso("DL1ABC", "001");
  p.Qso("OH2BH", "002");
  p.principale->Azione("MnuEsportaEasyLog")->trigger();
  // The flag tells the chooser that a destination for the append is wanted, not a log to open.
  EXPECT_TRUE(p.g.apri.ApriPerEasyLog);
  QApplication::processEvents();
  // The chooser is dismissed, and the signal it would have sent is raised by hand further down.
  // That way the test picks the target table without clicking through folders.
  if (auto* f = p.principale->findChild<QDialog*>("FrmApri")) f->reject();

  // Each entry gives the name, type, width and decimals of a field, the layout that the append has
  // to fill.
  const std::vector<CampoDbf> campi = {
      {"DATE", 'D', 8, 0},    {"TIME_INI", 'C', 5, 0},   {"TIME_END", 'C', 5, 0},
      {"BAND", 'C', 6, 0},    {"FREQUENCY", 'N', 10, 1}, {"MODE", 'C', 6, 0},
      {"CALL", 'C', 15, 0},   {"RST_SND", 'N', 3, 0},    {"RST_RCV", 'N', 3, 0},
      {"QSL_RCV", 'C', 1, 0}, {"QTH", 'C', 20, 0},       {"NOTE", 'C', 30, 0}};
  p.cartella.Scrivi("Easy/GARA.LOG/GARA.DBF", TabellaDbf::Nuova(campi, QDate(2005, 1, 1)));
  p.cartella.Scrivi("Easy/GARA.LOG/GARA.MDX", "indice");
  const QString cartella = QDir(p.cartella.Percorso()).filePath("Easy/GARA.LOG");
  p.messaggi.mostrati.clear();
  // The slot runs directly inside the emit, so the box and the files can be checked on the next
  // line.
  Q_EMIT p.principale->AccodaEasyLog(cartella, "GARA.DBF");
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(
      p.messaggi.mostrati[0].testo.startsWith("La tabella è stata accodata al file di Easy Log"));
  EXPECT_FALSE(p.g.apri.ApriPerEasyLog);
  TabellaDbf t;
  QString e;
  ASSERT_TRUE(t.Leggi(cartella + "/GARA.DBF", &e));
  // Records count from 0 and keep the order of the log, so OH2BH, the second QSO, is record 1.
  EXPECT_EQ(t.NumeroRecord(), 2);
  EXPECT_EQ(t.Valore(1, t.IndiceCampo("CALL")), "OH2BH");
  EXPECT_EQ(t.Valore(0, t.IndiceCampo("NOTE")), "Cont Wpx");
  // The index was built for the table before the append. It has to go, since it does not cover the
  // added records.
  EXPECT_FALSE(QFileInfo::exists(cartella + "/GARA.MDX"));

  // A table the program cannot write to: the warning box, the table untouched.
  p.cartella.Scrivi("Easy/ROTTO.LOG/ROTTO.DBF", "non una tabella");
  p.messaggi.mostrati.clear();
  Q_EMIT p.principale->AccodaEasyLog(QDir(p.cartella.Percorso()).filePath("Easy/ROTTO.LOG"),
                                     "ROTTO.DBF");
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.messaggi.mostrati[0].tipo, TipoBox::Avviso);
  // The bytes are compared with what was written, so a failed append must not leave even a partial
  // change.
  EXPECT_EQ(p.cartella.Leggi("Easy/ROTTO.LOG/ROTTO.DBF"), "non una tabella");
}

TEST(ContestTabelle, CheckPartialContaINuovi) {
  Tabelle p;
  p.Qso("ZZ9ZZZ", "001");
  p.Qso("ZZ9ZZY", "002");
  p.messaggi.mostrati.clear();
  p.principale->Azione("MnuEsportaCheck")->trigger();
  ASSERT_FALSE(p.messaggi.mostrati.empty());
  // Earlier boxes may come before the total, so the last one is read. Both calls are new to the
  // check database and give 2.
  EXPECT_EQ(p.messaggi.mostrati.back().testo, "Sono stati accodati un totale di 2 Nominativi");
  // The same log is exported again without changes. Both calls are now in the database, so the
  // count must be 0 and no duplicates are added.
  p.principale->Azione("MnuEsportaCheck")->trigger();
  EXPECT_EQ(p.messaggi.mostrati.back().testo, "Sono stati accodati un totale di 0 Nominativi");
}

TEST(ContestTabelle, ConvertiDatabaseConIlMessaggio32) {
  Tabelle p;
  // The open log is closed first, since the conversion adds tables to the same station database.
  p.principale->Chiudi();
  QString e;
  const QString file = QDir(p.cartella.Percorso()).filePath("vecchio.mdb");
  auto vecchio = db::Database::Crea(file, &e);
  db::DefTabella def = DefinizioneTabellaQso("TEST2000_HF");
  // The usual QSO definition is renamed to the old form without a family suffix. The import has to
  // add it: TEST2000 becomes TEST2000_HF in the station database.
  def.nome = "TEST2000";
  ASSERT_TRUE(vecchio->CreaTabella(def, &e));
  // Closes the old database so that the conversion can open the file itself.
  vecchio.reset();
  p.messaggi.mostrati.clear();
  p.principale->ConvertiDatabase(file);
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.messaggi.mostrati[0].testo,
            QString::fromUtf8("Sono state importate 1 tabelle dal database\r"
                              "di una versione precedente alla 4.0 di Quorvel"));
  auto stazione = db::Database::Apri(PercorsoDatabaseStazione(p.percorsi, "IK0XYZ"), &e);
  EXPECT_TRUE(stazione->EsisteTabella("TEST2000_HF"));
  // A file that is no database: a box that says so.
  p.cartella.Scrivi("rotto.mdb", "niente");
  p.messaggi.mostrati.clear();
  p.principale->ConvertiDatabase(QDir(p.cartella.Percorso()).filePath("rotto.mdb"));
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  // A file that cannot be opened gives an error box in place of the count of imported tables.
  EXPECT_EQ(p.messaggi.mostrati[0].tipo, TipoBox::Errore);
}

// "Converti Database" asks for the old file through the program's own
// open-file dialog; Cancel converts nothing.
TEST(ContestTabelle, ConvertiDatabaseDalMenuChiedeIlFile) {
  Tabelle p;
  p.principale->Chiudi();
  DialogoFinto dialogo;
  // The fake dialog has to be in place before the menu item runs, or the program's real dialog
  // would open. It records each request and gives back the prepared answer.
  p.principale->ImpostaDialogoFile(&dialogo);
  QString e;
  const QString file = QDir(p.cartella.Percorso()).filePath("vecchio.mdb");
  auto vecchio = db::Database::Crea(file, &e);
  db::DefTabella def = DefinizioneTabellaQso("TEST2000_HF");
  def.nome = "TEST2000";
  ASSERT_TRUE(vecchio->CreaTabella(def, &e));
  vecchio.reset();
  p.messaggi.mostrati.clear();
  p.principale->Azione("MnuConverti")->trigger();
  ASSERT_EQ(dialogo.richieste.size(), 1u);
  EXPECT_EQ(dialogo.richieste[0].titolo, "Conversione Database");
  EXPECT_EQ(dialogo.richieste[0].cartella, p.percorsi.CartellaProgramma());
  EXPECT_EQ(FiltriDialogo(dialogo.richieste[0].filtro), QStringList{"Database Access (*.mdb)"});
  // No answer has been set yet, which the program takes as Cancel: no box appears, not even one
  // reporting zero tables.
  EXPECT_TRUE(p.messaggi.mostrati.empty());  // cancelled
  // From here on the fake returns the old file, so the same item now goes through the whole
  // conversion.
  dialogo.risposta = file;
  p.principale->Azione("MnuConverti")->trigger();
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(p.messaggi.mostrati[0].testo.startsWith("Sono state importate 1 tabelle"));
  auto stazione = db::Database::Apri(PercorsoDatabaseStazione(p.percorsi, "IK0XYZ"), &e);
  EXPECT_TRUE(stazione->EsisteTabella("TEST2000_HF"));
}

TEST(ContestTabelle, UnisciPortaLeRigheNelLogEnellaGriglia) {
  Tabelle p;
  p.Qso("DL1ABC", "001");
  QString e;
  {
    // The inner block closes this connection before the table is opened again for the merge.
    auto d = db::Database::Apri(PercorsoDatabaseStazione(p.percorsi, "IK0XYZ"), &e);
    ASSERT_FALSE(CreaTabellaQso(*d, "OPDUE2005_Wpx_HF", &e));
    // Three rows are prepared, but the first carries "No Assigned QRZ" instead of a call and must
    // be left out of the merge. K2ZZ and K3ZZ remain.
    for (int id = 1; id <= 3; ++id)
      ASSERT_GE(d->Esegui("INSERT INTO OPDUE2005_Wpx_HF (ID, Call, Band, Mode) VALUES (?,?,?,?)",
                          {id, id == 1 ? "No Assigned QRZ" : "K" + QString::number(id) + "ZZ",
                           "40m", "SSB"},
                          &e),
                0);
  }
  auto altra =
      ApriTabellaDaUnire(PercorsoDatabaseStazione(p.percorsi, "IK0XYZ"), "OPDUE2005_Wpx_HF", &e);
  ASSERT_TRUE(altra) << e.toStdString();
  // Raising the signal takes the place of choosing the table in the chooser. The merge is finished
  // when the emit returns.
  Q_EMIT p.principale->UnisciTabella(altra);
  // One QSO of its own plus two merged rows make 3. The merged rows are numbered on from the open
  // log, so the last ID is 3 and the next QSO shows as 0004.
  EXPECT_EQ(p.Righe().RecordCount(), 3);
  EXPECT_EQ(p.g.log.UltimoIdQso, 3);
  EXPECT_EQ(p.Log().LblQso()->text(), "0004");
  EXPECT_EQ(p.g.logMemoria.Cella(0, LogMemoria::Nominativo), QString("DL1ABC"));
  // The log in memory must be refreshed as well as the table: the own QSO stays at index 0 and the
  // last merged one is at index 2.
  EXPECT_EQ(p.g.logMemoria.Cella(2, LogMemoria::Nominativo), QString("K3ZZ"));
  // The merge lets go of the source recordset when it is done, so altra no longer holds the other
  // table open.
  EXPECT_FALSE(altra->rs);
  EXPECT_FALSE(p.g.apri.ApriPerUnione);
}
