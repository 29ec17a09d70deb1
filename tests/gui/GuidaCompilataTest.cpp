// The compiled help against the numbers the windows use, and the viewer on it:
// topics, contents, index, search, close-all, and a help file missing or
// damaged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpIndexModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "core/gui/principale/FrmApri.h"
#include "core/riferimenti/ImmissioneRiferimenti.h"
#include "devices/gui/FrmSetting.h"
#include "gui/AmbienteProva.h"
#include "help/ArgomentiGuida.h"
#include "help/DocumentoGuida.h"
#include "help/FrmGuida.h"
#include "help/GuidaHtml.h"
#include "help/HTMLHelp.h"
#include "help/MotoreGuidaQt.h"
#include "help/PaginaGuida.h"
#include "help/PopupTesto.h"
#include "support/Supporto.h"

namespace {

// A program folder holding the help the build compiled.
struct Cartella {
  // Chm gives the name the program passes, ending in .chm, although only the .qch is copied: the
  // engine opens the compiled help of the same name. The folder is new for each test, so no search
  // index is left over from another.
  CartellaProva cartella;
  Cartella() { cartella.CopiaDalProgramma("Help/Quorvel.qch"); }
  QString Chm() const { return cartella.Percorso() + "/Help/Quorvel.chm"; }
};

// Pairs a topic number with the bare file name of its page, which is what QUrl::fileName()
// returns.
struct Pagina {
  int argomento;
  const char* file;
};

// Every topic number and the page it must lead to.
const Pagina kPagine[] = {
    {0, "index.html"},
    {1000, "imp-griglia.html"},
    {1010, "imp-generale.html"},
    {1020, "imp-seriale.html"},
    {1030, "imp-cw.html"},
    {1035, "imp-ssb.html"},
    {1040, "imp-orario.html"},
    {1050, "imp-colori.html"},
    {1060, "imp-easylog.html"},
    {1070, "imp-tnc.html"},
    {1080, "imp-cabrillo.html"},
    {1090, "imp-tasti.html"},
    {1100, "nuovo-contest.html"},
    {1110, "scelta-tabella.html"},
    {1120, "cabrillo.html"},
    {1130, "spot.html"},
    {1140, "talk.html"},
    {1150, "summary.html"},
    {1160, "tab-prefissi.html"},
    {1170, "tab-generale.html"},
    {1180, "tab-dxcc.html"},
    {1190, "tab-calls.html"},
    {1210, "allenamento.html"},
    {1220, "cluster.html"},
};

// The numbers the code gives its Help buttons.
QSet<int> NumeriDelCodice() {
  QSet<int> n;
  for (int i = 0; i < 12; ++i) n.insert(FrmSetting::ArgomentoGuida(i));
  n.insert(FrmApri::kArgomentoAiuto);
  // The frame of each reference table carries its own topic number, so a new table must be added
  // to this list to be checked.
  for (TabellaRiferimento t :
       {TabellaRiferimento::Prefissi, TabellaRiferimento::Generale, TabellaRiferimento::Dxcc,
        TabellaRiferimento::Calls, TabellaRiferimento::Contest})
    n.insert(Frame(t).argomentoGuida);
  for (int a : ArgomentiGuida::kTutti) n.insert(a);
  return n;
}

}  // namespace

