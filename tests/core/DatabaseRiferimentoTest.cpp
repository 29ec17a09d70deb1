#include <gtest/gtest.h>

#include "FixtureRiferimento.h"
#include "core/riferimenti/CaricaParametriContest.h"
#include "core/riferimenti/CaricaTabelleRiferimento.h"
#include "core/riferimenti/CercaPrefisso.h"
#include "core/riferimenti/DatabaseRiferimento.h"
#include "tests/core/AiutiDb.h"

using db::TipoCampo;

namespace {

TEST(DatabaseRiferimento, OgniLayoutConLaSuaChiaveId) {
  CartellaProva c;
  auto db = NuovoDb(c, "Service");
  QString e;
  EXPECT_FALSE(CreaTabella(*db, "Prefissi", &e)) << S(e);
  EXPECT_FALSE(CreaTabellaGenerale(*db, "Generale", &e)) << S(e);
  EXPECT_FALSE(CreaTabellaDxcc(*db, "Prefissidxcc", &e)) << S(e);
  EXPECT_FALSE(CreaTabellaCalls(*db, "Calls", &e)) << S(e);
  EXPECT_FALSE(CreaTabellaContest(*db, "Cqww", &e)) << S(e);
  const struct {
    const char* tabella;
    QStringList campi;
  } casi[] = {
      {"Prefissi", {"ID", "Prefisso", "Referenza", "Zona_CQ", "Zona_ITU", "Continente", "Paese"}},
      {"Generale",
       {"ID", "Nominativo", "Prefisso", "Referenza", "Zona_CQ", "Zona_ITU", "Continente", "Paese"}},
      {"Prefissidxcc", {"ID", "Prefisso", "Stato"}},
      {"Calls", {"ID", "Call", "ITU", "WAZ"}},
      {"Cqww",
       {"ID", "Banda", "Modo", "Prefix", "Citta", "Itu", "CQ", "Dxcc", "Prefisso", "Nominativo"}},
  };
  for (const auto& caso : casi) {
    const auto def = db->Definizione(caso.tabella);
    ASSERT_TRUE(def) << caso.tabella;
    EXPECT_EQ(NomiCampi(*def), caso.campi) << caso.tabella;
    EXPECT_EQ(def->campoChiave, "ID") << caso.tabella;
  }
  const auto contest = *db->Definizione("Cqww");
  // Only the band and mode columns allow the empty string.
  for (const auto& campo : contest.campi) {
    if (campo.tipo != TipoCampo::Text) continue;
    EXPECT_EQ(campo.lunghezzaZero, campo.nome == "Banda" || campo.nome == "Modo") << S(campo.nome);
  }
  EXPECT_EQ(contest.campi[3].dimensione, 4);
  EXPECT_EQ(contest.campi[4].dimensione, 25);
  EXPECT_EQ(db->Definizione("Prefissi")->campi[3].tipo, TipoCampo::Integer);
  // A table that exists cannot be created again: True, with the reason.
  e.clear();
  EXPECT_TRUE(CreaTabellaCalls(*db, "Calls", &e));
  EXPECT_FALSE(e.isEmpty());
}

TEST(DatabaseRiferimento, LayoutDalNome) {
  EXPECT_EQ(LayoutDi("prefissi"), LayoutRiferimento::Prefissi);
  EXPECT_EQ(LayoutDi("GENERALE"), LayoutRiferimento::Generale);
  EXPECT_EQ(LayoutDi("PrefissiDxcc"), LayoutRiferimento::Dxcc);
  EXPECT_EQ(LayoutDi("Calls"), LayoutRiferimento::Calls);
  EXPECT_EQ(LayoutDi("Wpx"), LayoutRiferimento::Contest);
}

TEST(DatabaseRiferimento, TabelleDellaRicercaDalDatabase) {
  CartellaProva c;
  auto db = NuovoDb(c, "Service");
  const auto fixture = FixtureRiferimento::Leggi("prefissi_prova.txt");
  QString e;
  ASSERT_TRUE(fixture.Scrivi(*db, &e)) << S(e);
  const auto tabelle = CaricaTabelleRiferimento(*db, fixture.puntatori, &e);
  ASSERT_TRUE(tabelle) << S(e);
  DatiPaese paese;
  EXPECT_EQ(CercaPrefisso(*tabelle, "IS0ABC", paese), "IS0");
  EXPECT_EQ(paese.ZonaCq, "15");
  EXPECT_EQ(CercaPrefisso(*tabelle, "IK0XYZ", paese), "IK0");
  EXPECT_EQ(paese.PrefissoPaese, "IS0");
}

// A reference database with the contest list and one definition table, written
// row by row: band, mode, exchange code, exchange name; flags on the first row.
class CaricaParametriContestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = NuovoDb(cartella, "Service");
    ASSERT_TRUE(db->CreaTabella(DefinizioneElencoContest(), &e)) << S(e);
    auto elenco = db->ApriTabella("Contest", &e);
    for (const auto& [nome, codice] :
         {std::pair{"CQ World Wide", "Cqww"}, std::pair{"Prova", "Prova"}}) {
      ASSERT_TRUE(elenco->AddNew(&e) && elenco->Imposta(0, nome, &e) &&
                  elenco->Imposta(1, codice, &e) && elenco->Imposta(2, "HF", &e) &&
                  elenco->Imposta(3, codice, &e) && elenco->Update(&e))
          << S(e);
    }
    ASSERT_FALSE(CreaTabellaDxcc(*db, "Prefissidxcc", &e));
    auto dxcc = db->ApriTabella("Prefissidxcc", &e);
    int id = 0;
    for (const char* p : {"3A", "DL", "I"})
      ASSERT_TRUE(dxcc->AddNew(&e) && dxcc->Imposta(0, ++id, &e) && dxcc->Imposta(1, p, &e) &&
                  dxcc->Update(&e));
    g.contest.CodiceContest = "cqww";
  }
  struct Riga {
    QVariant banda, modo, prefix, citta;
  };
  void Definizione(const std::vector<Riga>& righe, std::array<bool, 5> flag) {
    ASSERT_FALSE(CreaTabellaContest(*db, "Cqww", &e)) << S(e);
    auto t = db->ApriTabella("Cqww", &e);
    for (std::size_t j = 0; j < righe.size(); ++j) {
      ASSERT_TRUE(
          t->AddNew(&e) && t->Imposta("ID", static_cast<int>(j + 1), &e) &&
          t->Imposta("Banda", righe[j].banda, &e) && t->Imposta("Modo", righe[j].modo, &e) &&
          t->Imposta("Prefix", righe[j].prefix, &e) && t->Imposta("Citta", righe[j].citta, &e))
          << S(e);
      const char* nomi[] = {"Itu", "CQ", "Dxcc", "Prefisso", "Nominativo"};
      for (int f = 0; f < 5; ++f) ASSERT_TRUE(t->Imposta(nomi[f], j == 0 && flag[f], &e));
      ASSERT_TRUE(t->Update(&e)) << S(e);
    }
  }
  CartellaProva cartella;
  std::unique_ptr<db::Database> db;
  Globali g;
  QString e;
};

