// The Esporta and Importa items of the file formats on an open log.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "core/gui/griglia/GrigliaDati.h"
#include "gui/DialogoFileFinto.h"
#include "gui/PostazioneProva.h"
#include "logfiles/gui/FrmAdif.h"
#include "logfiles/gui/FrmCabrillo.h"
#include "tests/core/AiutiDb.h"

namespace {

// An open log with the dialog faked; `qso` QSOs logged through the entry line.
struct PostazioneFile : Postazione {
  explicit PostazioneFile(int qso, const QString& tabella = "TEST2005_Cqww_HF",
                          const QString& codice = "Cqww")
      : Postazione(tabella, codice) {
    principale->ImpostaDialogoFile(&dialogo);
    EXPECT_TRUE(principale->ApriLog());
    const char* const call[] = {"DL1ABC", "F5XYZ", "OH2BH"};
    for (int i = 0; i < qso; ++i) Qso(call[i % 3], "14");
    messaggi.mostrati.clear();
  }
  void Menu(const char* nome) { principale->Azione(nome)->trigger(); }
  QString UltimoTesto() const {
    return messaggi.mostrati.empty() ? QString() : messaggi.mostrati.back().testo;
  }
  QByteArray Esportato(const QString& nome) const { return cartella.Leggi("Esporta/" + nome); }
  DialogoFinto dialogo;
};

const char* const kTesto15 = "Non è possibile esportare in questa modalità";

}  // namespace

TEST(ContestFileLog, EsportazioniDiUnLogVuotoRifiutate) {
  for (const char* voce :
       {"MnuEsportaCabrillo", "MnuEsportaAdif", "MnuEsportaK1ea", "MnuEsportaLogger"}) {
    PostazioneFile p(0);
    p.Menu(voce);
    ASSERT_EQ(p.messaggi.mostrati.size(), 1u) << voce;
    EXPECT_TRUE(p.UltimoTesto().startsWith(kTesto15)) << voce;
    EXPECT_EQ(p.messaggi.mostrati[0].tipo, TipoBox::InformazioneSistema);
    EXPECT_FALSE(p.principale->FinestraCabrillo());
    EXPECT_FALSE(p.principale->FinestraAdif());
    EXPECT_TRUE(QDir(p.cartella.Percorso() + "/Esporta").isEmpty()) << voce;
  }
}

TEST(ContestFileLog, CabrilloDalMenu) {
  PostazioneFile p(2);
  p.Menu("MnuEsportaCabrillo");
  FrmCabrillo* f = p.principale->FinestraCabrillo();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->focusWidget(), f->TxtCall());
  EXPECT_EQ(f->TxtCall()->text(), "IK0XYZ");
  EXPECT_EQ(f->TxtPunti()->text(), p.Log().LblTotPunti()->text());
  // Not an ARI contest: the section lists are off.
  EXPECT_FALSE(f->CmbProvincia()->isEnabled());
  // The menu again brings the same window forward.
  p.Menu("MnuEsportaCabrillo");
  EXPECT_EQ(p.principale->FinestraCabrillo(), f);

  f->TxtNazione()->setText("ITALIA");
  f->TxtCognome()->setText("Mario Rossi");
  f->TxtIndirizzo()->setText("Via Roma 1");
  f->TxtCitta()->setText("00100 Roma");
  QTest::mouseClick(f->CmdEsporta(), Qt::LeftButton);
  QApplication::processEvents();
  const QStringList righe = QString::fromLatin1(p.Esportato("IK0XYZ.txt")).split("\r\n");
  ASSERT_GT(righe.size(), 3);
  EXPECT_EQ(righe[0], "START-OF-LOG:  2.0");
  EXPECT_EQ(righe.filter(QRegularExpression("^QSO: ")).size(), 2);
  EXPECT_TRUE(
      righe.filter("QSO:").value(0).endsWith(" IK0XYZ        599      1 DL1ABC        599 14"));
  EXPECT_TRUE(
      p.UltimoTesto().startsWith("Esportazione in modalita CABRILLO eseguita con successo."));
  EXPECT_FALSE(p.principale->FinestraCabrillo());
  EXPECT_FALSE(p.Log().Griglia()->Chiusa());
}

