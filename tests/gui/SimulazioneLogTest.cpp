// The pile-up simulator in the logging window: a station of the delivered
// table Calls answers the operator's CQ, exchange, wrong PageUp and F2 as the
// keys reach it, on the recording line with a fixed seed; switching the
// simulator off and on closes and opens its table.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "devices/LineaRegistrata.h"
#include "devices/Simulazione.h"
#include "devices/TrasmissioneStazione.h"
#include "gui/PostazioneProva.h"
#include "support/AscoltoCw.h"
#include "support/Supporto.h"

namespace {

constexpr int kRigaCwAttivo = 10;    // ParametriGenerali(9)
constexpr int kRigaSimulatore = 11;  // ParametriGenerali(10)

class SimulazioneLog : public ::testing::Test {
 protected:
  void SetUp() override {
    p = std::make_unique<Postazione>("TEST2005_Cqww_HF", "Cqww");
    p->Imposta(kRigaCwAttivo, "\"1\"");
    p->Imposta(kRigaSimulatore, "\"1\"");
    ASSERT_TRUE(p->principale->ApriLog());
    f = &p->Log();
    f->Stazione().Cw().ImpostaOrologio(&tempo);
    f->Stazione().Cw().ImpostaLinea(linea);
    Simulazione& s = f->Stazione().SimulazioneCw();
    s.Casuale().Semina(42);
    s.ImpostaAttesa([this](int ms) { tempo.Avanza(std::chrono::milliseconds(ms)); });
  }
  QString Copiato() {
    const QString t = DecodificaMessaggi(linea->Cambi()).join(" / ");
    linea->Azzera();
    return t;
  }
  void Tasto(int tasto) {
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : f->TxtCall();
    QTest::keyClick(w, static_cast<Qt::Key>(tasto));
  }
  Simulazione& Sim() { return f->Stazione().SimulazioneCw(); }

  std::unique_ptr<Postazione> p;
  FrmContest* f = nullptr;
  OrologioTastoVirtuale tempo;
  std::shared_ptr<LineaRegistrata> linea = std::make_shared<LineaRegistrata>(tempo);
};

TEST_F(SimulazioneLog, UnaStazioneRispondeAiTastiDelLog) {
  ASSERT_TRUE(p->principale->Azione("MnuPreferenze4")->isChecked());
  ASSERT_TRUE(Sim().CallsAperta());
  const auto& testi = p->g.configurazione.TestiTasti[1];
  const auto velocita = p->g.configurazione.ParametriCw;

  // Enter on the empty call box: the CQ, then a station of the table.
  f->TxtCall()->clear();
  f->TxtCall()->setFocus();
  Tasto(Qt::Key_Return);
  const QString call = Sim().NominativoSimulato();
  ASSERT_FALSE(call.isEmpty());
  EXPECT_EQ(Copiato().toStdString(), (testi[13].trimmed() + " / " + call).toStdString());

  // The call copied with one letter wrong: the exchange, then the station's
  // correction, report and the CQ zone of the call typed, in 3 digits.
  const QString sbagliato = call.left(call.size() - 1) + (call.endsWith('Q') ? "X" : "Q");
  p->Scrivi(f->TxtCall(), sbagliato);
  ASSERT_FALSE(p->g.paese.PrefissoPaese.isEmpty()) << sbagliato.toStdString();
  const QString zona = QString::number(p->g.paese.ZonaCq.toInt()).rightJustified(3, '0');
  EXPECT_EQ(Copiato().toStdString(),
            (sbagliato + " 5NN 001 / DE " + call + " TU 5NN " + zona).toStdString());

  // PageUp from the exchange box: the user's call and TU, the station's call again.
  EXPECT_TRUE(f->TxtChange()->hasFocus());
  Tasto(Qt::Key_PageUp);
  EXPECT_EQ(Copiato().toStdString(), (sbagliato + " TU / " + call).toStdString());
  EXPECT_EQ(Sim().RallentamentoSimulato(), 20);
  // F2: the user's text, then the station repeats its last text.
  Tasto(Qt::Key_F2);
  EXPECT_EQ(Copiato().toStdString(), (testi[0].trimmed() + " / " + call).toStdString());
  EXPECT_EQ(Sim().RallentamentoSimulato(), 30);

  // Corrected in the call box, PageUp: the confirmation alone.
  p->Scrivi(f->TxtCall(), call, Qt::Key_PageUp);
  EXPECT_EQ(Copiato().toStdString(), (call + " TU").toStdString());
  EXPECT_EQ(Sim().RallentamentoSimulato(), 0);
  // The user's speeds as they were.
  EXPECT_EQ(p->g.configurazione.ParametriCw, velocita);
}

TEST_F(SimulazioneLog, SpentoEdAccesoDalMenu) {
  QAction* voce = p->principale->Azione("MnuPreferenze4");
  voce->trigger();
  EXPECT_FALSE(voce->isChecked());
  EXPECT_FALSE(Sim().CallsAperta());
  // Off: Enter on the empty call box sends the CQ and no station calls.
  f->TxtCall()->clear();
  f->TxtCall()->setFocus();
  Tasto(Qt::Key_Return);
  EXPECT_EQ(Copiato().toStdString(), p->g.configurazione.TestiTasti[1][13].trimmed().toStdString());
  voce->trigger();
  EXPECT_TRUE(voce->isChecked());
  EXPECT_TRUE(Sim().CallsAperta());
  EXPECT_EQ(p->g.configurazione.ParametriGenerali[10], "1");
}

}  // namespace
