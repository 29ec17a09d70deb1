// The main window's printing and listing items on an open log: the empty-log
// refusals, a printout and a listing from the menus, the grid's page setup
// saved per layout and its preview.

#include <gtest/gtest.h>

#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "PdfProva.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "gui/PostazioneProva.h"
#include "logfiles/ImpostazioniPagina.h"
#include "logfiles/gui/FrmStampa.h"

namespace {

// QSOs written into the log table before it is opened.
void Qso(Postazione& p, int n) {
  // Works directly on the station database, so it has to run before ApriLog() reads the table.
  QString e;
  auto db = db::Database::Apri(PercorsoDatabaseStazione(p.percorsi, "IK0XYZ"), &e);
  auto rs = db->ApriTabella(p.g.contest.TabellaCorrente, &e);
  for (int id = 1; id <= n; ++id) {
    // The chain stops at the first step that fails, and e then says why. The calls are numbered by
    // id: with n = 60 they run from DL1ABC to DL60ABC. Each row carries one point and sets no
    // multiplier field, which the summary sheet test relies on.
    ASSERT_TRUE(
        rs->AddNew(&e) && rs->Imposta("ID", id, &e) && rs->Imposta("Date", "26/11/2005", &e) &&
        rs->Imposta("Time", "12:00", &e) && rs->Imposta("Band", "20m", &e) &&
        rs->Imposta("Mode", "CW", &e) && rs->Imposta("Call", QString("DL%1ABC").arg(id), &e) &&
        rs->Imposta("RSTs", 599, &e) && rs->Imposta("RSTr", 599, &e) &&
        rs->Imposta("Change", "014", &e) && rs->Imposta("Points", "1", &e) && rs->Update(&e))
        << e.toStdString();
  }
}

// Answers the next modal dialog of type T.
template <typename T>
void Rispondi(bool accetta) {
  // Must be called before the action that opens the dialog. The zero timer waits in the queue and
  // fires inside the dialog's own event loop, while trigger() is still blocked. If the active
  // dialog is of another type, the cast gives null and the assertion reports it.
  QTimer::singleShot(0, [accetta] {
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    accetta ? d->accept() : d->reject();
  });
}

TEST(ContestStampa, LogVuotoRifiutato) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  QTemporaryDir dir;
  auto printer = StampantePdf(dir.path() + "/s.pdf");
  // With a fixed printer the printing items write to this PDF, so a file on disk means that
  // something was printed.
  p.principale->ImpostaStampanteFissa(printer.get());
  for (const char* voce :
       {"MnuStampa0", "MnuStampa1", "MnuStampa2", "MnuStampa3", "MnuStampa4", "MnuSummary"}) {
    p.messaggi.mostrati.clear();
    // The focus is moved away from the call field first. Finding it there afterwards shows that
    // the refusal brought it back.
    p.Log().TxtChange()->setFocus();
    p.principale->Azione(voce)->trigger();
    ASSERT_EQ(p.messaggi.mostrati.size(), 1u) << voce;
    EXPECT_EQ(p.messaggi.mostrati[0].testo, "Nessun record presente in questo contest");
    EXPECT_EQ(p.messaggi.mostrati[0].tipo, TipoBox::Informazione);
    EXPECT_TRUE(p.Log().TxtCall()->hasFocus()) << voce;
  }
  // A refusal must come before any output: no PDF has been started and no summary window has been
  // created.
  EXPECT_FALSE(QFile::exists(dir.path() + "/s.pdf"));
  EXPECT_FALSE(p.principale->findChild<FrmStampa*>());
  // The listings refuse an empty log with message 15.
  p.messaggi.mostrati.clear();
  p.principale->Azione("MnuEsportaTesto3")->trigger();
  p.principale->Azione("MnuEsportaDisco1")->trigger();
  ASSERT_EQ(p.messaggi.mostrati.size(), 2u);
  EXPECT_TRUE(p.messaggi.mostrati[1].testo.startsWith("Non è possibile esportare"));
}

