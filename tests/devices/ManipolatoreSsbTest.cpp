// The voice keyer: which recordings play, in which order, each inside its
// own push-to-talk; spelling, the number digit by digit, the exchange
// template, missing recordings, the PTT port absent or failing, and the
// window's loop running while a recording plays.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "devices/ManipolatoreSsb.h"
#include "devices/PortaSerialeFinta.h"
#include "support/FinestraTrasmissioneFinta.h"
#include "support/Supporto.h"

namespace {

class ManipolatoreSsbTest : public ::testing::Test {
 protected:
  ManipolatoreSsbTest() {
    auto& s = g.configurazione.ParametriSsb;
    s[5] = 1;   // Italiano
    s[7] = 1;   // Short
    s[12] = 1;  // 3 digits
    g.configurazione.ParametriGenerali[12] = "0";
    auto& nomi = g.configurazione.TestiTasti[0];
    nomi[0] = "Ripeti";
    nomi[10] = "Dupe";
    nomi[11] = "IK0XYZ";
    nomi[12] = "59 #";
    nomi[13] = "Cq";
    g.log.UltimoIdQso = 6;
    g.log.ModoImmissione = "Direct";
    for (const char* n : {"0", "1", "7", "A", "B", "C", "I", "K", "P", "X", "Y", "Z", "Barra", "59",
                          "TU", "Cq", "Dupe", "Ripeti", "Cambio"})
      Registrazione(n);
    // As the sound card does: a missing file plays nothing.
    suono.alSuonare = [this](const QString& p, ModoSuono modo) {
      if (modo == ModoSuono::AllaFine && QFileInfo(p).isFile())
        eventi.push_back({++tempo, QFileInfo(p).completeBaseName()});
    };
    ssb.ImpostaPorte(&ptt, &cluster);
    ssb.ImpostaFinestra(&finestra);
    QString e;
    EXPECT_TRUE(ptt.ImpostaNumero(3, &e));
    EXPECT_TRUE(ptt.Apri(&e));
    ptt.AzzeraAtti();
  }

  void Registrazione(const QString& nome, const QString& cartellaVoce = "Italiano/Short") {
    cartella.Scrivi("Sound/Ssb/" + cartellaVoce + "/" + nome + ".wav", "RIFF");
  }

  // "I 1 A" with every recording inside its own "[" "]" (PTT up, down);
  // a PTT with nothing played shows as "[]".
  QString Diario() {
    std::vector<std::pair<qint64, QString>> tutto = eventi;
    for (const AttoPorta& a : ptt.Atti())
      if (a.tipo == AttoPorta::Tipo::Rts) tutto.push_back({a.ms, a.livello ? "[" : "]"});
    std::sort(tutto.begin(), tutto.end());
    QString d;
    for (const auto& [t, cosa] : tutto) {
      if (cosa != "]" && !d.isEmpty() && !d.endsWith('[')) d += ' ';
      d += cosa;
    }
    eventi.clear();
    ptt.AzzeraAtti();
    return d;
  }

