// Correcting and deleting logged QSOs in the logging window, by keyboard: the
// "Edit" mode's checks with their messages, what reaches the file, LogMemoria
// and the score, and the navigator's Delete and Add.

#include <signal.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <thread>

#include "core/gui/griglia/ColonnaGriglia.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/ModelloRecordset.h"
#include "core/gui/log/BarraWidget.h"
#include "core/gui/log/ListaPrefissi.h"
#include "core/log/TabellaQso.h"
#include "gui/PostazioneProva.h"

namespace {

struct Banco {
  Postazione p;
  explicit Banco(const QString& tabella = "TEST2005_Cqww_HF", const QString& codice = "Cqww")
      : p(tabella, codice) {
    EXPECT_TRUE(p.principale->ApriLog());
  }
  FrmContest& f() { return p.Log(); }
  GrigliaDati& g() { return *f().Griglia(); }

  // Keys go where the focus is, as the operator's would (to the window when
  // nothing in it has the focus).
  void Tasto(int tasto, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    if (!w) {
      // (offscreen, nobody gives the main window back its activation after a dialog)
      QApplication::setActiveWindow(p.principale.get());
      w = p.principale.get();
    }
    QTest::keyClick(w, static_cast<Qt::Key>(tasto), m);
  }
  void Digita(const QString& testo) {
    for (const QChar c : testo) {
      QWidget* w = QApplication::focusWidget();
      ASSERT_NE(w, nullptr);
      QTest::keyClick(w, c.toLatin1());
    }
  }
  // The cell cursor to (record position, field) with the arrow keys.
  void Cella(int riga, int campo) {
    for (int i = 0; i < 40 && g().Row() != riga; ++i)
      Tasto(g().Row() > riga ? Qt::Key_Up : Qt::Key_Down);
    for (int i = 0; i < 40 && g().Col() != campo; ++i)
      Tasto(g().Col() > campo ? Qt::Key_Left : Qt::Key_Right);
    ASSERT_EQ(g().Row(), riga);
    ASSERT_EQ(g().Col(), campo);
  }
  // Types into the current cell, replacing it, and leaves it with Enter; an
  // empty text empties the cell (F2 opens it, Ctrl+A and Delete clear it).
  void Scrivi(const QString& testo) {
    if (testo.isEmpty()) {
      Tasto(Qt::Key_F2);
      ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no editor";
      Tasto(Qt::Key_A, Qt::ControlModifier);
      Tasto(Qt::Key_Delete);
    } else {
      Digita(testo);  // the first key opens the cell
      ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no editor";
    }
    Tasto(Qt::Key_Return);
  }
  // A cell as it is in the file, through a handle of its own.
  QVariant NelFile(int id, const QString& campo) {
    QString e;
    auto d = db::Database::Apri(PercorsoDatabaseStazione(p.percorsi, "IK0XYZ"), &e);
    auto rs = d->ApriDynaset(p.g.contest.TabellaCorrente, &e, "ID = ?", {id});
    return rs && rs->RecordCount() == 1 ? rs->ValoreRiga(0, rs->IndiceCampo(campo))
                                        : QVariant("<riga assente>");
  }
  QString UltimoMessaggio() {
    return p.messaggi.mostrati.empty() ? QString() : p.messaggi.mostrati.back().testo;
  }
  bool Abilitato(const char* chiave) { return f().Barra().Trova(chiave)->abilitato; }
};

}  // namespace

