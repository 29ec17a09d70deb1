#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

#include "core/gui/comuni/MessaggiQt.h"
#include "core/gui/comuni/TraduzioniQt.h"
#include "core/messaggi/Messaggi.h"

namespace {

struct Visto {
  QString titolo;
  QString testo;
  QMessageBox::Icon icona = QMessageBox::NoIcon;
  QMessageBox::StandardButtons bottoni;
  QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
  bool modale = false;
};

// Shows the box through MessaggiQt and, once it is up, records it and closes it
// with `chiudi`.
RispostaBox MostraEChiudi(TipoBox tipo, const QString& testo, BottoniBox bottoni, Visto& visto,
                          std::function<void(QMessageBox*)> chiudi) {
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    visto.titolo = box->windowTitle();
    visto.testo = box->text();
    visto.icona = box->icon();
    visto.bottoni = box->standardButtons();
    visto.predefinito =
        box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    visto.modale = box->isModal();
    chiudi(box);
  });
  MessaggiQt messaggi;
  return messaggi.Mostra(tipo, "Quorvel", testo, bottoni);
}

void Invio(QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }

}  // namespace

TEST(MessaggiQt, IconaPerTipoERigheSpezzate) {
  struct Caso {
    TipoBox tipo;
    QMessageBox::Icon icona;
  } casi[] = {
      {TipoBox::Informazione, QMessageBox::Information},
      {TipoBox::InformazioneSistema, QMessageBox::Information},
      {TipoBox::Errore, QMessageBox::Critical},
      {TipoBox::Avviso, QMessageBox::Warning},
      {TipoBox::Domanda, QMessageBox::Question},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(static_cast<int>(caso.tipo));
    Visto visto;
    const RispostaBox r =
        MostraEChiudi(caso.tipo, "prima\rseconda\r\rquarta", BottoniBox::Ok, visto, Invio);
    EXPECT_EQ(r, RispostaBox::Ok);
    EXPECT_EQ(visto.titolo, "Quorvel");
    EXPECT_EQ(visto.testo, "prima\nseconda\n\nquarta");
    EXPECT_EQ(visto.icona, caso.icona);
    EXPECT_EQ(visto.bottoni, QMessageBox::Ok);
    EXPECT_TRUE(visto.modale);
  }
}

TEST(MessaggiQt, LaConfermaHaAnnullaComePredefinito) {
  Visto visto;
  EXPECT_EQ(MostraEChiudi(TipoBox::Errore, "Eliminare?", BottoniBox::OkAnnulla, visto, Invio),
            RispostaBox::Annulla);
  EXPECT_EQ(visto.bottoni, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(visto.predefinito, QMessageBox::Cancel);
  EXPECT_EQ(visto.icona, QMessageBox::Critical);

  EXPECT_EQ(MostraEChiudi(TipoBox::Errore, "Eliminare?", BottoniBox::OkAnnulla, visto,
                          [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); }),
            RispostaBox::Ok);
  EXPECT_EQ(MostraEChiudi(TipoBox::Errore, "Eliminare?", BottoniBox::OkAnnulla, visto,
                          [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }),
            RispostaBox::Annulla);
}

TEST(MessaggiQt, RiprovaAnnullaESiNo) {
  Visto visto;
  EXPECT_EQ(MostraEChiudi(TipoBox::Avviso, "Floppy?", BottoniBox::RiprovaAnnulla, visto, Invio),
            RispostaBox::Riprova);
  EXPECT_EQ(visto.bottoni, QMessageBox::Retry | QMessageBox::Cancel);
  EXPECT_EQ(MostraEChiudi(TipoBox::Avviso, "Floppy?", BottoniBox::RiprovaAnnulla, visto,
                          [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); }),
            RispostaBox::Annulla);
  EXPECT_EQ(MostraEChiudi(TipoBox::Domanda, "Sicuro?", BottoniBox::SiNo, visto,
                          [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }),
            RispostaBox::No);
  EXPECT_EQ(visto.bottoni, QMessageBox::Yes | QMessageBox::No);
}

