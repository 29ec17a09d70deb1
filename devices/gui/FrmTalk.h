#pragma once
// "Invia Talk": a talk message to another station through the cluster node
// ("T call text"). Modeless; sends nothing while the cluster port is closed;
// closes after Invia.

#include "devices/gui/DialogoCluster.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class FrmTalk : public DialogoCluster {
  Q_OBJECT
 public:
  FrmTalk(const QString& mioNominativo, PortaSeriale& porta, IMessaggi& messaggi,
          QWidget* parent = nullptr);

  QLineEdit* TxtNominativo() const { return m_nominativo; }
  QPlainTextEdit* TxtTalk() const { return m_talk; }
  QLabel* LblCaratteri() const { return m_caratteri; }
  QPushButton* CmdOk() const { return m_invia; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  QString Comando() const override;

 private:
  QLineEdit* m_nominativo;
  QPlainTextEdit* m_talk;
  QLabel* m_caratteri;
};
