// The main window's work on the open log: opening and closing it, the new-log
// form, the serial ports and the Preferenze toggles.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/db/Recordset.h"
#include "core/gui/comuni/AttivaFinestre.h"
#include "core/gui/comuni/DialogoFile.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/BarraWidget.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/gui/principale/FrmNuovoContest.h"
#include "core/impostazioni/Impostazioni.h"
#include "core/log/TabellaQso.h"
#include "core/messaggi/Messaggi.h"
#include "devices/ConfigurazionePorte.h"
#include "devices/PortaSeriale.h"
#include "devices/TerminaleCluster.h"
#include "devices/gui/FrmAllenamento.h"
#include "devices/gui/FrmSetting.h"
#include "help/GuidaHtml.h"

Contest::~Contest() = default;

void Contest::SalvaImpostazioni() {
  QString errore;
  if (!ScriviIniConfigurazione(m_app.percorsi, m_app.g.configurazione, &errore))
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
}

void Contest::SuonaNotifica(const QString& nome) {
  if (m_app.g.configurazione.Opzioni[2])
    m_app.suono.Riproduci(m_app.percorsi.Risolvi("\\Sound\\" + nome), ModoSuono::Asincrono);
}

bool Contest::ApriPortaCw(QString* errore) {
  const auto& pg = m_app.g.configurazione.ParametriGenerali;
  PortaSeriale& p = *m_portaCw;
  p.Chiudi();
  return p.ImpostaNumero(NumeroPortaDaTesto(pg[21]), errore) && p.ImpostaDtr(false, errore) &&
         p.ImpostaRts(false, errore) && p.Apri(errore);
}

bool Contest::ApriPortaSsb(QString* errore) {
  const Configurazione& c = m_app.g.configurazione;
  if (c.ParametriSsb[0]) return true;  // no push-to-talk port set
  PortaSeriale& p = *m_portaSsb;
  p.Chiudi();
  return p.ImpostaNumero(NumeroPortaDaTesto(c.ParametriGenerali[22]), errore) &&
         p.ImpostaDtr(false, errore) && p.ImpostaRts(false, errore) && p.Apri(errore);
}

bool Contest::ApriPortaCluster(QString* errore) {
  PortaSeriale& p = *m_portaCluster;
  p.Chiudi();
  if (!ConfiguraPortaCluster(p, m_app.g.configurazione, errore) || !p.Apri(errore)) return false;
  p.Scrivi("\r");
  return true;
}

bool Contest::ApriLog() {
  auto* log = new FrmContest(m_app, *this);
  QString errore;
  if (!log->Carica(&errore)) {
    delete log;
    StatoSenzaLog();
    AzzeraStatoLog();
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", "Impossibile aprire il contest:\r" + errore);
    return false;
  }
  m_log = log;
  // The cluster terminal's Help command and its spot and talk dialogs.
  connect(log, &FrmContest::Aiuto, this,
          [this](int argomento) { GuidaHtml::Argomento(m_app, argomento); });
  m_finestraLog = m_area->addSubWindow(log, Qt::FramelessWindowHint);
  m_finestraLog->showMaximized();
  // The logging window has no frame of its own: its caption shows in the
  // main window's, as a maximised child's does.
  setWindowTitle(TitoloConLog(log->windowTitle()));
  log->TxtCall()->setFocus();
  return true;
}

