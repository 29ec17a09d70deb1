#pragma once
// "Invia Talk": a talk message to another station through the cluster node
// ("T call text"). Modeless; sends nothing while the cluster port is closed;
// closes after Invia.

#include <QDialog>

class IMessaggi;
class PortaSeriale;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmTalk : public QDialog {
  Q_OBJECT
 public:
  FrmTalk(const QString& mioNominativo, PortaSeriale& porta, IMessaggi& messaggi,
          QWidget* parent = nullptr);

  QLineEdit* TxtNominativo() const { return m_nominativo; }
  QPlainTextEdit* TxtTalk() const { return m_talk; }
  QLabel* LblCaratteri() const { return m_caratteri; }
  QPushButton* CmdOk() const { return m_ok; }
  QPushButton* CmdAnnulla() const { return m_annulla; }
  QPushButton* CmdHelp() const { return m_help; }

 Q_SIGNALS:
  void Aiuto(int argomento);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Invia();

  PortaSeriale& m_porta;
  IMessaggi& m_messaggi;
  QLineEdit* m_nominativo;
  QPlainTextEdit* m_talk;
  QLabel* m_caratteri;
  QPushButton* m_ok;
  QPushButton* m_annulla;
  QPushButton* m_help;
};
