// The settings window on an open log: each control writes its element at once,
// entering a tab shows the arrays, Applica and OK.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "core/base/PannelloDataOra.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "devices/gui/FrmSetting.h"
#include "gui/PostazioneProva.h"

namespace {

struct Impostazioni : Postazione {
  FrmSetting* f = nullptr;
  Configurazione& c = g.configurazione;

  Impostazioni() : Postazione("TEST2005_Cqww_HF", "Cqww") {
    EXPECT_TRUE(principale->ApriLog());
    principale->Azione("MnuPreferenze8")->trigger();
    f = principale->findChild<FrmSetting*>("FrmSetting");
  }
  template <typename T = QWidget>
  T* W(const QString& nome) {
    T* w = f->findChild<T*>(nome);
    EXPECT_TRUE(w) << nome.toStdString();
    return w;
  }
  void Scheda(int i) { f->SSTab1()->setCurrentIndex(i); }
  void Clic(const QString& nome) { W<QAbstractButton>(nome)->click(); }
  void Scrivi(const QString& nome, const QString& testo) {
    auto* e = W<QLineEdit>(nome);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, testo);
  }
};

}  // namespace

TEST(FrmSetting, DodiciSchedeSiApreSuGeneralSetting) {
  Impostazioni p;
  ASSERT_TRUE(p.f);
  EXPECT_TRUE(p.f->isVisible());
  EXPECT_EQ(p.f->windowTitle(), "Finestra selezione parametri");
  const QStringList attese = {"Grid Qso Setting", "General Setting",  "Serial Setting",
                              "Cw Setting",       "Ssb Setting",      "Time Set",
                              "Colours Setting",  "Easy Log Setting", "Tnc Setting",
                              "Cabrillo Set",     "Tasti funzione",   "Reserved"};
  QStringList titoli;
  for (int i = 0; i < p.f->SSTab1()->count(); ++i) titoli << p.f->SSTab1()->tabText(i);
  EXPECT_EQ(titoli, attese);
  EXPECT_EQ(p.f->SSTab1()->currentIndex(), FrmSetting::General);
  // The help topics by tab, "Reserved" none.
  const int argomenti[12] = {1000, 1010, 1020, 1030, 1035, 1040, 1050, 1060, 1070, 1080, 1090, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(FrmSetting::ArgomentoGuida(i), argomenti[i]);
  int richiesto = -1;
  QObject::connect(p.f, &FrmSetting::RichiestaGuida, [&](int a) { richiesto = a; });
  p.Scheda(FrmSetting::Tnc);
  p.f->CmdHelp()->click();
  EXPECT_EQ(richiesto, 1070);
  // A second "Setting....." brings the same window forward.
  p.principale->Azione("MnuPreferenze8")->trigger();
  EXPECT_EQ(p.principale->findChildren<FrmSetting*>().size(), 1);
}

TEST(FrmSetting, OgniControlloScriveIlSuoElemento) {
  Impostazioni p;
  auto& c = p.c;
  struct Caso {
    int scheda;
    const char* controllo;
    std::function<QString()> letto;
    const char* atteso;
  } casi[] = {
      {FrmSetting::Serial, "OptCom3", [&] { return c.ParametriGenerali[13]; }, "4"},
      {FrmSetting::Serial, "OptBaud4", [&] { return c.ParametriGenerali[14]; }, "19200"},
      {FrmSetting::Serial, "OptParity1", [&] { return c.ParametriGenerali[15]; }, "e"},
      {FrmSetting::Serial, "OptDati0", [&] { return c.ParametriGenerali[16]; }, "7"},
      {FrmSetting::Serial, "OptStop1", [&] { return c.ParametriGenerali[17]; }, "1,5"},
      {FrmSetting::Serial, "OptHand3", [&] { return c.ParametriGenerali[18]; }, "3"},
      {FrmSetting::Serial, "OptEcho1", [&] { return QString::number(c.ParametriSeriale[26]); },
       "0"},
      {FrmSetting::Cw, "OptPorta5", [&] { return c.ParametriGenerali[21]; }, "6"},
      {FrmSetting::Cw, "OptNumCifre2", [&] { return QString::number(c.ParametriCw[6]); }, "1"},
      {FrmSetting::Ssb, "SsbPorta0", [&] { return c.ParametriGenerali[22]; }, "0"},
      {FrmSetting::Ssb, "OptTipo2", [&] { return QString::number(c.ParametriSsb[9]); }, "1"},
      {FrmSetting::Ssb, "ChkNoTrs", [&] { return QString::number(c.ParametriSsb[13]); }, "1"},
      {FrmSetting::Tnc, "ChkRifiutaBanda5", [&] { return QString::number(c.FiltriCluster[5]); },
       "1"},
      {FrmSetting::Tnc, "ChkNonAvvisareperBanda0",
       [&] { return QString::number(c.FiltriCluster[12]); }, "1"},
      {FrmSetting::Tnc, "ChkSonoro1", [&] { return QString::number(c.FiltriCluster[29]); }, "1"},
      {FrmSetting::Tnc, "ChkRifiutaModo1", [&] { return QString::number(c.FiltriCluster[25]); },
       "1"},
      {FrmSetting::General, "ChkGeneral1", [&] { return QString::number(c.Opzioni[1]); }, "1"},
      {FrmSetting::General, "OptAllenamento2", [&] { return QString::number(c.Opzioni[22]); }, "1"},
  };
  for (const Caso& k : casi) {
    p.Scheda(k.scheda);
    auto* b = p.W<QAbstractButton>(k.controllo);
    if (auto* chk = qobject_cast<QCheckBox*>(b); chk && chk->isChecked()) chk->click();
    b->click();
    EXPECT_EQ(k.letto(), k.atteso) << k.controllo;
  }

  p.Scheda(FrmSetting::Cabrillo);
  p.Scrivi("TxtCabrillo7", "7025");  // SSB 15 m
  EXPECT_EQ(c.FrequenzeCabrillo[7], "7025");
  p.Scheda(FrmSetting::EasyLog);
  p.Scrivi("TxtEasyLog17", "1845x");  // a letter is refused at the box
  EXPECT_EQ(c.FrequenzeEasyLog[17], "1845");
  p.Scheda(FrmSetting::Tnc);
  p.Scrivi("TxtNomeCluster", "ik0xyz-7");
  EXPECT_EQ(c.ParametriGenerali[8], "IK0XYZ-7");
  p.Scheda(FrmSetting::General);
  c.Opzioni[23] = 50;
  p.Scrivi("TxtAllenamento0", "300");  // over 255: the box keeps "30"
  EXPECT_EQ(c.Opzioni[23], 30);
  p.Scheda(FrmSetting::Time);
  p.W<QSlider>("SldTime")->setValue(0);
  EXPECT_EQ(c.ParametriGenerali[3], "-12");
  p.W<QSlider>("SldTime")->setValue(24);
  EXPECT_EQ(c.ParametriGenerali[3], "12");
  QTest::qWait(150);
  // PC clock 12:00:00 plus 12 hours.
  EXPECT_EQ(p.W<QLabel>("LblTimeUtc")->text(), "00:00:00");
  EXPECT_EQ(p.W<QLabel>("LblOffset")->text(), "12");
}

TEST(FrmSetting, EntrandoInUnaSchedaMostraIValori) {
  Impostazioni p;
  auto& c = p.c;
  c.ParametriGenerali[13] = "7";
  c.ParametriSeriale.fill(0);
  c.ParametriSeriale[6] = 1;   // 4800
  c.ParametriSeriale[17] = 1;  // 2 Bit
  c.ParametriSeriale[26] = 1;
  p.Scheda(FrmSetting::Serial);
  EXPECT_TRUE(p.W<QAbstractButton>("OptCom6")->isChecked());
  EXPECT_TRUE(p.W<QAbstractButton>("OptBaud2")->isChecked());
  EXPECT_TRUE(p.W<QAbstractButton>("OptStop2")->isChecked());
  EXPECT_TRUE(p.W<QAbstractButton>("OptDati1")->isChecked());
  EXPECT_TRUE(p.W<QAbstractButton>("OptEcho0")->isChecked());
  // Showing a choice writes it back: the port's flag row follows the number.
  EXPECT_EQ(c.ParametriSeriale[24], 1);
  EXPECT_EQ(c.ParametriGenerali[14], "4800");

  c.ParametriCw[10] = 120;
  c.ParametriCw[11] = 250;
  c.ParametriCw[7] = 0;
  p.Scheda(FrmSetting::Cw);
  EXPECT_EQ(p.W<QScrollBar>("ScrollBase")->value(), 120);
  EXPECT_EQ(p.W<QScrollBar>("ScrollIncremento")->value(), 250);
  EXPECT_EQ(p.W<QLabel>("LblIncremento")->text(), "250");
  EXPECT_FALSE(p.W<QWidget>("OptNumLet0")->isEnabled());
  p.W<QScrollBar>("ScrollBase")->setValue(300);
  EXPECT_EQ(c.ParametriCw[11], 300);
  EXPECT_EQ(p.W<QScrollBar>("ScrollIncremento")->value(), 300);
  p.W<QScrollBar>("ScrollIncremento")->setValue(100);
  EXPECT_EQ(p.W<QScrollBar>("ScrollIncremento")->value(), 300);
  EXPECT_EQ(c.ParametriCw[11], 300);

  c.Opzioni[4] = 0;
  p.Scheda(FrmSetting::Colours);
  p.Scheda(FrmSetting::General);
  EXPECT_FALSE(p.W<QWidget>("OptMusica0")->isEnabled());
  EXPECT_FALSE(p.W<QWidget>("CmdProva")->isEnabled());
  p.Clic("ChkGeneral4");
  EXPECT_EQ(c.Opzioni[4], 1);
  EXPECT_TRUE(p.W<QWidget>("CmdProva")->isEnabled());

  // The node's call takes the focus, its first 12 characters selected.
  c.ParametriGenerali[8] = "CONNECT IK0XYZ-7";
  p.Scheda(FrmSetting::Tnc);
  EXPECT_EQ(p.f->focusWidget(), p.W<QLineEdit>("TxtNomeCluster"));
  EXPECT_EQ(p.W<QLineEdit>("TxtNomeCluster")->selectedText(), "CONNECT IK0X");
}

TEST(FrmSetting, TastiFunzionePerModoEBanco) {
  Impostazioni p;
  auto& c = p.c;
  c.TestiTasti[0][7] = "QRZ";  // SSB, Shift, box 0
  p.Scheda(FrmSetting::TastiFunzione);
  auto* titolo = p.W<QLabel>("LblTesto");
  EXPECT_EQ(titolo->text(), QString::fromUtf8("Contenuto tasti funzione Normal in modalità CW"));
  EXPECT_EQ(p.W<QLineEdit>("TxtTasti0")->text(), c.TestiTasti[1][0]);
  p.Clic("CmdSSB");
  p.Clic("CmdAlt");
  EXPECT_EQ(titolo->text(), QString::fromUtf8("Contenuto tasti funzione Shift in modalità SSB"));
  p.Scrivi("TxtTasti3", "dupe");
  EXPECT_EQ(c.TestiTasti[0][10], "DUPE");
  // Enter moves on, from the last box back to the first.
  auto* ultimo = p.W<QLineEdit>("TxtTasti6");
  ultimo->setFocus();
  QTest::keyClick(ultimo, Qt::Key_Return);
  EXPECT_EQ(p.f->focusWidget(), p.W<QLineEdit>("TxtTasti0"));
  EXPECT_EQ(p.W<QLineEdit>("TxtTasti0")->selectedText(), "QRZ");
  EXPECT_TRUE(p.f->isVisible());  // Enter did not press OK
  // Back to the tab: CW Normal again, under a heading that says so.
  p.Scheda(FrmSetting::General);
  p.Scheda(FrmSetting::TastiFunzione);
  EXPECT_EQ(titolo->text(), QString::fromUtf8("Contenuto tasti funzione Normal in modalità CW"));
  EXPECT_EQ(p.W<QLineEdit>("TxtTasti3")->text(), c.TestiTasti[1][3]);
  EXPECT_EQ(p.W<QLineEdit>("TxtTasti0")->maxLength(), 50);
}

TEST(FrmSetting, ProvaSuonaIlTonoSceltoEAltLoFerma) {
  Impostazioni p;
  auto& pg = p.c.ParametriGenerali;
  const QString prima = pg[6];
  p.c.Opzioni[4] = 1;
  p.Scheda(FrmSetting::Colours);
  p.Scheda(FrmSetting::General);
  p.Clic("OptMusica12");
  EXPECT_EQ(p.c.Opzioni[17], 1);
  EXPECT_EQ(pg[6], prima);  // the choice alone does not change the side tone
  p.suono.suonati.clear();
  p.Clic("CmdProva");
  EXPECT_EQ(pg[6], "\\Sound\\Alto 3");
  ASSERT_EQ(p.suono.suonati.size(), 1u);
  EXPECT_TRUE(p.suono.suonati[0].percorso.endsWith("/Sound/Alto 3"));
  EXPECT_EQ(p.suono.suonati[0].modo, ModoSuono::Ciclico);
  EXPECT_EQ(p.W<QPushButton>("CmdProva")->text(), "Alt");
  const int fermate = p.suono.fermate;
  p.Clic("CmdProva");
  EXPECT_EQ(p.suono.fermate, fermate + 1);
  EXPECT_EQ(p.W<QPushButton>("CmdProva")->text(), "Prova");
}

TEST(FrmSetting, ColoriAnteprimaSubitoIlLogSoloConApplica) {
  Impostazioni p;
  QColor risposta(10, 20, 30);
  p.f->ImpostaSceltaColore([&](const QColor&, QWidget*) { return risposta; });
  p.Scheda(FrmSetting::GridQso);
  auto* lista = p.W<QComboBox>("CmbColor");
  EXPECT_FALSE(p.W<QWidget>("CmdColor")->isEnabled());
  lista->setCurrentIndex(7);
  Q_EMIT lista->activated(7);
  p.Clic("CmdColor");
  EXPECT_EQ(p.c.ColoriGriglia[7], QString::number(10 + 256 * 20 + 65536 * 30));
  EXPECT_EQ(p.f->GrigliaQsoSetting()->EvenRowStyle().ForeColor, risposta);
  EXPECT_NE(p.Log().Griglia()->EvenRowStyle().ForeColor, risposta);

  p.Scheda(FrmSetting::Colours);
  p.W<QComboBox>("CmbColorifondo")->setCurrentIndex(3);  // call box
  p.Clic("CmdColoreFondo");
  EXPECT_EQ(p.c.ColoriFinestre[3], QString::number(10 + 256 * 20 + 65536 * 30));
  // Cancel stores nothing.
  risposta = QColor();
  const QString testo = p.c.ColoriFinestre[11];
  p.W<QComboBox>("CmbColoricarattere")->setCurrentIndex(2);
  p.Clic("CmdColoreCarattere");
  EXPECT_EQ(p.c.ColoriFinestre[11], testo);

  p.f->CmdApplica()->click();
  EXPECT_EQ(p.Log().Griglia()->EvenRowStyle().ForeColor, QColor(10, 20, 30));
  EXPECT_EQ(p.Log().TxtCall()->palette().color(QPalette::Base), QColor(10, 20, 30));
  EXPECT_TRUE(p.f->isVisible());
}

TEST(FrmSetting, OkScriveIlFileEChiude) {
  Impostazioni p;
  p.Scheda(FrmSetting::Serial);
  p.Clic("OptStop1");
  p.Scheda(FrmSetting::Cw);
  p.W<QScrollBar>("ScrollBase")->setValue(180);
  p.f->CmdOk()->click();
  QApplication::processEvents();
  EXPECT_TRUE(p.principale->findChildren<FrmSetting*>().isEmpty() ||
              !p.principale->findChild<FrmSetting*>()->isVisible());
  Configurazione letta;
  QString e;
  ASSERT_TRUE(LeggiIniConfigurazione(p.percorsi, letta, &e)) << e.toStdString();
  EXPECT_EQ(letta.ParametriGenerali, p.c.ParametriGenerali);
  EXPECT_EQ(letta.ParametriSeriale, p.c.ParametriSeriale);
  EXPECT_EQ(letta.ParametriCw, p.c.ParametriCw);
  EXPECT_EQ(letta.ParametriGenerali[17], "1,5");
  EXPECT_EQ(letta.ParametriCw[10], 180);
}

TEST(FrmSetting, OkCheNonPuoScrivereLasciaLaFinestraEIlFile) {
  Impostazioni p;
  p.Scheda(FrmSetting::Serial);
  p.Clic("OptBaud0");
  // A folder in the file's place: the save cannot replace it.
  const QString file = p.percorsi.Risolvi("\\InitConfig.Ini");
  ASSERT_TRUE(QFile::rename(file, file + ".vero"));
  ASSERT_TRUE(QDir().mkpath(file + "/dentro"));
  p.messaggi.mostrati.clear();
  p.f->CmdOk()->click();
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.messaggi.mostrati[0].tipo, TipoBox::Errore);
  EXPECT_TRUE(p.f->isVisible());
  EXPECT_TRUE(QFileInfo(file + "/dentro").isDir());
}

