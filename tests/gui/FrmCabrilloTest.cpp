// The Cabrillo header window on its own.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/AmbienteProva.h"
#include "logfiles/gui/FrmCabrillo.h"
#include "tests/core/AiutiDb.h"

namespace {

struct Finestra : AmbienteProva {
  std::unique_ptr<FrmCabrillo> f;

  explicit Finestra(bool sezioni = false) {
    DatiStazione& s = g.stazione;
    s.MioNominativo = "IK0XYZ";
    s.MioNome = "Mario";
    s.MioCognome = "Rossi";
    s.MioIndirizzo = "Via Roma 1";
    s.MioCap = "00100";
    s.MiaCitta = "Roma";
    s.MiaNazione = "Italia";
    ElenchiSezioni e;
    e.province = {"VV", "AG", "mi", "BA"};
    e.sezioni = {"Roma", "Napoli"};
    e.numeriSezione = {"63", "12"};
    f = std::make_unique<FrmCabrillo>(app, "1234", e, sezioni);
    f->show();
    QApplication::setActiveWindow(f.get());
  }
  void Digita(QLineEdit* c, const QString& testo) {
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, testo);
  }
};

QStringList Voci(QComboBox* c) {
  QStringList v;
  for (int i = 0; i < c->count(); ++i) v << c->itemText(i);
  return v;
}

}  // namespace

TEST(FrmCabrillo, ValoriAllApertura) {
  Finestra w;
  FrmCabrillo& f = *w.f;
  EXPECT_EQ(f.windowTitle(), "Esporta in Cabrillo versione 2.0");
  EXPECT_EQ(f.TxtCall()->text(), "IK0XYZ");
  EXPECT_EQ(f.TxtPunti()->text(), "1234");
  EXPECT_EQ(f.TxtCognome()->text(), "Mario Rossi");
  EXPECT_EQ(f.TxtIndirizzo()->text(), "Via Roma 1");
  EXPECT_EQ(f.TxtCitta()->text(), "00100 Roma");
  EXPECT_EQ(f.TxtNazione()->text(), "Italia");
  for (QLineEdit* c : {f.TxtRapporto(), f.TxtOperatori(), f.TxtCommento(0), f.TxtCommento(2)})
    EXPECT_TRUE(c->text().isEmpty());
  EXPECT_EQ(Voci(f.CmbCategoria()).value(0), "SINGLE-OP");
  EXPECT_EQ(Voci(f.CmbCategoria()).size(), 6);
  EXPECT_EQ(Voci(f.CmbBanda()), QStringList({"ALL", "160M", "80M", "40M", "20M", "15M", "10M"}));
  EXPECT_EQ(Voci(f.CmbPotenza()), QStringList({"HIGH", "LOW", "QRP"}));
  EXPECT_EQ(Voci(f.CmbModo()), QStringList({"CW", "SSB", "MIXED", "DIGITAL"}));
  EXPECT_EQ(f.CmbContest()->count(), 43);
  EXPECT_EQ(f.CmbContest()->currentText(), "ARI-DX");
  EXPECT_EQ(f.CmbContest()->itemText(42), "YV-DX");
  // The Italian lists sort their items (so the two section lists are not aligned).
  EXPECT_EQ(Voci(f.CmbProvincia()), QStringList({"AG", "BA", "mi", "VV"}));
  EXPECT_EQ(Voci(f.CmbSezione()), QStringList({"Napoli", "Roma"}));
  EXPECT_EQ(Voci(f.CmbNumSezione()), QStringList({"12", "63"}));
  EXPECT_FALSE(f.CmbProvincia()->isEnabled());
  EXPECT_TRUE(Finestra(true).f->CmbSezione()->isEnabled());
}

TEST(FrmCabrillo, FuocoSelezioneEMaiuscole) {
  Finestra w;
  FrmCabrillo& f = *w.f;
  struct Caso {
    QLineEdit* casella;
    int selezionati;
  } casi[] = {{f.TxtCall(), 6}, {f.TxtIndirizzo(), 10}, {f.TxtCognome(), 11}};
  for (const Caso& k : casi) {
    f.TxtRapporto()->setFocus();
    QTest::keyClick(&f, Qt::Key_Tab);
    k.casella->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(k.casella->selectionStart(), 0);
    EXPECT_EQ(k.casella->selectedText().size(), k.selezionati) << S(k.casella->objectName());
  }
  // Selection of a long text covers only the box's own count.
  f.TxtCall()->setMaxLength(40);
  f.TxtCall()->setText("IK0XYZ/IS0/P/MM");
  f.TxtRapporto()->setFocus();
  f.TxtCall()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(f.TxtCall()->selectedText(), "IK0XYZ/IS0");

  w.Digita(f.TxtRapporto(), "15a");
  w.Digita(f.TxtOperatori(), "ik0xyz iz0abc");
  w.Digita(f.TxtCognome(), "mario");
  EXPECT_EQ(f.TxtRapporto()->text(), "15A");
  EXPECT_EQ(f.TxtOperatori()->text(), "IK0XYZ IZ0ABC");
  EXPECT_EQ(f.TxtCognome()->text(), "mario");
  // What the fixed columns cannot hold is not typed.
  w.Digita(f.TxtRapporto(), "123456789");
  EXPECT_EQ(f.TxtRapporto()->text(), "1234567");
}

