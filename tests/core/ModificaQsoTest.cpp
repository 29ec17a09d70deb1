// Correcting logged QSOs: each cell's check and normalised text, and what the
// rest of the row, LogMemoria and the totals do once a cell is written.

#include <gtest/gtest.h>

#include <QMap>

#include "core/log/ModificaQso.h"
#include "core/log/TabellaQso.h"
#include "tests/core/FintiQso.h"

namespace {

// A Cqww row as the grid shows it; Aggiorna runs a cell edit the way the grid's
// events do (check, write, then the events after the write).
class GrigliaFinta : public IGrigliaQso {
 public:
  enum { Zone = 12, State = 13 };
  GrigliaFinta() {
    const char* valori[] = {"7",   "26/11/2005", "12:00", "20m", "CW", "DL1ABC", "599",
                            "599", "14",         "DL",    "DL",  "3",  "1",      "Germany"};
    for (int i = 0; i < 14; ++i) riga[i] = valori[i];
  }
  QString Testo(int campo) const override {
    return campo == inAggiornamento ? digitato : riga.value(campo);
  }
  void ImpostaTesto(int campo, const QString& testo) override {
    if (campo == inAggiornamento)
      digitato = testo;
    else
      riga[campo] = testo;
  }
  void ImpostaFormato(int campo, const QString& f) override { formati[campo] = f; }
  void ImpostaColonna(int campo) override { colonna = campo; }
  int Campo(const QString& nome) const override {
    return nome == "Zone" ? Zone : nome == "State" ? State : -1;
  }
  void Fuoco() override { ++fuochi; }

  bool Aggiorna(ModificaQso& m, int campo, const QString& testo) {
    inAggiornamento = campo;
    digitato = testo;
    const bool ok = m.PrimaDiAggiornare(campo, riga.value(campo));
    inAggiornamento = -1;
    if (!ok) return false;
    riga[campo] = digitato;
    punteggioCambiato = m.DopoAggiornamento(campo);
    m.DopoModifica(campo);
    return true;
  }

  QMap<int, QString> riga, formati;
  int inAggiornamento = -1, colonna = -1, fuochi = 0;
  bool punteggioCambiato = false;
  QString digitato;
};

struct Banco {
  Globali g;
  GrigliaFinta griglia;
  MessaggiNumeratiFinti messaggi;
  RicercaFinta ricerca;
  RigaFinta riga;
  ModificaQso modifica{ContestoModifica{g, griglia, messaggi, ricerca, riga}};
  Banco(const QString& codice = "Cqww") {
    g.contest.CodiceContest = codice;
    g.contest.ListaBande = {"160m", "80m", "40m", "20m", "15m", "10m", "", "",
                            "",     "",    "",    "",    "",    "",    "", ""};
    g.contest.ListaModi = {"CW", "SSB", "", "", "", ""};
    g.log.TotalePunti = 30;
    g.log.TotaleMoltiplicatori = 5;
    ricerca.Aggiungi("G", "G", "14", "27", "EU", "England");
    ricerca.Aggiungi("ON", "ON", "14", "27", "EU", "Belgium");
    ricerca.Aggiungi("UA", "UA", "16", "29", "EU", "European Russia");
    ricerca.Aggiungi("UR", "UR", "16", "29", "EU", "Ukraine");
    ricerca.Aggiungi("VE", "VE", "5", "9", "NA", "Canada");
  }
};

}  // namespace

