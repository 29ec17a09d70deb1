// The CW keyer on a recording line: the pattern and timing of what is keyed,
// speed marks, the side tone, Esc at a character boundary, re-entry, the end
// steps with and without the cluster port, a port that fails or closes in the
// middle, and the Enter key's choice of message.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include "devices/LineaRegistrata.h"
#include "devices/ManipolatoreCw.h"
#include "devices/PortaSerialeFinta.h"
#include "support/AscoltoCw.h"
#include "support/FinestraTrasmissioneFinta.h"
#include "support/ManipolatoreSuLinea.h"
#include "support/Supporto.h"

namespace {

using namespace std::chrono_literals;

qint64 Ms(IOrologioTasto::Istante t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t).count();
}

// The line as a diagram in ms from RTS on: "R+0 D0-180 D360-420 R-600";
// repeated DTR levels count once, a DTR drop after RTS off shows as "D-t".
QString Diagramma(const std::vector<CambioLinea>& cambi) {
  QStringList parti;
  qint64 origine = 0;
  bool dtr = false;
  qint64 inizio = 0;
  bool primo = true;
  for (const CambioLinea& c : cambi) {
    const qint64 t = Ms(c.istante);
    if (primo) origine = t;
    primo = false;
    const qint64 r = t - origine;
    if (c.linea == CambioLinea::Linea::Rts) {
      parti << QStringLiteral("R%1%2").arg(c.livello ? "+" : "-").arg(r);
    } else if (c.livello && !dtr) {
      dtr = true;
      inizio = r;
    } else if (!c.livello && dtr) {
      dtr = false;
      parti << QStringLiteral("D%1-%2").arg(inizio).arg(r);
    } else if (!c.livello && parti.last().startsWith("R-")) {
      parti << QStringLiteral("D-%1").arg(r);
    }
  }
  return parti.join(' ');
}

class ManipolatoreCwTest : public ::testing::Test, public ManipolatoreSuLinea {
 protected:
  ManipolatoreCwTest() {
    g.configurazione.ParametriCw[10] = 100;
    g.configurazione.ParametriCw[11] = 400;
    g.configurazione.ParametriCw[6] = 1;
    g.configurazione.ParametriCw[8] = 1;
    g.configurazione.ParametriGenerali[6] = "\\Sound\\Medio 3";
    g.configurazione.ParametriGenerali[12] = "0";
    auto& testi = g.configurazione.TestiTasti[1];
    testi[10] = "QSO B4";
    testi[11] = "IK0XYZ";
    testi[12] = "5NN #";
    testi[13] = "CQ TEST";
    g.log.UltimoIdQso = 41;
    cw.ImpostaPorte(nullptr, &cluster);
    cw.ImpostaFinestra(&finestra);
    // What the keyer has already done when it stops the clock.
    finestra.alFermare = [this] { sogliaDurante = cluster.SogliaRicezione(); };
  }

  EsitoCw Invia(const QString& testo) { return cw.Invia(testo); }
  QString Linea() const { return Diagramma(linea->Cambi()); }

  PortaSerialeFinta cluster;
  FinestraTrasmissioneFinta finestra;
  int sogliaDurante = -1;
};

TEST_F(ManipolatoreCwTest, SchemaETempiDeiTesti) {
  struct Caso {
    const char* testo;
    int base;
    int veloce;
    const char* linea;
  };
  const Caso casi[] = {
      // dot 60, dash 180, word space 120, element gap 60, character gap 120
      {"TE", 100, 100, "R+0 D0-180 D360-420 R-600"},
      // The blank is keyed as a silence of its own, with the gaps around it.
      {"E E", 100, 100, "R+0 D0-60 D540-600 R-780"},
      // At 400 (15, 45, 30, 15, 30), in lower case.
      {"a", 400, 400, "R+0 D0-15 D30-75 R-120"},
      // At 70 the dash is 257, not three dots of 85.
      {"T", 70, 70, "R+0 D0-257 R-513"},
      // A character without a pattern ends the message.
      {"E,E", 400, 400, "R+0 D0-15 R-60"},
      // Nothing to key: RTS on and off at once.
      {"", 100, 400, "R+0 R-0"},
      {",", 100, 400, "R+0 R-0"},
      // Marks: the first E at the fast speed, the second back at the base;
      // a mark itself takes no time.
      {">E<E", 100, 400, "R+0 D0-15 D60-120 R-300"},
      // Marks one after the other all apply, none is keyed.
      {"><>E", 100, 400, "R+0 D0-15 R-60"},
      {">", 100, 400, "R+0 R-0"},
  };
  for (const Caso& c : casi) {
    g.configurazione.ParametriCw[10] = c.base;
    g.configurazione.ParametriCw[11] = c.veloce;
    linea->Azzera();
    EXPECT_EQ(Invia(c.testo), EsitoCw::Finito) << c.testo;
    EXPECT_EQ(Linea(), c.linea) << c.testo;
  }
}

