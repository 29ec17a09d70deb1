/*
 * Drives the data grid as a user and as the program would, and checks what reaches the screen, the
 * recordset and the file. The tests with a grid build their own BancoGriglia, so none depends on
 * what another wrote. An edit opens with Modifica, which hands back the line editor or null; keys
 * are then sent to that editor, and the outcome is read with Mostrato for the displayed text and
 * NelFile for the stored value. Mostrato counts rows from 0 while NelFile takes the record's ID,
 * so row 0 is ID 1. Signal handlers connected inside the tests play the part of the log window,
 * rewriting or cancelling what the grid proposes.
 */
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>

#include "core/gui/griglia/AreaGruppi.h"
#include "core/gui/griglia/GrigliaInModificaDati.h"
#include "gui/BancoGriglia.h"

namespace {

// What a log-style handler saw of the update events.
struct Registro {
  std::vector<QString> eventi;
  void Collega(GrigliaDati& g) {
    // The signal carries the old value, while the column's Text() already gives the new one. An
    // edit of DL1ABC into IK0AC is therefore logged as "Before 5 DL1ABC -> IK0AC", with 5 the
    // index of the Call column.
    QObject::connect(&g, &GrigliaDati::BeforeColUpdate, [&](int c, const QString& v, bool&) {
      eventi.push_back(QString("Before %1 %2 -> %3").arg(c).arg(v, g.Columns(c).Text()));
    });
    QObject::connect(&g, &GrigliaDati::AfterColUpdate,
                     [this](int c) { eventi.push_back(QString("AfterUpdate %1").arg(c)); });
    QObject::connect(&g, &GrigliaDati::AfterColEdit,
                     [this](int c) { eventi.push_back(QString("AfterEdit %1").arg(c)); });
  }
};

// KeyPress passes the character code by reference, so the handler changes what gets typed: 'i'
// (105) becomes 'I' (73). Code 8, the backspace, is left as it is.
void UpperCase(GrigliaDati& g) {
  QObject::connect(&g, &GrigliaDati::KeyPress, [&g](int& codice) {
    if (g.TastoPremuto() != 8) codice = QChar(codice).toUpper().unicode();
  });
}

}  // namespace

TEST(GrigliaDati, MostraLeRigheIlNullComeVuotoESegueLaPosizione) {
  BancoGriglia b;
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 5);
  EXPECT_EQ(b.griglia.ColumnsCount(), 14);
  EXPECT_EQ(b.Mostrato(2, Call), "K1ZZ");
  EXPECT_EQ(b.Mostrato(0, RSTs), "599");
  // ID 4 is the row at index 3. The file holds no value there, and the grid shows and returns an
  // empty string for it.
  EXPECT_FALSE(b.NelFile(4, Change).isValid());
  EXPECT_EQ(b.Mostrato(3, Change), "");
  b.Rs()->Move(3);
  EXPECT_EQ(b.griglia.Columns("Change").Text(), "");
  EXPECT_EQ(b.griglia.Columns(Call).Text(), "I2BBB");
  // Names are looked up without regard to case, while DataField gives the spelling of the table.
  EXPECT_EQ(b.griglia.Columns("call").DataField(), "Call");
  // A field the table does not have reads empty and takes nothing.
  EXPECT_FALSE(b.griglia.Columns("Prov").Valida());
  EXPECT_EQ(b.griglia.Columns("Prov").Text(), "");
  EXPECT_FALSE(b.griglia.Columns("Prov").SetText("x"));
  // An index past the 14 columns gives a column object that can still be asked, and answers with
  // plain defaults.
  EXPECT_FALSE(b.griglia.Columns(99).Locked());

  // A click on another row moves the recordset, and the navigator with it.
  QAbstractItemView* v = b.griglia.VistaCorrente();
  // Item views take the mouse on their viewport, and visualRect is in viewport coordinates, so the
  // click must be sent there and not to the view.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                    v->visualRect(b.griglia.IndiceVista(1, Call)).center());
  EXPECT_EQ(b.Rs()->Posizione(), 1);
  EXPECT_EQ(b.griglia.Col(), Call);
  // Posizione counts from 0 and the navigator's text from 1.
  EXPECT_EQ(b.navigatore.TestoPosizione(), "2 / 5");

  // A row added through the recordset (the QSO save) shows up.
  QString e;
  b.Rs()->AddNew(&e);
  b.Rs()->Imposta("ID", 6, &e);
  b.Rs()->Imposta("Call", "OH2XX", &e);
  ASSERT_TRUE(b.Rs()->Update(&e)) << e.toStdString();
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 6);
  EXPECT_EQ(b.Mostrato(5, Call), "OH2XX");
}

