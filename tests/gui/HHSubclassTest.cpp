// The hook that hands a window's help events to its own handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include "help/HHSubclass.h"

namespace {

class ConGestori : public QWidget {
  Q_OBJECT
 public:
  QPoint menu;
  QPointer<QWidget> aiuto;
  QUrl pagina;
  int chiamate = 0;
 public Q_SLOTS:
  void OnContextMenu(QPoint dove) {
    menu = dove;
    ++chiamate;
  }
  void OnHelp(QWidget* sotto) {
    aiuto = sotto;
    ++chiamate;
  }
  void OnNavComplete(QUrl u) {
    pagina = u;
    ++chiamate;
  }
};

}  // namespace

TEST(HHSubclass, GliEventiDiAiutoVannoAiGestoriDellaFinestra) {
  ConGestori f;
  auto* casella = new QLineEdit(&f);
  f.show();
  QApplication::setActiveWindow(&f);
  casella->setFocus();
  modHHSubclass::HHSubclassForm(&f);
  EXPECT_TRUE(modHHSubclass::Agganciata(&f));

  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 6), QPoint(105, 206));
  EXPECT_TRUE(QApplication::sendEvent(&f, &menu));
  EXPECT_EQ(f.menu, QPoint(105, 206));
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&f, &f1);
  EXPECT_EQ(f.aiuto.data(), casella);
  modHHSubclass::Notifica(&f, "OnNavComplete", QUrl("qthelp://x/y/z.html"));
  EXPECT_EQ(f.pagina, QUrl("qthelp://x/y/z.html"));
  // A handler the window has not: nothing, and the event goes on.
  modHHSubclass::Notifica(&f, "OnTrack", 3);
  EXPECT_EQ(f.chiamate, 3);

  modHHSubclass::HHUnSubclassForm(&f);
  EXPECT_FALSE(modHHSubclass::Agganciata(&f));
  QApplication::sendEvent(&f, &f1);
  modHHSubclass::Notifica(&f, "OnNavComplete", QUrl());
  EXPECT_EQ(f.chiamate, 3);
}

TEST(HHSubclass, LaFinestraChiusaEsceDallaCollezione) {
  auto* f = new QWidget;
  modHHSubclass::HHSubclassForm(f);
  // Without handlers every event is the window's own: F1 reaches the window,
  // which lets it go on (a swallowed event would stay accepted).
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(f, &f1);
  EXPECT_FALSE(f1.isAccepted());
  const QWidget* prima = f;
  delete f;
  EXPECT_FALSE(modHHSubclass::Agganciata(prima));
}

#include "HHSubclassTest.moc"
