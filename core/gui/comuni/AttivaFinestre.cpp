#include "core/gui/comuni/AttivaFinestre.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

class Attivatore : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      auto* w = qobject_cast<QDialog*>(o);
      if (w && w->isWindow()) {
        // Once it is mapped: before that the window manager has nothing to raise.
        QTimer::singleShot(0, w, [finestra = QPointer<QDialog>(w)] {
          if (finestra && finestra->isVisible()) {
            finestra->raise();
            finestra->activateWindow();
          }
        });
      }
    }
    return QObject::eventFilter(o, e);
  }
};

}  // namespace

void AttivaNuoveFinestre(QApplication& app) { app.installEventFilter(new Attivatore(&app)); }

void PortaInPrimoPiano(QWidget* finestra, QWidget* fuoco) {
  finestra->show();
  finestra->raise();
  finestra->activateWindow();
  if (fuoco) fuoco->setFocus();
}