TEST(GrigliaDati, ModificaDiUnaCellaConKeyPressEdEventi) {
  BancoGriglia b;
  Registro r;
  r.Collega(b.griglia);
  UpperCase(b.griglia);
  QSignalSpy cambi(&b.griglia, &GrigliaDati::Change);
  // As the log does after a call: the cursor goes on to RSTr once the cell is written.
  QObject::connect(&b.griglia, &GrigliaDati::AfterColUpdate, [&](int c) {
    // This handler runs while the edit is still being closed, so the cursor move is asked for in
    // the middle of the commit.
    if (c == Call) b.griglia.SetCol(RSTr);
  });
  QLineEdit* ed = b.Modifica(1, Call);
  ASSERT_NE(ed, nullptr);
  // With the old call selected, the first key replaces it instead of adding to it.
  ed->selectAll();
  QTest::keyClicks(ed, "ik0ab");
  QTest::keyClick(ed, Qt::Key_Backspace);  // read as 8 and left alone
  QTest::keyClicks(ed, "c");
  EXPECT_EQ(ed->text(), "IK0AC");
  // Five letters, one backspace and one more letter: Change fires once for each edit of the text,
  // deletions included.
  EXPECT_EQ(cambi.size(), 7);
  EXPECT_EQ(b.griglia.Columns(Call).Text(), "IK0AC");  // the text being typed
  QTest::keyClick(ed, Qt::Key_Return);
  // The order matters to the log: the update can still be changed or refused in the first event,
  // is written by the second, and the edit is over in the third.
  EXPECT_EQ(r.eventi,
            (std::vector<QString>{"Before 5 DL1ABC -> IK0AC", "AfterUpdate 5", "AfterEdit 5"}));
  EXPECT_EQ(b.NelFile(2, Call).toString(), "IK0AC");
  EXPECT_EQ(b.Editor(), nullptr);
  // Lets any pending events run before the cursor is checked, so the test sees where it finally
  // rests and not a passing state.
  QCoreApplication::processEvents();
  EXPECT_EQ(b.griglia.Col(), RSTr);
  EXPECT_EQ(b.griglia.VistaCorrente()->currentIndex(), b.griglia.IndiceVista(1, RSTr));
}

TEST(GrigliaDati, BeforeColUpdateRiscriveOAnnulla) {
  BancoGriglia b;
  // As the log does: a six-digit date is rewritten; anything else is refused and
  // the message's repair empties the cell and puts the display format back.
  GrigliaInModificaDati riparazione(b.griglia);
  QObject::connect(&b.griglia, &GrigliaDati::BeforeColUpdate,
                   [&](int c, const QString&, bool& annulla) {
                     // The handler hears every column, so it must let the others through
                     // untouched.
                     if (c != Date) return;
                     auto col = b.griglia.Columns(Date);
                     col.SetNumberFormat("");
                     const QString t = col.Text();
                     // Six digits are split in pairs: "121200" gives "12", "12" and "00", stored
                     // as "12/12/00". The already slashed "12/12/00" has eight characters and so
                     // takes the refusing branch.
                     if (t.size() == 6) {
                       col.SetText(t.left(2) + "/" + t.mid(2, 2) + "/" + t.right(2));
                       col.SetNumberFormat("Short Date");
                     } else {
                       riparazione.ImpostaFormato(IGrigliaInModifica::Colonna::Data, "Short Date");
                       riparazione.SvuotaCella(IGrigliaInModifica::Colonna::Data);
                       // The flag is a reference read by the grid after the handler returns;
                       // setting it stops the write and AfterColUpdate.
                       annulla = true;
                     }
                   });
  QSignalSpy dopo(&b.griglia, &GrigliaDati::AfterColUpdate);
  QLineEdit* ed = b.Modifica(0, Date);
  ASSERT_NE(ed, nullptr);
  ed->clear();
  QTest::keyClicks(ed, "12/12/00");
  QTest::keyClick(ed, Qt::Key_Return);
  // Cancelled: the cell keeps the editor, emptied by the handler; the file is untouched.
  EXPECT_EQ(b.Editor(), ed);
  EXPECT_EQ(ed->text(), "");
  EXPECT_EQ(b.NelFile(1, Date).toString(), "26/11/05");
  EXPECT_EQ(b.griglia.Columns(Date).NumberFormat(), "Short Date");
  EXPECT_TRUE(dopo.isEmpty());
  // Nor can the cursor leave the refused cell.
  b.griglia.VistaCorrente()->setCurrentIndex(b.griglia.IndiceVista(3, Call));
  EXPECT_EQ(b.Rs()->Posizione(), 0);

  QTest::keyClicks(ed, "121200");
  // Tab commits just as Enter does, and this time the text passes the handler.
  QTest::keyClick(ed, Qt::Key_Tab);
  EXPECT_EQ(b.NelFile(1, Date).toString(), "12/12/00");
  EXPECT_EQ(dopo.size(), 1);
  EXPECT_EQ(b.griglia.Col(), Time);  // Tab went on to the next cell
}