TEST(ContestStampa, StampaEListeDalMenu) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  // The rows go in before the log is opened, so the program loads them as an existing log.
  Qso(p, 3);
  QDir(p.cartella.Percorso()).mkpath("Esporta");
  QDir(p.cartella.Percorso()).mkpath("A");
  ASSERT_TRUE(p.principale->ApriLog());
  QTemporaryDir dir;
  const QString file = dir.path() + "/naturale.pdf";
  auto printer = StampantePdf(file);
  p.principale->ImpostaStampanteFissa(printer.get());
  p.messaggi.mostrati.clear();
  p.principale->Azione("MnuStampa3")->trigger();
  EXPECT_TRUE(p.messaggi.mostrati.empty());
  const QStringList pagine = PaginePdf(file);
  ASSERT_EQ(pagine.size(), 1);
  EXPECT_TRUE(pagine[0].contains("Contest: " + p.g.contest.NomeContest));
  EXPECT_TRUE(pagine[0].contains("DL3ABC"));
  // The gaps between columns in the extracted text vary, so the pattern accepts any number of
  // spaces.
  EXPECT_TRUE(pagine[0].contains(QRegularExpression("MULT +POINTS +ZONE")));

  // No dupes: the notice, and nothing printed.
  QFile::remove(file);
  // This item prints duplicates, and the three calls all differ. The earlier PDF was removed
  // first, otherwise its presence would be mistaken for a new printout.
  p.principale->Azione("MnuStampa0")->trigger();
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.messaggi.mostrati[0].testo, "Non vi sono collegamenti Dupe in questo contest");
  EXPECT_FALSE(QFile::exists(file));

  p.messaggi.mostrati.clear();
  p.principale->Azione("MnuEsportaTesto4")->trigger();
  EXPECT_TRUE(p.messaggi.mostrati.empty());
  const QStringList righe =
      QString::fromLatin1(p.cartella.Leggi("Esporta/IK0XYZ.All")).split("\r\n");
  // Splitting on the line end leaves an empty string after the last one: 4 + 3 + 1 = 8. The first
  // QSO is therefore at index 4.
  ASSERT_EQ(righe.size(), 8);  // four header lines, three QSOs, the last line end
  EXPECT_TRUE(righe[0].startsWith("IK0XYZ        " + p.g.contest.NomeContest));
  EXPECT_TRUE(righe[4].contains("DL1ABC"));
  p.principale->Azione("MnuEsportaDisco2")->trigger();
  // The request to insert a disk is the one box shown. The listing then goes to the folder A under
  // the test directory.
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.messaggi.mostrati[0].testo, "Inserire un disco vuoto e formattato nell'unità A:");
  EXPECT_FALSE(p.cartella.Leggi("A/IK0XYZ.CW").isEmpty());
}

TEST(ContestStampa, ImpostaStampanteSalvaPerLayout) {
  Postazione p("TEST2005_Uba_HF", "Uba");
  ASSERT_TRUE(p.principale->ApriLog());
  GrigliaDati* griglia = p.Log().Griglia();
  // The layout name decides which file the page setup goes to. For this one it is PageSetup3.dat,
  // checked below.
  ASSERT_EQ(griglia->LayoutName(), "Uba");
  // Cancelled: nothing written.
  Rispondi<QPageSetupDialog>(false);
  // trigger() returns after the queued answer has closed the dialog, so the file can be checked
  // straight away.
  p.principale->Azione("MnuImpostaStampante")->trigger();
  EXPECT_FALSE(QFile::exists(p.cartella.Percorso() + "/GridLayout/PageSetup3.dat"));
  // Accepted: the grid's page setup goes into the layout's file, and back.
  griglia->PrintInfo().SetLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                             QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
  Rispondi<QPageSetupDialog>(true);
  p.principale->Azione("MnuImpostaStampante")->trigger();
  QByteArray blocco;
  ASSERT_TRUE(LeggiImpostazioniPagina(p.percorsi, "Uba", &blocco));
  // A fresh object is filled from the saved block. Reading the grid's own settings back would pass
  // even if the file held something else.
  PrintInfoGriglia letto(griglia);
  ASSERT_TRUE(letto.SetSettings(blocco));
  EXPECT_EQ(letto.Layout().pageSize().id(), QPageSize::A5);
  EXPECT_EQ(letto.Layout().orientation(), QPageLayout::Landscape);
  // The margin may go through a change of units on its way to the file and back, so it is compared
  // with a tolerance.
  EXPECT_NEAR(letto.Layout().margins(QPageLayout::Millimeter).left(), 12, 0.01);
  EXPECT_EQ(p.cartella.Leggi("GridLayout/PageSetup3.dat").size(), 4096);
}

