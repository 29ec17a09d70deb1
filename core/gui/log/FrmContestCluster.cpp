// The cluster terminal on the logging window: what the node sends into the
// box, the port's line errors, the nine command buttons and the keys typed in
// the box.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "core/base/Codifica.h"
#include "core/db/Recordset.h"
#include "core/gui/comuni/AttivaFinestre.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "devices/ComandiCluster.h"
#include "devices/PortaSeriale.h"
#include "devices/TerminaleCluster.h"
#include "devices/gui/FrmSpot.h"
#include "devices/gui/FrmTalk.h"
#include "help/ArgomentiGuida.h"
#include "help/GuidaHtml.h"

void FrmContest::CollegaCluster() {
  PortaSeriale& porta = m_principale.MSCCluster();
  connect(&porta, &PortaSeriale::Ricevuto, this, &FrmContest::RicevutoCluster);
  connect(&porta, &PortaSeriale::ErroreLinea, this, &FrmContest::ErroreCluster);
  for (int i = 0; i < 9; ++i)
    connect(m_cmdCommand[i], &QPushButton::clicked, this, [this, i] { ComandoCluster(i); });
  m_txtCluster->tastoDigitato = [this](const QString& c) { return TastoCluster(c); };
}

int FrmContest::RigheLog() const {
  const db::Recordset* rs = m_navigatore->Recordset();
  return rs ? rs->RecordCount() : 0;
}

void FrmContest::RicevutoCluster() {
  // A closed log's window may linger until its deletion: the open one shows.
  if (m_principale.FinestraLog() != this) return;
  QString testo = m_principale.MSCCluster().Leggi();
  if (testo.isEmpty()) return;
  m_principale.Terminale().MostraDatiCluster(*m_txtCluster, testo, RigheLog());
}

void FrmContest::ErroreCluster(int evento, const QString& descrizione) {
  if (m_principale.FinestraLog() != this) return;
  QString testo = TestoEventoCluster(evento);
  // The driver's own words say which port and why.
  if (!descrizione.isEmpty()) testo += '\r' + descrizione;
  m_app.messaggi.Mostra(TipoBox::Avviso, kTitoloErroreCluster, testo, BottoniBox::OkAnnulla);
  // A device that went away has closed the port: the terminal is off, as
  // "Finestra Terminale" leaves it, so that the same item opens it again.
  if (!m_principale.MSCCluster().Aperta()) {
    m_app.g.configurazione.ParametriGenerali[11] = "0";
    m_principale.Azione("MnuPreferenze6")->setChecked(false);
    AbilitaCluster(false);
  }
}

void FrmContest::ComandoCluster(int indice) {
  PortaSeriale& porta = m_principale.MSCCluster();
  if (!porta.Aperta()) return;
  switch (indice) {
    case 5:
      MostraSpot();
      return;
    case 6:
      MostraTalk();
      return;
    case 7:
      Q_EMIT Aiuto(ArgomentiGuida::Cluster);
      return;
    case 8:
      m_txtCluster->Svuota();
      return;
    default:
      break;
  }
  const QString comando = ::ComandoCluster(indice, m_app.g.configurazione);
  if (comando.isEmpty()) return;
  QString errore;
  if (!porta.Scrivi(comando, &errore)) m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
}

CasellaCluster::Esito FrmContest::TastoCluster(const QString& carattere) {
  PortaSeriale& porta = m_principale.MSCCluster();
  if (!porta.Aperta()) return CasellaCluster::Esito::Lascia;
  if (!RappresentabileInWindows1252(carattere)) {
    // The line has no byte for it: refused where the user sees it, not sent as '?'.
    QApplication::beep();
    return CasellaCluster::Esito::Inghiotti;
  }
  QString errore;
  if (!porta.Scrivi(carattere, &errore)) {
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
    return CasellaCluster::Esito::Inghiotti;
  }
  return m_app.g.configurazione.ParametriSeriale[26] == 1 ? CasellaCluster::Esito::Eco
                                                          : CasellaCluster::Esito::Inghiotti;
}

FrmSpot* FrmContest::Spot() const { return m_frmSpot.data(); }
FrmTalk* FrmContest::Talk() const { return m_frmTalk.data(); }

void FrmContest::MostraSpot() {
  if (!m_frmSpot) {
    m_frmSpot = new FrmSpot(m_app.g.stazione.MioNominativo, m_principale.MSCCluster(),
                            m_app.messaggi, this);
    connect(m_frmSpot, &FrmSpot::Aiuto, this, &FrmContest::Aiuto);
    // Closing the dialog, by Invia or otherwise, closes every help window.
    connect(m_frmSpot, &QDialog::finished, this, [] { GuidaHtml::Chiudi(); });
  }
  PortaInPrimoPiano(m_frmSpot, m_frmSpot->TxtNominativo());
}

void FrmContest::MostraTalk() {
  if (!m_frmTalk) {
    m_frmTalk = new FrmTalk(m_app.g.stazione.MioNominativo, m_principale.MSCCluster(),
                            m_app.messaggi, this);
    connect(m_frmTalk, &FrmTalk::Aiuto, this, &FrmContest::Aiuto);
    connect(m_frmTalk, &QDialog::finished, this, [] { GuidaHtml::Chiudi(); });
  }
  PortaInPrimoPiano(m_frmTalk, m_frmTalk->TxtNominativo());
}