TEST(GuidaCompilata, OgniArgomentoPortaAllaSuaPagina) {
  Cartella c;
  QString errore;
  auto d = DocumentoGuida::Apri(c.cartella.Percorso() + "/Help/Quorvel.qch", &errore, false);
  ASSERT_TRUE(d) << errore.toStdString();
  // Collected along the way so that the table can be compared as a whole with the numbers in the
  // code, in both directions.
  QSet<int> inTabella;
  for (const Pagina& p : kPagine) {
    inTabella.insert(p.argomento);
    const QUrl u = d->PaginaArgomento(p.argomento);
    ASSERT_TRUE(u.isValid()) << p.argomento;
    EXPECT_EQ(u.fileName(), p.file) << p.argomento;
    // Reading the page proves that the file is really inside the help and that the number doesn't
    // lead to an empty address.
    const QString html = QString::fromUtf8(d->Dati(u));
    EXPECT_TRUE(html.contains("<h1>")) << p.file;
    EXPECT_TRUE(html.contains("stile.css")) << p.file;
  }
  // Every number a window uses has its page, and the table has no stray number.
  EXPECT_EQ(NumeriDelCodice(), inTabella);
  // 1200 falls in a gap of the table, between 1190 and 1210, and 4321 is beyond its end: both must
  // give an invalid address and not the nearest page.
  EXPECT_FALSE(d->PaginaArgomento(1200).isValid());
  EXPECT_FALSE(d->PaginaArgomento(4321).isValid());
  EXPECT_EQ(d->PaginaIniziale().fileName(), "index.html");
}

TEST(GuidaCompilata, UnaGuidaRifattaSiRegistraDiNuovo) {
  Cartella c;
  const QString qch = c.cartella.Percorso() + "/Help/Quorvel.qch";
  QString errore;
  // The first opening prepares the collection beside the file.
  EXPECT_TRUE(DocumentoGuida::Apri(qch, &errore)->DaIndicizzare());
  EXPECT_TRUE(QFile::exists(c.cartella.Percorso() + "/Help/Quorvel.qhc"));
  // Nothing has changed since the first opening, so the collection beside the file is still good
  // and no new index is asked for.
  EXPECT_FALSE(DocumentoGuida::Apri(qch, &errore)->DaIndicizzare());
  // The build writes a new help: registered and indexed anew.
  QFile f(qch);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // Only the file time changes, not the contents. A full minute ahead makes the difference plain
  // even where file times are coarse, and the file must be open for setFileTime to work.
  f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  f.close();
  auto d = DocumentoGuida::Apri(qch, &errore);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->DaIndicizzare());
  EXPECT_TRUE(d->PaginaArgomento(1150).isValid());
}

TEST(GuidaCompilata, IlVisoreMostraLArgomento) {
  Cartella c;
  MotoreGuidaQt motore;
  // Topics 1100, 1220 and 0, picked by their place in the table: a row inserted above them would
  // shift the choice. The start page comes last, so its plain title is checked after two titled
  // pages.
  for (const Pagina& p : {kPagine[12], kPagine[23], kPagine[0]}) {
    const EsitoGuida e = motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::HelpContext,
                                         static_cast<quint32>(p.argomento));
    ASSERT_TRUE(e.errore.isEmpty()) << e.errore.toStdString();
    // The cast also proves that the window handed back is the viewer and not a popup.
    auto* f = qobject_cast<FrmGuida*>(e.finestra.data());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->PaginaCorrente().fileName(), p.file);
    // The start page is the help itself; any other page adds its title.
    if (p.argomento == 0)
      EXPECT_EQ(f->windowTitle(), "Guida di Quorvel");
    else
      EXPECT_TRUE(f->windowTitle().startsWith("Guida di Quorvel - "))
          << f->windowTitle().toStdString();
    EXPECT_FALSE(f->Pagina()->toPlainText().isEmpty());
  }
  // One viewer for the file, whatever the window type named.
  EXPECT_EQ(motore.Finestre().size(), 1);
  // The part after > names a window type. It doesn't count in finding the viewer, so the open one
  // is used again.
  motore.HtmlHelp(nullptr, c.Chm() + ">main", ComandoGuida::HelpContext, quint32(1130));
  EXPECT_EQ(motore.Finestre().size(), 1);
  EXPECT_EQ(motore.Finestre()[0]->PaginaCorrente().fileName(), "spot.html");
  // A number the help does not know shows a page that says so.
  motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::HelpContext, quint32(4321));
  // The page repeats the number asked for, so that the user can report it.
  EXPECT_TRUE(motore.Finestre()[0]->Pagina()->toPlainText().contains("4321"));
  EXPECT_TRUE(motore.Finestre()[0]->Pagina()->toPlainText().contains("Argomento non trovato"));
  // A page by its path, and a path the help has not.
  motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayTopic, QString("tasti.html"));
  EXPECT_EQ(motore.Finestre()[0]->PaginaCorrente().fileName(), "tasti.html");
  motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayTopic, QString("manca.html"));
  EXPECT_TRUE(motore.Finestre()[0]->Pagina()->toPlainText().contains("Pagina non trovata"));
}

