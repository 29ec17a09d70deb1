#include "devices/gui/FrmSpot.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/gui/log/Maiuscole.h"
#include "devices/ComandiCluster.h"
#include "help/ArgomentiGuida.h"

FrmSpot::FrmSpot(const QString& mioNominativo, PortaSeriale& porta, IMessaggi& messaggi,
                 QWidget* parent)
    : DialogoCluster(porta, messaggi, ArgomentiGuida::Spot, "CmdInvia",
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint,
                     parent) {
  setObjectName("FrmSpot");
  setWindowTitle(QStringLiteral("Invia Spot ") + QStringLiteral("  Utente: ") + mioNominativo);
  auto casella = [this](const char* nome) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nome);
    c->installEventFilter(this);
    return c;
  };
  m_nominativo = casella("TxtNominativo");
  m_frequenza = casella("TxtFrequenza");
  m_info = casella("TxtInfo");
  SoloMaiuscole(m_nominativo);
  SoloMaiuscole(m_frequenza);
  m_info->setMaxLength(kLunghezzaInfo);
  m_nominativo->setMinimumWidth(160);
  m_info->setMinimumWidth(260);

  auto* griglia = new QGridLayout;
  auto etichetta = [this, griglia](const QString& testo, QLineEdit* buddy, int riga) {
    auto* l = new QLabel(testo, this);
    l->setBuddy(buddy);
    griglia->addWidget(l, riga, 0);
    griglia->addWidget(buddy, riga, 1);
  };
  etichetta("&Nominativo:", m_nominativo, 0);
  etichetta("&Frequenza:", m_frequenza, 1);
  etichetta("Inf&o:", m_info, 2);
  auto* principale = new QVBoxLayout(this);
  principale->addLayout(griglia);
  principale->addLayout(RigaBottoni());
  setFixedSize(sizeHint());
}

bool FrmSpot::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // The keyboard is led back to the first empty field before this one.
    if (o == m_frequenza && m_nominativo->text().isEmpty()) {
      m_nominativo->setFocus();
      return true;
    }
    if (o == m_info && m_frequenza->text().isEmpty()) {
      m_frequenza->setFocus();
      return true;
    }
  } else if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      if (o == m_nominativo) {
        m_frequenza->setFocus();
        return true;
      }
      if (o == m_frequenza) {
        m_info->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

QString FrmSpot::Comando() const {
  return ComandoSpot(m_nominativo->text(), m_frequenza->text(), m_info->text());
}