TEST(ContestFileLog, SezioniItalianeDelleGareAri) {
  PostazioneFile p(1, "TEST2005_Ari_HF", "Ari");
  p.Menu("MnuEsportaCabrillo");
  FrmCabrillo* f = p.principale->FinestraCabrillo();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->CmbProvincia()->isEnabled());
  ASSERT_GT(f->CmbProvincia()->count(), 100);
  // The list sorts what the reference table holds.
  for (int i = 1; i < f->CmbProvincia()->count(); ++i)
    EXPECT_LE(f->CmbProvincia()->itemText(i - 1).compare(f->CmbProvincia()->itemText(i),
                                                         Qt::CaseInsensitive),
              0);
}

TEST(ContestFileLog, ChiudiChiudeLeFinestreDiEsportazione) {
  PostazioneFile p(1);
  p.Menu("MnuEsportaCabrillo");
  p.Menu("MnuEsportaAdif");
  ASSERT_TRUE(p.principale->FinestraCabrillo());
  ASSERT_TRUE(p.principale->FinestraAdif());
  p.principale->Chiudi();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p.principale->FinestraCabrillo());
  EXPECT_FALSE(p.principale->FinestraAdif());
}

TEST(ContestFileLog, AdifLoggerEK1eaDalMenu) {
  PostazioneFile p(3);
  p.Menu("MnuEsportaAdif");
  FrmAdif* f = p.principale->FinestraAdif();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->focusWidget(), f->TxtCambio());
  QTest::keyClick(f->TxtCambio(), Qt::Key_Return);
  EXPECT_TRUE(p.UltimoTesto().startsWith("Per poter esportare in modalità ADIF"));
  EXPECT_TRUE(p.principale->FinestraAdif());
  QTest::keyClicks(f->TxtCambio(), "#");
  QTest::keyClicks(f->TxtCommento(), "grazie");
  QTest::keyClick(f->TxtCambio(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(p.UltimoTesto().startsWith("La tabella è stata esportata in modalità ADIF"));
  const QByteArray adif = p.Esportato("IK0XYZ.Adi");
  EXPECT_TRUE(adif.contains("<CALL:5>OH2BH ")) << adif.toStdString();
  EXPECT_TRUE(adif.contains("<STX:1>3 <QSL_SENT:1>N <QSL_RCVD:1>N <COMMENT:6>grazie <EOR>"));
  EXPECT_FALSE(p.principale->FinestraAdif());

  p.Menu("MnuEsportaLogger");
  EXPECT_TRUE(p.UltimoTesto().startsWith("I qso presenti in questa tabella sono stati esportati"));
  EXPECT_TRUE(p.Esportato("Logger.Adi").contains("<CALL:6>DL1ABC "));
  EXPECT_TRUE(p.Esportato("Logger.Adi").contains("<CQZ:2>14 "));

  p.Menu("MnuEsportaK1ea");
  EXPECT_EQ(p.UltimoTesto(),
            "Esportazione in modalita K1EA eseguita con successo.\rIl file e stato inserito "
            "nella directory ESPORTA con il nome\rIK0XYZ.Res");
  EXPECT_EQ(p.Esportato("IK0XYZ.res").count("\r\n"), 3);
}

TEST(ContestFileLog, ImportaCabrilloDalMenu) {
  PostazioneFile p(0);
  ASSERT_TRUE(p.principale->Azione("MnuImporta")->isEnabled());
  // Cancel in the dialog ends it without a word.
  p.Menu("MnuImportaCabrillo");
  ASSERT_EQ(p.dialogo.richieste.size(), 1u);
  const RichiestaFile& r = p.dialogo.richieste[0];
  EXPECT_EQ(r.titolo, "Importazione da Cabrillo 2.0");
  EXPECT_EQ(r.filtro, "File di testo (*.txt)|*.txt|Tutti i file (*.*)|*.*");
  EXPECT_EQ(r.indiceFiltro, 1);
  EXPECT_TRUE(QFileInfo(r.cartella).fileName() == "Importa") << S(r.cartella);
  EXPECT_TRUE(p.messaggi.mostrati.empty());

  p.cartella.Scrivi(
      "Importa/log.txt",
      "START-OF-LOG:  2.0\r\n"
      "QSO: 14025 CW 2006-01-05 1445 IK0XYZ        599      1 DL1ABC        599 14\r\n"
      "QSO: 14025 CW 2006-01-05 1446 IK0XYZ        599      2 F5XYZ         599 14\r\n"
      "QSO:  7025 CW 2006-01-05 1447 IK0XYZ        599      3 OH2BH         599 15\r\n"
      "END-OF-LOG:\r\n");
  p.dialogo.risposta = p.cartella.Percorso() + "/Importa/log.txt";
  p.Menu("MnuImportaCabrillo");
  EXPECT_TRUE(p.UltimoTesto().startsWith("La tabella è stata regolarmente importata"));
  EXPECT_EQ(p.Righe().RecordCount(), 3);
  EXPECT_FALSE(p.principale->Azione("MnuImporta")->isEnabled());
  EXPECT_EQ(p.Log().LblQso()->text(), "0004");
  EXPECT_EQ(p.Log().focusWidget(), p.Log().TxtCall());
  // A QSO typed before the log is reopened takes the next number, and the
  // imported calls are dupes.
  p.Qso("W1AW", "05");
  ASSERT_EQ(p.Righe().RecordCount(), 4);
  p.Righe().MoveLast();
  EXPECT_EQ(p.Righe().Valore("ID").toInt(), 4);
  p.Log().ClickBarra("20m");
  p.Scrivi(p.Log().TxtCall(), "DL1ABC");
  EXPECT_EQ(p.Log().TxtCall()->text(), "Qso Dupe");
}

TEST(ContestFileLog, ImportaK1eaDalMenuEFileIllegibile) {
  PostazioneFile p(0);
  p.cartella.Scrivi("Importa/LOG.RES",
                    " 5-Jan-06 1445     1  20 CW   DL1ABC        599  14         0        0 00"
                    "    0 0 0 0\r\n"
                    " 5-Jan-06 1446     2  20 RTTY F5XYZ         599  14         0        0 00"
                    "    0 0 0 0\r\n");
  p.dialogo.risposta = p.cartella.Percorso() + "/Importa/LOG.RES";
  p.Menu("MnuImportaK1ea");
  ASSERT_EQ(p.dialogo.richieste.size(), 1u);
  EXPECT_EQ(p.dialogo.richieste[0].titolo, "Importazione da K1EA");
  EXPECT_EQ(p.dialogo.richieste[0].filtro, "File formato K1EA (*.res)|*.res");
  EXPECT_TRUE(p.UltimoTesto().contains("inatteso al record N° 2.")) << S(p.UltimoTesto());
  EXPECT_EQ(p.Righe().RecordCount(), 1);
  EXPECT_FALSE(p.principale->Azione("MnuImporta")->isEnabled());

  PostazioneFile q(0);
  q.dialogo.risposta = q.cartella.Percorso() + "/Importa/manca.res";
  q.Menu("MnuImportaK1ea");
  ASSERT_EQ(q.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(q.messaggi.mostrati[0].tipo, TipoBox::Errore);
  EXPECT_TRUE(q.principale->Azione("MnuImporta")->isEnabled());
}

TEST(ContestFileLog, FiltriDelDialogo) {
  EXPECT_EQ(FiltriDialogo("File di testo (*.txt)|*.txt|Tutti i file (*.*)|*.*"),
            QStringList({"File di testo (*.txt)", "Tutti i file (*)"}));
  EXPECT_EQ(FiltriDialogo("File formato K1EA (*.res)|*.res"),
            QStringList({"File formato K1EA (*.res)"}));
  EXPECT_EQ(FiltriDialogo("Adif|*.Adi"), QStringList({"Adif (*.Adi)"}));
}
