#pragma once
// "Finestra selezione parametri": the settings window. Every control writes its
// element of the settings arrays at once; entering a tab copies the arrays into
// its controls. "Applica" applies the colours to the open windows, "OK" does
// too and saves "\InitConfig.Ini". There is no Cancel: closing the window
// keeps the changes in memory for the rest of the run.

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>

#include "core/gui/comuni/ContestoApp.h"

class GrigliaDati;
class NavigatoreDati;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class QTimer;

class FrmSetting : public QDialog {
  Q_OBJECT
 public:
  enum Scheda {
    GridQso = 0,
    General = 1,
    Serial = 2,
    Cw = 3,
    Ssb = 4,
    Time = 5,
    Colours = 6,
    EasyLog = 7,
    Tnc = 8,
    Cabrillo = 9,
    TastiFunzione = 10,
    Reserved = 11,
  };

  explicit FrmSetting(ContestoApp& app, QWidget* parent = nullptr);
  ~FrmSetting() override;

  // The colour dialog; an invalid colour means Cancel. Tests put their own.
  using SceltaColore = std::function<QColor(const QColor& iniziale, QWidget* finestra)>;
  void ImpostaSceltaColore(SceltaColore scelta) { m_sceltaColore = std::move(scelta); }

  // The help topic of a tab (0 for "Reserved").
  static int ArgomentoGuida(int scheda);
  // Tab stops at the chosen option of a frame, as the arrows then move the
  // choice; with none chosen, at the first.
  static void TabSullaScelta(QButtonGroup* gruppo);

  QTabWidget* SSTab1() const { return m_schede; }
  GrigliaDati* GrigliaQsoSetting() const { return m_griglia; }
  QPushButton* CmdOk() const { return m_ok; }
  QPushButton* CmdApplica() const { return m_applica; }
  QPushButton* CmdHelp() const { return m_help; }

 Q_SIGNALS:
  // "Applica" or "OK": the colours are to be applied to the open windows.
  void ColoriDaApplicare();
  // "Help" on the tab shown.
  void RichiestaGuida(int argomento);
  // The window is closing, by any road.
  void Chiusa();

 public Q_SLOTS:
  // Every way of closing (OK, Esc, the close box) ends here.
  void done(int risultato) override;

 private:
  // One function builds each tab; EntraIn<...> copies the arrays into it.
  QWidget* CreaGriglia();
  QWidget* CreaGenerale();
  QWidget* CreaSeriale();
  QWidget* CreaCw();
  QWidget* CreaSsb();
  QWidget* CreaOra();
  QWidget* CreaColori();
  QWidget* CreaFrequenze(std::array<QString, 18>& valori, std::array<QLineEdit*, 18>& caselle,
                         const char* prefisso);
  QWidget* CreaTnc();
  QWidget* CreaTasti();
  QWidget* CreaRiservata();

  void EntraInScheda(int scheda);
  void EntraInGriglia();
  void EntraInGenerale();
  void EntraInSeriale();
  void EntraInCw();
  void EntraInSsb();
  void EntraInOra();
  void EntraInColori();
  void EntraInTnc();
  void EntraInTasti();

  void ColoriAnteprima();
  void AggiornaOrologi();
  void Prova();
  void MostraTasti();
  void Applica();
  void Ok();
  QColor ChiediColore(const QColor& iniziale);
  // Selecting option i (none for -1) runs its own handler too, which writes
  // the same choice back: the flag row and the value the devices read stay
  // in step.
  static void Seleziona(QButtonGroup* gruppo, int i);

  ContestoApp& m_app;
  Configurazione& m_c;
  SceltaColore m_sceltaColore;

  QTabWidget* m_schede = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_applica = nullptr;
  QPushButton* m_help = nullptr;

  // "Grid Qso Setting"
  NavigatoreDati* m_tdata1 = nullptr;
  GrigliaDati* m_griglia = nullptr;
  QComboBox* m_cmbColor = nullptr;
  QPushButton* m_cmdColor = nullptr;
  int m_voceColore = -1;

  // "General Setting"
  std::array<QCheckBox*, 5> m_chkGeneral{};
  QGroupBox* m_frameSuono = nullptr;
  QButtonGroup* m_optMusica = nullptr;
  QPushButton* m_cmdProva = nullptr;
  QButtonGroup* m_optAllenamento = nullptr;
  std::array<QLineEdit*, 2> m_txtAllenamento{};

  // "Serial Setting"
  QButtonGroup* m_optCom = nullptr;
  QButtonGroup* m_optBaud = nullptr;
  QButtonGroup* m_optParity = nullptr;
  QButtonGroup* m_optDati = nullptr;
  QButtonGroup* m_optStop = nullptr;
  QButtonGroup* m_optHand = nullptr;
  QButtonGroup* m_optEcho = nullptr;

  // "Cw Setting"
  QButtonGroup* m_optPorta = nullptr;
  QButtonGroup* m_optNumCifre = nullptr;
  QCheckBox* m_chkLettere = nullptr;
  QGroupBox* m_frameLettere = nullptr;
  QButtonGroup* m_optNumLet = nullptr;
  QScrollBar* m_scrollBase = nullptr;
  QScrollBar* m_scrollIncremento = nullptr;
  QLabel* m_lblBase = nullptr;
  QLabel* m_lblIncremento = nullptr;
  QProgressBar* m_barraBase = nullptr;
  QProgressBar* m_barraIncremento = nullptr;

  // "Ssb Setting"
  QButtonGroup* m_ssbPorta = nullptr;
  QButtonGroup* m_optLingua = nullptr;
  QButtonGroup* m_optTipo = nullptr;
  QButtonGroup* m_optCifre = nullptr;
  QCheckBox* m_chkNoTrs = nullptr;

  // "Time Set"
  QSlider* m_sldTime = nullptr;
  QLabel* m_lblOffset = nullptr;
  QLabel* m_lblTimeNormal = nullptr;
  QLabel* m_lblTimeUtc = nullptr;
  QTimer* m_timer1 = nullptr;

  // "Colours Setting"
  QComboBox* m_cmbColorifondo = nullptr;
  QComboBox* m_cmbColoricarattere = nullptr;
  QFrame* m_picFondo = nullptr;
  QFrame* m_picCarattere = nullptr;

  // "Easy Log Setting", "Cabrillo Set"
  std::array<QLineEdit*, 18> m_txtEasyLog{};
  std::array<QLineEdit*, 18> m_txtCabrillo{};

  // "Tnc Setting"
  QLineEdit* m_txtNomeCluster = nullptr;
  std::array<QCheckBox*, 2> m_chkRifiutaModo{};
  std::array<QCheckBox*, 2> m_chkNonAvvisareModo{};
  std::array<QCheckBox*, 12> m_chkRifiutaBanda{};
  std::array<QCheckBox*, 12> m_chkNonAvvisareperBanda{};
  std::array<QCheckBox*, 2> m_chkSonoro{};

  // "Tasti funzione"
  std::array<QLineEdit*, 7> m_txtTasti{};
  QLabel* m_lblTesto = nullptr;
  QString m_modoTasti = QStringLiteral("CW");
  QString m_bancoTasti = QStringLiteral("Normal");
  bool m_riempimento = false;  // a tab is being filled from the arrays
};