TEST(GuidaCompilata, SommarioIndiceTrova) {
  Cartella c;
  MotoreGuidaQt motore;
  // The command chooses the pane: contents is 0, index 1 and search 2. With no topic given the
  // start page is shown.
  auto* f = qobject_cast<FrmGuida*>(
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayToc, {}).finestra.data());
  ASSERT_TRUE(f);
  QApplication::setActiveWindow(f);
  EXPECT_EQ(f->Pannelli()->currentIndex(), 0);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "index.html");
  EXPECT_TRUE(f->Sommario()->hasFocus());
  // The contents tree: the start page with its chapters under it.
  QAbstractItemModel* sommario = f->Sommario()->model();
  // The contents are loaded in the background, so the tree is empty at first and must be waited
  // for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return sommario->rowCount() > 0; }, 10000));
  const QModelIndex radice = sommario->index(0, 0);
  EXPECT_EQ(radice.data().toString(), "Guida di Quorvel");
  QStringList capitoli;
  for (int r = 0; r < sommario->rowCount(radice); ++r)
    capitoli << sommario->index(r, 0, radice).data().toString();
  EXPECT_EQ(capitoli, (QStringList{"Primi passi", "Preparare il contest", "Durante il contest",
                                   "Stazione e dispositivi", "Le impostazioni",
                                   "Esportare, importare, stampare", "I database"}));
  // Down the tree with the arrows: each entry shows its page, and the tree
  // stays where the arrows put it.
  f->Sommario()->setCurrentIndex(radice);
  QTest::keyClick(f->Sommario(), Qt::Key_Down);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "primo-avvio.html");
  EXPECT_EQ(f->Sommario()->currentIndex().data().toString(), "Primi passi");
  QTest::keyClick(f->Sommario(), Qt::Key_Down);
  EXPECT_EQ(f->Sommario()->currentIndex().data().toString(), "Preparare il contest");
  // A page shown from elsewhere selects its own entry, inside its chapter.
  motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::HelpContext, quint32(1220));
  EXPECT_EQ(f->Sommario()->currentIndex().data().toString(), "Il terminale DX cluster");
  motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::HelpContext, quint32(1100));
  EXPECT_EQ(f->Sommario()->currentIndex().data().toString(), "Nuovo contest");

  // The index: the word box filters, Enter opens the entry.
  motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayIndex, {});
  EXPECT_EQ(f->Pannelli()->currentIndex(), 1);
  EXPECT_TRUE(f->ParolaIndice()->hasFocus());
  // The index too arrives later than its pane; typing before it is filled would find nothing to
  // select.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->Indice()->model()->rowCount() > 50; }, 10000));
  QTest::keyClicks(f->ParolaIndice(), "Summary");
  EXPECT_EQ(f->Indice()->currentIndex().data().toString(), "Summary Sheet");
  // Enter is sent to the word box, not to the list: the entry selected by the typing opens without
  // moving the focus.
  QTest::keyClick(f->ParolaIndice(), Qt::Key_Return);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "summary.html");

  // The search: Enter in the text box, the pages found, Down and Enter.
  const EsitoGuida e =
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplaySearch, RicercaGuida{});
  EXPECT_EQ(e.finestra.data(), f);
  EXPECT_EQ(f->Pannelli()->currentIndex(), 2);
  EXPECT_TRUE(f->TestoTrova()->hasFocus());
  // The value -1 stands for no answer yet, since 0 is a real result. The waits below end at the
  // first value that isn't negative.
  int trovate = -1;
  QObject::connect(f, &FrmGuida::RicercaFinita, [&](int n) { trovate = n; });
  QTest::keyClicks(f->TestoTrova(), "socat");
  QTest::keyClick(f->TestoTrova(), Qt::Key_Return);
  // The longer limit leaves time for the text index, which may still be in the making at the first
  // search.
  ASSERT_TRUE(QTest::qWaitFor([&] { return trovate >= 0; }, 30000));
  ASSERT_GE(trovate, 1);
  QStringList pagine;
  // Each result keeps the address of its page under Qt::UserRole, so the test doesn't depend on
  // the titles shown.
  for (int i = 0; i < f->Risultati()->count(); ++i)
    pagine << f->Risultati()->item(i)->data(Qt::UserRole).toUrl().fileName();
  EXPECT_TRUE(pagine.contains("collegamenti-seriali.html")) << pagine.join(' ').toStdString();
  QTest::keyClick(f->TestoTrova(), Qt::Key_Down);
  EXPECT_TRUE(f->Risultati()->hasFocus());
  // The names were gathered in the order of the list, so the position found here is also the row
  // to select.
  const int riga = static_cast<int>(pagine.indexOf("collegamenti-seriali.html"));
  f->Risultati()->setCurrentRow(riga);
  QTest::keyClick(f->Risultati(), Qt::Key_Return);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "collegamenti-seriali.html");
  // A word no page holds.
  trovate = -1;
  f->TestoTrova()->setText("zzqqxx");
  QTest::keyClick(f->TestoTrova(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return trovate >= 0; }, 10000));
  EXPECT_EQ(trovate, 0);
  EXPECT_TRUE(f->StatoTrova()->text().startsWith("Nessuna pagina"));
}