TEST(FrmCabrillo, OrdineDelTab) {
  Finestra w;
  FrmCabrillo& f = *w.f;
  f.TxtCall()->setFocus();
  QWidget* attesi[] = {f.CmbCategoria(), f.CmbBanda(),     f.CmbPotenza(),   f.CmbModo(),
                       f.TxtRapporto(),  f.CmbContest(),   f.TxtPunti(),     f.TxtCognome(),
                       f.TxtIndirizzo(), f.TxtCitta(),     f.TxtNazione(),   f.TxtOperatori(),
                       f.TxtCommento(0), f.TxtCommento(1), f.TxtCommento(2), f.CmdEsporta(),
                       f.CmdEsci(),      f.CmdHelp()};
  // The disabled section lists are skipped.
  for (QWidget* atteso : attesi) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), atteso) << S(atteso->objectName());
  }
}

TEST(FrmCabrillo, CaselleObbligatorieInOrdine) {
  Finestra w;
  FrmCabrillo& f = *w.f;
  QSignalSpy esporta(&f, &FrmCabrillo::Esporta);
  // Every box that must be filled, emptied: the first in the order of the
  // checks is named, gets its value of the load back and the focus.
  QLineEdit* ordine[] = {f.TxtCall(),      f.TxtNazione(), f.TxtCognome(),
                         f.TxtIndirizzo(), f.TxtPunti(),   f.TxtCitta()};
  for (QLineEdit* c : ordine) c->clear();
  for (QLineEdit* c : ordine) {
    w.messaggi.mostrati.clear();
    QTest::mouseClick(f.CmdEsporta(), Qt::LeftButton);
    ASSERT_EQ(w.messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(w.messaggi.mostrati[0].testo.startsWith(
        "Per poter esportare in Cabrillo è necessario che tutti i campi presenti"));
    EXPECT_FALSE(c->text().isEmpty()) << S(c->objectName());
    EXPECT_EQ(QApplication::focusWidget(), c);
  }
  EXPECT_EQ(esporta.count(), 0);
  EXPECT_EQ(f.TxtCitta()->text(), "00100 Roma");
  // The optional boxes may stay empty.
  w.messaggi.mostrati.clear();
  QTest::mouseClick(f.CmdEsporta(), Qt::LeftButton);
  ASSERT_EQ(esporta.count(), 1);
  EXPECT_TRUE(w.messaggi.mostrati.empty());
  const auto h = esporta[0][0].value<IntestazioneCabrillo>();
  EXPECT_EQ(h.nominativo, "IK0XYZ");
  EXPECT_TRUE(h.rapporto.isEmpty());
}

TEST(FrmCabrillo, IntestazioneDaiControlliETestiSenzaCodice) {
  Finestra w(true);
  FrmCabrillo& f = *w.f;
  f.CmbCategoria()->setCurrentText("MULTI-ONE");
  f.CmbContest()->setCurrentText("CQ-WW-CW");
  f.CmbProvincia()->setCurrentText("BA");
  w.Digita(f.TxtCommento(1), "secondo");
  w.Digita(f.TxtRapporto(), "15");
  const IntestazioneCabrillo h = f.Intestazione();
  EXPECT_EQ(h.categoria, "MULTI-ONE");
  EXPECT_EQ(h.contest, "CQ-WW-CW");
  EXPECT_EQ(h.provincia, "BA");
  EXPECT_EQ(h.sezione, "Napoli");
  EXPECT_EQ(h.commenti[1], "secondo");
  EXPECT_EQ(h.rapporto, "15");
  EXPECT_EQ(h.punti, "1234");

  QSignalSpy esporta(&f, &FrmCabrillo::Esporta);
  f.TxtCommento(0)->setText(QString::fromUtf8("73 \xE5\xA5\xBD"));
  f.ClickEsporta();
  EXPECT_EQ(esporta.count(), 0);
  ASSERT_EQ(w.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(w.messaggi.mostrati[0].tipo, TipoBox::Avviso);
  EXPECT_EQ(QApplication::focusWidget(), f.TxtCommento(0));
  f.TxtCommento(0)->setText("73 è €");
  f.ClickEsporta();
  EXPECT_EQ(esporta.count(), 1);
}

TEST(FrmCabrillo, EsciEHelpDaTastiera) {
  Finestra w;
  FrmCabrillo& f = *w.f;
  QSignalSpy aiuto(&f, &FrmCabrillo::Aiuto);
  QTest::keyClick(&f, Qt::Key_F1);
  ASSERT_EQ(aiuto.count(), 1);
  EXPECT_EQ(aiuto[0][0].toInt(), 1120);
  f.TxtCall()->setFocus();
  // A mnemonic presses its button with the short animation of a click.
  QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
  for (int i = 0; i < 50 && f.isVisible(); ++i) QTest::qWait(20);
  EXPECT_FALSE(f.isVisible());
}

TEST(FrmCabrillo, InvioEsportaOPremeIlBottone) {
  Finestra w;
  FrmCabrillo& f = *w.f;
  QSignalSpy esporta(&f, &FrmCabrillo::Esporta);
  QSignalSpy aiuto(&f, &FrmCabrillo::Aiuto);
  for (QWidget* da :
       std::initializer_list<QWidget*>{f.TxtCall(), f.CmbContest(), f.TxtCommento(2)}) {
    da->setFocus();
    QTest::keyClick(da, Qt::Key_Return);
  }
  EXPECT_EQ(esporta.count(), 3);
  f.CmdHelp()->setFocus();
  QTest::keyClick(f.CmdHelp(), Qt::Key_Return);
  EXPECT_EQ(aiuto.count(), 1);
  EXPECT_EQ(esporta.count(), 3);
  f.CmdEsci()->setFocus();
  QTest::keyClick(f.CmdEsci(), Qt::Key_Return);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(esporta.count(), 3);
}
