#include "core/gui/comuni/MessaggiQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

QMessageBox::Icon Icona(TipoBox tipo) {
  switch (tipo) {
    case TipoBox::Informazione:
    case TipoBox::InformazioneSistema:
      return QMessageBox::Information;
    case TipoBox::Errore:
      return QMessageBox::Critical;
    case TipoBox::Avviso:
      return QMessageBox::Warning;
    case TipoBox::Domanda:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

RispostaBox Risposta(int bottone) {
  switch (bottone) {
    case QMessageBox::Cancel:
      return RispostaBox::Annulla;
    case QMessageBox::Retry:
      return RispostaBox::Riprova;
    case QMessageBox::Yes:
      return RispostaBox::Si;
    case QMessageBox::No:
      return RispostaBox::No;
    default:
      return RispostaBox::Ok;
  }
}

}  // namespace

QMessageBox* MessaggiQt::Crea(TipoBox tipo, const QString& titolo, const QString& testo,
                              BottoniBox bottoni, QWidget* genitore) {
  // Texts join their lines with a bare carriage return.
  QString righe = testo;
  righe.replace("\r\n", "\n");
  righe.replace('\r', '\n');

  auto* box = new QMessageBox(Icona(tipo), titolo, righe, QMessageBox::NoButton, genitore);
  box->setTextFormat(Qt::PlainText);
  switch (bottoni) {
    case BottoniBox::Ok:
      box->setStandardButtons(QMessageBox::Ok);
      box->setDefaultButton(QMessageBox::Ok);
      break;
    case BottoniBox::OkAnnulla:
      // Confirmations of destructive acts: Cancel is what Enter does.
      box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box->setDefaultButton(QMessageBox::Cancel);
      break;
    case BottoniBox::RiprovaAnnulla:
      box->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      box->setDefaultButton(QMessageBox::Retry);
      break;
    case BottoniBox::SiNo:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box->setDefaultButton(QMessageBox::Yes);
      break;
  }
  // The numbered messages break their own lines: the box is made wide enough
  // for the longest one, so that no line wraps a second time, and for its
  // title, which the window manager would otherwise cut. QMessageBox never
  // grows past its own limit for the screen: a label wider than that would be
  // clipped, so a line wider than the limit wraps instead.
  if (auto* etichetta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    QScreen* schermo = genitore ? genitore->screen() : QGuiApplication::primaryScreen();
    const int larghezzaSchermo = schermo ? schermo->availableGeometry().width() : 0;
    const int limite =
        larghezzaSchermo <= 1024 ? larghezzaSchermo : qMin(larghezzaSchermo - 480, 1000);
    int larghezza = 0;
    for (const QString& r : righe.split(u'\n'))
      larghezza = qMax(larghezza, etichetta->fontMetrics().horizontalAdvance(r) + 2);
    etichetta->setMinimumWidth(larghezza);
    // Room beside the label (icon, margins) and what the title bar needs:
    // the title in bold and the frame's buttons.
    const int cornice = box->layout()->totalMinimumSize().width() - etichetta->minimumWidth();
    QFont grassetto = box->font();
    grassetto.setBold(true);
    const int perTitolo = QFontMetrics(grassetto).horizontalAdvance(titolo) + 120;
    if (limite > 0)
      etichetta->setMinimumWidth(qMin(qMax(larghezza, perTitolo - cornice), limite - cornice));
  }
  box->setWindowModality(Qt::ApplicationModal);
  // System-modal boxes stay above every other window of the desktop.
  if (tipo == TipoBox::InformazioneSistema) box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return box;
}

RispostaBox MessaggiQt::Mostra(TipoBox tipo, const QString& titolo, const QString& testo,
                               BottoniBox bottoni) {
  QWidget* genitore = m_genitore ? m_genitore.data() : QApplication::activeWindow();
  QMessageBox* box = Crea(tipo, titolo, testo, bottoni, genitore);
  box->setAttribute(Qt::WA_DeleteOnClose, false);
  const int esito = box->exec();
  // A box closed by Esc or its close button answers with its escape button.
  QAbstractButton* premuto = box->clickedButton();
  const int bottone = premuto ? box->standardButton(premuto) : esito;
  delete box;
  return Risposta(bottone);
}