TEST(ContestStampa, AnteprimaConIntestazioneEPiede) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  // Sixty rows do not fit on one landscape A4 page, so the repeated header, footer and column
  // headings can be checked on a second one.
  Qso(p, 60);
  ASSERT_TRUE(p.principale->ApriLog());
  GrigliaDati* griglia = p.Log().Griglia();
  ASSERT_EQ(griglia->LayoutName(), "Cqww");
  // The layout's saved page setup is what the preview uses.
  PrintInfoGriglia salvato(griglia);
  // The landscape setup is given to a separate object and reaches the grid through the file alone.
  // Finding it in the grid later proves that the preview loaded it.
  salvato.SetLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  QString e;
  ASSERT_TRUE(ScriviImpostazioniPagina(p.percorsi, "Cqww", salvato.Settings(), &e));
  Rispondi<QPrintPreviewDialog>(false);
  // The preview is rejected as soon as it opens. The header, footer and page setup prepared for it
  // stay in the grid's PrintInfo, where the next lines read them.
  p.principale->Azione("MnuAnteprima")->trigger();
  PrintInfoGriglia& info = griglia->PrintInfo();
  EXPECT_EQ(info.Layout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(info.PageHeader, "Nominativo:  IK0XYZ  Contest Name:  " + p.g.contest.NomeContest);
  EXPECT_EQ(info.PageHeaderFont.family(), "Arial");
  EXPECT_EQ(info.PageHeaderFont.pointSize(), 12);
  // The \p mark stands for the page number: the printed pages below show "Pagina: 1", "Pagina: 2"
  // and so on.
  EXPECT_EQ(info.PageFooter, "\tPagina: \\p");
  EXPECT_TRUE(info.RepeatColumnHeaders);

  // What the preview shows, printed into a file the same way.
  QTemporaryDir dir;
  auto printer = StampantePdf(dir.path() + "/anteprima.pdf");
  // Prepara() comes before Stampa(), since it readies the printer with this page setup before any
  // page is drawn.
  info.Prepara(*printer);
  info.Stampa(*printer);
  const QStringList pagine = PaginePdf(dir.path() + "/anteprima.pdf");
  ASSERT_GE(pagine.size(), 2);
  for (int i = 0; i < pagine.size(); ++i) {
    EXPECT_TRUE(pagine[i].contains(
        QRegularExpression("Nominativo: +IK0XYZ +Contest Name: +" + p.g.contest.NomeContest)));
    // The word boundary keeps "Pagina: 1" from matching "Pagina: 10". Pages count from 1 while the
    // list index starts at 0, hence i + 1.
    EXPECT_TRUE(
        pagine[i].contains(QRegularExpression("Pagina: " + QString::number(i + 1) + "\\b")));
    EXPECT_TRUE(pagine[i].contains("Nominativo")) << "the headings on every page";
  }
  // The first call on the first page and the last call on the last page show that the printout
  // covers both ends of the log.
  EXPECT_TRUE(pagine[0].contains("DL1ABC"));
  EXPECT_TRUE(pagine.last().contains("DL60ABC"));

  // A layout without a file keeps the grid's current page setup.
  griglia->SetLayoutName("DXpeditionV");
  // The Letter setup exists in memory alone. If opening the preview replaced it with a default for
  // want of a file, the page size below would differ.
  info.SetLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
  Rispondi<QPrintPreviewDialog>(false);
  p.principale->Azione("MnuAnteprima")->trigger();
  EXPECT_EQ(info.Layout().pageSize().id(), QPageSize::Letter);
}