TEST(GrigliaDati, CellaSvuotataScriveNullEValoreTroppoLungoRifiutato) {
  BancoGriglia b;
  QSignalSpy errori(&b.griglia, &GrigliaDati::ErroreDati);
  QLineEdit* ed = b.Modifica(0, Change);
  ASSERT_NE(ed, nullptr);
  ed->selectAll();
  QTest::keyClick(ed, Qt::Key_Delete);
  QTest::keyClick(ed, Qt::Key_Return);
  EXPECT_FALSE(b.NelFile(1, Change).isValid());  // no value, not ""
  EXPECT_TRUE(errori.isEmpty());

  ed = b.Modifica(0, Call);
  ASSERT_NE(ed, nullptr);
  ed->selectAll();
  QTest::keyClicks(ed, "IK0ABCDEFGHIJKLMNOPQRSTU");  // 24 characters in a Text 20 field
  QTest::keyClick(ed, Qt::Key_Return);
  // A refused write is reported twice over, by the signal and by a message to the operator.
  EXPECT_EQ(errori.size(), 1);
  ASSERT_FALSE(b.messaggi.mostrati.empty());
  EXPECT_EQ(b.messaggi.mostrati.back().titolo, "Quorvel 3.0");
  // Neither the file nor the model has taken the refused text; it lives only in the editor.
  EXPECT_EQ(b.NelFile(1, Call).toString(), "I1AAA");
  EXPECT_EQ(b.Mostrato(0, Call), "I1AAA");
  EXPECT_EQ(b.Editor(), ed);  // still open for a correction
  EXPECT_EQ(ed->text(), "IK0ABCDEFGHIJKLMNOPQRSTU");
  // Escape drops the refused text, which is what lets the editor close without a valid value.
  QTest::keyClick(ed, Qt::Key_Escape);
  EXPECT_EQ(b.Editor(), nullptr);

  // A number field refuses text the same way; SetText from the program reports too.
  EXPECT_FALSE(b.griglia.Columns(RSTs).SetText("59x"));
  // The spy has been counting since the start of the test: one error from the long call, one from
  // this text in a number field.
  EXPECT_EQ(errori.size(), 2);
  EXPECT_TRUE(b.griglia.Columns(RSTs).SetText("59"));
  EXPECT_EQ(b.NelFile(1, RSTs).toInt(), 59);
}

TEST(GrigliaDati, ColonneBloccateEGrigliaNonAggiornabileRifiutanoLaModifica) {
  BancoGriglia b;
  b.griglia.Columns(Call).SetLocked(true);
  // A null editor is how the bench reports that the grid would not open the cell.
  EXPECT_EQ(b.Modifica(0, Call), nullptr);
  // Locking stops the user, not the program.
  EXPECT_TRUE(b.griglia.Columns(Call).SetText("I9ZZZ"));
  EXPECT_EQ(b.NelFile(1, Call).toString(), "I9ZZZ");
  b.griglia.Columns(Call).SetLocked(false);
  // The same cell opens once unlocked, which proves that the lock and nothing else refused it
  // before. Escape then closes the editor, so the next checks start with none open.
  QLineEdit* ed = b.Modifica(0, Call);
  ASSERT_NE(ed, nullptr);
  QTest::keyClick(ed, Qt::Key_Escape);

  b.griglia.SetAllowUpdate(false);
  EXPECT_EQ(b.Modifica(0, Call), nullptr);
  // Updates are allowed again before the focus is taken from the split, so that each barrier is
  // tested alone.
  b.griglia.SetAllowUpdate(true);
  b.griglia.SetSplitAllowFocus(false);
  EXPECT_EQ(b.Modifica(0, Call), nullptr);
}