TEST(GuidaCompilata, LaPrimaRicercaAspettaLIndiceFinito) {
  // Typed as soon as the viewer opens, while the index is being built.
  Cartella c;
  MotoreGuidaQt motore;
  RicercaGuida r;
  // The text travels with the command, so the viewer has a search to run before any index exists;
  // it has to keep it until the index is ready.
  r.testo = "socat";
  auto* f = qobject_cast<FrmGuida*>(
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplaySearch, r).finestra.data());
  ASSERT_TRUE(f);
  int trovate = -1;
  // Connecting after the call loses nothing here, because the answer comes only once the event
  // loop runs in the wait below.
  QObject::connect(f, &FrmGuida::RicercaFinita, [&](int n) { trovate = n; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return trovate >= 0; }, 30000));
  EXPECT_GE(trovate, 1);
  // The count must come from the complete index: an answer given while it was still being built
  // could miss pages.
  EXPECT_FALSE(f->Indicizzazione());
}

TEST(GuidaCompilata, TrovaParoleConTrattiniApostrofiEPunti) {
  Cartella c;
  MotoreGuidaQt motore;
  auto* f = qobject_cast<FrmGuida*>(
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplaySearch, RicercaGuida{})
          .finestra.data());
  ASSERT_TRUE(f);
  int trovate = -1;
  QObject::connect(f, &FrmGuida::RicercaFinita, [&](int n) { trovate = n; });
  // Words as the pages and the menus write them, and a prefix.
  const struct {
    const char* testo;
    const char* pagina;
  } casi[] = {
      {"pile-up", "simulatore.html"},        {"dell'ora UTC", "imp-orario.html"},
      {"Setting.....", "impostazioni.html"}, {"\"Invia Spot\"", "spot.html"},
      {"simula*", "simulatore.html"},
  };
  for (const auto& k : casi) {
    trovate = -1;
    // With true the search starts at once, as if Enter had been pressed.
    f->MostraTrova(QString::fromUtf8(k.testo), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return trovate >= 0; }, 30000)) << k.testo;
    // The right page only has to be among the results; its rank isn't checked, as it can change
    // with the text of the help.
    QStringList pagine;
    for (int i = 0; i < f->Risultati()->count(); ++i)
      pagine << f->Risultati()->item(i)->data(Qt::UserRole).toUrl().fileName();
    EXPECT_TRUE(pagine.contains(k.pagina)) << k.testo << ": " << pagine.join(' ').toStdString();
  }
}

