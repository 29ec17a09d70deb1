// The code tables and the dupe check, which is chosen by code.

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <set>

#include "LogProva.h"
#include "core/log/RegistraQso.h"
#include "core/riferimenti/TrattiContest.h"
#include "scoring/Distretti.h"
#include "scoring/DistrettiNazionali.h"
#include "scoring/Italiani.h"
#include "scoring/Locator.h"
#include "scoring/MonoBanda.h"
#include "scoring/NordAmerica.h"
#include "scoring/Prefissi.h"
#include "scoring/Punti.h"
#include "scoring/SecondoMoltiplicatore.h"
#include "scoring/Seriali.h"
#include "scoring/Zone.h"
#include "scoring/ZoneItu.h"

TEST(TabellePunti, QuarantadueCodiciNellOrdineDelSalvataggio) {
  const auto& t = TabellaPunti();
  ASSERT_EQ(t.size(), 42u);
  EXPECT_STREQ(t.front().codice, "Ari");
  EXPECT_STREQ(t[1].codice, "Cqww");
  EXPECT_STREQ(t.back().codice, "Rdac");
  QSet<QString> codici;
  for (const auto& v : t) codici.insert(QString(v.codice).toLower());
  EXPECT_EQ(codici.size(), 42);
  // Every scored code has a row of traits with a safety copy, and only those.
  int punteggiati = 0;
  for (const auto& t : TabellaTratti()) {
    const bool punteggiato = CercaPunti(t.codice) != nullptr;
    EXPECT_EQ(punteggiato, codici.contains(QString(t.codice).toLower())) << t.codice;
    EXPECT_EQ(punteggiato, *t.tabellaSicurezza != 0) << t.codice;
    punteggiati += punteggiato;
  }
  EXPECT_EQ(punteggiati, 42);
  EXPECT_EQ(TabellaTratti().size(), 45u);
}

// Each trait against the codes the rules name for it.
TEST(TabellePunti, TrattiDeiCodici) {
  auto con = [](TrattoContest t) {
    QStringList l;
    for (const auto& r : TabellaTratti())
      if (r.Ha(t)) l << QString(r.codice).toLower();
    l.sort();
    return l.join(' ');
  };
  EXPECT_EQ(con(ConLocator), "garg lario romagna sicilia");
  EXPECT_EQ(con(SenzaMoltiplicatori), "garg lario lazio romagna sicilia");
  EXPECT_EQ(con(DupeSoloBanda), "garg helv lario lazio pacc prov rac romagna sicilia yo");
  EXPECT_EQ(con(SenzaSimulatore),
            "ari4080 arrl10 garg ha helv kcj lario lazio okom pacc ref romagna rus samerican "
            "sezioni sicilia sp toec uba ukraina vkzl wag wwlc yu");
  EXPECT_EQ(con(SenzaListaPaesi),
            "asian dxpedition garg inorc lario lazio ref romagna samerican scanactivity sicilia "
            "toec vkzl wag wpx wwlc");
  EXPECT_EQ(con(Molt2InMemoria), "cqww uba uk");
  EXPECT_EQ(con(BottoneZone), "cqww uba");
  EXPECT_EQ(con(PuntiDaDistanza), "garg lario lazio romagna sicilia wwlc");
  EXPECT_EQ(Tratti("samerican").NomeSecondoCampo(), "Zone");
  EXPECT_EQ(Tratti("UK").NomeSecondoCampo(), "Prov");
  EXPECT_EQ(Tratti("WAE").secondo, SecondoCampo::Wae);
  EXPECT_STREQ(Tratti("Prov").layout, "Normal");
  EXPECT_STREQ(Tratti("Lazio").layout, "50Mhz");
  EXPECT_STREQ(Tratti("Uk").layout, "Uba");
  EXPECT_EQ(Tratti("YU").preset, PresetCambio::ZonaItu);
  EXPECT_EQ(Tratti("SAmerican").preset, PresetCambio::ZonaCq);
  EXPECT_EQ(CercaTratti("Cq"), nullptr);
  EXPECT_EQ(Tratti("").tratti, 0u);
}