TEST(ModificaQso, DataEOraNormalizzateORifiutate) {
  const struct {
    const char* testo;
    const char* data;  // nullptr: refused
  } date[] = {
      {"121200", "12/12/2000"},
      {"010100", "01/01/2000"},
      {"311229", "31/12/2029"},
      {"010151", nullptr},  // 1951 by the two-digit rule
      {"311299", nullptr},
      {"290230", nullptr},
      {"300200", nullptr},
      {"12/12/00", nullptr},
      {"1212000", nullptr},
      {"12120a", nullptr},
      {"", nullptr},
  };
  for (const auto& c : date) {
    const auto d = NormalizzaData(c.testo);
    if (c.data)
      EXPECT_EQ(d.value_or("<rifiutata>"), c.data) << c.testo;
    else
      EXPECT_FALSE(d.has_value()) << c.testo;
  }
  const struct {
    const char* testo;
    const char* ora;
  } ore[] = {{"2258", "22:58"}, {"0000", "00:00"},  {"2570", nullptr}, {"2400", nullptr},
             {"225", nullptr},  {"22.58", nullptr}, {"22a8", nullptr}};
  for (const auto& c : ore) {
    const auto o = NormalizzaOra(c.testo);
    if (c.ora)
      EXPECT_EQ(o.value_or("<rifiutata>"), c.ora) << c.testo;
    else
      EXPECT_FALSE(o.has_value()) << c.testo;
  }
  EXPECT_TRUE(DataValida("26/11/2005"));
  EXPECT_TRUE(DataValida("12/12/00"));
  EXPECT_FALSE(DataValida("31/02/2005"));
  EXPECT_TRUE(OraValida("22:58"));
  EXPECT_TRUE(OraValida("22.58"));
  EXPECT_FALSE(OraValida("25.70"));
}

TEST(ModificaQso, BandaEModoDelContest) {
  Banco b;
  EXPECT_EQ(NormalizzaBanda(b.g.contest, "20").value_or("-"), "20m");
  EXPECT_EQ(NormalizzaBanda(b.g.contest, "160M").value_or("-"), "160m");
  EXPECT_FALSE(NormalizzaBanda(b.g.contest, "6").has_value());  // not in this contest
  EXPECT_FALSE(NormalizzaBanda(b.g.contest, "").has_value());
  EXPECT_FALSE(NormalizzaBanda(b.g.contest, "2m").has_value());  // not after the list's end
  EXPECT_EQ(NormalizzaModo(b.g.contest, "SSB").value_or("-"), "SSB");
  EXPECT_FALSE(NormalizzaModo(b.g.contest, "RTTY").has_value());
}

TEST(ModificaQso, CambioControllatoSecondoIlContest) {
  const struct {
    const char* codice;
    const char* call;
    const char* cambio;
    const char* atteso;  // nullptr: message 5
  } casi[] = {
      // Lz: LZ and G stations from the list, ON as typed, the rest a serial number.
      {"Lz", "LZ1AB", "SO", "SO"},
      {"Lz", "LZ1AB", "so", "SO"},
      {"Lz", "LZ1AB", "12", nullptr},
      {"Lz", "LZ1AB", "", ""},  // the list's closing empty entry
      {"Lz", "G4ABC", "PL", "PL"},
      {"Lz", "ON4AB", "ABC", "ABC"},
      {"Lz", "DL1ABC", "5NN", "599"},
      {"Lz", "DL1ABC", "1T", "010"},
      {"Lz", "DL1ABC", "X1", nullptr},
      {"Lz", "DL1ABC", "", ""},        // the empty closing entry and an empty serial pass
      {"Cqww", "LZ1AB", "20", "020"},  // no LZ list outside Lz
      {"SAmerican", "PY1AA", "sa", "sa"},
      {"SAmerican", "PY1AA", "XX", nullptr},
      {"Rus", "UA3ABC", "MA", "MA"},
      {"Rus", "UA3ABC", "99", nullptr},
      {"Rus", "UR5ABC", "5NN", "599"},
      {"Ukraina", "UR5ABC", "KV", "KV"},
      {"Ukraina", "UR5ABC", "12", nullptr},
      {"CQ160", "K1ABC", "MA", "MA"},
      {"CQ160", "VE3AB", "XX", nullptr},
      {"CQ160", "DL1ABC", "anything", "anything"},
      {"Arrl", "K1ABC", "XX", "XX"},  // its check never applies
      {"Wag", "DL1ABC", "XX", "XX"},
  };
  for (const auto& c : casi) {
    Banco b(c.codice);
    b.g.contest.ListaCambi = {"SO", "PL", "MA", "KV", ""};
    b.g.contest.NumeroCambi = 4;
    const auto r = NormalizzaCambio(b.g, b.ricerca, c.call, c.cambio);
    const std::string caso = std::string(c.codice) + " " + c.call + " " + c.cambio;
    if (c.atteso)
      EXPECT_EQ(r.value_or("<rifiutato>"), c.atteso) << caso;
    else
      EXPECT_FALSE(r.has_value()) << caso;
  }
}