FrmNuovoContest* Contest::Nuovo(const QString& tipo) {
  Globali& g = m_app.g;
  g.contest.TipoContest = tipo;
  if (tipo == "DX") {
    g.log.ModoDxpedition = true;
    g.log.DxpeditionNormale = true;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* f = new FrmNuovoContest(m_app, this);
  QApplication::restoreOverrideCursor();
  f->setAttribute(Qt::WA_DeleteOnClose);
  connect(f, &FrmNuovoContest::Creato, this, [this] { ApriLog(); });
  CollegaGuida(m_app, f, &FrmNuovoContest::Aiuto);
  connect(f, &QDialog::rejected, this, [this] {
    // Nothing created: no DXpedition flag may reach the next log.
    if (!m_log) {
      m_app.g.log.ModoDxpedition = false;
      m_app.g.log.DxpeditionNormale = false;
    }
  });
  f->open();
  return f;
}

void Contest::AzzeraStatoLog() {
  Globali& g = m_app.g;
  g.contest.TipoContest.clear();
  g.contest.ListaBande.clear();
  g.contest.ListaModi.clear();
  g.log.ModoDxpedition = false;
  g.log.DxpeditionNormale = false;
}

QString Contest::TitoloConLog(const QString& nomeContest) {
  return nomeContest.isEmpty() ? QStringLiteral("Gestione Contest")
                               : QStringLiteral("Gestione Contest - ") + nomeContest;
}

void Contest::Chiudi() {
  Globali& g = m_app.g;
  SalvaImpostazioni();
  StatoSenzaLog();
  setWindowTitle(TitoloConLog(QString()));
  AzzeraStatoLog();
  ChiudiFinestreFileLog();
  if (m_finestraLog) {
    // The logging window's unload closes the help and releases the shared help object.
    GuidaHtml::Chiudi();
    m_area->removeSubWindow(m_finestraLog);
    // A message may be on the air, keyed from inside one of the window's
    // handlers (the Enter of a CQ): the window goes once that has returned.
    EliminaDopoICicli(m_finestraLog);
    m_finestraLog = nullptr;
    m_log = nullptr;
  }
  for (PortaSeriale* p : {m_portaCluster.get(), m_portaCw.get(), m_portaSsb.get()})
    if (p->Aperta()) p->Chiudi();
  g.log.TotalePunti = 0;
  g.log.TotaleMoltiplicatori = 0;
  g.log.VistaZone = false;
  // The next log fills what it needs; a DXpedition log fills nothing.
  g.logMemoria.Svuota();
}

void Contest::Preferenza(int indice) {
  switch (indice) {
    case 0:
    case 1:
      // The worked and needed views of the list panel.
      Azione("MnuPreferenze0")->setChecked(indice == 0);
      Azione("MnuPreferenze1")->setChecked(indice == 1);
      if (m_log && indice == 0) m_log->MostraMoltLavorati();
      if (m_log && indice == 1) m_log->MostraDaLavorare();
      break;
    case 2:
      ToggleCw();
      break;
    case 3:
      ToggleSsb();
      break;
    case 4:
      ToggleSimulazione();
      break;
    case 5:
      MostraAllenamento();
      break;
    case 6:
      ToggleTerminale();
      break;
    case 7:
      ToggleDupe();
      break;
    case 8:
      MostraSetting();
      break;
    default:
      break;
  }
}

void Contest::TogglePortaTasto(QAction* voce, int elemento, PortaSeriale& porta,
                               bool (Contest::*apri)(QString*), int messaggio,
                               const QString& pannello, const QString& suonoOn,
                               const QString& suonoOff) {
  auto& pg = m_app.g.configurazione.ParametriGenerali;
  if (voce->isChecked()) {
    voce->setChecked(false);
    pg[elemento] = "0";
    if (porta.Aperta()) porta.Chiudi();
    SuonaNotifica(suonoOff);
    if (m_log) m_log->MostraPannello(pannello, pannello + ": Off");
  } else {
    QString errore;
    if (!(this->*apri)(&errore)) {
      MostraMessaggio(m_app, messaggio);
      return;
    }
    pg[elemento] = "1";
    SuonaNotifica(suonoOn);
    voce->setChecked(true);
    if (m_log) m_log->MostraPannello(pannello, pannello + ": On");
  }
  SalvaImpostazioni();
}

void Contest::SpegniSePortaCaduta(QAction* voce, int elemento, const PortaSeriale& porta,
                                  const QString& pannello) {
  if (porta.Aperta() || !voce->isChecked()) return;
  voce->setChecked(false);
  m_app.g.configurazione.ParametriGenerali[elemento] = "0";
  if (m_log) m_log->MostraPannello(pannello, pannello + ": Off");
}

void Contest::ToggleCw() {
  TogglePortaTasto(Azione("MnuPreferenze2"), 9, *m_portaCw, &Contest::ApriPortaCw, ErroreCW, "Cw",
                   "CWAbilitato", "CWDisabilitata");
}

void Contest::ToggleSsb() {
  TogglePortaTasto(Azione("MnuPreferenze3"), 20, *m_portaSsb, &Contest::ApriPortaSsb, ErroreSSB,
                   "Ssb", "SSBAbilitata", "SSBDisabilitata");
}

void Contest::ToggleSimulazione() {
  auto& pg = m_app.g.configurazione.ParametriGenerali;
  QAction* voce = Azione("MnuPreferenze4");
  if (voce->isChecked()) {
    voce->setChecked(false);
    pg[10] = "0";
    if (m_log) {
      m_log->ChiudiCalls();
      m_log->BarraPerSimulatore(false);
      const db::Recordset* rs = m_log->ControlloDati()->Recordset();
      if (m_app.g.log.VistaGriglia == "Normal" && rs && rs->SuRiga() &&
          QsoCancellato(rs->Valore("Call"))) {
        m_log->Barra().Abilita("Edit", false);
        m_log->Tool()->Aggiorna(m_log->Barra());
      }
    }
  } else {
    if (m_log) m_log->BarraPerSimulatore(true);
    pg[10] = "1";
    voce->setChecked(true);
    if (m_log) m_log->ApriCalls();
  }
  SalvaImpostazioni();
}

void Contest::ToggleTerminale() {
  auto& pg = m_app.g.configurazione.ParametriGenerali;
  QAction* voce = Azione("MnuPreferenze6");
  if (pg[11] != "0") {
    pg[11] = "0";
    m_portaCluster->Chiudi();
    voce->setChecked(false);
    if (m_log) m_log->AbilitaCluster(false);
  } else {
    QString errore;
    if (!ApriPortaCluster(&errore)) {
      MostraMessaggio(m_app, ErroreTNC);
      return;
    }
    voce->setChecked(true);
    pg[11] = "1";
    if (m_log) m_log->AbilitaCluster(true);
  }
  SalvaImpostazioni();
}

void Contest::ToggleDupe() {
  auto& pg = m_app.g.configurazione.ParametriGenerali;
  QAction* voce = Azione("MnuPreferenze7");
  if (pg[12] == "1") {
    pg[12] = "0";
    voce->setChecked(false);
    if (m_log) m_log->MostraPannello("Dupe", "Dupe: Off");
  } else {
    pg[12] = "1";
    voce->setChecked(true);
    if (m_log) m_log->MostraPannello("Dupe", "Dupe: On");
  }
  SalvaImpostazioni();
}

FrmSetting* Contest::MostraSetting() {
  // Modeless: the operator can keep logging while the colours are tried.
  if (!m_setting) {
    m_setting = new FrmSetting(m_app, this);
    connect(m_setting, &FrmSetting::ColoriDaApplicare, this, &Contest::ApplicaColori);
    CollegaGuida(m_app, m_setting.data(), &FrmSetting::RichiestaGuida);
  }
  PortaInPrimoPiano(m_setting);
  return m_setting;
}

FrmAllenamento* Contest::MostraAllenamento() {
  if (!m_allenamento) {
    m_allenamento = new FrmAllenamento(m_app, m_portaCw.get(), m_portaCluster.get(), this);
    CollegaGuida(m_app, m_allenamento.data(), &FrmAllenamento::RichiestaGuida,
                 &FrmAllenamento::Chiusa);
  }
  PortaInPrimoPiano(m_allenamento);
  return m_allenamento;
}

FrmAllenamento* Contest::Allenamento() const { return m_allenamento; }

void Contest::ApplicaColori() {
  if (m_log) m_log->ApplicaColori();
  if (m_allenamento) m_allenamento->ApplicaColori();
}
