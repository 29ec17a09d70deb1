#include "devices/gui/FrmSpot.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/gui/log/Maiuscole.h"
#include "devices/ComandiCluster.h"
#include "devices/gui/InvioCluster.h"
#include "help/ArgomentiGuida.h"

FrmSpot::FrmSpot(const QString& mioNominativo, PortaSeriale& porta, IMessaggi& messaggi,
                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_porta(porta),
      m_messaggi(messaggi) {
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

  m_invia = new QPushButton("&Invia", this);
  m_invia->setObjectName("CmdInvia");
  m_invia->setDefault(true);
  m_annulla = new QPushButton("&Annulla", this);
  m_annulla->setObjectName("CmdAnnulla");
  m_help = new QPushButton("&Help", this);
  m_help->setObjectName("CmdHelp");
  for (QPushButton* b : {m_annulla, m_help}) b->setAutoDefault(false);
  connect(m_invia, &QPushButton::clicked, this, &FrmSpot::Invia);
  connect(m_annulla, &QPushButton::clicked, this, &QDialog::close);
  connect(m_help, &QPushButton::clicked, this, [this] { Q_EMIT Aiuto(ArgomentiGuida::Spot); });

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
  auto* bottoni = new QHBoxLayout;
  bottoni->addStretch();
  for (QPushButton* b : {m_invia, m_annulla, m_help}) bottoni->addWidget(b);
  auto* principale = new QVBoxLayout(this);
  principale->addLayout(griglia);
  principale->addLayout(bottoni);
  setFixedSize(sizeHint());
  setAttribute(Qt::WA_DeleteOnClose);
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

void FrmSpot::Invia() {
  const QString comando = ComandoSpot(m_nominativo->text(), m_frequenza->text(), m_info->text());
  if (!InviaAlCluster(m_porta, m_messaggi, comando)) return;
  close();
}
