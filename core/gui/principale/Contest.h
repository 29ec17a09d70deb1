#pragma once
// The main window: the frame that holds the logging window and carries the menus.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/gui/comuni/ContestoApp.h"
#include "core/progetto/SceltaTabella.h"

class FrmAdif;
class FrmAllenamento;
class FrmApri;
class FrmCabrillo;
class FrmContest;
class FrmDatabase;
class FrmNuovoContest;
class FrmSetting;
class FrmStampa;
class IDialogoFile;
class IFabbricaPorte;
class PortaSeriale;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class TerminaleCluster;
struct ContestoEsportazione;

class Contest : public QMainWindow {
  Q_OBJECT
 public:
  Contest(ContestoApp& app, IFabbricaPorte& porte, QWidget* parent = nullptr);
  ~Contest() override;

  // Every menu item by its object name ("MnuChiudi", "MnuPreferenze7", ...).
  QAction* Azione(const QString& nome) const { return m_azioni.value(nome); }
  QMenu* Menu(const QString& nome) const { return m_menu.value(nome); }
  QMdiArea* Area() const { return m_area; }

  // The three serial ports, closed until a log or a toggle opens them.
  PortaSeriale& MSCcw() const { return *m_portaCw; }
  PortaSeriale& MSCSsb() const { return *m_portaSsb; }
  PortaSeriale& MSCCluster() const { return *m_portaCluster; }
  // Open a port from the settings (DTR and RTS down for the keying ports; the
  // cluster port gets a carriage return). False with the reason.
  bool ApriPortaCw(QString* errore);
  bool ApriPortaSsb(QString* errore);
  bool ApriPortaCluster(QString* errore);
  // The cluster terminal's state, which outlives each log.
  TerminaleCluster& Terminale() const { return *m_terminale; }

  // The logging window on the table the shared state names (TabellaCorrente,
  // CodiceContest, TipoContest); false when the log could not be opened.
  bool ApriLog();
  FrmContest* FinestraLog() const { return m_log; }
  // "Gestione Contest", and " - " + the open contest's name while a log is open.
  static QString TitoloConLog(const QString& nomeContest);
  // Progetto > Chiudi.
  void Chiudi();
  // Progetto > Nuovo for a family ("HF", "50", "DX").
  FrmNuovoContest* Nuovo(const QString& tipo);
  // A click on a Preferenze item (0 to 8).
  void Preferenza(int indice);

  // Every menu command off while a job works on the open log (the whole-log
  // recalculation), then each back as it was.
  void BloccaComandi(bool bloccati);
  bool ComandiBloccati() const { return !m_statiBloccati.isEmpty(); }

  // Enabled states with no log open (also what "Chiudi" restores).
  void StatoSenzaLog();
  // Enabled states while a log is open; `vuoto`: the log has no QSO yet.
  void StatoLogAperto(bool vuoto);

  // Preferenze > "Setting.....": the settings window, one at a time.
  FrmSetting* MostraSetting();
  // Preferenze > "Allenamento Cw": the CW trainer, one at a time.
  FrmAllenamento* MostraAllenamento();
  FrmAllenamento* Allenamento() const;
  // The colours of the settings on every open window.
  void ApplicaColori();

  // Esporta > "Easy Log" / "Log Tavrel": the chooser in its append mode
  // (message 15 on an empty log); the append itself once a table is chosen.
  void AvviaAccodaEasyLog();
  void AvviaAccodaLogTavrel();
  void Accoda(bool easyLog, const QString& cartella, const QString& file);
  // Esporta > "Esporta Check Partial".
  void EsportaCheckPartial();
  // Progetto > "Converti Database"; with no file, the open-file dialog asks.
  void ConvertiDatabase(const QString& file = {});
  // Database > a reference table ("Prefissi", "Generale", "Prefissidxcc",
  // "Calls") or, with `codice`, a contest's definition table (loaded first):
  // the editor, window-modal. Null when the table cannot be shown (said in a box).
  FrmDatabase* MostraDatabase(const QString& tabella, const QString& codice = {});
  // The chooser's "Unisci": the other operator's table into the open log.
  void Unisci(std::shared_ptr<TabellaDaUnire> tabella);

  // Shows the table chooser in the mode set in Globali::apri; its hand-overs
  // come out as this window's signals below.
  FrmApri* MostraSceltaTabella();

