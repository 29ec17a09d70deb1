// The CW trainer without its window: the groups of each content setting, the
// list "Controlla" shows, and the sending on the keyer's recording line, one
// message per group with Esc looked at between groups.

#include <gtest/gtest.h>

#include <QSet>
#include <chrono>
#include <cstring>

#include "devices/Allenamento.h"
#include "devices/LineaRegistrata.h"
#include "devices/ManipolatoreCw.h"
#include "support/AscoltoCw.h"
#include "support/ManipolatoreSuLinea.h"
#include "support/Supporto.h"

namespace {

using namespace std::chrono_literals;

TEST(Allenamento, ContenutoDalleOpzioni) {
  struct Caso {
    int lettere, numeri, entrambi;
    ContenutoAllenamento atteso;
  };
  const Caso casi[] = {
      {1, 0, 0, ContenutoAllenamento::Lettere},
      {0, 1, 0, ContenutoAllenamento::Numeri},
      {0, 0, 1, ContenutoAllenamento::LettereENumeri},
      // Neither letters nor digits alone: both.
      {0, 0, 0, ContenutoAllenamento::LettereENumeri},
  };
  for (const Caso& c : casi) {
    Configurazione conf;
    conf.Opzioni[20] = c.lettere;
    conf.Opzioni[21] = c.numeri;
    conf.Opzioni[22] = c.entrambi;
    EXPECT_EQ(ContenutoDaOpzioni(conf), c.atteso) << c.lettere << c.numeri << c.entrambi;
  }
}

TEST(Allenamento, GruppiDiOgniContenuto) {
  struct Caso {
    ContenutoAllenamento contenuto;
    const char* alfabeto;
  };
  const Caso casi[] = {
      {ContenutoAllenamento::Lettere, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {ContenutoAllenamento::Numeri, "0123456789"},
      // Nothing between "9" and "A" in code order (":" to "@").
      {ContenutoAllenamento::LettereENumeri, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
  };
  for (const Caso& c : casi) {
    GeneratoreCasuale casuale(1126);
    const std::vector<QString> gruppi = GeneraGruppi(200, 5, c.contenuto, casuale);
    ASSERT_EQ(gruppi.size(), 200u);
    QSet<QChar> visti;
    for (const QString& g : gruppi) {
      ASSERT_EQ(g.size(), 5);
      for (QChar ch : g) {
        ASSERT_TRUE(QString(c.alfabeto).contains(ch)) << c.alfabeto << " " << g.toStdString();
        visti << ch;
      }
    }
    // Every character of the content comes up.
    EXPECT_EQ(visti.size(), static_cast<int>(strlen(c.alfabeto))) << c.alfabeto;
  }
  // The same seed, the same groups; no group, or groups of nothing.
  GeneratoreCasuale a(5), b(5);
  EXPECT_EQ(GeneraGruppi(3, 4, ContenutoAllenamento::Lettere, a),
            GeneraGruppi(3, 4, ContenutoAllenamento::Lettere, b));
  EXPECT_TRUE(GeneraGruppi(0, 5, ContenutoAllenamento::Numeri, a).empty());
  EXPECT_EQ(GeneraGruppi(2, 0, ContenutoAllenamento::Numeri, a), std::vector<QString>(2));
}

TEST(Allenamento, ElencoDeiGruppi) {
  EXPECT_EQ(ElencoGruppi({"123", "456"}), "123 456 ");
  EXPECT_EQ(ElencoGruppi({}), "");
}

class InvioGruppi : public ::testing::Test, public ManipolatoreSuLinea {
 protected:
  InvioGruppi() {
    g.configurazione.ParametriCw[10] = 100;
    g.configurazione.ParametriCw[11] = 400;
  }
  // Each message as copied from the line (a message starts with RTS on).
  QStringList Messaggi() const { return DecodificaMessaggi(linea->Cambi()); }
};

TEST_F(InvioGruppi, OgniGruppoUnMessaggioSeguitoDaUnoSpazio) {
  int inviati = 0;
  EXPECT_EQ(InviaGruppi(cw, g.trasmissione, {"123", "456"}, &inviati), EsitoGruppi::Finiti);
  EXPECT_EQ(inviati, 2);
  EXPECT_EQ(Messaggi(), QStringList({"123", "456"}));
  // After the last key-up of a group: its element and character gaps, then
  // the blank's word space with its own gaps, then RTS off (60 + 120, then
  // 120 + 60 + 120 at 100 characters a minute).
  const auto cambi = linea->Cambi();
  ASSERT_EQ(cambi.back().linea, CambioLinea::Linea::Rts);
  std::size_t su = 0;
  for (std::size_t i = 0; i < cambi.size(); ++i)
    if (cambi[i].linea == CambioLinea::Linea::Dtr && cambi[i].livello) su = i + 1;
  ASSERT_LT(su, cambi.size());
  EXPECT_EQ(cambi.back().istante - cambi[su].istante, 480ms);
  EXPECT_EQ(g.trasmissione.TestoDaTrasmettere, "456 ");
}

TEST_F(InvioGruppi, EscDuranteIlTerzoGruppo) {
  // Five groups of EEE (an E takes 240 ms with its gaps). Esc during the
  // third group's second E.
  const std::vector<QString> gruppi(5, QStringLiteral("EEE"));
  cw.Invia("EEE ");
  const auto unGruppo = orologio.Adesso();
  linea->Azzera();
  const auto inizio = orologio.Adesso();
  orologio.AlPassare(inizio + 2 * unGruppo + 290ms,
                     [&] { g.trasmissione.InterrompiTrasmissione = true; });
  int inviati = 0;
  EXPECT_EQ(InviaGruppi(cw, g.trasmissione, gruppi, &inviati), EsitoGruppi::Interrotti);
  EXPECT_EQ(inviati, 3);
  // The third group stops after the E being keyed; no fourth group.
  EXPECT_EQ(Messaggi(), QStringList({"EEE", "EEE", "EE"}));
  EXPECT_FALSE(g.trasmissione.InTrasmissione);

  // Esc left set by F1's V: no group at all.
  linea->Azzera();
  g.trasmissione.InterrompiTrasmissione = true;
  EXPECT_EQ(InviaGruppi(cw, g.trasmissione, gruppi, &inviati), EsitoGruppi::Interrotti);
  EXPECT_EQ(inviati, 0);
  EXPECT_TRUE(linea->Cambi().empty());
}

TEST_F(InvioGruppi, UnaLineaGuastaFermaLEsercizio) {
  // One box for the failure, not one per group.
  linea->FallisciDopo(6);
  int inviati = 0;
  EXPECT_EQ(InviaGruppi(cw, g.trasmissione, std::vector<QString>(10, "TEST"), &inviati),
            EsitoGruppi::Annullati);
  EXPECT_EQ(inviati, 1);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  // Something else on the air: the exercise does not start.
  linea->FallisciDopo(-1);
  g.trasmissione.InTrasmissione = true;
  EXPECT_EQ(InviaGruppi(cw, g.trasmissione, {"TEST"}), EsitoGruppi::Annullati);
  g.trasmissione.InTrasmissione = false;
}

}  // namespace