TEST_F(CaricaParametriContestTest, BandeModiECambiAllaPosizioneDellaRiga) {
  Definizione({{"160", "CW", "MI", "Milano"},
               {"80", "SSB", "RM", "Roma"},
               {"70", {}, {}, {}},
               {{}, {}, "NA", "Napoli"}},
              {false, true, true, false, false});
  ASSERT_TRUE(CaricaParametriContest(g, *db, &e)) << S(e);
  const ParametriContest& c = g.contest;
  EXPECT_EQ(c.NomeContest, "CQ World Wide");
  EXPECT_EQ(c.ListaBande.size(), MaxBande);
  EXPECT_EQ(c.ListaBande.mid(0, 4), (QStringList{"160m", "80m", "70cm", ""}));
  EXPECT_EQ(c.ListaModi.mid(0, 3), (QStringList{"CW", "SSB", ""}));
  // The empty cell of row 3 cuts the list: the code after the gap is not loaded.
  EXPECT_EQ(c.ListaCambi, (QStringList{"MI", "RM", ""}));
  EXPECT_EQ(c.NumeroCambi, 2);
  EXPECT_EQ(c.ListaNomiCambi, (QStringList{"Milano", "Roma", ""}));
  EXPECT_FALSE(c.UsaItu);
  EXPECT_TRUE(c.UsaCq);
  ASSERT_EQ(c.ListaZoneCq.size(), 41);
  EXPECT_EQ(c.ListaZoneCq[40], "40");
  EXPECT_EQ(c.ListaDxcc, (QStringList{"3A", "DL", "I", ""}));
  EXPECT_EQ(c.NumeroDxcc, 3);
}

TEST_F(CaricaParametriContestTest, ListeDaCondizioniFalseRestanoComeErano) {
  Definizione({{"20", "CW", {}, {}}, {{}, {}, "XX", "Dopo il vuoto"}},
              {true, false, false, false, false});
  g.contest.ListaCambi = {"OLD", ""};
  g.contest.NumeroCambi = 1;
  g.contest.ListaDxcc = {"K", ""};
  g.contest.NumeroDxcc = 1;
  g.contest.ListaBande = {"10m", "15m", "20m"};
  ASSERT_TRUE(CaricaParametriContest(g, *db, &e)) << S(e);
  // The first row has no exchange: the contest has no list, whatever the
  // previous log had.
  EXPECT_EQ(g.contest.ListaCambi, (QStringList{""}));
  EXPECT_EQ(g.contest.NumeroCambi, 0);
  EXPECT_EQ(g.contest.ListaDxcc, (QStringList{"K", ""}));
  // Only entries that have a value are set.
  EXPECT_EQ(g.contest.ListaBande.mid(0, 3), (QStringList{"20m", "15m", "20m"}));
  ASSERT_EQ(g.contest.ListaZoneItu.size(), 91);
  EXPECT_EQ(g.contest.ListaZoneItu[0], "");
  EXPECT_EQ(g.contest.ListaZoneItu[90], "90");
}

TEST_F(CaricaParametriContestTest, ErroriCheFermanoLApertura) {
  g.contest.CodiceContest = "Nessuno";
  EXPECT_FALSE(CaricaParametriContest(g, *db, &e));
  EXPECT_TRUE(e.contains("Nessuno"));
  g.contest.CodiceContest = "Prova";  // listed, but without a definition table
  e.clear();
  EXPECT_FALSE(CaricaParametriContest(g, *db, &e));
  EXPECT_FALSE(e.isEmpty());
  // More band rows than the list holds.
  g.contest.CodiceContest = "Cqww";
  std::vector<Riga> righe(MaxBande + 1, Riga{"20", {}, {}, {}});
  Definizione(righe, {});
  e.clear();
  EXPECT_FALSE(CaricaParametriContest(g, *db, &e));
  EXPECT_TRUE(e.contains("17")) << S(e);
}

}  // namespace
