// Texts shown whole: the grouped view's first column, the range dialog's
// caption, a call of the field's full length in the call box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTreeView>

#include "core/gui/comuni/Misure.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/log/RichiestaMulti.h"
#include "gui/PostazioneProva.h"

TEST(Aspetto, NellaVistaRaggruppataLaPrimaColonnaNonPerdeSpazio) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  FrmContest& f = p.Log();
  for (int i = 0; i < 12; ++i) p.Qso(QStringLiteral("DL%1ABC").arg(i), "14");
  auto* tabella = f.Griglia()->findChild<QTableView*>();
  auto* albero = f.Griglia()->findChild<QTreeView*>();
  ASSERT_TRUE(tabella && albero);
  const int primo = tabella->horizontalHeader()->logicalIndex(0);
  const int normale = tabella->columnWidth(primo);

  f.ClickBarra("Group");
  ASSERT_TRUE(albero->isVisible());
  auto spazioTesto = [&] {
    const QModelIndex ultimo = albero->model()->index(albero->model()->rowCount() - 1, primo);
    return albero->visualRect(ultimo).width();
  };
  // The number "12" gets the room it has in the normal view, indentation aside.
  EXPECT_GE(spazioTesto(), normale);
  // Also with a group level, and the width the user sees is the layout's.
  f.Griglia()->AggiungiColonnaGruppo(CampoQso::Band);
  ASSERT_GT(albero->model()->rowCount(), 0);
  const QModelIndex gruppo = albero->model()->index(0, 0);
  const QModelIndex riga = albero->model()->index(0, primo, gruppo);
  ASSERT_TRUE(riga.isValid());
  EXPECT_GE(albero->visualRect(riga).width(), normale);
  f.ClickBarra("Normal");
  EXPECT_EQ(tabella->columnWidth(primo), normale);
}

TEST(Aspetto, LaDidascaliaDellIntervalloEIntera) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  RichiestaMulti d(p.app, p.Righe(), p.Log());
  QFont grassetto = QApplication::font();
  grassetto.setBold(true);
  EXPECT_GT(d.width(), QFontMetrics(grassetto).horizontalAdvance(d.windowTitle()) + 100);
}

TEST(Aspetto, UnNominativoDiVentiCaratteriSiVedeTutto) {
  Postazione p("TEST2005_Cqww_HF", "Cqww");
  ASSERT_TRUE(p.principale->ApriLog());
  // On a screen 1024 pixels wide.
  p.principale->resize(1024, 740);
  QApplication::processEvents();
  QLineEdit* call = p.Log().TxtCall();
  ASSERT_EQ(call->maxLength(), 20);
  call->setText("VP2E/DL1ABC/MM/QRP1");
  call->end(false);
  const QFontMetrics fm(call->font());
  // The text starts at the box's left margin: nothing scrolled out of view.
  EXPECT_LE(fm.horizontalAdvance(call->text()), call->width() - 8)
      << call->width() << " px for " << fm.horizontalAdvance(call->text());
  EXPECT_GE(call->width(), LarghezzaPerCaratteri(call, 20));
}

// A reserved number's "No Assigned QRZ" and a deleted row's "Deleted QSO"
// read whole in the grid's call column, in every log layout.
TEST(Aspetto, IlSegnapostoDelNominativoSiVedeTutto) {
  for (const auto& [tabella, codice] : {std::pair{"TEST2005_Cqww_HF", "Cqww"},
                                        {"TEST2005_Wpx_HF", "Wpx"},
                                        {"TEST2005_Lazio_50", "Lazio"},
                                        {"TEST2005_Uba_HF", "Uba"}}) {
    Postazione p(tabella, codice);
    ASSERT_TRUE(p.principale->ApriLog()) << tabella;
    auto* vista = p.Log().Griglia()->findChild<QTableView*>();
    ASSERT_NE(vista, nullptr);
    const QFontMetrics fm(vista->font());
    const int larghezza = vista->columnWidth(CampoQso::Call);
    for (const char* testo : {"No Assigned QRZ", "Deleted QSO"})
      EXPECT_GE(larghezza, fm.horizontalAdvance(testo) + 8) << tabella << " " << testo;
  }
}