TEST(GrigliaDati, BeforeRowColChangeAnnullatoEColonneSenzaFocus) {
  BancoGriglia b;
  bool blocca = true;
  // The handler holds a reference to blocca, so changing the variable further down turns the
  // refusal off without a new connection.
  QObject::connect(&b.griglia, &GrigliaDati::BeforeRowColChange,
                   [&](bool& annulla) { annulla = blocca; });
  QSignalSpy cambi(&b.griglia, &GrigliaDati::RowColChange);
  QAbstractItemView* v = b.griglia.VistaCorrente();
  v->setCurrentIndex(b.griglia.IndiceVista(2, Band));
  EXPECT_EQ(b.Rs()->Posizione(), 0);
  EXPECT_EQ(b.griglia.Col(), 0);
  EXPECT_TRUE(cambi.isEmpty());

  blocca = false;
  b.griglia.Columns(ID).SetAllowFocus(false);
  v->setCurrentIndex(b.griglia.IndiceVista(2, Band));
  ASSERT_EQ(cambi.size(), 1);
  // The signal carries the cell that was left, not the one reached: going from row 0, column 0 to
  // row 2, Band gives 0 and 0.
  EXPECT_EQ(cambi[0][0].toInt(), 0);
  EXPECT_EQ(cambi[0][1].toInt(), 0);
  v->setCurrentIndex(b.griglia.IndiceVista(2, ID));  // not focusable: stays
  EXPECT_EQ(b.griglia.Col(), Band);
  // Only the column of this request is refused. The row change is honoured, so the cursor goes
  // from row 2 to row 4 and stays under Band.
  v->setCurrentIndex(b.griglia.IndiceVista(4, ID));  // another row: in the same column
  EXPECT_EQ(b.Rs()->Posizione(), 4);
  EXPECT_EQ(b.griglia.Col(), Band);

  // The arrow keys move the cursor, and the recordset, only while allowed.
  b.griglia.SetAllowArrows(false);
  QTest::keyClick(v, Qt::Key_Up);
  EXPECT_EQ(b.Rs()->Posizione(), 4);
  b.griglia.SetAllowArrows(true);
  QTest::keyClick(v, Qt::Key_Up);
  EXPECT_EQ(b.Rs()->Posizione(), 3);
}