TEST_F(ManipolatoreCwTest, TestoCopiatoDallaLinea) {
  for (const char* testo : {"CQ TEST IK0XYZ", "5NN 042", "QRZ?", "IK0XYZ/P", "R TU 73 -"}) {
    linea->Azzera();
    Invia(testo);
    EXPECT_EQ(Decodifica(linea->Cambi()), QString(testo));
  }
  // The whole buffer: 251 elements and no more.
  linea->Azzera();
  Invia(QString(300, u'E'));
  EXPECT_EQ(Decodifica(linea->Cambi()), QString(StatoTrasmissione::ElementiMorse, u'E'));
}

TEST_F(ManipolatoreCwTest, VelocitaDatePerUnMessaggio) {
  // The simulated station keys at its own speed and tone; the user's stay.
  OpzioniCw o;
  o.velocitaBase = 400;
  o.velocitaVeloce = 400;
  o.tonoLaterale = true;
  o.fileTono = "/altrove/Alto 2";
  g.trasmissione.TestoDaTrasmettere = "A";
  cw.ConvertiInMorse();
  EXPECT_EQ(cw.TrasmettiCw(o), EsitoCw::Finito);
  EXPECT_EQ(Linea(), "R+0 D0-15 D30-75 R-120");
  ASSERT_EQ(suono.suonati.size(), 2u);
  EXPECT_EQ(suono.suonati[0].percorso, "/altrove/Alto 2");
  EXPECT_EQ(g.configurazione.ParametriCw[10], 100);
}

TEST_F(ManipolatoreCwTest, TonoLaterale) {
  // Off: no tone, though every element still stops whatever sounds.
  Invia("A");
  EXPECT_TRUE(suono.suonati.empty());
  EXPECT_EQ(suono.fermate, 2);

  g.configurazione.Opzioni[4] = 1;
  cartella.Scrivi("Sound/medio 3.wav", "RIFF");
  suono.fermate = 0;
  Invia("A");
  // The dot loops the tone, the dash plays it once; the settings' file.
  ASSERT_EQ(suono.suonati.size(), 2u);
  EXPECT_EQ(suono.suonati[0].modo, ModoSuono::Ciclico);
  EXPECT_EQ(suono.suonati[1].modo, ModoSuono::Asincrono);
  EXPECT_EQ(suono.suonati[0].percorso.toStdString(),
            (cartella.Percorso() + "/Sound/medio 3.wav").toStdString());
  EXPECT_EQ(suono.fermate, 2);

  // A line that fails in the middle of a dot: the looping tone stops too.
  suono.suonati.clear();
  suono.fermate = 0;
  linea->FallisciDopo(2);
  EXPECT_EQ(Invia("E"), EsitoCw::ErroreLinea);
  ASSERT_EQ(suono.suonati.size(), 1u);
  EXPECT_EQ(suono.suonati[0].modo, ModoSuono::Ciclico);
  EXPECT_EQ(suono.fermate, 1);
  linea->FallisciDopo(-1);

  // The settings window writes the folder in front: the same file.
  g.configurazione.ParametriGenerali[6] = cartella.Percorso() + "\\Sound\\Medio 3";
  EXPECT_EQ(FileTonoCw(g.configurazione, percorsi).toStdString(),
            (cartella.Percorso() + "/Sound/medio 3.wav").toStdString());
}

TEST_F(ManipolatoreCwTest, EscAlConfineDelCarattere) {
  // Esc pressed in the middle of the E of TEST (its dot spans 360-420).
  orologio.AlPassare(orologio.Adesso() + 390ms,
                     [&] { g.trasmissione.InterrompiTrasmissione = true; });
  EXPECT_EQ(Invia("TEST"), EsitoCw::Interrotto);
  // The E is finished, its gaps waited, then both lines drop.
  EXPECT_EQ(Linea(), "R+0 D0-180 D360-420 R-600 D-600");
  EXPECT_FALSE(g.trasmissione.InTrasmissione);
  for (const QString& e : g.trasmissione.BufferMorse) ASSERT_TRUE(e.isEmpty());
  EXPECT_EQ(finestra.eventi, QStringList({"ferma", "avvia"}));

  // The next message starts afresh: the stop request is cleared.
  linea->Azzera();
  EXPECT_EQ(Invia("TE"), EsitoCw::Finito);
  EXPECT_EQ(Linea(), "R+0 D0-180 D360-420 R-600");
}

