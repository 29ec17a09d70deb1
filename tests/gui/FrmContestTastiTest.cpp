// The logging window's keys: the function keys in CW and voice, the CW speed
// keys, Esc, the list panel's F12, and the entry road keying through them.
// Messages are keyed against a virtual clock on a recording line, so they
// take no time, unless a test needs the window to run during one.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "core/db/Recordset.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "devices/LineaRegistrata.h"
#include "devices/ManipolatoreCw.h"
#include "devices/PortaSerialeFinta.h"
#include "devices/TrasmissioneStazione.h"
#include "gui/PostazioneProva.h"
#include "support/AscoltoCw.h"
#include "support/Supporto.h"

namespace {

// InitConfig.Ini lines.
constexpr int kRigaCwAttivo = 10;   // ParametriGenerali(9)
constexpr int kRigaSsbAttivo = 21;  // ParametriGenerali(20)
constexpr int kRigaPortaSsb = 23;   // ParametriGenerali(22)
constexpr int kRigaSenzaPtt = 233;  // ParametriSsb(0)
int RigaTestoCw(int k) { return 70 + 2 * k; }

class TastiLog : public ::testing::Test {
 protected:
  void Apri(bool cw = true, const char* codice = "Cqww") {
    p = std::make_unique<Postazione>(QStringLiteral("TEST2005_%1_HF").arg(codice), codice);
    if (cw) p->Imposta(kRigaCwAttivo, "\"1\"");
    p->Imposta(RigaTestoCw(11), "\"IK0XYZ\"");
    // The check-partial view of F12 reads the delivered calls.
    p->cartella.CopiaDalProgramma("Database/Check.mdb");
    prima();
    ASSERT_TRUE(p->principale->ApriLog());
    f = &p->Log();
    f->Stazione().Cw().ImpostaOrologio(&tempo);
    f->Stazione().Cw().ImpostaLinea(linea);
  }
  // Keys go where the operator's focus is.
  void Tasto(int tasto, Qt::KeyboardModifiers mod = Qt::NoModifier, QWidget* dove = nullptr) {
    QWidget* w = dove ? dove : f->TxtCall();
    w->setFocus();
    QTest::keyClick(w, static_cast<Qt::Key>(tasto), mod);
  }
  // For a test that needs the window to run while a message is keyed: the
  // keyer on a real clock, at its top speed to keep it short.
  std::shared_ptr<LineaRegistrata> SulTempoVero() {
    auto l = std::make_shared<LineaRegistrata>(reale);
    f->Stazione().Cw().ImpostaOrologio(&reale);
    f->Stazione().Cw().ImpostaLinea(l);
    p->g.configurazione.ParametriCw[10] = 400;
    return l;
  }
  QString Copiato() {
    const QString t = Decodifica(linea->Cambi());
    linea->Azzera();
    return t;
  }