// A grid wider than the paper prints smaller, never cut: on a portrait page
// every heading and value of the Cqww layout stands whole.
TEST(ContestStampa, AnteprimaStrettaNonTaglia) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  Qso(p, 3);
  ASSERT_TRUE(p.principale->ApriLog());
  PrintInfoGriglia& info = p.Log().Griglia()->PrintInfo();
  // The page setup is set directly on the grid, and no preview is opened that could load another
  // one from a file.
  info.SetLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  QTemporaryDir dir;
  auto printer = StampantePdf(dir.path() + "/stretta.pdf");
  info.Prepara(*printer);
  info.Stampa(*printer);
  const QStringList pagine = PaginePdf(dir.path() + "/stretta.pdf");
  ASSERT_EQ(pagine.size(), 1);
  const QStringList righe = pagine[0].split('\n');
  // The heading row is found by its call sign column, so that title is missing from the list
  // checked next.
  const QString titoli = *std::find_if(righe.begin(), righe.end(),
                                       [](const QString& r) { return r.contains("Nominativo"); });
  for (const char* testo : {"Qso", "Data", "Ora", "Banda", "Modo", "RST inv.", "RST ric.",
                            "Zona CQ", "Molt.", "Punti", "Nuova zona", "Paese"})
    EXPECT_TRUE(titoli.contains(QLatin1String(testo))) << testo << "\n" << titoli.toStdString();
  // U+2026 is the ellipsis put in place of text that does not fit. Its absence means that no
  // heading was shortened.
  EXPECT_FALSE(titoli.contains(QChar(0x2026))) << titoli.toStdString();
  // One whole row is matched in column order, which shows that the values survive the shrinking as
  // well as the headings do.
  EXPECT_TRUE(pagine[0].contains(QRegularExpression("20m +CW +DL3ABC +599 +599 +014")));
}

// Every item of the export menu, of its Testo and Disco lists and of the
// print list answers a letter of its own.
TEST(ContestStampa, VociDiEsportaEStampaConMnemonico) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  for (const char* nome : {"MnuEsporta", "MnuEsportaTesto", "MnuEsportaDisco", "MnuStampa"}) {
    QMenu* menu = p.principale->Azione(nome)->menu();
    ASSERT_TRUE(menu) << nome;
    // A new set for each menu: a letter has to be unique within its own list, but two menus may
    // use the same one.
    QSet<QKeySequence> lettere;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      // mnemonic() turns the letter after the ampersand into an Alt shortcut and gives an empty
      // sequence when the text has none. Separators are skipped because they have no letter to
      // offer.
      const QKeySequence lettera = QKeySequence::mnemonic(a->text());
      EXPECT_FALSE(lettera.isEmpty()) << nome << ": " << a->text().toStdString();
      EXPECT_FALSE(lettere.contains(lettera)) << nome << ": " << a->text().toStdString();
      lettere.insert(lettera);
    }
  }
}

TEST(ContestStampa, SummarySheetDalMenu) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  Qso(p, 2);
  // The export folder must exist before the sheet is written to it.
  QDir(p.cartella.Percorso()).mkpath("Esporta");
  ASSERT_TRUE(p.principale->ApriLog());
  p.principale->Azione("MnuSummary")->trigger();
  auto* f = p.principale->findChild<FrmStampa*>();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "Gestione Stampa Summary Sheet  Utente: IK0XYZ");
  // The file button writes the sheet and closes the window in one step, so both effects are
  // checked after a single click.
  QTest::mouseClick(f->Bottone("CmdFile"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  const QString sheet = QString::fromLatin1(p.cartella.Leggi("Esporta/IK0XYZ.Sum"));
  EXPECT_TRUE(sheet.startsWith("Contest:    " + p.g.contest.NomeContest + "\r\n"));
  EXPECT_TRUE(sheet.contains("Category:                   Single Operator Single Band\r\n"));
  // Two QSOs of one point and no multiplier.
  const QString totali = "Totals:           " + QString(" 2 ") + QString(9, ' ') + " 0 " +
                         QString(6, ' ') + " 2 " + QString(8, ' ') + " 0 " + QString(11, ' ') +
                         " 0 \r\n";
  // The line is compared with its exact spacing: 2 QSOs, 0, 2 points, 0 and 0. The full text of
  // the sheet is printed when it does not match.
  EXPECT_TRUE(sheet.contains(totali)) << sheet.toStdString();
  // The final score multiplies points by multipliers, so 2 points with 0 multipliers give 0.
  EXPECT_TRUE(sheet.contains("Total points:  0 \r\n"));
}

}  // namespace