TEST_F(ManipolatoreCwTest, PassiDiFineConEsenzaCluster) {
  // Closed cluster port: nothing written, the threshold untouched.
  Invia("");
  EXPECT_TRUE(cluster.Scritto().isEmpty());
  EXPECT_EQ(finestra.eventi, QStringList({"ferma", "avvia"}));

  QString errore;
  ASSERT_TRUE(cluster.ImpostaNumero(1, &errore));
  ASSERT_TRUE(cluster.Apri(&errore));
  for (const char* testo : {"", "E", "E,E"}) {
    cluster.AzzeraAtti();
    sogliaDurante = -1;
    Invia(testo);
    // Receive events off while keying; back on with one carriage return.
    EXPECT_EQ(sogliaDurante, 0) << testo;
    EXPECT_EQ(cluster.SogliaRicezione(), 1) << testo;
    EXPECT_EQ(cluster.Scritto(), QByteArray("\r")) << testo;
  }
  // Also after Esc.
  cluster.AzzeraAtti();
  orologio.AlPassare(orologio.Adesso() + 1ms,
                     [&] { g.trasmissione.InterrompiTrasmissione = true; });
  EXPECT_EQ(Invia("TEST"), EsitoCw::Interrotto);
  EXPECT_EQ(cluster.Scritto(), QByteArray("\r"));
  EXPECT_EQ(cluster.SogliaRicezione(), 1);
}

TEST_F(ManipolatoreCwTest, NienteMentreUnMessaggioEInCorso) {
  g.trasmissione.InTrasmissione = true;
  EXPECT_EQ(Invia("TEST"), EsitoCw::Rifiutato);
  cw.GestisciInvioCw(false, "IK0XYZ");
  EXPECT_TRUE(linea->Cambi().empty());
  EXPECT_TRUE(finestra.eventi.isEmpty());
  EXPECT_TRUE(g.trasmissione.InTrasmissione);
}

TEST_F(ManipolatoreCwTest, IlCicloDegliEventiGiraDuranteLaTrasmissione) {
  // A real clock: the message takes its time while events are served; a
  // second message asked for meanwhile (a key, a timer) is refused.
  OrologioTastoReale reale;
  cw.ImpostaOrologio(&reale);
  auto lineaReale = std::make_shared<LineaRegistrata>(reale);
  cw.ImpostaLinea(lineaReale);
  g.configurazione.ParametriCw[10] = 400;
  EsitoCw secondo = EsitoCw::Finito;
  bool durante = false;
  QTimer::singleShot(30, [&] {
    durante = g.trasmissione.InTrasmissione;
    secondo = cw.Invia("TTTT");
  });
  EXPECT_EQ(Invia("EEEEEEEEEEEE"), EsitoCw::Finito);
  EXPECT_TRUE(durante);
  EXPECT_EQ(secondo, EsitoCw::Rifiutato);
  // Only the first message reached the line (the lengths are the virtual
  // clock's tests: a busy machine may stretch these).
  int segni = 0;
  for (const CambioLinea& c : lineaReale->Cambi())
    if (c.linea == CambioLinea::Linea::Dtr && c.livello) ++segni;
  EXPECT_EQ(segni, 12);
}

TEST_F(ManipolatoreCwTest, LineaCheCedeAMetaMessaggio) {
  linea->FallisciDopo(4, "Dispositivo scollegato");
  EXPECT_EQ(Invia("TEST"), EsitoCw::ErroreLinea);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.contains("Dispositivo scollegato"));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoBox::Errore);
  // The end steps ran: the window and the keyer are ready for the next one.
  EXPECT_FALSE(g.trasmissione.InTrasmissione);
  EXPECT_EQ(finestra.eventi, QStringList({"ferma", "avvia"}));
  linea->FallisciDopo(-1);
  linea->Azzera();
  EXPECT_EQ(Invia("E"), EsitoCw::Finito);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);

  // Failing at the very first line change (RTS on) as well.
  linea->FallisciDopo(0);
  EXPECT_EQ(Invia("E"), EsitoCw::ErroreLinea);
  EXPECT_EQ(messaggi.mostrati.size(), 2u);
}