TEST(GuidaCompilata, ParoleChiaveECollegamenti) {
  Cartella c;
  MotoreGuidaQt motore;
  // A lookup falls back in steps: the words in turn, separated by semicolons, then the address,
  // then the message. "nessuna; Doppioni" skips the first word and opens dupe.html, while
  // "nessuna" alone with tasti.html as its address opens that page.
  struct Caso {
    ComandoGuida comando;
    const char* parole;
    const char* indirizzo;
    const char* messaggio;
    const char* pagina;  // empty: the message comes back
  } casi[] = {
      {ComandoGuida::KeywordLookup, "Summary Sheet", "", "", "summary.html"},
      {ComandoGuida::KeywordLookup, "nessuna; Doppioni", "", "", "dupe.html"},
      {ComandoGuida::KeywordLookup, "nessuna", "tasti.html", "", "tasti.html"},
      {ComandoGuida::KeywordLookup, "nessuna", "", "Voce non trovata", ""},
      {ComandoGuida::AlinkLookup, "1070", "", "", "imp-tnc.html"},
      {ComandoGuida::AlinkLookup, "9999", "", "Collegamento assente", ""},
  };
  for (const Caso& k : casi) {
    CollegamentoGuida l;
    l.parole = k.parole;
    l.indirizzo = k.indirizzo;
    l.testoMessaggio = k.messaggio;
    l.titoloMessaggio = "Guida";
    const EsitoGuida e = motore.HtmlHelp(nullptr, c.Chm(), k.comando, l);
    auto* f = qobject_cast<FrmGuida*>(e.finestra.data());
    ASSERT_TRUE(f) << k.parole;
    // Tests the first character: an empty name marks the cases where no page is expected.
    if (*k.pagina) {
      EXPECT_TRUE(e.errore.isEmpty()) << k.parole;
      EXPECT_EQ(f->PaginaCorrente().fileName(), k.pagina) << k.parole;
    } else {
      // A failed lookup still returns the viewer. The flag tells that errore holds the caller's
      // own message, to be shown under the caller's title.
      EXPECT_TRUE(e.messaggio) << k.parole;
      EXPECT_EQ(e.errore, k.messaggio) << k.parole;
      EXPECT_EQ(e.titolo, "Guida") << k.parole;
    }
  }
}

TEST(GuidaCompilata, TastieraDelVisore) {
  Cartella c;
  MotoreGuidaQt motore;
  // A guarded pointer, since Esc at the end deletes the viewer and a plain pointer would be left
  // dangling.
  QPointer<FrmGuida> f = qobject_cast<FrmGuida*>(
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::HelpContext, quint32(1100)).finestra.data());
  ASSERT_TRUE(f);
  QApplication::setActiveWindow(f);
  f->activateWindow();
  // Shortcuts and focus work only in the active window, and activation may arrive later than the
  // request.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f; }, 10000));
  QTest::keyClick(f, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(f->Pannelli()->currentIndex(), 1);
  EXPECT_TRUE(f->ParolaIndice()->hasFocus());
  // Keys go to whatever has the focus now, because each shortcut moves it to another pane.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
  EXPECT_TRUE(f->TestoTrova()->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(f->Sommario()->hasFocus());
  // F6 goes to the page and back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  EXPECT_TRUE(f->Pagina()->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  EXPECT_TRUE(f->Sommario()->hasFocus());
  // A link followed, then back and forward.
  motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayTopic, QString("dupe.html"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "nuovo-contest.html");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "dupe.html");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "index.html");
  // Esc closes the viewer.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The window is deleted from the event loop after it closes, so the test waits for the pointer
  // to clear before asking the engine for its viewers.
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 10000));
  EXPECT_TRUE(motore.Finestre().isEmpty());
}

