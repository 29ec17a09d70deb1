#pragma once
// "Invia Spot": announces a DX spot to the cluster node ("DX call freq info").
// Modeless; sends nothing while the cluster port is closed; closes after Invia.

#include <QDialog>

class IMessaggi;
class PortaSeriale;
class QLineEdit;
class QPushButton;

class FrmSpot : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLunghezzaInfo = 30;

  FrmSpot(const QString& mioNominativo, PortaSeriale& porta, IMessaggi& messaggi,
          QWidget* parent = nullptr);

  QLineEdit* TxtNominativo() const { return m_nominativo; }
  QLineEdit* TxtFrequenza() const { return m_frequenza; }
  QLineEdit* TxtInfo() const { return m_info; }
  QPushButton* CmdInvia() const { return m_invia; }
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
  QLineEdit* m_frequenza;
  QLineEdit* m_info;
  QPushButton* m_invia;
  QPushButton* m_annulla;
  QPushButton* m_help;
};