TEST_F(ManipolatoreCwTest, PortaCwDelleImpostazioni) {
  // No line of its own: the CW port's, with its recorded acts in order.
  cw.ImpostaLinea(nullptr);
  PortaSerialeFinta porta;
  cw.ImpostaPorte(&porta, &cluster);
  // Closed (CW keying off): only the side tone; no line moves.
  EXPECT_EQ(Invia("E"), EsitoCw::Finito);
  EXPECT_TRUE(porta.Atti().empty());

  QString errore;
  ASSERT_TRUE(porta.ImpostaNumero(2, &errore));
  ASSERT_TRUE(porta.ImpostaDtr(false) && porta.ImpostaRts(false));
  ASSERT_TRUE(porta.Apri(&errore));
  porta.AzzeraAtti();
  EXPECT_EQ(Invia("E"), EsitoCw::Finito);
  using T = AttoPorta::Tipo;
  std::vector<std::pair<T, bool>> atti;
  for (const AttoPorta& a : porta.Atti()) atti.push_back({a.tipo, a.livello});
  const std::vector<std::pair<T, bool>> attesi = {
      {T::Rts, true}, {T::Dtr, true}, {T::Dtr, false}, {T::Dtr, false}, {T::Rts, false}};
  EXPECT_EQ(atti, attesi);
  EXPECT_FALSE(porta.LineaDtr());
  EXPECT_FALSE(porta.LineaRts());
}

TEST_F(ManipolatoreCwTest, PortaCheSiChiudeAMetaMessaggio) {
  // The user switches CW off (or the device goes away) while a CQ is keyed:
  // the keying stops at once, the lines are down before the port lets go.
  cw.ImpostaLinea(nullptr);
  OrologioTastoReale reale;
  cw.ImpostaOrologio(&reale);
  PortaSerialeFinta porta;
  cw.ImpostaPorte(&porta, &cluster);
  QString errore;
  ASSERT_TRUE(porta.ImpostaNumero(2, &errore));
  ASSERT_TRUE(porta.Apri(&errore));
  porta.AzzeraAtti();
  QTimer::singleShot(100, [&] { porta.Chiudi(); });
  EXPECT_EQ(Invia("CQ CQ CQ TEST"), EsitoCw::Annullato);
  ASSERT_FALSE(porta.Atti().empty());
  const auto& atti = porta.Atti();
  EXPECT_EQ(atti.back().tipo, AttoPorta::Tipo::Chiusura);
  const AttoPorta& rts = atti[atti.size() - 3];
  EXPECT_EQ(rts.tipo, AttoPorta::Tipo::Rts);
  EXPECT_FALSE(rts.livello);
  EXPECT_EQ(atti[atti.size() - 2].tipo, AttoPorta::Tipo::Dtr);
  EXPECT_FALSE(atti[atti.size() - 2].livello);
  EXPECT_FALSE(g.trasmissione.InTrasmissione);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ManipolatoreCwTest, InvioSceglieIlMessaggio) {
  struct Caso {
    const char* modo;
    bool dupe;
    const char* dupeAccettati;
    const char* call;
    const char* copiato;  // from the line
    const char* finestra;
  };
  const Caso casi[] = {
      {"Direct", true, "0", "IK0XYZ", "IK0XYZ QSO B4", "dupe,ferma,avvia,fine dupe"},
      {"Direct", true, "1", "IK0XYZ", "IK0XYZ 5NN 042", "ferma,avvia"},
      {"Direct", false, "0", "IK0XYZ", "IK0XYZ 5NN 042", "ferma,avvia"},
      {"direct", false, "0", "", "CQ TEST", "ferma,avvia"},
      {"Pounce", false, "0", "IK0XYZ", "5NN 042", "ferma,avvia"},
      {"POUNCE", false, "0", "", "IK0XYZ", "ferma,avvia"},
      {"After", false, "0", "IK0XYZ", "", ""},
      {"Edit", false, "0", "", "", ""},
  };
  for (const Caso& c : casi) {
    g.log.ModoImmissione = c.modo;
    g.configurazione.ParametriGenerali[12] = c.dupeAccettati;
    g.trasmissione.TestoDaTrasmettere = "avanzo";
    linea->Azzera();
    finestra.eventi.clear();
    cw.GestisciInvioCw(c.dupe, c.call);
    EXPECT_EQ(Decodifica(linea->Cambi()), QString(c.copiato)) << c.modo << " " << c.call;
    EXPECT_EQ(finestra.eventi.join(','), QString(c.finestra)) << c.modo << " " << c.call;
    if (QString(c.copiato).isEmpty()) {
      EXPECT_TRUE(g.trasmissione.TestoDaTrasmettere.isEmpty());
    }
  }
}

}  // namespace
