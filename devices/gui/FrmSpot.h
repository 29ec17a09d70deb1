#pragma once
// "Invia Spot": announces a DX spot to the cluster node ("DX call freq info").
// Modeless; sends nothing while the cluster port is closed; closes after Invia.

#include "devices/gui/DialogoCluster.h"

class QLineEdit;

class FrmSpot : public DialogoCluster {
  Q_OBJECT
 public:
  static constexpr int kLunghezzaInfo = 30;

  FrmSpot(const QString& mioNominativo, PortaSeriale& porta, IMessaggi& messaggi,
          QWidget* parent = nullptr);

  QLineEdit* TxtNominativo() const { return m_nominativo; }
  QLineEdit* TxtFrequenza() const { return m_frequenza; }
  QLineEdit* TxtInfo() const { return m_info; }
  QPushButton* CmdInvia() const { return m_invia; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  QString Comando() const override;

 private:
  QLineEdit* m_nominativo;
  QLineEdit* m_frequenza;
  QLineEdit* m_info;
};
