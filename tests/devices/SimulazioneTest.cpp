// The pile-up simulator on the recording line of the keyer, with a fixed seed
// and a small table Calls: a whole simulated QSO (CQ, call, exchange, a call
// copied wrong, the slower repeats, the correction), the user's settings left
// as they were, the draws' ranges, the number of each contest, and the cases
// where the station stays silent.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <chrono>

#include "core/db/Database.h"
#include "core/riferimenti/DatabaseRiferimento.h"
#include "devices/LineaRegistrata.h"
#include "devices/ManipolatoreCw.h"
#include "devices/Simulazione.h"
#include "devices/SuonoSdl.h"
#include "support/AscoltoCw.h"
#include "support/ManipolatoreSuLinea.h"
#include "support/Supporto.h"

namespace {

using namespace std::chrono_literals;

struct Stazione {
  int id;
  const char* call;
};

// The dot of the message on the line, in ms: 6000 / the speed it was keyed at.
qint64 PuntoMs(const std::vector<CambioLinea>& cambi) {
  qint64 punto = -1;
  qint64 giu = -1;
  for (const CambioLinea& c : cambi) {
    if (c.linea != CambioLinea::Linea::Dtr) continue;
    const qint64 t = std::chrono::duration_cast<std::chrono::milliseconds>(c.istante).count();
    if (c.livello && giu < 0) giu = t;
    if (!c.livello && giu >= 0) {
      if (punto < 0 || t - giu < punto) punto = t - giu;
      giu = -1;
    }
  }
  return punto;
}

// What a listener copies, one message at a time (a message starts with RTS
// on), and the dot of each.
struct Ascoltato {
  QStringList testi;
  std::vector<qint64> punti;
};
Ascoltato PerMessaggio(const std::vector<CambioLinea>& cambi) {
  Ascoltato a;
  for (const auto& messaggio : DividiMessaggi(cambi)) {
    a.testi << Decodifica(messaggio);
    a.punti.push_back(PuntoMs(messaggio));
  }
  return a;
}

class SimulazioneTest : public ::testing::Test, public ManipolatoreSuLinea {
 protected:
  SimulazioneTest() {
    auto& c = g.configurazione;
    c.ParametriCw[10] = 100;  // base speed
    c.ParametriCw[11] = 200;  // fast speed
    c.ParametriCw[6] = 1;     // 3 digits, cut numbers off
    c.ParametriCw[8] = 1;
    c.Opzioni[4] = 1;  // side tone on
    c.ParametriGenerali[6] = "\\Sound\\Alto 5";
    c.ParametriGenerali[19] = "3";
    auto& testi = c.TestiTasti[1];
    testi[12] = "5NN #";
    testi[13] = "CQ TEST";
    g.contest.CodiceContest = "Cqww";
    g.log.ModoImmissione = "Direct";
    sim.Casuale().Semina(20051126);
    sim.ImpostaNominativoDigitato([this] { return digitato; });
    // The station's waits take time on the keying clock, so the line shows them.
    sim.ImpostaAttesa([this](int ms) {
      attese.push_back(ms);
      durante.push_back(g.trasmissione.InTrasmissione);
      if (allAttesa) allAttesa();
      orologio.Avanza(std::chrono::milliseconds(ms));
    });
  }

  // Database/Service.mdb with a table Calls of these rows only.
  void Calls(std::initializer_list<Stazione> righe) {
    QDir().mkpath(cartella.Percorso() + "/Database");
    QString e;
    auto db = db::Database::Crea(cartella.Percorso() + "/Database/Service.mdb", &e);
    ASSERT_TRUE(db) << e.toStdString();
    ASSERT_FALSE(CreaTabellaCalls(*db, "Calls", &e)) << e.toStdString();
    for (const Stazione& s : righe)
      ASSERT_EQ(db->Esegui("INSERT INTO Calls (ID, Call, ITU, WAZ) VALUES (?, ?, '28', '14')",
                           {s.id, s.call}, &e),
                1)
          << e.toStdString();
    db->Chiudi();
    ASSERT_TRUE(sim.ApriCalls(&e)) << e.toStdString();
  }

  // What went out on the line since the last look, message by message
  // ("DL1ABX TU / OH2BH"), and how fast.
  QString Copiato() {
    const Ascoltato a = PerMessaggio(linea->Cambi());
    linea->Azzera();
    punti = a.punti;
    ultimoPunto = punti.empty() ? -1 : punti.back();
    return a.testi.join(" / ");
  }
  qint64 PuntoA(int velocita) const { return 6000 / velocita; }

