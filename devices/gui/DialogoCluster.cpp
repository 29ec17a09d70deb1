#include "devices/gui/DialogoCluster.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "core/base/Codifica.h"
#include "core/base/Interfacce.h"
#include "devices/PortaSeriale.h"

DialogoCluster::DialogoCluster(PortaSeriale& porta, IMessaggi& messaggi, int argomentoAiuto,
                               const char* nomeInvia, Qt::WindowFlags tipo, QWidget* parent)
    : QDialog(parent, tipo), m_porta(porta), m_messaggi(messaggi) {
  m_invia = new QPushButton("&Invia", this);
  m_invia->setObjectName(nomeInvia);
  m_invia->setDefault(true);
  m_annulla = new QPushButton("&Annulla", this);
  m_annulla->setObjectName("CmdAnnulla");
  m_help = new QPushButton("&Help", this);
  m_help->setObjectName("CmdHelp");
  for (QPushButton* b : {m_annulla, m_help}) b->setAutoDefault(false);
  connect(m_invia, &QPushButton::clicked, this, &DialogoCluster::Invia);
  connect(m_annulla, &QPushButton::clicked, this, &QDialog::close);
  connect(m_help, &QPushButton::clicked, this,
          [this, argomentoAiuto] { Q_EMIT Aiuto(argomentoAiuto); });
  setAttribute(Qt::WA_DeleteOnClose);
}

QHBoxLayout* DialogoCluster::RigaBottoni() {
  auto* riga = new QHBoxLayout;
  riga->addStretch();
  for (QPushButton* b : {m_invia, m_annulla, m_help}) riga->addWidget(b);
  return riga;
}

void DialogoCluster::Invia() {
  if (m_porta.Aperta()) {
    const QString comando = Comando();
    if (!RappresentabileInWindows1252(comando)) {
      m_messaggi.Mostra(TipoBox::Avviso, "Quorvel",
                        "Il testo contiene caratteri che la linea del cluster non può "
                        "trasmettere: correggerlo prima di inviarlo.");
      return;
    }
    QString errore;
    if (!m_porta.Scrivi(comando, &errore)) {
      m_messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
      return;
    }
  }
  close();
}
