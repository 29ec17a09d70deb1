#pragma once
// What the spot and talk dialogs share: a modeless box that composes one
// command for the cluster node, with Invia (write it, then close), Annulla and
// Help. A closed port takes nothing and is no failure; a text the line cannot
// carry (characters outside the code page) or a failed write is reported and
// the dialog stays open.

#include <QDialog>

class IMessaggi;
class PortaSeriale;
class QHBoxLayout;
class QPushButton;

class DialogoCluster : public QDialog {
  Q_OBJECT
 public:
  QPushButton* CmdAnnulla() const { return m_annulla; }
  QPushButton* CmdHelp() const { return m_help; }

 Q_SIGNALS:
  void Aiuto(int argomento);

 protected:
  // `nomeInvia`: the object name of the Invia button.
  DialogoCluster(PortaSeriale& porta, IMessaggi& messaggi, int argomentoAiuto,
                 const char* nomeInvia, Qt::WindowFlags tipo, QWidget* parent);

  // What Invia writes to the node.
  virtual QString Comando() const = 0;
  // Invia, Annulla and Help at the right of a row, for the dialog's layout.
  QHBoxLayout* RigaBottoni();

  QPushButton* m_invia;

 private:
  void Invia();

  PortaSeriale& m_porta;
  IMessaggi& m_messaggi;
  QPushButton* m_annulla;
  QPushButton* m_help;
};