TEST(ModificaQso, UnaCellaRifiutataLasciaLaRigaComEra) {
  Banco b;
  const auto prima = b.griglia.riga;
  const struct {
    int campo;
    const char* testo;
    int messaggio;
  } casi[] = {{CampoQso::Date, "12/12/00", 1},
              {CampoQso::Time, "2570", 2},
              {CampoQso::Band, "6", 3},
              {CampoQso::Mode, "FM", 4},
              {CampoQso::Change, "X1", 5}};
  for (const auto& c : casi) {
    b.messaggi.mostrati.clear();
    EXPECT_FALSE(b.griglia.Aggiorna(b.modifica, c.campo, c.testo)) << c.testo;
    EXPECT_EQ(b.messaggi.Codici(), std::vector<int>{c.messaggio}) << c.testo;
  }
  EXPECT_EQ(b.griglia.riga, prima);
  EXPECT_EQ(b.griglia.fuochi, 5);
  // The exchange refused is emptied as it was typed.
  EXPECT_EQ(b.griglia.digitato, "");
  EXPECT_EQ(b.g.log.TotalePunti, 30);
  EXPECT_FALSE(b.g.logMemoria.Cella(6, LogMemoria::Nominativo).has_value());
}

TEST(ModificaQso, CelleAccettateNormalizzateInMemoria) {
  Banco b;
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Date, "121200"));
  EXPECT_EQ(b.griglia.riga[CampoQso::Date], "12/12/2000");
  EXPECT_EQ(b.griglia.formati[CampoQso::Date], "Short Date");
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Time, "2258"));
  EXPECT_EQ(b.griglia.riga[CampoQso::Time], "22:58");
  EXPECT_EQ(b.griglia.formati[CampoQso::Time], "Short Time");
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Band, "15"));
  EXPECT_EQ(b.griglia.riga[CampoQso::Band], "15m");
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Mode, "SSB"));
  EXPECT_EQ(b.griglia.riga[CampoQso::RSTs], "59");
  EXPECT_EQ(b.griglia.riga[CampoQso::RSTr], "59");
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Change, "5nn"));
  EXPECT_EQ(b.griglia.riga[CampoQso::Change], "599");
  // LogMemoria row ID - 1 follows every accepted cell.
  const LogMemoria& lm = b.g.logMemoria;
  EXPECT_EQ(lm.Cella(6, LogMemoria::Banda).value_or("-"), "15m");
  EXPECT_EQ(lm.Cella(6, LogMemoria::Modo).value_or("-"), "SSB");
  EXPECT_EQ(lm.Cella(6, LogMemoria::Nominativo).value_or("-"), "DL1ABC");
  EXPECT_EQ(lm.Cella(6, LogMemoria::Cambio).value_or("-"), "599");
  EXPECT_EQ(lm.Cella(6, LogMemoria::Molt2).value_or("-"), "1");
  EXPECT_TRUE(b.messaggi.mostrati.empty());
  EXPECT_EQ(b.g.log.TotalePunti, 30);  // nothing that scores was touched
  EXPECT_FALSE(b.griglia.punteggioCambiato);
}