TEST(GrigliaDati, LeVisteNormaleGruppiSchedaInvertita) {
  BancoGriglia b;
  // The position is set before the view changes, so the new view has to pick up the current record
  // by itself.
  b.Rs()->Move(2);
  b.griglia.SetDataView(GrigliaDati::Invertita);
  QAbstractItemModel* m = b.griglia.VistaCorrente()->model();
  EXPECT_EQ(m->rowCount(), 14);  // fields as rows
  EXPECT_EQ(m->columnCount(), 5);
  // IndiceVista takes the record and the field in this order whatever the view, and turns them
  // into the row and column that the view uses.
  EXPECT_EQ(b.griglia.IndiceVista(3, Call).data().toString(), "I2BBB");
  EXPECT_EQ(m->headerData(Call, Qt::Vertical).toString(), "Call");
  EXPECT_EQ(b.griglia.VistaCorrente()->currentIndex(), b.griglia.IndiceVista(2, 0));

  b.griglia.SetDataView(GrigliaDati::Scheda);
  // The model is asked for again after each switch, since its shape depends on the view: here one
  // column holding the current record, with the fields as rows.
  m = b.griglia.VistaCorrente()->model();
  EXPECT_EQ(m->columnCount(), 1);
  EXPECT_EQ(m->index(Call, 0).data().toString(), "K1ZZ");
  // One step from position 2 goes to 3, and the form follows: the heading counts from 1 and reads
  // "Record 4 di 5".
  b.navigatore.PressButton(NavigatoreDati::Successivo);
  EXPECT_EQ(m->index(Call, 0).data().toString(), "I2BBB");
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Record 4 di 5");
  QLineEdit* ed = b.Modifica(3, Change);  // the form edits like the table
  ASSERT_NE(ed, nullptr);
  QTest::keyClicks(ed, "33");
  QTest::keyClick(ed, Qt::Key_Return);
  EXPECT_EQ(b.NelFile(4, Change).toString(), "33");

  // Grouped view on a second source, as the log's hidden query control.
  SorgenteDati query;
  query.SetConnectionString(b.file);
  query.SetRecordSource(BancoGriglia::Tabella);
  ASSERT_TRUE(query.Refresh());
  QSignalSpy spostate(&b.griglia, &GrigliaDati::GroupColMove);
  b.griglia.SetDataSource(&query);
  b.griglia.SetAllowColMove(true);
  b.griglia.SetGroupByCaption(
      "Selezionate una colonna con un click e spostatela in questa posizione");
  b.griglia.SetDataView(GrigliaDati::Gruppi);
  EXPECT_TRUE(b.griglia.Area()->isVisible());
  // A heading dropped into the grouping area.
  QMimeData dati;
  // What a dragged heading carries is its field index, written as decimal text under the area's
  // own type.
  dati.setData(AreaGruppi::TipoMime, QByteArray::number(Band));
  // The events are sent by hand, as no real drag is running. Enter comes first because Qt delivers
  // a drop only to a widget that has accepted the drag.
  QDragEnterEvent entra(QPoint(10, 10), Qt::MoveAction, &dati, Qt::LeftButton, {});
  QApplication::sendEvent(b.griglia.Area(), &entra);
  EXPECT_TRUE(entra.isAccepted());
  QDropEvent rilascio(QPointF(10, 10), Qt::MoveAction, &dati, Qt::LeftButton, {});
  QApplication::sendEvent(b.griglia.Area(), &rilascio);
  ASSERT_EQ(spostate.size(), 1);
  ASSERT_EQ(b.griglia.GroupColumns().size(), 1u);
  EXPECT_EQ(b.griglia.GroupColumns()[0].DataField(), "Band");
  m = b.griglia.VistaCorrente()->model();
  // Two bands make two top rows, and the counts in brackets, 3 and 2, add up to the five records.
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->index(0, 0).data().toString(), "Band: 20m (3)");
  EXPECT_EQ(m->index(1, 0).data().toString(), "Band: 40m (2)");
  // Records are children of their group, so they are reached through the group's index: row 1
  // below it is the second contact on 40m.
  const QModelIndex quaranta = m->index(1, 0);
  EXPECT_EQ(m->index(1, Call, quaranta).data().toString(), "JA1XX");

  b.griglia.AggiungiColonnaGruppo(Mode);
  EXPECT_EQ(spostate.size(), 2);
  // A second grouping column adds a level inside the first: the three contacts on 20m split into
  // two in CW and one in SSB.
  EXPECT_EQ(m->rowCount(m->index(0, 0)), 2);  // 20m: CW, SSB
  EXPECT_EQ(m->index(0, 0, m->index(0, 0)).data().toString(), "Mode: CW (2)");

  // Back on the navigator's source, so that the row count and the current row below are again
  // those of b.Rs().
  b.griglia.SetDataSource(&b.navigatore);
  b.griglia.SetDataView(GrigliaDati::Normale);
  EXPECT_FALSE(b.griglia.Area()->isVisible());
  EXPECT_EQ(b.griglia.VistaCorrente()->model()->rowCount(), 5);
  EXPECT_EQ(b.griglia.VistaCorrente()->currentIndex().row(), b.Rs()->Posizione());
}

TEST(GrigliaDati, CloseEReOpenAttornoAUnaScritturaInBlocco) {
  BancoGriglia b;
  QSignalSpy cambi(&b.griglia, &GrigliaDati::RowColChange);
  // A closed grid empties its model and stops following the recordset, which spares it an update
  // for each record of a long write.
  b.griglia.Close(false);
  EXPECT_TRUE(b.griglia.Chiusa());
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 0);
  QString e;
  // IDs 6 to 205 are 200 new records on top of the five already there.
  for (int id = 6; id <= 205; ++id) {
    b.Rs()->AddNew(&e);
    b.Rs()->Imposta("ID", id, &e);
    b.Rs()->Imposta("Call", "X" + QString::number(id), &e);
    ASSERT_TRUE(b.Rs()->Update(&e)) << e.toStdString();
  }
  // Moves made while the grid is closed must raise no event. They still leave the recordset on its
  // last record, which is where ReOpen has to put the cursor: row 204, counted from 0.
  b.Rs()->MoveFirst();
  b.Rs()->MoveLast();
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 0);
  EXPECT_EQ(b.griglia.Columns(Call).Text(), "");
  EXPECT_TRUE(cambi.isEmpty());
  b.griglia.ReOpen();
  EXPECT_FALSE(b.griglia.Chiusa());
  EXPECT_EQ(b.griglia.Modello()->rowCount(), 205);
  EXPECT_EQ(b.griglia.Row(), 204);
  EXPECT_EQ(b.griglia.Columns(Call).Text(), "X205");
  EXPECT_TRUE(b.griglia.VistaCorrente()->updatesEnabled());
}