TEST(GuidaCompilata, OgniPannelloHaLettereSottolineateDiverse) {
  Cartella c;
  MotoreGuidaQt motore;
  auto* f = qobject_cast<FrmGuida*>(
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayToc, {}).finestra.data());
  ASSERT_TRUE(f);
  QTabWidget* pannelli = f->Pannelli();
  // Panes are checked one at a time, because only the shown pane competes for the keys: two panes
  // may use the same letter, but neither may take one from the tabs.
  for (int p = 0; p < pannelli->count(); ++p) {
    // What Alt reaches with this pane shown: the pane tabs and the pane's own
    // labels and buttons.
    QStringList testi;
    for (int t = 0; t < pannelli->count(); ++t) testi << pannelli->tabText(t);
    // Only labels with a buddy count, since a label without one does nothing with its underlined
    // letter.
    for (const QLabel* l : pannelli->widget(p)->findChildren<QLabel*>())
      if (l->buddy()) testi << l->text();
    for (const QAbstractButton* b : pannelli->widget(p)->findChildren<QAbstractButton*>())
      testi << b->text();
    QMap<QString, QString> tasti;
    for (const QString& t : testi) {
      // Turns the text into its shortcut, so that "&Trova" gives Alt+T; a text with no underlined
      // letter gives an empty sequence and is skipped.
      const QString tasto = QKeySequence::mnemonic(t).toString();
      if (tasto.isEmpty()) continue;
      EXPECT_FALSE(tasti.contains(tasto))
          << tasto.toStdString() << ": " << tasti.value(tasto).toStdString() << " / "
          << t.toStdString();
      // The text is kept along with the key so that a clash can name both of the items involved.
      tasti.insert(tasto, t);
    }
  }
}

TEST(GuidaCompilata, ChiudiTuttoChiudeOgniFinestraDellaGuida) {
  Cartella c;
  c.cartella.CopiaDalProgramma("Help/Quorvel.qch");
  // A copy under another name counts as another help file, and so gets a viewer of its own.
  QFile::copy(c.cartella.Percorso() + "/Help/Quorvel.qch", c.cartella.Percorso() + "/Altra.qch");
  MotoreGuidaQt motore;
  QPointer<QWidget> prima =
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::HelpContext, quint32(1130)).finestra;
  QPointer<QWidget> seconda =
      motore.HtmlHelp(nullptr, c.cartella.Percorso() + "/Altra.chm", ComandoGuida::DisplayToc, {})
          .finestra;
  PopupGuida p;
  p.testo = "Invio registra il QSO";
  QPointer<QWidget> popup =
      motore.HtmlHelp(nullptr, QString(), ComandoGuida::DisplayTextPopup, p).finestra;
  ASSERT_TRUE(prima && seconda && popup);
  EXPECT_NE(prima.data(), seconda.data());
  // The popup isn't among the viewers the engine lists, yet the close-all command below must reach
  // it as well.
  EXPECT_EQ(motore.Finestre().size(), 2);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(static_cast<PopupTesto*>(popup.data())->Testo()->text(), p.testo);

  // No file is named: the command applies to all the windows of this engine.
  motore.HtmlHelp(nullptr, QString(), ComandoGuida::CloseAll, {});
  // The guarded pointers turn null only when the windows are destroyed, so this checks that they
  // are gone and not merely hidden.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !prima && !seconda && !popup; }, 10000));
  EXPECT_TRUE(motore.Finestre().isEmpty());
  // The next request opens a viewer again.
  EXPECT_TRUE(motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::HelpContext, quint32(1140)).finestra);
  motore.HtmlHelp(nullptr, QString(), ComandoGuida::CloseAll, {});
}