TEST(ModificaQso, IlNominativoCambiatoSvuotaPuntiEMoltiplicatore) {
  Banco b;
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Call, "IK0ABC"));
  EXPECT_EQ(b.griglia.riga[CampoQso::QTH], "I");
  EXPECT_EQ(b.griglia.riga[CampoQso::Mult], "");
  EXPECT_EQ(b.griglia.riga[CampoQso::Points], "");
  EXPECT_EQ(b.griglia.riga[GrigliaFinta::State], "");
  EXPECT_EQ(b.griglia.riga[GrigliaFinta::Zone], "1");  // comes back with a recalculation
  EXPECT_EQ(b.griglia.colonna, CampoQso::RSTr);
  EXPECT_TRUE(b.griglia.punteggioCambiato);
  // The totals lose what the row no longer holds; the labels show it.
  EXPECT_EQ(b.g.log.TotalePunti, 27);
  EXPECT_EQ(b.g.log.TotaleMoltiplicatori, 4);
  EXPECT_EQ(b.riga.totaleMolt, "4");
  EXPECT_EQ(b.riga.totalePunti, "108");
  EXPECT_EQ(b.g.logMemoria.Cella(6, LogMemoria::Nominativo).value_or("-"), "IK0ABC");
  EXPECT_EQ(b.g.logMemoria.Cella(6, LogMemoria::Molt).value_or("-"), "");

  // An emptied call is a reserved number; an unknown country leaves no prefix.
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Call, ""));
  EXPECT_EQ(b.griglia.riga[CampoQso::Call], "No Assigned QRZ");
  EXPECT_EQ(b.griglia.riga[CampoQso::QTH], "");
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Call, "QQ1ZZ"));
  EXPECT_EQ(b.griglia.riga[CampoQso::QTH], "");
}

TEST(ModificaQso, PuntiEZonaCorrettiAMano) {
  Banco b;
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Points, "5"));
  EXPECT_EQ(b.g.log.TotalePunti, 32);
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, GrigliaFinta::Zone, ""));
  EXPECT_EQ(b.g.log.TotaleMoltiplicatori, 4);
  EXPECT_EQ(b.g.logMemoria.Cella(6, LogMemoria::Molt2).value_or("-"), "");
  EXPECT_EQ(b.riga.totalePunti, "128");
}

TEST(ModificaQso, InUnaDxpeditionNienteMemoriaNeTotali) {
  Banco b("DXpedition");
  b.g.log.ModoDxpedition = true;
  ASSERT_TRUE(b.griglia.Aggiorna(b.modifica, CampoQso::Call, "IK0ABC"));
  EXPECT_EQ(b.griglia.riga[CampoQso::QTH], "I");
  EXPECT_EQ(b.griglia.riga[CampoQso::Points], "3");  // not a DXpedition field
  EXPECT_EQ(b.griglia.colonna, -1);
  EXPECT_FALSE(b.g.logMemoria.Cella(6, LogMemoria::Nominativo).has_value());
  EXPECT_EQ(b.g.log.TotalePunti, 30);
}

TEST(ModificaQso, UscireDallaCellaAppenaScritta) {
  Banco b;
  // Only the cell a key changed is checked, and only until it is accepted.
  b.griglia.riga[CampoQso::Time] = "25.70";
  EXPECT_TRUE(b.modifica.PrimaDiSpostarsi(0, CampoQso::Time));
  b.modifica.Cambio(0, CampoQso::Time);
  EXPECT_TRUE(b.modifica.PrimaDiSpostarsi(1, CampoQso::Time));
  EXPECT_FALSE(b.modifica.PrimaDiSpostarsi(0, CampoQso::Time));
  EXPECT_EQ(b.messaggi.Codici(), std::vector<int>{2});
  b.griglia.riga[CampoQso::Time] = "22:58";
  EXPECT_TRUE(b.modifica.PrimaDiSpostarsi(0, CampoQso::Time));
  b.griglia.riga[CampoQso::Time] = "";
  EXPECT_TRUE(b.modifica.PrimaDiSpostarsi(0, CampoQso::Time));

  b.griglia.riga[CampoQso::Band] = "";
  b.modifica.Cambio(3, CampoQso::Band);
  EXPECT_FALSE(b.modifica.PrimaDiSpostarsi(3, CampoQso::Band));
  EXPECT_EQ(b.messaggi.Codici(), (std::vector<int>{2, 3}));
  // Esc dropped what was typed: nothing is left to check.
  b.modifica.ModificaAnnullata();
  EXPECT_TRUE(b.modifica.PrimaDiSpostarsi(3, CampoQso::Band));
}