TEST(GrigliaDati, LayoutCaricatiPerNome) {
  BancoGriglia b;
  // Each section is a layout and each line a field with its options. The order of the lines is the
  // order on screen; Mult is hidden but still takes its place in it.
  b.cartella.Scrivi("GridLayout/layout.grx",
                    "[Normal]\nID; Titolo=Qso\n"
                    "[Cqww]\n"
                    "Call; Titolo=Nominativo; Larghezza=1500\n"
                    "ID; Titolo=Qso; Larghezza=600; Bloccata=Si\n"
                    "Mult; Visibile=No\n"
                    "Date; Formato=Short Date\n");
  b.griglia.SetLayoutFileName(b.cartella.Percorso() + "/GridLayout/layout.grx");
  // The name is matched without regard to case: "cqww" finds [Cqww].
  b.griglia.SetLayoutName("cqww");
  QString e;
  ASSERT_TRUE(b.griglia.LoadLayout(&e)) << e.toStdString();
  QHeaderView* h = static_cast<QTableView*>(b.griglia.VistaCorrente())->horizontalHeader();
  EXPECT_EQ(b.griglia.Columns(Call).Caption(), "Nominativo");
  EXPECT_EQ(b.griglia.Modello()->headerData(Call, Qt::Horizontal).toString(), "Nominativo");
  EXPECT_EQ(b.griglia.Columns(Call).Width(), 1500);
  // Layout widths are in units of 1440 to the inch. At 96 dots per inch 1500 units make 100
  // pixels.
  EXPECT_EQ(h->sectionSize(Call), 1500 * b.griglia.logicalDpiX() / 1440);
  EXPECT_EQ(h->visualIndex(Call), 0);  // the layout's order
  EXPECT_EQ(h->visualIndex(ID), 1);
  EXPECT_EQ(h->visualIndex(Mult), 2);
  EXPECT_EQ(h->visualIndex(Date), 3);
  EXPECT_EQ(h->visualIndex(Time), 4);  // then the other fields in table order
  EXPECT_TRUE(h->isSectionHidden(Mult));
  EXPECT_TRUE(b.griglia.Columns(ID).Locked());
  EXPECT_FALSE(b.griglia.Columns(Call).Locked());
  EXPECT_EQ(b.griglia.Columns(Date).NumberFormat(), "Short Date");
  EXPECT_EQ(b.Mostrato(0, Date), QLocale().toString(QDate(2005, 11, 26), QLocale::ShortFormat));
  EXPECT_EQ(b.griglia.Columns(Date).Text(), "26/11/05");  // the stored text, not the display

  // The layout stays through a rebind on the same fields.
  ASSERT_TRUE(b.navigatore.Refresh(&e));
  EXPECT_EQ(b.griglia.Columns(Call).Caption(), "Nominativo");

  // An unknown name or a damaged file leaves the columns as they are.
  b.griglia.SetLayoutName("Zzz");
  EXPECT_FALSE(b.griglia.LoadLayout(&e));
  EXPECT_EQ(e, "il layout \"Zzz\" non esiste in layout.grx");
  b.cartella.Scrivi("GridLayout/layout.grx", "[Cqww]\nCall; Larghezza=largo\n");
  b.griglia.SetLayoutName("Cqww");
  EXPECT_FALSE(b.griglia.LoadLayout(&e));
  EXPECT_EQ(e, "layout.grx, riga 2: larghezza non valida \"largo\"");
  EXPECT_EQ(b.griglia.Columns(Call).Caption(), "Nominativo");
  // A load that fails must change nothing, not even the fields read before the error.
  EXPECT_TRUE(b.griglia.Columns(ID).Locked());

  b.griglia.SetLayoutName("Normal");
  b.cartella.Scrivi("GridLayout/layout.grx", "[Normal]\nID; Titolo=Qso\n");
  // This layout names only ID. Call and Mult return to their defaults, so a layout replaces the
  // one before and is not merged with it.
  ASSERT_TRUE(b.griglia.LoadLayout(&e));
  EXPECT_EQ(b.griglia.Columns(Call).Caption(), "Call");  // back to the defaults
  EXPECT_FALSE(h->isSectionHidden(Mult));
  EXPECT_FALSE(b.griglia.Columns(ID).Locked());
}