  CartellaProva cartella;
  Percorsi percorsi{cartella.Percorso()};
  Globali g;
  SuonoFinto suono;
  MessaggiFinti messaggi;
  qint64 tempo = 0;
  std::vector<std::pair<qint64, QString>> eventi;
  PortaSerialeFinta ptt{[this] { return ++tempo; }};
  PortaSerialeFinta cluster;
  FinestraTrasmissioneFinta finestra;
  ManipolatoreSsb ssb{g, percorsi, suono, messaggi};
};

TEST_F(ManipolatoreSsbTest, CartellaDelleImpostazioni) {
  struct Caso {
    int lingua;   // 5 Italiano, 6 Inglese
    int insieme;  // 7 Short, 8 Long, 9 Mnemonico
    const char* cartella;
  };
  const Caso casi[] = {{5, 7, "Italiano/Short"},
                       {6, 7, "Inglese/Short"},
                       {6, 8, "Inglese/Long"},
                       {5, 9, "Italiano/Mnemonico"},
                       {6, 9, "Inglese/Mnemonico"}};
  for (const Caso& c : casi) {
    auto& s = g.configurazione.ParametriSsb;
    for (int i = 5; i <= 9; ++i) s[i] = i == c.lingua || i == c.insieme;
    EXPECT_EQ(ssb.TrovaCartellaVoce().toStdString(),
              (cartella.Percorso() + "/Sound/Ssb/" + c.cartella + "/").toStdString());
  }
}

TEST_F(ManipolatoreSsbTest, NominativoSenzaRegistrazioneSillabatoPoiIlCambio) {
  ssb.GestisciInvioSsb(false, "I1ABC");
  // The number 7 with three digits is spoken 0, 0, 7.
  EXPECT_EQ(Diario().toStdString(), "[I] [1] [A] [B] [C] [59] [0] [0] [7]");
  // Each recording paused the cluster and the clock and gave them back.
  EXPECT_EQ(finestra.Quante("ferma"), 9);
  EXPECT_EQ(finestra.Quante("avvia"), 9);
  EXPECT_FALSE(g.trasmissione.InTrasmissione);

  // "No ref. no Sound": the whole-call file is tried (PTT for a moment), and
  // neither spelling nor exchange follow.
  g.configurazione.ParametriSsb[13] = 1;
  ssb.GestisciInvioSsb(false, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "[]");

  // A call with its own recording plays it, then the exchange; the number
  // without one of its own is not spelled either.
  Registrazione("IK0XYZ");
  ssb.GestisciInvioSsb(false, "IK0XYZ");
  EXPECT_EQ(Diario().toStdString(), "[IK0XYZ] [59] []");
  g.configurazione.ParametriSsb[13] = 0;
  ssb.GestisciInvioSsb(false, "IK0XYZ");
  EXPECT_EQ(Diario().toStdString(), "[IK0XYZ] [59] [0] [0] [7]");
}

TEST_F(ManipolatoreSsbTest, ModelliDelCambio) {
  struct Caso {
    const char* modello;
    const char* diario;
  };
  const Caso casi[] = {
      {"59 # TU", "[59] [0] [0] [7] [TU]"},
      {"Cambio", "[Cambio]"},
      // "#" first: nothing of the exchange; last: the first part and the number.
      {"# 59", ""},
      {"59 #", "[59] [0] [0] [7]"},
      // A blank after "#" and nothing more: the empty name, PTT for a moment.
      {"59 # ", "[59] [0] [0] [7] []"},
  };
  g.log.ModoImmissione = "Pounce";
  for (const Caso& c : casi) {
    g.configurazione.TestiTasti[0][12] = c.modello;
    ssb.GestisciInvioSsb(false, "I1ABC");
    EXPECT_EQ(Diario().toStdString(), c.diario) << c.modello;
  }
  // Natural and two-digit numbers; a number with its own recording.
  g.configurazione.ParametriSsb[12] = 0;
  g.configurazione.ParametriSsb[11] = 1;
  g.configurazione.TestiTasti[0][12] = "59 #";
  ssb.GestisciInvioSsb(false, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "[59] [0] [7]");
  g.configurazione.ParametriSsb[11] = 0;
  g.log.UltimoIdQso = 16;
  Registrazione("17");
  ssb.GestisciInvioSsb(false, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "[59] [17]");
}

TEST_F(ManipolatoreSsbTest, InvioPerModo) {
  ssb.GestisciInvioSsb(false, "");
  EXPECT_EQ(Diario().toStdString(), "[Cq]");
  g.log.ModoImmissione = "pounce";
  ssb.GestisciInvioSsb(false, "");
  // The search-and-pounce reply spoken as a text: spelled here.
  EXPECT_EQ(Diario().toStdString(), "[I] [K] [0] [X] [Y] [Z]");
  g.log.ModoImmissione = "After";
  ssb.GestisciInvioSsb(false, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "");
  // Nothing while a message is being sent.
  g.log.ModoImmissione = "Direct";
  g.trasmissione.InTrasmissione = true;
  ssb.GestisciInvioSsb(false, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "");
}

TEST_F(ManipolatoreSsbTest, RispostaAlDoppio) {
  ssb.GestisciInvioSsb(true, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "[I] [1] [A] [B] [C] [Dupe]");
  EXPECT_EQ(finestra.Quante("dupe a tempo"), 1);
  EXPECT_EQ(finestra.Quante("dupe"), 0);
  g.configurazione.ParametriSsb[13] = 1;
  ssb.GestisciInvioSsb(true, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "[]");
  // Dupes accepted: the normal exchange.
  g.configurazione.ParametriSsb[13] = 0;
  g.configurazione.ParametriGenerali[12] = "1";
  ssb.GestisciInvioSsb(true, "IK0XYZ");
  EXPECT_EQ(Diario().toStdString(), "[I] [K] [0] [X] [Y] [Z] [59] [0] [0] [7]");
}

TEST_F(ManipolatoreSsbTest, NomiCheSonoPercorsi) {
  // The stroke of a portable call has a recording of its own; a typed path
  // names no recording outside the folder.
  ssb.GestisciInvioSsb(false, "IK0XYZ/P");
  EXPECT_EQ(Diario().toStdString(), "[I] [K] [0] [X] [Y] [Z] [Barra] [P] [59] [0] [0] [7]");
  cartella.Scrivi("Sound/Ssb/Italiano/fuori.wav", "RIFF");
  g.configurazione.ParametriSsb[13] = 1;
  ssb.GestisciInvioSsb(false, "../fuori");
  EXPECT_EQ(Diario().toStdString(), "[]");
}

TEST_F(ManipolatoreSsbTest, TastiFunzione) {
  ssb.RiproduciTasto(0);
  EXPECT_EQ(Diario().toStdString(), "[Ripeti]");
  // A recording that does not exist: nothing at all, no PTT, no message.
  g.configurazione.TestiTasti[0][1] = "Ancora";
  ssb.RiproduciTasto(1);
  EXPECT_EQ(Diario().toStdString(), "");
  EXPECT_EQ(finestra.Quante("ferma"), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ManipolatoreSsbTest, SenzaPortaPttLeRegistrazioniSuonanoComunque) {
  ptt.Chiudi();
  ptt.AzzeraAtti();
  ssb.GestisciInvioSsb(false, "");
  EXPECT_EQ(Diario().toStdString(), "Cq");
  ssb.ImpostaPorte(nullptr, nullptr);
  ssb.GestisciInvioSsb(false, "");
  EXPECT_EQ(Diario().toStdString(), "Cq");
}

TEST_F(ManipolatoreSsbTest, PttCheNonRisponde) {
  // The adapter goes away after the first recording's PTT.
  ptt.FallisciLineeDopo(2);
  ssb.GestisciInvioSsb(false, "I1ABC");
  EXPECT_EQ(Diario().toStdString(), "[I]");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.contains("PTT"));
  EXPECT_FALSE(g.trasmissione.InTrasmissione);
  EXPECT_EQ(finestra.Quante("ferma"), finestra.Quante("avvia"));
}

TEST_F(ManipolatoreSsbTest, ClusterFermoDuranteOgniRegistrazione) {
  QString e;
  ASSERT_TRUE(cluster.ImpostaNumero(1, &e));
  ASSERT_TRUE(cluster.Apri(&e));
  int sogliaDurante = -1;
  suono.alSuonare = [&](const QString&, ModoSuono) { sogliaDurante = cluster.SogliaRicezione(); };
  ssb.GestisciInvioSsb(false, "AB");
  EXPECT_EQ(sogliaDurante, 0);
  EXPECT_EQ(cluster.SogliaRicezione(), 1);
  // One carriage return per recording: A, B, 59, 0, 0, 7.
  EXPECT_EQ(cluster.Scritto(), QByteArray(6, '\r'));
}

TEST_F(ManipolatoreSsbTest, LaFinestraNonSiFermaDuranteUnaRegistrazione) {
  suono.alSuonare = [](const QString&, ModoSuono) { QThread::msleep(300); };
  bool durante = false;
  QTimer::singleShot(20, [&] { durante = g.trasmissione.InTrasmissione; });
  ssb.GestisciInvioSsb(false, "");
  EXPECT_TRUE(durante);
}

}  // namespace

namespace {

// The program folder the build made: every character a call or a number can
// hold has its recording in each language and set, so spelling works before
// the operator has recorded anything.
TEST(RegistrazioniConsegnate, OgniCarattereInOgniInsieme) {
  const QString programma = QStringLiteral(QUORVEL_CARTELLA_BUILD);
  if (!QFileInfo(programma + "/Sound/Ssb").isDir())
    GTEST_SKIP() << "the build made no sounds (espeak-ng or sox missing)";
  Globali g;
  Percorsi percorsi(programma);
  SuonoFinto suono;
  MessaggiFinti messaggi;
  ManipolatoreSsb ssb(g, percorsi, suono, messaggi);
  const QString caratteri = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/");
  for (int lingua : {5, 6}) {
    for (int insieme : {7, 8, 9}) {
      auto& s = g.configurazione.ParametriSsb;
      for (int i = 5; i <= 9; ++i) s[i] = i == lingua || i == insieme;
      const QString cartella = ssb.TrovaCartellaVoce();
      for (QChar c : caratteri) {
        const QString file = cartella + NomeRegistrazioneCarattere(c) + ".wav";
        EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
      }
    }
  }
}

}  // namespace