TEST(ModificaGriglia, OgniRifiutoColSuoMessaggioLasciaLaRigaComEra) {
  Banco b;
  b.p.Qso("DL1ABC", "14");
  b.p.Qso("I2XYZ", "15");
  b.Tasto(Qt::Key_4, Qt::ControlModifier);  // "Edit"
  ASSERT_EQ(b.p.g.log.ModoImmissione, "Edit");
  ASSERT_TRUE(b.g().VistaCorrente()->hasFocus());
  EXPECT_EQ(b.g().Col(), CampoQso::Date);
  const struct {
    int campo;
    const char* testo;
    const char* messaggio;  // its first words
  } casi[] = {
      {CampoQso::Date, "12/12/00", "La data deve essere"},
      {CampoQso::Date, "010151", "La data deve essere"},
      {CampoQso::Time, "2570", "L'ora deve essere"},
      {CampoQso::Band, "6", "La banda deve essere"},
      {CampoQso::Mode, "FM", "La modalita di trasmissione"},
      {CampoQso::Change, "X1", "Il valore immesso nella casella cambio"},
  };
  for (const auto& c : casi) {
    const QVariant prima = b.NelFile(1, b.g().Columns(c.campo).DataField());
    b.Cella(0, c.campo);
    const size_t messaggi = b.p.messaggi.mostrati.size();
    b.Scrivi(c.testo);
    ASSERT_EQ(b.p.messaggi.mostrati.size(), messaggi + 1) << c.testo;
    EXPECT_TRUE(b.UltimoMessaggio().startsWith(QString::fromUtf8(c.messaggio))) << c.testo;
    // The cell keeps the focus, emptied, and the file is as it was.
    QLineEdit* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr) << c.testo;
    EXPECT_EQ(e->text(), "") << c.testo;
    EXPECT_EQ(b.NelFile(1, b.g().Columns(c.campo).DataField()), prima) << c.testo;
    b.Tasto(Qt::Key_Escape);
  }
  EXPECT_EQ(b.g().Columns(CampoQso::Date).NumberFormat(), "Short Date");
  EXPECT_EQ(b.p.g.logMemoria.Cella(0, LogMemoria::Banda).value_or("-"), b.p.g.log.BandaCorrente);
  EXPECT_EQ(b.p.g.logMemoria.Cella(0, LogMemoria::Cambio).value_or("-"),
            b.NelFile(1, "Change").toString());
}

// Edit opens the cells the operator may correct (the score's only outside a
// DXpedition: there they stay as the layout has them) with the keyboard in the
// first one after ID, and Direct takes every cell out of editing again.
TEST(ModificaGriglia, EditApreLeCelleCorreggibiliEDirectLeRichiude) {
  for (const bool dx : {false, true}) {
    SCOPED_TRACE(dx ? "DXpedition" : "contest");
    Banco b;
    b.p.g.log.ModoDxpedition = dx;
    b.p.Qso("DL1ABC", "14");
    GrigliaDati& g = b.g();
    const auto modificabile = [&g](const char* campo) {
      const QModelIndex i = g.Modello()->index(0, g.Modello()->IndiceColonna(campo));
      return g.Modello()->flags(i).testFlag(Qt::ItemIsEditable);
    };
    const bool punteggioDalLayout = !g.Columns("Points").Locked();
    b.Tasto(Qt::Key_4, Qt::ControlModifier);  // "Edit"
    ASSERT_EQ(b.p.g.log.ModoImmissione, "Edit");
    for (const char* c : {"QTH", "State"}) EXPECT_TRUE(modificabile(c)) << c;
    for (const char* c : {"Points", "Mult"})
      EXPECT_EQ(modificabile(c), !dx || punteggioDalLayout) << c;
    EXPECT_FALSE(g.Columns("ID").AllowFocus());
    EXPECT_EQ(g.Col(), CampoQso::Date);
    EXPECT_FALSE(b.f().TxtCall()->isEnabled());

    b.Tasto(Qt::Key_1, Qt::ControlModifier);  // "Direct"
    ASSERT_EQ(b.p.g.log.ModoImmissione, "Direct");
    for (int c = 0; c < g.Modello()->columnCount(); ++c)
      EXPECT_FALSE(g.Modello()->flags(g.Modello()->index(0, c)).testFlag(Qt::ItemIsEditable)) << c;
    EXPECT_TRUE(g.Columns("ID").AllowFocus());
    EXPECT_EQ(g.Col(), CampoQso::ID);
    EXPECT_TRUE(b.f().TxtCall()->isEnabled());
  }
}