TEST(TabellePunti, CodiciSenzaRiguardoAlleMaiuscole) {
  EXPECT_EQ(CercaPunti("cqww")->calcola, &CalcolaPuntiCqww);
  EXPECT_EQ(CercaPunti("SAMERICAN")->calcola, &CalcolaPuntiSAmerican);
  EXPECT_EQ(CercaPunti("iaru")->calcola, &CalcolaPuntiIaru);
  EXPECT_STREQ(CercaPunti("VkZl")->procedura, "CalcolaPuntiVKZL");
  for (const char* c : {"WAE", "Inorc", "DXpedition", "", "Cq"})
    EXPECT_EQ(CercaPunti(c), nullptr) << c;
  EXPECT_STREQ(Tratti("samerican").tabellaSicurezza, "Copia_Samerican_HF");
  EXPECT_STREQ(Tratti("ScanActivity").tabellaSicurezza, "Copia_Scan_HF");
}

// The contest table's 42 codes with the live procedure and the recalculation
// each must reach, by the lookups the save and the "Ricalc" button use.
TEST(TabellePunti, OgniCodiceRaggiungeLeSueProcedure) {
  struct Atteso {
    const char* codice;
    ProceduraPunti live;
    const char* nomeLive;
    ProceduraRicalcolo ricalcolo;
    const char* nomeRicalcolo;
  };
#define CASO(codice, live, ricalcolo) \
  { codice, &live, #live, &ricalcolo, #ricalcolo }
  // clang-format off
  const Atteso attesi[] = {
      CASO("Ari", CalcolaPuntiAri, RicalcolaAri),
      CASO("Ari4080", CalcolaPuntiAri4080, RicalcolaAri4080),
      CASO("Arrl", CalcolaPuntiArrl, RicalcolaArrl),
      CASO("Arrl10", CalcolaPuntiArrl10, RicalcolaArrl10),
      CASO("Asian", CalcolaPuntiAsian, RicalcolaAsian),
      CASO("CQ160", CalcolaPuntiCQ160, RicalcolaCQ160),
      CASO("Cqww", CalcolaPuntiCqww, RicalcolaCqww),
      CASO("Croatian", CalcolaPuntiCroatian, RicalcolaCroatian),
      CASO("Garg", CalcolaPuntiGarg, RicalcolaGarg),
      CASO("Ha", CalcolaPuntiHa, RicalcolaHa),
      CASO("Helv", CalcolaPuntiHelv, RicalcolaHelv),
      CASO("Iaru", CalcolaPuntiIaru, RicalcolaIaru),
      CASO("Ja", CalcolaPuntiJa, RicalcolaJa),
      CASO("Kcj", CalcolaPuntiKcj, RicalcolaKcj),
      CASO("Lario", CalcolaPuntiLario, RicalcolaLario),
      CASO("Lazio", CalcolaPuntiLazio, RicalcolaLazio),
      CASO("Lz", CalcolaPuntiLz, RicalcolaLz),
      CASO("Marconi", CalcolaPuntiMarconi, RicalcolaMarconi),
      CASO("OkOm", CalcolaPuntiOkOm, RicalcolaOkOm),
      CASO("Pacc", CalcolaPuntiPacc, RicalcolaPacc),
      CASO("Prov", CalcolaPuntiProv, RicalcolaProv),
      CASO("Rac", CalcolaPuntiRac, RicalcolaRac),
      CASO("Rdac", CalcolaPuntiRdac, RicalcolaRdac),
      CASO("Ref", CalcolaPuntiRef, RicalcolaRef),
      CASO("Romagna", CalcolaPuntiRomagna, RicalcolaRomagna),
      CASO("Rus", CalcolaPuntiRus, RicalcolaRus),
      CASO("SAmerican", CalcolaPuntiSAmerican, RicalcolaSAmerican),
      CASO("ScanActivity", CalcolaPuntiScanActivity, RicalcolaScanActivity),
      CASO("Sezioni", CalcolaPuntiSezioni, RicalcolaSezioni),
      CASO("Sicilia", CalcolaPuntiSicilia, RicalcolaSicilia),
      CASO("Sp", CalcolaPuntiSp, RicalcolaSp),
      CASO("Toec", CalcolaPuntiToec, RicalcolaToec),
      CASO("Uba", CalcolaPuntiUba, RicalcolaUba),
      CASO("Uk", CalcolaPuntiUk, RicalcolaUk),
      CASO("Ukraina", CalcolaPuntiUkraina, RicalcolaUkraina),
      CASO("VkZl", CalcolaPuntiVKZL, RicalcolaVkZl),
      CASO("Wag", CalcolaPuntiWag, RicalcolaWag),
      CASO("Wpx", CalcolaPuntiWpx, RicalcolaWpx),
      CASO("WWLC", CalcolaPuntiWWLC, RicalcolaWWLC),
      CASO("YO", CalcolaPuntiYO, RicalcolaYO),
      CASO("Yu", CalcolaPuntiYu, RicalcolaYu),
      CASO("Yv", CalcolaPuntiYv, RicalcolaYv),
  };
  // clang-format on
#undef CASO

  // The list above is the traits' scored codes, no more and no fewer.
  QSet<QString> elencati, punteggiati;
  for (const Atteso& a : attesi) elencati.insert(QString(a.codice).toLower());
  for (const auto& t : TabellaTratti())
    if (*t.tabellaSicurezza != 0) punteggiati.insert(QString(t.codice).toLower());
  EXPECT_EQ(elencati, punteggiati);
  EXPECT_EQ(elencati.size(), 42);

  for (const Atteso& a : attesi) {
    const QString codice = QLatin1String(a.codice);
    // The code as the table spells it, and as a log's table name may carry it.
    for (const QString& scritto : {codice, codice.toLower(), codice.toUpper()}) {
      SCOPED_TRACE(scritto.toStdString());
      const VocePunti* live = CercaPunti(scritto);
      ASSERT_NE(live, nullptr);
      EXPECT_EQ(live->calcola, a.live);
      EXPECT_STREQ(live->procedura, a.nomeLive);
      const VoceRicalcolo* ricalcolo = CercaRicalcolo(scritto);
      ASSERT_NE(ricalcolo, nullptr);
      EXPECT_EQ(ricalcolo->esegui, a.ricalcolo);
      EXPECT_STREQ(ricalcolo->procedura, a.nomeRicalcolo);
    }
  }

  // One entry per code in each table, and no procedure reached by two codes.
  std::set<ProceduraPunti> procedureLive;
  std::set<ProceduraRicalcolo> ricalcoli;
  for (const VocePunti& v : TabellaPunti()) procedureLive.insert(v.calcola);
  for (const VoceRicalcolo& v : TabellaRicalcoli()) ricalcoli.insert(v.esegui);
  EXPECT_EQ(TabellaPunti().size(), 42u);
  EXPECT_EQ(TabellaRicalcoli().size(), 42u);
  EXPECT_EQ(procedureLive.size(), 42u);
  EXPECT_EQ(ricalcoli.size(), 42u);
  EXPECT_EQ(procedureLive.count(nullptr), 0u);
  EXPECT_EQ(ricalcoli.count(nullptr), 0u);

  for (const char* codice : {"WAE", "Inorc", "DXpedition", "wae", "Cq", ""}) {
    EXPECT_EQ(CercaPunti(codice), nullptr) << codice;
    EXPECT_EQ(CercaRicalcolo(codice), nullptr) << codice;
  }
}

// "Ricalc" on a log of a code without rules runs nothing: no progress window,
// no message, the rows as they were.
TEST(TabellePunti, RicalcoloDeiCodiciSenzaRegole) {
  for (const char* codice : {"WAE", "Inorc", "Cq"}) {
    SCOPED_TRACE(codice);
    LogProva l(codice);
    l.Riga("DL1ABC", "20m", "CW", "001", "DL", "3");
    ContestoRicalcolo c = l.Ricalcolo();
    EXPECT_FALSE(RicalcolaContest(c));
    EXPECT_EQ(l.avanzamento.mostrato, 0);
    EXPECT_TRUE(l.messaggi.mostrati.empty());
    EXPECT_EQ(l.Testo(1, "Mult"), "DL");
    EXPECT_EQ(l.Testo(1, "Points"), "3");
  }
}

TEST(VerificaDupe, ChiaveDelCodice) {
  Globali g;
  LogMemoria& lm = g.logMemoria;
  lm.Imposta(0, LogMemoria::Banda, "20m");
  lm.Imposta(0, LogMemoria::Modo, "CW");
  lm.Imposta(0, LogMemoria::Nominativo, "DL1ABC");
  lm.Imposta(1, LogMemoria::Banda, "20m");
  lm.Imposta(1, LogMemoria::Modo, "SSB");
  lm.Imposta(1, LogMemoria::Nominativo, "OH2BH");
  // Beyond the log's record count: left from an earlier log of the run.
  lm.Imposta(2, LogMemoria::Banda, "20m");
  lm.Imposta(2, LogMemoria::Modo, "SSB");
  lm.Imposta(2, LogMemoria::Nominativo, "F5AB");
  struct Caso {
    const char* codice;
    const char* banda;
    const char* modo;
    const char* call;
    bool dupe;
    int riga;
  } casi[] = {
      {"Wpx", "20m", "CW", "DL1ABC", true, 0},   {"Wpx", "20m", "SSB", "DL1ABC", false, -1},
      {"Helv", "20m", "SSB", "DL1ABC", true, 0}, {"helv", "40m", "CW", "DL1ABC", false, -1},
      {"Wpx", "20M", "cw", "dl1abc", true, 0},   {"Prov", "20m", "RTTY", "OH2BH", true, 1},
      {"Cqww", "20m", "SSB", "F5AB", false, -1}, {"YO", "20m", "CW", "OH2BH", true, 1},
  };
  for (const auto& c : casi) {
    g.contest.CodiceContest = c.codice;
    g.log.BandaCorrente = c.banda;
    g.log.ModoCorrente = c.modo;
    g.log.RigaDupe = -1;
    EXPECT_EQ(VerificaDupe(g, c.call, 2), c.dupe) << c.codice << " " << c.call << " " << c.modo;
    EXPECT_EQ(g.log.RigaDupe, c.riga) << c.codice << " " << c.call;
  }
  g.contest.CodiceContest = "DXpedition";
  g.log.ModoDxpedition = true;
  g.log.BandaCorrente = "20m";
  g.log.ModoCorrente = "CW";
  EXPECT_FALSE(VerificaDupe(g, "DL1ABC", 2));
}

TEST(AmbitiMoltiplicatori, AiutantiEsattiScansioniSenzaMaiuscole) {
  Globali g;
  RicercaFinta ricerca;
  RigaFinta riga;
  MessaggiNumeratiFinti messaggi;
  LogMemoria& lm = g.logMemoria;
  lm.Imposta(0, LogMemoria::Banda, "20m");
  lm.Imposta(0, LogMemoria::Modo, "CW");
  lm.Imposta(0, LogMemoria::Molt, "ur");
  g.log.BandaCorrente = "20m";
  g.log.ModoCorrente = "SSB";
  ContestoPunti c{g, ricerca, riga, messaggi, 1};
  struct Caso {
    void (*aiutante)(ContestoPunti&);
    const char* molt;
    const char* resta;
  } casi[] = {
      {AzzeraMoltBandaAri, "UR", "UR"},  // other letter case: a new multiplier
      {AzzeraMoltBandaYO, "ur", ""},
      {AzzeraMoltBandaNonNullo, "ur", ""},
      {AzzeraMoltModo, "ur", "ur"},  // other mode
  };
  for (const auto& k : casi) {
    g.punti.MoltQso = k.molt;
    k.aiutante(c);
    EXPECT_EQ(g.punti.MoltQso, k.resta) << k.molt;
  }
  // The inline scans ignore case.
  EXPECT_TRUE(GiaNelLog(c, LogMemoria::Molt, "UR", Ambito::Banda));
  EXPECT_FALSE(GiaNelLog(c, LogMemoria::Molt, "UR", Ambito::BandaModo));
  EXPECT_TRUE(GiaNelLog(c, LogMemoria::Molt, "Ur", Ambito::Contest));
  // A log without rows keeps the candidate.
  ContestoPunti vuoto{g, ricerca, riga, messaggi, 0};
  g.punti.MoltQso = "ur";
  AzzeraMoltBandaYO(vuoto);
  EXPECT_EQ(g.punti.MoltQso, "ur");
}