  Simulazione sim{g, percorsi, cw};
  QString digitato;
  std::vector<int> attese;
  std::vector<bool> durante;
  std::function<void()> allAttesa;
  std::vector<qint64> punti;  // the dot of each message Copiato() heard
  qint64 ultimoPunto = -1;
};

TEST_F(SimulazioneTest, UnQsoSimulatoIntero) {
  Calls({{1, "OH2BH"}, {2, "K1ZZ"}, {3, "JA1ABC"}});
  const Configurazione prima = g.configurazione;
  g.paese.ZonaCq = "14";  // the look-up of the call the user types

  // CQ, then Enter on the empty call box: a station of the table calls, at a
  // speed from the base up to one less than the fast one, in a tone of its own.
  cw.GestisciInvioCw(false, QString());
  EXPECT_EQ(Copiato(), "CQ TEST");
  suono.suonati.clear();
  sim.GeneraChiamante();
  const QString call = sim.NominativoSimulato();
  ASSERT_TRUE(QStringList({"OH2BH", "K1ZZ", "JA1ABC"}).contains(call)) << call.toStdString();
  EXPECT_EQ(Copiato(), call);
  const int velocita = sim.VelocitaSimulata();
  EXPECT_GE(velocita, 100);
  EXPECT_LE(velocita, 199);
  EXPECT_EQ(ultimoPunto, PuntoA(velocita));
  ASSERT_TRUE(sim.SuonoSimulato().startsWith(cartella.Percorso() + "\\Sound\\"));
  ASSERT_FALSE(suono.suonati.empty());
  for (const SuonoSuonato& s : suono.suonati)
    EXPECT_EQ(s.percorso, FileTonoCw(sim.SuonoSimulato(), percorsi));
  ASSERT_EQ(attese.size(), 1u);
  EXPECT_TRUE(durante[0]);  // the window's keys wait while the station waits

  // The user copies it wrong and sends his exchange; the station answers
  // with its call first, its report and the CQ zone of the typed call.
  digitato = call.left(call.size() - 1) + (call.endsWith('X') ? "Y" : "X");
  cw.GestisciInvioCw(false, digitato);
  EXPECT_EQ(Copiato(), digitato + " 5NN 001");
  EXPECT_EQ(ultimoPunto, PuntoA(100));
  sim.RispondiCambioSimulato();
  EXPECT_EQ(Copiato(), "DE " + call + " TU 5NN 014");
  EXPECT_EQ(ultimoPunto, PuntoA(velocita));

  // PageUp with the wrong call: the user's text at his own speed, then the
  // station's call at its speed less 20; again: the user's base less 40.
  const int attesi[] = {velocita - 20, 100 - 40};
  for (int atteso : attesi) {
    sim.ConfermaNominativoSimulato();
    EXPECT_EQ(Copiato(), digitato + " TU / " + call);
    ASSERT_EQ(punti.size(), 2u);
    EXPECT_EQ(punti[0], PuntoA(100));
    EXPECT_EQ(punti[1], PuntoA(atteso)) << atteso;
  }
  EXPECT_EQ(sim.RallentamentoSimulato(), 40);

  // Corrected: the user's confirmation alone, and the slow-down is over.
  digitato = call.toLower();
  sim.ConfermaNominativoSimulato();
  EXPECT_EQ(Copiato(), call + " TU");
  EXPECT_EQ(sim.RallentamentoSimulato(), 0);

  // Right call, exchange: "TU 5NN" and the zone, no call in front.
  sim.RispondiCambioSimulato();
  EXPECT_EQ(Copiato(), "TU 5NN 014");

  // The user's speeds, tone and everything else as before.
  EXPECT_EQ(g.configurazione.ParametriCw, prima.ParametriCw);
  EXPECT_EQ(g.configurazione.ParametriGenerali, prima.ParametriGenerali);
  EXPECT_EQ(g.configurazione.Opzioni, prima.Opzioni);
  EXPECT_FALSE(g.trasmissione.InTrasmissione);
}

TEST_F(SimulazioneTest, RipetizioniPiuLente) {
  Calls({{1, "OH2BH"}});
  g.configurazione.ParametriGenerali[19] = "1";
  // A station of a known speed, then the user's own; F2 (R) and PageUp with a
  // wrong call (C): the speeds the station repeats its call at.
  struct Caso {
    int stazione;
    int utente;
    const char* tasti;
    std::vector<qint64> velocita;
  };
  const Caso casi[] = {
      // F2 alone: 10 more per repeat, the first at the station's own speed.
      {150, 100, "RRRR", {150, 80, 70, 60}},
      // Wrong confirmations: 20 more each.
      {150, 100, "CCC", {130, 60, 40}},
      {150, 100, "CRC", {130, 70, 50}},
      // Never below 30; at 30 or less nothing slows.
      {60, 60, "CCC", {40, 30, 30}},
      {30, 30, "RR", {30, 30}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tasti);
    Simulazione s{g, percorsi, cw};
    s.ImpostaAttesa([](int) {});
    QString e;
    ASSERT_TRUE(s.ApriCalls(&e));
    s.ImpostaNominativoDigitato([] { return QStringLiteral("XX1XX"); });
    auto& v = g.configurazione.ParametriCw;
    v[10] = v[11] = c.stazione;
    s.GeneraChiamante();
    ASSERT_EQ(s.VelocitaSimulata(), c.stazione);
    v[10] = c.utente;
    Copiato();
    std::vector<qint64> sentite;
    for (const char* t = c.tasti; *t; ++t) {
      if (*t == 'C') {
        s.ConfermaNominativoSimulato();
      } else {
        g.trasmissione.TestoDaTrasmettere = "OH2BH";  // what the key handler puts back
        s.RipetiChiamante();
      }
      EXPECT_EQ(Copiato(), *t == 'C' ? "XX1XX TU / OH2BH" : "OH2BH");
      sentite.push_back(punti.empty() ? -1 : punti.back());
    }
    std::vector<qint64> attese;
    for (qint64 x : c.velocita) attese.push_back(PuntoA(static_cast<int>(x)));
    EXPECT_EQ(sentite, attese);
  }
}

TEST_F(SimulazioneTest, StazioniDaUnaTabellaConUnBuco) {
  // ID 3 is missing: drawing it gives no caller for that Enter.
  Calls({{1, "OH2BH"}, {2, "K1ZZ"}, {4, "JA1ABC"}});
  g.configurazione.ParametriGenerali[19] = "4";
  QSet<QString> sentite;
  int silenzi = 0;
  for (int i = 0; i < 60; ++i) {
    const std::size_t attesePrima = attese.size();
    sim.GeneraChiamante();
    const QString t = Copiato();
    if (t.isEmpty()) {
      ++silenzi;
      EXPECT_EQ(attese.size(), attesePrima);  // not even the wait
    } else {
      EXPECT_EQ(t, sim.NominativoSimulato());
      sentite << t;
    }
  }
  EXPECT_EQ(sentite, QSet<QString>({"OH2BH", "K1ZZ", "JA1ABC"}));
  EXPECT_GT(silenzi, 0);
}

TEST_F(SimulazioneTest, VelocitaEToniEstratti) {
  Calls({{1, "OH2BH"}});
  g.configurazione.ParametriGenerali[19] = "1";
  QSet<QString> toni;
  QSet<int> velocita;
  // Esc in each wait leaves the draws and spares the keying.
  allAttesa = [this] { g.trasmissione.InterrompiTrasmissione = true; };
  for (int i = 0; i < 1000; ++i) {
    sim.GeneraChiamante();
    velocita << sim.VelocitaSimulata();
    toni << sim.SuonoSimulato();
  }
  allAttesa = nullptr;
  EXPECT_TRUE(Copiato().isEmpty());
  // 100 up to 199, and all fifteen tones.
  EXPECT_EQ(*std::min_element(velocita.begin(), velocita.end()), 100);
  EXPECT_EQ(*std::max_element(velocita.begin(), velocita.end()), 199);
  EXPECT_EQ(toni.size(), kToniSimulati);
  for (int ms : attese) {
    ASSERT_GE(ms, 100);
    ASSERT_LE(ms, 599);
  }
  EXPECT_EQ(*std::min_element(attese.begin(), attese.end()), 100);
  EXPECT_EQ(*std::max_element(attese.begin(), attese.end()), 599);
  // Base and fast speed equal: always the base.
  g.configurazione.ParametriCw[11] = 100;
  for (int i = 0; i < 20; ++i) {
    sim.GeneraChiamante();
    EXPECT_EQ(sim.VelocitaSimulata(), 100);
    EXPECT_EQ(Copiato(), "OH2BH");
    EXPECT_EQ(ultimoPunto, PuntoA(100));
  }
}

TEST(SimulazioneToni, OgniTonoHaIlSuoFile) {
  // The tones the station may pick are generated with the program's sounds.
  const Percorsi programma(QStringLiteral(QUORVEL_CARTELLA_BUILD));
  if (!QDir(programma.Risolvi("\\Sound")).exists()) GTEST_SKIP() << "no sounds made";
  for (int n = 1; n <= kToniSimulati; ++n) {
    const QString nome = NomeTonoSimulato(n);
    ASSERT_FALSE(nome.isEmpty()) << n;
    const QString file = FileTonoCw(programma.CartellaProgramma() + "\\Sound\\" + nome, programma);
    EXPECT_TRUE(file.endsWith(".wav") && QFileInfo(file).isFile()) << file.toStdString();
  }
  EXPECT_TRUE(NomeTonoSimulato(0).isEmpty());
  EXPECT_TRUE(NomeTonoSimulato(16).isEmpty());
}

TEST_F(SimulazioneTest, IlNumeroDiOgniContest) {
  Calls({{1, "OH2BH"}});
  g.configurazione.ParametriGenerali[19] = "1";
  sim.GeneraChiamante();
  Copiato();
  digitato = "OH2BH";
  g.paese.ZonaCq = "05";
  g.paese.ZonaItu = "18";
  struct Caso {
    const char* codice;
    int cifre;  // ParametriCw 4, 5, 6: natural, 2, 3
    bool tagliati;
    const char* atteso;  // what follows "TU 5NN "; "*" a drawn number
    int massimo;
  };
  const Caso casi[] = {
      {"Cqww", 3, false, "005", 0},      {"cqww", 2, false, "05", 0},
      {"Cqww", 1, false, "5", 0},        {"Cqww", 3, true, "OO5", 0},
      {"Iaru", 3, false, "018", 0},      {"YO", 1, true, "A8", 0},
      {"Lz", 3, false, "018", 0},        {"Arrl", 3, true, "5OO", 0},
      {"Helv", 3, false, "", 0},         {"WAE", 3, false, "", 0},
      {"Wpx", 1, false, "*", 1999},      {"Ari", 1, false, "*", 1999},
      {"Marconi", 1, false, "*", 1999},  {"Yv", 1, false, "*", 1999},
      {"Croatian", 1, false, "*", 1999}, {"ScanActivity", 1, false, "*", 1999},
      {"Ja", 1, false, "*", 50},         {"Asian", 1, false, "*", 68},
  };
  for (const Caso& c : casi) {
    auto& p = g.configurazione.ParametriCw;
    p[4] = c.cifre == 1;
    p[5] = c.cifre == 2;
    p[6] = c.cifre == 3;
    p[7] = c.tagliati;
    g.contest.CodiceContest = c.codice;
    if (c.massimo == 0) {
      sim.RispondiCambioSimulato();
      EXPECT_EQ(g.trasmissione.TestoDaTrasmettere, QStringLiteral("TU 5NN ") + c.atteso)
          << c.codice;
      EXPECT_EQ(Copiato(), QString("TU 5NN " + QString(c.atteso)).trimmed()) << c.codice;
      continue;
    }
    // One answer on the line, then the range over many draws.
    sim.RispondiCambioSimulato();
    const QString testo = g.trasmissione.TestoDaTrasmettere;
    ASSERT_TRUE(testo.startsWith("TU 5NN ")) << c.codice;
    EXPECT_EQ(Copiato(), testo) << c.codice;
    int piccolo = c.massimo, grande = 1;
    GeneratoreCasuale casuale(7);
    for (int i = 0; i < 5000; ++i) {
      const QString n = NumeroSimulatoPerContest(c.codice, g.paese, casuale);
      bool ok = false;
      const int v = n.toInt(&ok);
      ASSERT_TRUE(ok && n == QString::number(v)) << c.codice << " " << n.toStdString();
      piccolo = std::min(piccolo, v);
      grande = std::max(grande, v);
    }
    EXPECT_GE(piccolo, 1) << c.codice;
    EXPECT_LE(grande, c.massimo) << c.codice;
    EXPECT_EQ(piccolo, 1) << c.codice;  // the whole range is drawn
    EXPECT_EQ(grande, c.massimo) << c.codice;
  }
}

TEST_F(SimulazioneTest, QuandoLaStazioneTace) {
  Calls({{1, "OH2BH"}});
  g.configurazione.ParametriGenerali[19] = "1";
  digitato = "DL1ABC";
  // No station has called yet: no answer, no repeat (it would have no speed).
  sim.RispondiCambioSimulato();
  sim.RipetiChiamante();
  sim.RipetiChiamanteF3();
  EXPECT_TRUE(Copiato().isEmpty());
  sim.ConfermaNominativoSimulato();  // the user's own text only
  EXPECT_EQ(Copiato(), "DL1ABC TU");
  EXPECT_TRUE(attese.empty());

  // Pounce: the station is drawn, but nothing is keyed for it.
  g.log.ModoImmissione = "Pounce";
  sim.GeneraChiamante();
  EXPECT_EQ(sim.NominativoSimulato(), "OH2BH");
  EXPECT_TRUE(Copiato().isEmpty());
  EXPECT_EQ(g.trasmissione.TestoDaTrasmettere, "OH2BH");
  // It answers all the same (the user's exchange goes out in any mode), at
  // the user's speed and tone since it has none of its own yet.
  suono.suonati.clear();
  sim.RispondiCambioSimulato();
  EXPECT_EQ(Copiato(), "DE OH2BH TU 5NN");
  EXPECT_EQ(ultimoPunto, PuntoA(100));
  ASSERT_FALSE(suono.suonati.empty());
  EXPECT_EQ(suono.suonati[0].percorso, FileTonoCw(g.configurazione, percorsi));

  // While a message is being sent, all five do nothing.
  g.log.ModoImmissione = "Direct";
  g.trasmissione.InTrasmissione = true;
  const std::size_t n = attese.size();
  sim.GeneraChiamante();
  sim.RispondiCambioSimulato();
  sim.ConfermaNominativoSimulato();
  sim.RipetiChiamante();
  sim.RipetiChiamanteF3();
  EXPECT_TRUE(Copiato().isEmpty());
  EXPECT_EQ(attese.size(), n);
  g.trasmissione.InTrasmissione = false;

  // Esc during the station's wait: its message is dropped, the station stays.
  allAttesa = [this] { g.trasmissione.InterrompiTrasmissione = true; };
  sim.GeneraChiamante();
  EXPECT_TRUE(Copiato().isEmpty());
  EXPECT_EQ(sim.NominativoSimulato(), "OH2BH");
  EXPECT_GE(sim.VelocitaSimulata(), 100);
  for (const QString& e : g.trasmissione.BufferMorse) ASSERT_TRUE(e.isEmpty());
  EXPECT_FALSE(g.trasmissione.InTrasmissione);
  allAttesa = nullptr;
  sim.RipetiChiamante();
  EXPECT_EQ(Copiato(), "OH2BH");

  // RsCalls closed (simulator switched off): no caller.
  sim.ChiudiCalls();
  sim.GeneraChiamante();
  EXPECT_TRUE(Copiato().isEmpty());
}

TEST_F(SimulazioneTest, SenzaSchedaAudioLaStazioneChiamaInSilenzio) {
  Calls({{1, "OH2BH"}});
  g.configurazione.ParametriGenerali[19] = "1";
  struct Driver {
    Driver() { qputenv("SDL_AUDIODRIVER", "nessuna-scheda"); }
    ~Driver() { qputenv("SDL_AUDIODRIVER", "dummy"); }
  } senzaScheda;
  SuonoSdl nessuna;
  ManipolatoreCw cwSilenzioso{g, percorsi, nessuna, messaggi};
  cwSilenzioso.ImpostaOrologio(&orologio);
  cwSilenzioso.ImpostaLinea(linea);
  Simulazione silenziosa{g, percorsi, cwSilenzioso};
  QString e;
  ASSERT_TRUE(silenziosa.ApriCalls(&e));
  silenziosa.ImpostaAttesa([](int) {});
  QElapsedTimer t;
  t.start();
  silenziosa.GeneraChiamante();
  silenziosa.RipetiChiamante();
  EXPECT_EQ(Copiato(), "OH2BH / OH2BH");
  EXPECT_LT(t.elapsed(), 5000);
  EXPECT_FALSE(nessuna.DispositivoAperto());
}

}  // namespace
