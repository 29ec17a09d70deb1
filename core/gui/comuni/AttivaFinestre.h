#pragma once
// Every dialog the program shows takes the keyboard at once: some window
// managers leave a window opened from a menu behind the one that opened it,
// and the operator's next keys would go to the wrong window.

class QApplication;
class QWidget;

void AttivaNuoveFinestre(QApplication& app);

// A modeless window opened again from a menu: shown on top of the others with
// the keyboard, in `fuoco` when given.
void PortaInPrimoPiano(QWidget* finestra, QWidget* fuoco = nullptr);