TEST(ModificaGriglia, ValoriNormalizzatiSulDiscoInMemoriaENelPunteggio) {
  Banco b;
  b.p.Qso("DL1ABC", "14");
  b.p.Qso("I2XYZ", "15");
  const QString totalePrima = b.f().LblTotPunti()->text();
  ASSERT_EQ(b.f().LblTotMult()->text(), "4");
  b.Tasto(Qt::Key_4, Qt::ControlModifier);
  b.Cella(0, CampoQso::Date);
  b.Scrivi("121200");
  EXPECT_EQ(b.NelFile(1, "Date").toString(), "12/12/2000");
  EXPECT_EQ(b.g().Columns(CampoQso::Date).NumberFormat(), "Short Date");
  b.Cella(0, CampoQso::Time);
  b.Scrivi("2258");
  EXPECT_EQ(b.NelFile(1, "Time").toString(), "22:58");
  b.Cella(0, CampoQso::Band);
  b.Scrivi("15");
  EXPECT_EQ(b.NelFile(1, "Band").toString(), "15m");
  EXPECT_EQ(b.p.g.logMemoria.Cella(0, LogMemoria::Banda).value_or("-"), "15m");
  b.Cella(0, CampoQso::Mode);
  b.Scrivi("ssb");
  EXPECT_EQ(b.NelFile(1, "Mode").toString(), "SSB");  // typed keys are upper-cased
  EXPECT_EQ(b.NelFile(1, "RSTs").toInt(), 59);
  EXPECT_EQ(b.NelFile(1, "RSTr").toInt(), 59);
  b.Cella(0, CampoQso::Change);
  b.Scrivi("14");
  EXPECT_EQ(b.NelFile(1, "Change").toString(), "014");  // read as a serial number
  EXPECT_TRUE(b.p.messaggi.mostrati.empty()) << b.UltimoMessaggio().toStdString();

  // A new call: its prefix, no points or multiplier until a recalculation; the
  // cursor goes on to the report received and the score follows the table.
  b.Cella(1, CampoQso::Call);
  b.Scrivi("f5aa");
  EXPECT_EQ(b.NelFile(2, "Call").toString(), "F5AA");
  EXPECT_EQ(b.NelFile(2, "QTH").toString(), "F");
  EXPECT_EQ(b.NelFile(2, "Mult").toString(), "");
  EXPECT_EQ(b.NelFile(2, "Points").toString(), "");
  EXPECT_EQ(b.NelFile(2, "State").toString(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(b.g().Col(), CampoQso::RSTr);
  EXPECT_EQ(b.p.g.logMemoria.Cella(1, LogMemoria::Nominativo).value_or("-"), "F5AA");
  EXPECT_EQ(b.f().LblTotMult()->text(), "3");  // the zone stays (Zone is recalculated)
  // QSO 1 moved to 15m SSB, QSO 2 lost its multiplier: none is left on this band and mode.
  EXPECT_TRUE(b.f().LstPrefissi()->Voci().isEmpty());
  EXPECT_NE(b.f().LblTotPunti()->text(), totalePrima);

  // An emptied call is a reserved number.
  b.Cella(1, CampoQso::Call);
  b.Scrivi("");
  EXPECT_EQ(b.NelFile(2, "Call").toString(), "No Assigned QRZ");
  EXPECT_EQ(b.NelFile(2, "QTH").toString(), "");

  // Leaving Edit: the grid no longer edits and the call box has the focus.
  b.Tasto(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(b.p.g.log.ModoImmissione, "Direct");
  EXPECT_FALSE(b.g().AllowUpdate());
  EXPECT_TRUE(b.f().TxtCall()->hasFocus());
}

TEST(ModificaGriglia, EliminaConOkOAnnullaEINumeriRestano) {
  Banco b;
  b.p.Qso("DL1ABC", "14");
  b.p.Qso("I2XYZ", "15");
  b.p.Qso("F5AA", "14");
  const QString prossimo = b.f().LblQso()->text();
  ASSERT_EQ(b.f().LblTotMult()->text(), "5");  // DL, zone 14, I, zone 15, F
  b.f().TxtCall()->setFocus();
  b.Tasto(Qt::Key_Up, Qt::AltModifier);  // the navigator to QSO 2
  ASSERT_EQ(b.p.Righe().Valore("ID").toInt(), 2);

  b.p.messaggi.risposte = {RispostaBox::Annulla};
  b.Tasto(Qt::Key_Delete, Qt::AltModifier);
  ASSERT_EQ(b.p.messaggi.mostrati.size(), 1u);
  const BoxMostrato& box = b.p.messaggi.mostrati.back();
  EXPECT_EQ(box.tipo, TipoBox::Errore);
  EXPECT_EQ(box.bottoni, BottoniBox::OkAnnulla);
  EXPECT_EQ(box.testo, QString::fromUtf8("Attenzione, siete sicuri di voler eliminare il Qso "
                                         "dalla tabella?\rUna volta eliminato, non potra essere "
                                         "più recuperato"));
  EXPECT_EQ(b.NelFile(2, "Call").toString(), "I2XYZ");

  b.Tasto(Qt::Key_Delete, Qt::AltModifier);  // OK this time
  EXPECT_EQ(b.NelFile(2, "Call").toString(), "Deleted QSO");
  EXPECT_EQ(b.NelFile(2, "Band").toString(), "");
  EXPECT_EQ(b.NelFile(2, "ID").toInt(), 2);
  EXPECT_EQ(b.p.Righe().RecordCount(), 3);
  EXPECT_EQ(b.f().LblTotMult()->text(), "3");  // a country and a zone fewer
  EXPECT_EQ(b.f().LblQso()->text(), prossimo);
  EXPECT_EQ(b.p.g.logMemoria.Cella(1, LogMemoria::Nominativo).value_or("-"), "Deleted QSO");
  EXPECT_EQ(b.g().Columns(CampoQso::Call).Text(), "Deleted QSO");
  EXPECT_FALSE(b.Abilitato("Edit"));
  EXPECT_FALSE(b.f().Tool()->Pulsante("Edit")->isEnabled());

  // Another row gives "Edit" back; the deleted one takes it away and locks its cells.
  b.Tasto(Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(b.Abilitato("Edit"));
  EXPECT_FALSE(b.g().Columns(CampoQso::Call).Locked());
  b.Tasto(Qt::Key_Up, Qt::AltModifier);
  EXPECT_FALSE(b.Abilitato("Edit"));
  EXPECT_TRUE(b.g().Columns(CampoQso::Call).Locked());

  // The next QSO is number 4.
  b.p.Qso("OH1AA", "15");
  EXPECT_EQ(b.p.Righe().RecordCount(), 4);
  EXPECT_EQ(b.NelFile(4, "Call").toString(), "OH1AA");
}

TEST(ModificaGriglia, AfterChiedeQuantiNumeriEAddNeRiservaUnAltro) {
  Banco b;
  b.p.Qso("DL1ABC", "14");
  ASSERT_TRUE(b.p.g.configurazione.Opzioni[1]);  // ask how many: delivered on
  auto rispondi = [](const QString& risposta) {
    QTimer::singleShot(0, [risposta] {
      auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), "Quorvel");
      EXPECT_EQ(d->labelText(), "Numero Qso da aggiungere");
      EXPECT_EQ(d->textValue(), "1");
      d->setTextValue(risposta);
      d->accept();
    });
  };
  rispondi("3");
  b.Tasto(Qt::Key_3, Qt::ControlModifier);  // "After"
  EXPECT_EQ(b.p.g.log.ModoImmissione, "After");
  ASSERT_EQ(b.p.Righe().RecordCount(), 4);
  for (int id = 2; id <= 4; ++id) EXPECT_EQ(b.NelFile(id, "Call").toString(), "No Assigned QRZ");
  EXPECT_FALSE(b.NelFile(4, "Band").isValid());
  EXPECT_EQ(b.f().LblQso()->text(), "0005");
  EXPECT_FALSE(b.f().TxtCall()->isEnabled());
  EXPECT_FALSE(b.Abilitato("Edit"));
  EXPECT_TRUE(b.f().ControlloDati()->ButtonAdd());

  // Add on the navigator: one more number.
  b.Tasto(Qt::Key_Insert, Qt::AltModifier);
  EXPECT_EQ(b.p.Righe().RecordCount(), 5);
  EXPECT_EQ(b.f().LblQso()->text(), "0006");
  EXPECT_EQ(b.p.g.logMemoria.Cella(4, LogMemoria::Nominativo).value_or("-"), "No Assigned QRZ");

  // Back to Direct, and After again with an empty answer: nothing, still After.
  b.Tasto(Qt::Key_1, Qt::ControlModifier);
  EXPECT_FALSE(b.f().ControlloDati()->ButtonAdd());
  EXPECT_TRUE(b.f().TxtCall()->isEnabled());
  rispondi("");
  b.Tasto(Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(b.p.Righe().RecordCount(), 5);
  EXPECT_EQ(b.p.g.log.ModoImmissione, "After");

  // With the operator's range used up, Add reserves nothing and leaves After.
  auto& pg = b.p.g.configurazione.ParametriGenerali;
  pg[0] = "1";
  pg[1] = "5";
  pg[2] = "1";
  b.f().ControlloDati()->SetButtonAdd(true);
  b.Tasto(Qt::Key_Insert, Qt::AltModifier);
  EXPECT_EQ(b.p.Righe().RecordCount(), 5);
  EXPECT_TRUE(b.UltimoMessaggio().contains("al tuo ultimo QSO pari al numero 5"));
  EXPECT_EQ(b.p.g.log.ModoImmissione, "Direct");
  EXPECT_FALSE(b.f().TxtCall()->isEnabled());
}

TEST(ModificaGriglia, IlDialogoMultiSiAnnullaColTastoEscESiPercorreColTab) {
  Banco b;
  const bool zone = b.f().Barra().Trova("Zone")->premuto;
  QTimer::singleShot(0, [&b] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Richiesta Inserimento QSO");
    QApplication::setActiveWindow(d);  // (offscreen: as the desktop would)
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "TxtInizio");
    b.Tasto(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "TxtFine");
    b.Tasto(Qt::Key_Escape);
  });
  b.Tasto(Qt::Key_0, Qt::ControlModifier);  // "Multi"
  EXPECT_EQ(b.p.g.configurazione.ParametriGenerali[2], "0");
  EXPECT_FALSE(b.f().Barra().Trova("Multi")->premuto);
  EXPECT_EQ(b.f().Barra().Trova("Zone")->premuto, zone);
  EXPECT_TRUE(b.f().TxtCall()->isEnabled());
}

namespace {
constexpr char kFiglio[] = "QUORVEL_MODIFICA_FIGLIO";
constexpr char kScritta[] = "MODIFICA-SCRITTA ";
}  // namespace

// Run only as the child of the test below: two cells corrected, then it waits
// to be killed without closing anything.
TEST(ModificaGriglia, DISABLED_Figlio) {
  if (qEnvironmentVariableIsEmpty(kFiglio)) GTEST_SKIP();
  auto* b = new Banco;  // never destroyed: the process is killed
  b->p.Qso("DL1ABC", "14");
  b->Tasto(Qt::Key_4, Qt::ControlModifier);
  b->Cella(0, CampoQso::Band);
  b->Scrivi("15");
  b->Cella(0, CampoQso::Call);
  b->Scrivi("f5aa");
  ASSERT_TRUE(b->p.messaggi.mostrati.empty());
  std::printf("\n%s%s\n", kScritta,
              PercorsoDatabaseStazione(b->p.percorsi, "IK0XYZ").toLocal8Bit().constData());
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST(ModificaGriglia, UnaCellaAccettataESulDiscoAncheSeIlProgrammaMuore) {
  QProcess figlio;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kFiglio, "1");
  figlio.setProcessEnvironment(env);
  figlio.start(
      QCoreApplication::applicationFilePath(),
      {"--gtest_filter=ModificaGriglia.DISABLED_Figlio", "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(figlio.waitForStarted(10000));
  QByteArray uscita;
  while (!uscita.contains('\n' + QByteArray(kScritta)) || !uscita.trimmed().endsWith(".mdb")) {
    if (figlio.state() != QProcess::Running || !figlio.waitForReadyRead(30000)) break;
    uscita += figlio.readAllStandardOutput();
  }
  ::kill(static_cast<pid_t>(figlio.processId()), SIGKILL);
  ASSERT_TRUE(figlio.waitForFinished(10000));
  const int inizio = uscita.indexOf(kScritta);
  ASSERT_GE(inizio, 0) << uscita.toStdString();
  const QString file =
      QString::fromLocal8Bit(uscita.mid(inizio + int(sizeof kScritta) - 1)).trimmed();
  struct Pulizia {
    QString cartella;
    ~Pulizia() { QDir(cartella).removeRecursively(); }
  } pulizia{QDir::cleanPath(QFileInfo(file).absolutePath() + "/..")};
  EXPECT_EQ(figlio.exitStatus(), QProcess::CrashExit);
  // The child never closed the file: its writes sit in the write-ahead log.
  EXPECT_TRUE(QFileInfo::exists(file + "-wal"));

  QString e;
  auto db = db::Database::Apri(file, &e);
  ASSERT_TRUE(db) << e.toStdString();
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  ASSERT_TRUE(rs) << e.toStdString();
  ASSERT_EQ(rs->RecordCount(), 1);
  rs->MoveFirst();
  EXPECT_EQ(rs->Valore("Band").toString(), "15m");
  EXPECT_EQ(rs->Valore("Call").toString(), "F5AA");
  EXPECT_EQ(rs->Valore("QTH").toString(), "F");  // the rest of the row followed the call
  EXPECT_EQ(rs->Valore("Points").toString(), "");
}
