#pragma once
// The summary-sheet window: the category and the free texts of the sheet,
// and the buttons that print it, write it into "\Esporta\" or onto drive A:.
// It closes itself once the sheet is out.

#include <QDialog>

#include "core/gui/comuni/ContestoApp.h"
#include "core/log/IRigaImmissione.h"
#include "core/messaggi/IMessaggiNumerati.h"
#include "logfiles/SummarySheet.h"

class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace db {
class Recordset;
}

class FrmStampa : public QDialog {
  Q_OBJECT
 public:
  // `rsLog`: the open log's rows; `riga`: the logging window (its grid is
  // closed while the printout counts); `numerati`: message 21.
  FrmStampa(ContestoApp& app, const db::Recordset& rsLog, IRigaImmissione& riga,
            IMessaggiNumerati& numerati, QWidget* parent = nullptr);

  QComboBox* CmbCategoria() const { return m_categoria; }
  QLineEdit* TxtRadio() const { return m_radio; }
  QLineEdit* TxtAntenna() const { return m_antenna; }
  QLineEdit* TxtOperatori() const { return m_operatori; }
  QTextEdit* TxtNote() const { return m_note; }
  QPushButton* Bottone(const QString& nome) const;  // "CmdStampa", "CmdFile", ...

  DatiSummary Dati() const;
  // A printer to print on without asking (a PDF file in the tests); by
  // default the system's default printer, or the print dialog's PDF file
  // when no printer is installed.
  void ImpostaStampante(QPrinter* printer) { m_stampante = printer; }

  void Stampa();
  void ScriviFile(bool disco);

 Q_SIGNALS:
  // The Help button: help topic 1150.
  void Aiuto(int argomento);
  void ChiudiAiuto();

 protected:
  void done(int risultato) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  ContestoSummary Contesto(IAvanzamento& avanzamento);

  ContestoApp& m_app;
  const db::Recordset& m_rsLog;
  IRigaImmissione& m_riga;
  IMessaggiNumerati& m_numerati;
  QPrinter* m_stampante = nullptr;
  QComboBox* m_categoria;
  QLineEdit* m_radio;
  QLineEdit* m_antenna;
  QLineEdit* m_operatori;
  QTextEdit* m_note;
};