  // Printing and listings of the open log (ContestStampa.cpp): Progetto >
  // Imposta stampante, Anteprima, Stampa > item (0 to 4), Summary Sheet, and
  // Esporta > Testo or Disco > item (0 to 6).
  void ImpostaStampante();
  void Anteprima();
  void Stampa(int voce);
  FrmStampa* SummarySheet();
  void EsportaLista(int voce, bool disco);
  // A printer used without its dialog (a PDF file), for the printouts to come.
  void ImpostaStampanteFissa(QPrinter* printer) { m_stampanteFissa = printer; }
  // The common dialog the imports ask for their file (a fake in the tests).
  void ImpostaDialogoFile(IDialogoFile* dialogo) { m_dialogoFile = dialogo; }
  // The export windows while they are open.
  FrmCabrillo* FinestraCabrillo() const;
  FrmAdif* FinestraAdif() const;

 Q_SIGNALS:
  void RichiestaRegolamento(const QString& file);
  // From the table chooser (FrmApri's signals of the same names).
  void UnisciTabella(std::shared_ptr<TabellaDaUnire> tabella);
  void AccodaEasyLog(const QString& cartella, const QString& file);
  void AccodaLogTavrel(const QString& cartella, const QString& file);

 private:
  QAction* Voce(QMenu* menu, const QString& nome, const QString& testo, bool abilitata = true);
  QMenu* Sottomenu(QMenu* menu, const QString& nome, const QString& testo);
  void CreaMenu();
  void CreaMenuRegolamento(QMenu* menu);
  void MostraRegolamento(const QString& file);
  void Compatta();
  void Ripara();
  void CollegaSceltaTabella();
  void CollegaTabelle();
  void CollegaStampa();
  // The refusal of "Stampa" and "Summary Sheet" on a log without rows.
  void RifiutaLogVuoto();
  // The log the chooser opened: its toolbar as the last time, the list panel, the last row.
  void ApriDaScelta(const AperturaLog& apertura);

  // Esporta and Importa, for the file formats (ContestFileLog.cpp).
  enum class FormatoImportazione { K1ea, Cabrillo, Adif };
  void CollegaFileLog();
  void MostraCabrillo();
  void EsportaCabrillo(FrmCabrillo* finestra);
  void MostraAdif();
  void EsportaAdif(FrmAdif* finestra);
  void EsportaK1ea();
  void EsportaLogger();
  void Importa(FormatoImportazione formato);
  void ChiudiFinestreFileLog();
  // Whether the log is open and holds a row; otherwise message 15.
  bool LogConQso();
  // One export of the open log under the progress window, which blocks the
  // other windows meanwhile; a failure's reason in a box. Whether it wrote.
  bool EsportaConAvanzamento(
      const std::function<bool(ContestoEsportazione& c, QString* errore)>& esporta);

  // The open contest's family, band and mode lists and DXpedition flags emptied.
  void AzzeraStatoLog();
  void SalvaImpostazioni();
  void SuonaNotifica(const QString& nome);
  void TogglePortaTasto(QAction* voce, int elemento, PortaSeriale& porta,
                        bool (Contest::*apri)(QString*), int messaggio, const QString& pannello,
                        const QString& suonoOn, const QString& suonoOff);
  // The port layer closes a keying port whose device went away: the item and
  // the status panel then say Off, so that one press opens the port again.
  void SpegniSePortaCaduta(QAction* voce, int elemento, const PortaSeriale& porta,
                           const QString& pannello);
  void ToggleCw();
  void ToggleSsb();
  void ToggleSimulazione();
  void ToggleTerminale();
  void ToggleDupe();

  ContestoApp& m_app;
  std::unique_ptr<PortaSeriale> m_portaCw;
  std::unique_ptr<PortaSeriale> m_portaSsb;
  std::unique_ptr<PortaSeriale> m_portaCluster;
  std::unique_ptr<TerminaleCluster> m_terminale;
  FrmContest* m_log = nullptr;
  QMdiSubWindow* m_finestraLog = nullptr;
  QPointer<FrmSetting> m_setting;
  QPointer<FrmAllenamento> m_allenamento;
  QMdiArea* m_area;
  QHash<QString, QAction*> m_azioni;
  QHash<QString, QMenu*> m_menu;
  QPrinter* m_stampanteFissa = nullptr;
  std::unique_ptr<IDialogoFile> m_dialogoQt;
  IDialogoFile* m_dialogoFile = nullptr;
  QPointer<FrmCabrillo> m_frmCabrillo;
  QPointer<FrmAdif> m_frmAdif;
  QHash<QAction*, bool> m_statiBloccati;  // enabled states kept by BloccaComandi
};