  std::function<void()> prima = [] {};
  std::unique_ptr<Postazione> p;
  FrmContest* f = nullptr;
  OrologioTastoVirtuale tempo;
  OrologioTastoReale reale;
  std::shared_ptr<LineaRegistrata> linea = std::make_shared<LineaRegistrata>(tempo);
};

TEST_F(TastiLog, TastiFunzioneInCw) {
  Apri();
  ASSERT_EQ(p->g.log.ModoCorrente, "CW");
  p->g.configurazione.TestiTasti[1][12] = "TU #";
  p->g.log.UltimoIdQso = 6;
  struct Caso {
    int tasto;
    Qt::KeyboardModifiers mod;
    const char* copiato;
  };
  const Caso casi[] = {
      {Qt::Key_F2, Qt::NoModifier, "?"},
      {Qt::Key_F3, Qt::NoModifier, "AGN"},
      {Qt::Key_F4, Qt::NoModifier, "TU"},
      {Qt::Key_F5, Qt::NoModifier, "QRZ?"},
      {Qt::Key_F6, Qt::NoModifier, "NR?"},
      {Qt::Key_F7, Qt::NoModifier, "CALL?"},
      {Qt::Key_F8, Qt::NoModifier, "QRL?"},
      {Qt::Key_F2, Qt::ShiftModifier, "5NN"},
      {Qt::Key_F3, Qt::ShiftModifier, "R TU"},
      {Qt::Key_F4, Qt::ShiftModifier, "73 TU"},
      {Qt::Key_F5, Qt::ShiftModifier, "QSO B4"},
      {Qt::Key_F6, Qt::ShiftModifier, "IK0XYZ"},
      // The template's blank, the added one, and 007 whatever the settings.
      {Qt::Key_F7, Qt::ShiftModifier, "TU 007"},
      {Qt::Key_F8, Qt::ShiftModifier, "CQ TEST"},
      // Ctrl and Alt, and keys of no command: nothing.
      {Qt::Key_F2, Qt::ControlModifier, ""},
      {Qt::Key_F4, Qt::AltModifier, ""},
      {Qt::Key_F9, Qt::NoModifier, ""},
      {Qt::Key_F1, Qt::ShiftModifier, ""},
  };
  for (const Caso& c : casi) {
    Tasto(c.tasto, c.mod);
    EXPECT_EQ(Copiato().toStdString(), c.copiato) << c.tasto << " " << int(c.mod);
  }
  // Shift+F7's two blanks are in the text sent.
  Tasto(Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_EQ(p->g.trasmissione.TestoDaTrasmettere, "TU  007");
  Copiato();
  // The keys work from any control of the window, not only the call box.
  Tasto(Qt::Key_F4, Qt::NoModifier, f->TxtChange());
  EXPECT_EQ(Copiato().toStdString(), "TU");
}

TEST_F(TastiLog, VelocitaSuEGiu) {
  Apri();
  auto& v = p->g.configurazione.ParametriCw;
  struct Caso {
    int base, veloce, tasto, nuovaBase, nuovaVeloce;
  };
  const Caso casi[] = {
      {398, 400, Qt::Key_Up, 400, 400},   {400, 400, Qt::Key_Up, 400, 400},
      {33, 160, Qt::Key_Down, 30, 160},   {30, 160, Qt::Key_Down, 30, 160},
      {120, 100, Qt::Key_Up, 125, 125},   {120, 160, Qt::Key_Up, 125, 160},
      {120, 160, Qt::Key_Down, 115, 160},
  };
  for (const Caso& c : casi) {
    v[10] = c.base;
    v[11] = c.veloce;
    Tasto(c.tasto);
    EXPECT_EQ(v[10], c.nuovaBase) << c.base << " " << c.tasto;
    EXPECT_EQ(v[11], c.nuovaVeloce) << c.base << " " << c.tasto;
  }
  EXPECT_TRUE(f->findChild<QStatusBar*>("Status")->currentMessage().contains("115"));
  // The next message goes at the new speed: 115 characters a minute.
  Tasto(Qt::Key_F4);
  const auto cambi = linea->Cambi();
  ASSERT_GE(cambi.size(), 3u);
  EXPECT_EQ(
      std::chrono::duration_cast<std::chrono::milliseconds>(cambi[2].istante - cambi[1].istante)
          .count(),
      18000 / 115);
  // In SSB the arrows are the grid's and the boxes' alone.
  p->g.log.ModoCorrente = "SSB";
  Tasto(Qt::Key_Up);
  EXPECT_EQ(v[10], 115);
}

TEST_F(TastiLog, DuranteUnMessaggioSoloEsc) {
  Apri();
  p->g.trasmissione.InTrasmissione = true;
  const int velocita = p->g.configurazione.ParametriCw[10];
  for (int tasto : {Qt::Key_F5, Qt::Key_Up, Qt::Key_F12}) Tasto(tasto);
  EXPECT_TRUE(linea->Cambi().empty());
  EXPECT_EQ(p->g.configurazione.ParametriCw[10], velocita);
  EXPECT_FALSE(f->ModoCheckPartial());
  Tasto(Qt::Key_Escape);
  EXPECT_TRUE(p->g.trasmissione.InterrompiTrasmissione);
  // Esc sets the stop request also with nothing on the air; the next
  // message clears it.
  p->g.trasmissione.InTrasmissione = false;
  p->g.trasmissione.InterrompiTrasmissione = false;
  Tasto(Qt::Key_Escape);
  EXPECT_TRUE(p->g.trasmissione.InterrompiTrasmissione);
  Tasto(Qt::Key_F4);
  EXPECT_EQ(Copiato().toStdString(), "TU");
}

TEST_F(TastiLog, EscDallaTastieraFermaIlCq) {
  Apri();
  const auto lineaReale = SulTempoVero();
  p->g.configurazione.TestiTasti[1][13] = "CQ CQ CQ TEST TEST";
  bool orologioFermo = false;
  bool notizia = false;
  QTimer::singleShot(200, [&] {
    orologioFermo = !f->TimerStatus()->isActive();
    // Typing goes on while the message is keyed.
    QTest::keyClicks(f->TxtCall(), "dl");
    notizia = f->TxtCall()->text() == "DL";
    QTest::keyClick(f->TxtCall(), Qt::Key_Escape);
  });
  f->TxtCall()->clear();
  Tasto(Qt::Key_Return);  // Enter on the empty call box: the CQ
  // Stopped well before its end (the character boundary itself is the
  // keyer's test, on a clock that a busy machine cannot disturb).
  int segni = 0;
  for (const CambioLinea& c : lineaReale->Cambi())
    if (c.linea == CambioLinea::Linea::Dtr && c.livello) ++segni;
  EXPECT_GT(segni, 0);
  EXPECT_LT(segni, 30);  // the whole CQ has 36
  EXPECT_TRUE(orologioFermo);
  EXPECT_TRUE(notizia);
  EXPECT_TRUE(f->TimerStatus()->isActive());
  EXPECT_FALSE(p->g.trasmissione.InTrasmissione);
  // RTS and DTR both down at the end.
  const auto cambi = lineaReale->Cambi();
  ASSERT_GE(cambi.size(), 2u);
  EXPECT_FALSE(cambi[cambi.size() - 2].livello);
  EXPECT_FALSE(cambi.back().livello);
}

TEST_F(TastiLog, IlLogSiChiudeMentreIlCqVa) {
  Apri();
  SulTempoVero();
  p->g.configurazione.TestiTasti[1][13] = "CQ CQ TEST";
  // Progetto > Chiudi from the menu while the CQ is keyed: the window whose
  // Enter started it must outlive that key's handling.
  const QPointer<FrmContest> finestra(f);
  bool vivaDopoLaChiusura = false;
  QTimer::singleShot(100, [&] {
    p->principale->Azione("MnuChiudi")->trigger();
    QTimer::singleShot(100, [&] { vivaDopoLaChiusura = !finestra.isNull(); });
  });
  f->TxtCall()->clear();
  Tasto(Qt::Key_Return);
  EXPECT_TRUE(vivaDopoLaChiusura);
  EXPECT_EQ(p->principale->FinestraLog(), nullptr);
  EXPECT_FALSE(p->g.trasmissione.InTrasmissione);
  // Once the key has been handled the window goes.
  EXPECT_TRUE(QTest::qWaitFor([&] { return finestra.isNull(); }, 2000));
}

TEST_F(TastiLog, LaStradaDelQsoTrasmetteInCw) {
  Apri();
  // Direct: the call and the exchange with the serial number.
  p->Scrivi(f->TxtCall(), "DL1ABC");
  EXPECT_EQ(Copiato().toStdString(), "DL1ABC 5NN 001");
  EXPECT_TRUE(f->TxtChange()->hasFocus());
  p->Scrivi(f->TxtChange(), "14");
  EXPECT_EQ(p->Righe().RecordCount(), 1);
  EXPECT_TRUE(Copiato().isEmpty());
  // Enter on the empty call box: CQ.
  Tasto(Qt::Key_Return);
  EXPECT_EQ(Copiato().toStdString(), "CQ TEST");
  // PageUp: the call again, from the exchange box.
  p->Scrivi(f->TxtCall(), "OH2XX");
  Copiato();
  Tasto(Qt::Key_PageUp);
  EXPECT_EQ(Copiato().toStdString(), "OH2XX");
  EXPECT_TRUE(f->TxtChange()->hasFocus());

  // Pounce: the own call after the call box, the exchange before the save.
  f->ClickBarra("Pounce");
  p->Scrivi(f->TxtCall(), "F5ABC");
  EXPECT_EQ(Copiato().toStdString(), "IK0XYZ");
  p->Scrivi(f->TxtChange(), "14");
  EXPECT_EQ(Copiato().toStdString(), "5NN 002");
  EXPECT_EQ(p->Righe().RecordCount(), 2);
}

TEST_F(TastiLog, IlDoppioInCwDuraQuantoLaRisposta) {
  Apri();
  p->Qso("DL1ABC", "14");
  Copiato();
  const auto lineaReale = SulTempoVero();
  p->g.configurazione.TestiTasti[1][10] = "B4";
  QString durante;
  QTimer::singleShot(100, [&] { durante = f->TxtCall()->text(); });
  p->Scrivi(f->TxtCall(), "DL1ABC");
  EXPECT_EQ(durante.toStdString(), "Qso Dupe");
  EXPECT_EQ(p->g.trasmissione.TestoDaTrasmettere, "DL1ABC B4");
  EXPECT_FALSE(lineaReale->Cambi().empty());
  EXPECT_TRUE(f->TxtCall()->text().isEmpty());
  EXPECT_TRUE(f->TxtCall()->hasFocus());
  EXPECT_FALSE(f->TxtCall()->isReadOnly());
  EXPECT_EQ(p->Righe().RecordCount(), 1);
  // The box takes upper-cased typing again.
  QTest::keyClicks(f->TxtCall(), "oh2");
  EXPECT_EQ(f->TxtCall()->text(), "OH2");
}

TEST_F(TastiLog, IlNominativoDigitatoDuranteLaRispostaDupeResta) {
  Apri();
  p->Qso("DL1ABC", "14");
  Copiato();
  const auto lineaReale = SulTempoVero();
  p->g.configurazione.TestiTasti[1][10] = "B4";
  p->g.configurazione.TestiTasti[1][12] = "T";  // a short exchange for the next call
  // The next station's call, typed while the reply is keyed, and then its
  // Enter: neither may be lost to the notice.
  for (const bool invio : {false, true}) {
    SCOPED_TRACE(invio);
    lineaReale->Azzera();
    QTimer::singleShot(100, [&] {
      QTest::keyClicks(f->TxtCall(), "oh2xx");
      if (invio) QTest::keyClick(f->TxtCall(), Qt::Key_Return);
    });
    p->Scrivi(f->TxtCall(), "DL1ABC");
    // On a real clock a busy machine may blur the copy: the texts keyed and
    // the count of messages say it.
    EXPECT_EQ(DividiMessaggi(lineaReale->Cambi()).size(), invio ? 2u : 1u);
    EXPECT_EQ(p->g.trasmissione.TestoDaTrasmettere, invio ? "OH2XX T" : "DL1ABC B4");
    EXPECT_EQ(f->TxtCall()->text(), "OH2XX");
    EXPECT_TRUE(invio ? f->TxtChange()->hasFocus() : f->TxtCall()->hasFocus());
    EXPECT_FALSE(f->TxtCall()->isReadOnly());
  }
}

TEST_F(TastiLog, SulPortaCwDelleImpostazioni) {
  Apri();
  // No line of the test's: the keyer drives MSCcw, which the load opened.
  f->Stazione().Cw().ImpostaLinea(nullptr);
  PortaSerialeFinta* porta = p->porte.Porta("MSCcw");
  ASSERT_TRUE(porta && porta->Aperta());
  porta->AzzeraAtti();
  Tasto(Qt::Key_F4);  // TU: -  ..-
  int rtsSu = 0, dtrSu = 0;
  for (const AttoPorta& a : porta->Atti()) {
    if (a.tipo == AttoPorta::Tipo::Rts && a.livello) ++rtsSu;
    if (a.tipo == AttoPorta::Tipo::Dtr && a.livello) ++dtrSu;
  }
  EXPECT_EQ(rtsSu, 1);
  EXPECT_EQ(dtrSu, 4);
  EXPECT_EQ(porta->Atti().front().tipo, AttoPorta::Tipo::Rts);
  EXPECT_FALSE(porta->LineaRts());
  EXPECT_FALSE(porta->LineaDtr());
}

TEST_F(TastiLog, TastiVocali) {
  prima = [this] {
    p->Imposta(kRigaSsbAttivo, "\"1\"");
    p->Imposta(kRigaPortaSsb, "\"3\"");
    p->Imposta(kRigaSenzaPtt, "0");
    for (const char* n : {"Ripeti", "Cq", "Dupe"})
      p->cartella.Scrivi(QStringLiteral("Sound/Ssb/Italiano/Short/%1.wav").arg(n), "RIFF");
  };
  Apri();
  PortaSerialeFinta* ptt = p->porte.Porta("MSCSsb");
  ASSERT_TRUE(ptt && ptt->Aperta());
  // CW keying on, but the mode is SSB: the voice rules.
  p->g.log.ModoCorrente = "SSB";
  ptt->AzzeraAtti();
  p->suono.suonati.clear();
  Tasto(Qt::Key_F2);
  ASSERT_EQ(p->suono.suonati.size(), 1u);
  EXPECT_TRUE(p->suono.suonati[0].percorso.endsWith("/Sound/Ssb/Italiano/Short/Ripeti.wav"));
  EXPECT_EQ(p->suono.suonati[0].modo, ModoSuono::AllaFine);
  ASSERT_EQ(ptt->Atti().size(), 2u);
  EXPECT_TRUE(ptt->Atti()[0].livello);
  EXPECT_FALSE(ptt->Atti()[1].livello);
  // Shift+F8 the CQ, Shift+F5 the dupe reply; Shift+F7 nothing; a missing
  // recording nothing, without a word.
  p->suono.suonati.clear();
  for (int t : {Qt::Key_F8, Qt::Key_F5, Qt::Key_F7}) Tasto(t, Qt::ShiftModifier);
  Tasto(Qt::Key_F3);
  Tasto(Qt::Key_F2, Qt::ControlModifier);
  ASSERT_EQ(p->suono.suonati.size(), 2u);
  EXPECT_TRUE(p->suono.suonati[0].percorso.endsWith("/Cq.wav"));
  EXPECT_TRUE(p->suono.suonati[1].percorso.endsWith("/Dupe.wav"));
  EXPECT_TRUE(p->messaggi.mostrati.empty());
  EXPECT_TRUE(linea->Cambi().empty());
  // SSB keying off as well: the keys do nothing.
  p->g.configurazione.ParametriGenerali[20] = "0";
  p->suono.suonati.clear();
  Tasto(Qt::Key_F2);
  EXPECT_TRUE(p->suono.suonati.empty());
  // Enter on the empty call box in SSB: the CQ recording.
  p->g.configurazione.ParametriGenerali[20] = "1";
  Tasto(Qt::Key_Return);
  ASSERT_EQ(p->suono.suonati.size(), 1u);
  EXPECT_TRUE(p->suono.suonati[0].percorso.endsWith("/Cq.wav"));
}

TEST_F(TastiLog, F12CambiaLaVistaDellaLista) {
  Apri(false);
  EXPECT_FALSE(f->ModoCheckPartial());
  Tasto(Qt::Key_F12);
  EXPECT_TRUE(f->ModoCheckPartial());
  EXPECT_EQ(f->ColonneLista(), 5);
  Tasto(Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_FALSE(f->ModoCheckPartial());
  EXPECT_EQ(f->ColonneLista(), 6);
  // Without CW keying the function keys send nothing.
  Tasto(Qt::Key_F4);
  EXPECT_TRUE(linea->Cambi().empty());
}

}  // namespace