TEST(GuidaCompilata, PopupDaUnFileDellaGuida) {
  Cartella c;
  MotoreGuidaQt motore;
  PopupGuida p;
  // The part before :: is the help file and the rest the path of the text inside it; idStringa
  // then chooses the string to show.
  p.fileTesto = c.Chm() + "::/testi-popup.txt";
  p.idStringa = 3;
  QPointer<QWidget> w =
      motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayTextPopup, p).finestra;
  ASSERT_TRUE(w);
  EXPECT_EQ(static_cast<PopupTesto*>(w.data())->Testo()->text(),
            "Esc: ferma il messaggio CW al carattere successivo.");
  // Any key closes it.
  QTest::keyClick(w, Qt::Key_A);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 10000));
  // A topic the file has not: no popup.
  p.idStringa = 9;
  EXPECT_FALSE(motore.HtmlHelp(nullptr, c.Chm(), ComandoGuida::DisplayTextPopup, p).finestra);
  // The description lists name, size, character set and style, separated by commas. The blank at
  // the end must not upset the reading of the style.
  EXPECT_EQ(PopupTesto::Carattere("Arial, 12, ascii, Bold Italic ").pointSize(), 12);
  EXPECT_TRUE(PopupTesto::Carattere("Arial, 12, ascii, Bold Italic ").italic());
}

TEST(GuidaCompilata, FileMancanteODanneggiatoDaUnMessaggio) {
  // Each case damages the help in a different way. The last one has the right 16-byte SQLite
  // heading, its closing zero included, and then only zeros: it passes for a database but can't be
  // opened, hence a message of its own.
  struct Caso {
    const char* nome;
    QByteArray contenuto;  // empty with `manca`: no file at all
    bool manca;
    TipoBox tipo;
    const char* testo;
  } casi[] = {
      {"mancante", {}, true, TipoBox::Avviso, "does not exist."},
      {"vuoto", {}, false, TipoBox::Errore, "è danneggiato o non è una guida in formato Qt."},
      {"casuale", QByteArray(4096, '\x5a'), false, TipoBox::Errore, "è danneggiato"},
      {"sqlite", QByteArray("SQLite format 3\0", 16) + QByteArray(2000, '\0'), false,
       TipoBox::Errore, "non può essere aperto"},
  };
  for (const Caso& k : casi) {
    AmbienteProva a;
    // Only the missing case writes nothing; the empty one does create a file, of no bytes, and
    // must be told apart from it.
    if (!k.manca) a.cartella.Scrivi("Help/Quorvel.qch", k.contenuto);
    GuidaHtml::Argomento(a.app, 1100);
    const auto& mostrati = a.messaggi.mostrati;
    ASSERT_EQ(mostrati.size(), 1u) << k.nome;
    EXPECT_EQ(mostrati[0].titolo, "HTML Help Class") << k.nome;
    EXPECT_EQ(mostrati[0].tipo, k.tipo) << k.nome;
    // Only a fragment is looked for, as the full message also holds the path, which changes at
    // each run and is checked apart.
    EXPECT_TRUE(mostrati[0].testo.contains(QString::fromUtf8(k.testo)))
        << k.nome << ": " << mostrati[0].testo.toStdString();
    EXPECT_TRUE(mostrati[0].testo.contains(a.cartella.Percorso() + "/Help/Quorvel.qch")) << k.nome;
    EXPECT_FALSE(GuidaHtml::Istanza(a.app).HHWndHandle()) << k.nome;
    // The help object is shared by the whole program and was made with this environment's app. It
    // must be closed before a is destroyed, so that the next case starts with its own.
    GuidaHtml::Chiudi();
  }
  // The help folder back in order: the same call shows the topic.
  AmbienteProva a;
  a.cartella.CopiaDalProgramma("Help/Quorvel.qch");
  GuidaHtml::Argomento(a.app, 1110);
  EXPECT_TRUE(a.messaggi.mostrati.empty());
  auto* f = qobject_cast<FrmGuida*>(GuidaHtml::Istanza(a.app).HHWndHandle());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->PaginaCorrente().fileName(), "scelta-tabella.html");
  GuidaHtml::Chiudi();
  // Closing removes the shared object itself and not just its window, so nothing is carried over
  // to other tests.
  EXPECT_FALSE(GuidaHtml::Esiste());
}