TEST(MessaggiQt, IBottoniDiQtParlanoItaliano) {
  QTranslator* traduttore = CaricaTraduzioniQt(*QCoreApplication::instance());
  ASSERT_NE(traduttore, nullptr) << "the Qt translations package is missing";
  struct Caso {
    BottoniBox bottoni;
    QMessageBox::StandardButton bottone;
    const char* testo;
  } casi[] = {
      {BottoniBox::RiprovaAnnulla, QMessageBox::Retry, "Riprova"},
      {BottoniBox::RiprovaAnnulla, QMessageBox::Cancel, "Annulla"},
      {BottoniBox::OkAnnulla, QMessageBox::Ok, "OK"},
      {BottoniBox::SiNo, QMessageBox::Yes, "Sì"},
      {BottoniBox::SiNo, QMessageBox::No, "No"},
  };
  for (const auto& c : casi) {
    std::unique_ptr<QMessageBox> box(
        MessaggiQt::Crea(TipoBox::Domanda, "Quorvel", "?", c.bottoni, nullptr));
    ASSERT_NE(box->button(c.bottone), nullptr);
    EXPECT_EQ(box->button(c.bottone)->text().remove('&'), QString::fromUtf8(c.testo));
  }
  QCoreApplication::removeTranslator(traduttore);
  delete traduttore;
}

TEST(MessaggiQt, OgniRigaDelMessaggioRestaIntera) {
  // Message 5 has the longest lines of all.
  const QString testo = TestoMessaggio(ErroreCambio, 0, "IK0XYZ", "CQ WW");
  std::unique_ptr<QMessageBox> box(
      MessaggiQt::Crea(TipoBox::Informazione, "Quorvel", testo, BottoniBox::Ok, nullptr));
  box->show();
  auto* etichetta = box->findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(etichetta, nullptr);
  const QStringList righe = testo.split('\r');
  int larghezza = 0;
  for (const QString& r : righe)
    larghezza = std::max(larghezza, etichetta->fontMetrics().horizontalAdvance(r));
  EXPECT_GE(etichetta->width(), larghezza);
  // As many lines on screen as the text has: none was wrapped again.
  EXPECT_LE(etichetta->height(), etichetta->fontMetrics().lineSpacing() * (righe.size() + 1));
  ASSERT_NE(box->screen(), nullptr);
  EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
}

// Runs on its own on a 1280-pixel screen (see tests/CMakeLists.txt): there
// QMessageBox stops growing at 800 pixels, well short of the screen.
TEST(MessaggiQtSchermoLargo, IlTestoEIlTitoloNonSonoTagliati) {
  QScreen* schermo = QGuiApplication::primaryScreen();
  ASSERT_NE(schermo, nullptr);
  if (schermo->availableGeometry().width() <= 1024) GTEST_SKIP() << "needs a screen over 1024 px";
  const QString titolo = "Fare clic su Annulla per uscire o su OK per ignorare il messaggio.";
  const QString lunga =
      QString("Per manipolare serve una porta seriale o un adattatore USB. ").repeated(3);
  for (const QString& testo : {lunga, QString("Porta chiusa.")}) {
    SCOPED_TRACE(testo.toStdString());
    std::unique_ptr<QMessageBox> box(
        MessaggiQt::Crea(TipoBox::Errore, titolo, testo, BottoniBox::Ok, nullptr));
    box->show();
    QCoreApplication::processEvents();
    auto* etichetta = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(etichetta, nullptr);
    // The label ends inside the box: a line too long for it wraps.
    EXPECT_LE(etichetta->geometry().right(), box->contentsRect().right());
    // The title bar has room for the title in bold beside the frame's buttons.
    QFont grassetto = box->font();
    grassetto.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(grassetto).horizontalAdvance(titolo) + 60);
  }
}