TEST(GrigliaDati, ColResizeAnnullatoMostraRigaEStili) {
  BancoGriglia b;
  QHeaderView* h = static_cast<QTableView*>(b.griglia.VistaCorrente())->horizontalHeader();
  QObject::connect(&b.griglia, &GrigliaDati::ColResize, [](int, bool& annulla) { annulla = true; });
  const int prima = h->sectionSize(Call);
  h->resizeSection(Call, prima + 40);
  // The header has already changed the section when the event is raised, so a cancelled resize
  // means putting the old width back.
  EXPECT_EQ(h->sectionSize(Call), prima);

  // With 0 the row is only brought into view; with 1 it also becomes the current record. Row 5 is
  // refused because the last of the five is row 4.
  EXPECT_TRUE(b.griglia.MostraRiga(3, 0));
  EXPECT_EQ(b.Rs()->Posizione(), 0);
  EXPECT_TRUE(b.griglia.MostraRiga(3, 1));
  EXPECT_EQ(b.Rs()->Posizione(), 3);
  EXPECT_EQ(b.griglia.VistaCorrente()->currentIndex().row(), 3);
  EXPECT_FALSE(b.griglia.MostraRiga(5, 1));

  // Odd and even count from 1: the row at index 0 is the first and takes the odd style.
  b.griglia.SetOddRowStyle({QColor(Qt::yellow), QColor(Qt::blue)});
  b.griglia.SetEvenRowStyle({QColor(Qt::white), QColor(Qt::black)});
  auto colore = [&](int riga, int ruolo) {
    return b.griglia.Modello()->index(riga, Call).data(ruolo).value<QBrush>().color();
  };
  EXPECT_EQ(colore(0, Qt::BackgroundRole), QColor(Qt::yellow));
  EXPECT_EQ(colore(0, Qt::ForegroundRole), QColor(Qt::blue));
  EXPECT_EQ(colore(1, Qt::BackgroundRole), QColor(Qt::white));
  b.griglia.SetHeadingStyle({QColor(Qt::red), QColor(Qt::white)});
  EXPECT_TRUE(h->styleSheet().contains(QColor(Qt::red).name()));
}

// Colours are stored as one decimal number with blue in the high byte: 16744448 is 255 * 65536 +
// 128 * 256 + 0, hence blue 255, green 128, red 0. Blanks around the number are ignored, while
// 16777216, one more than three bytes can hold, gives an invalid colour.
TEST(GrigliaDati, ColoriDelleImpostazioni) {
  EXPECT_EQ(ColoreDaValore("255"), QColor(255, 0, 0));  // red in the low byte
  EXPECT_EQ(ColoreDaValore(" 12632256 "), QColor(192, 192, 192));
  EXPECT_EQ(ColoreDaValore("16744448"), QColor(0, 128, 255));
  EXPECT_FALSE(ColoreDaValore("").isValid());
  EXPECT_FALSE(ColoreDaValore("rosso").isValid());
  EXPECT_FALSE(ColoreDaValore("16777216").isValid());
  EXPECT_EQ(ValoreDaColore(QColor(0, 128, 255)), "16744448");
}