TEST(FrmSetting, AllApertureRileggeIlFile) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  const QString salvato = p.g.configurazione.ParametriGenerali[8];
  p.g.configurazione.ParametriGenerali[8] = "NON SALVATO";
  p.principale->Azione("MnuPreferenze8")->trigger();
  EXPECT_EQ(p.g.configurazione.ParametriGenerali[8], salvato);
}

TEST(FrmContest, DoppioClicSullaDataSenzaPannelloLoDice) {
  if (CercaPannelloDataOra([](const QString& n) { return QStandardPaths::findExecutable(n); }))
    GTEST_SKIP() << "this machine has a date and time panel, which would start";
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  p.messaggi.mostrati.clear();
  QLabel* data = p.Log().findChild<QLabel*>("PannelloData");
  ASSERT_TRUE(data);
  QTest::mouseDClick(data, Qt::LeftButton);
  ASSERT_EQ(p.messaggi.mostrati.size(), 1u);
  EXPECT_EQ(p.messaggi.mostrati[0].testo, TestoSenzaPannelloDataOra());
}

TEST(FrmSetting, EscChiudeETieneLeModificheSoloInMemoria) {
  Impostazioni p;
  p.Scheda(FrmSetting::Serial);
  p.Clic("OptParity2");
  const QByteArray file = p.cartella.Leggi("InitConfig.Ini");
  QTest::keyClick(p.f, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(p.principale->findChild<FrmSetting*>() &&
               p.principale->findChild<FrmSetting*>()->isVisible());
  EXPECT_EQ(p.c.ParametriGenerali[15], "o");
  EXPECT_EQ(p.cartella.Leggi("InitConfig.Ini"), file);
}

TEST(FrmSetting, InvioPremeIlBottoneConIlFuocoAltroveOk) {
  // Enter on a focused button presses that button and leaves the window open.
  {
    Impostazioni p;
    int applicati = 0;
    QObject::connect(p.f, &FrmSetting::ColoriDaApplicare, [&] { ++applicati; });
    p.f->CmdApplica()->setFocus();
    QTest::keyClick(p.f->CmdApplica(), Qt::Key_Return);
    EXPECT_EQ(applicati, 1);
    p.Scheda(FrmSetting::TastiFunzione);
    auto* shift = p.W<QPushButton>("CmdAlt");
    shift->setFocus();
    QTest::keyClick(shift, Qt::Key_Return);
    EXPECT_TRUE(p.W<QLabel>("LblTesto")->text().contains("Shift"));
    EXPECT_TRUE(p.f->isVisible());
  }
  // Enter in a box or on an option is "OK": the file is written and the window goes.
  for (const char* controllo : {"TxtCabrillo0", "OptBaud1", "CmdOk"}) {
    SCOPED_TRACE(controllo);
    Impostazioni p;
    p.Scheda(QString(controllo).startsWith("TxtCabrillo") ? FrmSetting::Cabrillo
                                                          : FrmSetting::Serial);
    p.c.FrequenzeCabrillo[0] = "28111";
    QPointer<FrmSetting> finestra = p.f;
    QWidget* w = p.W(controllo);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
    Configurazione letta;
    QString e;
    ASSERT_TRUE(LeggiIniConfigurazione(p.percorsi, letta, &e)) << e.toStdString();
    EXPECT_EQ(letta.FrequenzeCabrillo[0], "28111");
  }
}

TEST(FrmSetting, TabSiFermaSullOpzioneScelta) {
  Impostazioni p;
  // The options chosen on each tab: Tab from the tab bar stops at those, once a frame.
  p.c.ParametriGenerali[13] = "6";
  p.c.ParametriSeriale.fill(0);
  p.c.ParametriSeriale[7] = 1;   // 9600
  p.c.ParametriSeriale[11] = 1;  // Pari
  p.c.ParametriSeriale[16] = 1;  // 1,5 Bit
  p.c.ParametriSeriale[20] = 1;  // RTS/CTS
  p.c.ParametriGenerali[21] = "3";
  p.c.ParametriCw.fill(0);
  p.c.ParametriCw[5] = 1;  // 2 Cifre
  p.c.ParametriCw[10] = p.c.ParametriCw[11] = 100;
  const struct {
    int scheda;
    QStringList fermate;
  } casi[] = {
      {FrmSetting::Serial,
       {"OptCom5", "OptBaud3", "OptParity1", "OptDati1", "OptStop1", "OptHand2", "OptEcho1"}},
      {FrmSetting::Cw, {"OptPorta2", "OptNumCifre1"}},
  };
  for (const auto& k : casi) {
    p.Scheda(k.scheda);
    QStringList fermate;
    QWidget* w = p.f->SSTab1()->tabBar();
    for (int i = 0; i < 1000 && w != p.f->CmdOk(); ++i) {
      w = w->nextInFocusChain();
      if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
          qobject_cast<QRadioButton*>(w))
        fermate << w->objectName();
    }
    EXPECT_EQ(fermate, k.fermate);
  }
  // An arrow from the chosen option chooses the next, which becomes the stop.
  p.Scheda(FrmSetting::Serial);
  QApplication::setActiveWindow(p.f);
  auto* baud = p.W<QRadioButton>("OptBaud3");
  baud->setFocus();
  QTest::keyClick(baud, Qt::Key_Down);
  EXPECT_EQ(p.c.ParametriGenerali[14], "19200");
  EXPECT_TRUE(p.W<QRadioButton>("OptBaud4")->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(baud->focusPolicy() & Qt::TabFocus);
}