TEST(GrigliaDati, FormatiDiVisualizzazione) {
  // Expected texts are built with QLocale, so the test holds under any regional setting. A year of
  // two digits such as 00 is read as 2000, the format name ignores case, and text that isn't a
  // real date or time, like 25.70, comes back unchanged.
  struct Caso {
    QString testo, formato, atteso;
  } casi[] = {
      {"12/12/00", "Short Date", QLocale().toString(QDate(2000, 12, 12), QLocale::ShortFormat)},
      {"26/11/1999", "short date", QLocale().toString(QDate(1999, 11, 26), QLocale::ShortFormat)},
      {"31/02/05", "Short Date", "31/02/05"},  // not a date: as stored
      {"22.58", "Short Time", QLocale().toString(QTime(22, 58), QLocale::ShortFormat)},
      {"25.70", "Short Time", "25.70"},
      {"22.58", "", "22.58"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(FormattaTesto(c.testo, c.formato), c.atteso) << c.testo.toStdString();
}

TEST(GrigliaDati, IlSelettoreDelRecordHaPostoPerLaFreccia) {
  BancoGriglia b;
  auto* tabella = b.griglia.findChild<QTableView*>();
  ASSERT_NE(tabella, nullptr);
  b.griglia.show();
  QHeaderView* selettore = tabella->verticalHeader();
  // Measured in bold, which can be wider than the plain font, so the arrow isn't cut when the
  // heading is drawn in bold.
  QFont grassetto = selettore->font();
  grassetto.setBold(true);
  EXPECT_GE(selettore->width(), QFontMetrics(grassetto).horizontalAdvance(u'\u25BA'));
  // The inverted view's side heading names the fields: it is sized on them.
  b.griglia.SetDataView(4);
  EXPECT_GE(tabella->verticalHeader()->width(),
            tabella->verticalHeader()->fontMetrics().horizontalAdvance("Date"));
}

// The whole current row is drawn selected: the cell the next key edits needs
// a mark of its own, or the arrows move an invisible cursor.
TEST(GrigliaDati, LaCellaCorrenteSiVedeNellaRigaSelezionata) {
  BancoGriglia b;
  b.griglia.SetAllowUpdate(true);
  QApplication::setActiveWindow(&b.griglia);
  QAbstractItemView* v = b.griglia.VistaCorrente();
  // The view must really have the focus before the picture is taken, or a missing frame could come
  // from an inactive window.
  v->setFocus();
  ASSERT_TRUE(v->hasFocus());
  v->setCurrentIndex(b.griglia.IndiceVista(1, Call));
  const QImage immagine = v->viewport()->grab().toImage();
  const QColor cornice = v->palette().color(QPalette::HighlightedText);
  // Samples one pixel inside the left edge at half height, where the frame passes, and compares it
  // with the highlighted text colour.
  auto bordoSinistro = [&](int campo) {
    const QRect r = v->visualRect(b.griglia.IndiceVista(1, campo));
    return immagine.pixelColor(r.left() + 1, r.center().y());
  };
  EXPECT_EQ(bordoSinistro(Call), cornice);
  EXPECT_NE(bordoSinistro(RSTs), cornice);  // same row, not current
  EXPECT_NE(bordoSinistro(Mode), cornice);
}

// In the inverted view each record is a column: it takes the layout's widest
// visible field, so a reserved number's call and a country read whole.
TEST(GrigliaDati, NellaVistaInvertitaIlRecordHaLaLarghezzaDelCampoPiuLargo) {
  BancoGriglia b;
  b.cartella.Scrivi("GridLayout/layout.grx",
                    "[Cqww]\n"
                    "Call; Titolo=Nominativo; Larghezza=1800\n"
                    "State; Titolo=Paese; Larghezza=2800\n"
                    "Mult; Larghezza=5000; Visibile=No\n");
  b.griglia.SetLayoutFileName(b.cartella.Percorso() + "/GridLayout/layout.grx");
  b.griglia.SetLayoutName("Cqww");
  QString e;
  ASSERT_TRUE(b.griglia.LoadLayout(&e)) << e.toStdString();
  auto* tabella = static_cast<QTableView*>(b.griglia.VistaCorrente());
  // State is the widest visible field. Mult is wider at 5000 but hidden, so it must not count. At
  // 96 dots per inch this gives 186 pixels, and the tolerance of 1 below covers rounding.
  const int attesa = 2800 * b.griglia.logicalDpiX() / 1440;
  b.griglia.SetDataView(4);
  // Nor does a record keep the place or the hiding of the field it replaced.
  for (int r = 0; r < tabella->model()->columnCount(); ++r) {
    EXPECT_NEAR(tabella->columnWidth(r), attesa, 1) << r;
    EXPECT_EQ(tabella->horizontalHeader()->visualIndex(r), r);
    EXPECT_FALSE(tabella->isColumnHidden(r)) << r;
  }
  // Back in the normal view the fields have their own widths again.
  b.griglia.SetDataView(0);
  EXPECT_NEAR(tabella->columnWidth(Call), 1800 * b.griglia.logicalDpiX() / 1440, 1);
  // RSTs has no line in the layout and so keeps the default width.
  EXPECT_EQ(tabella->columnWidth(RSTs), 100);
}
