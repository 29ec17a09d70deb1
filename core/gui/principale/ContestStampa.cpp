// The main window's printing and listing items: the grid's page setup and
// preview, the printed listings, the summary sheet and the text listings.

#include <QAction>
#include <QLineEdit>
#include <QPrinter>

#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/gui/comuni/FrmAvanzamento.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "help/GuidaHtml.h"
#include "logfiles/ImpostazioniPagina.h"
#include "logfiles/ListaTesto.h"
#include "logfiles/SelezioneLog.h"
#include "logfiles/StampaRegistro.h"
#include "logfiles/gui/FrmStampa.h"
#include "logfiles/gui/StampanteQt.h"

namespace {

const QString kNessunRecord = QStringLiteral("Nessun record presente in questo contest");

// The grid's print settings with the page settings saved for its layout,
// when there are any.
PrintInfoGriglia& PaginaSalvata(const Percorsi& percorsi, GrigliaDati& griglia) {
  PrintInfoGriglia& info = griglia.PrintInfo();
  QByteArray blocco;
  if (LeggiImpostazioniPagina(percorsi, griglia.LayoutName(), &blocco)) info.SetSettings(blocco);
  return info;
}

}  // namespace

void Contest::CollegaStampa() {
  connect(Azione("MnuImpostaStampante"), &QAction::triggered, this, &Contest::ImpostaStampante);
  connect(Azione("MnuAnteprima"), &QAction::triggered, this, &Contest::Anteprima);
  for (int i = 0; i < 5; ++i)
    connect(Azione(QStringLiteral("MnuStampa%1").arg(i)), &QAction::triggered, this,
            [this, i] { Stampa(i); });
  connect(Azione("MnuSummary"), &QAction::triggered, this, [this] { SummarySheet(); });
  for (int i = 0; i < 7; ++i) {
    connect(Azione(QStringLiteral("MnuEsportaTesto%1").arg(i)), &QAction::triggered, this,
            [this, i] { EsportaLista(i, false); });
    connect(Azione(QStringLiteral("MnuEsportaDisco%1").arg(i)), &QAction::triggered, this,
            [this, i] { EsportaLista(i, true); });
  }
}

void Contest::RifiutaLogVuoto() {
  m_app.messaggi.Mostra(TipoBox::Informazione, "Quorvel", kNessunRecord);
  if (m_log) m_log->TxtCall()->setFocus();
}

void Contest::ImpostaStampante() {
  if (!m_log) return;
  GrigliaDati* griglia = m_log->Griglia();
  // The dialog opens on what was saved for this layout.
  PrintInfoGriglia& info = PaginaSalvata(m_app.percorsi, *griglia);
  if (!info.PageSetup(this)) return;
  QString errore;
  if (!ScriviImpostazioniPagina(m_app.percorsi, griglia->LayoutName(), info.Settings(), &errore))
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel",
                          "Impossibile salvare le impostazioni di pagina:\r" + errore);
}

void Contest::Anteprima() {
  if (!m_log) return;
  PrintInfoGriglia& info = PaginaSalvata(m_app.percorsi, *m_log->Griglia());
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(12);
  info.PageHeaderFont = f;
  info.PageHeader = QStringLiteral("Nominativo:  ") + m_app.g.stazione.MioNominativo +
                    QStringLiteral("  Contest Name:  ") + m_app.g.contest.NomeContest;
  info.RepeatColumnHeaders = true;
  info.PageFooter = QStringLiteral("\tPagina: \\p");
  info.PrintPreview(this);
}

void Contest::Stampa(int voce) {
  const SelettoreStampa selettore = SelettoreDiStampa(voce);
  if (!m_log || !selettore) return;
  const db::Recordset* rs = m_log->ControlloDati()->Recordset();
  if (!rs || rs->RecordCount() == 0) {
    RifiutaLogVuoto();
    return;
  }
  QString errore;
  auto lavoro = ApriDbLavoro(m_app.percorsi, m_app.g.stazione.MioNominativo, &errore);
  if (!lavoro) {
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", "Impossibile leggere il log:\r" + errore);
    return;
  }
  QPrinter proprio(QPrinter::HighResolution);
  // Without a printer the dialog offers a PDF file, named after the station.
  if (!StampanteQt::StampanteInstallata())
    proprio.setOutputFileName(m_app.percorsi.Risolvi(QStringLiteral("\\Esporta\\") +
                                                     m_app.g.stazione.MioNominativo + ".pdf"));
  StampanteQt stampante(m_stampanteFissa ? *m_stampanteFissa : proprio, this);
  if (m_stampanteFissa) stampante.SenzaDialogo();
  ContestoStampa c{m_app.g, *lavoro, stampante, m_app.messaggi};
  const bool letto = selettore(c, &errore);
  QString motivo;
  const bool stampato = stampante.Termina(&motivo);
  if (!letto)
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", "Impossibile leggere il log:\r" + errore);
  else if (!stampato)
    m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", "Stampa non riuscita:\r" + motivo);
}

FrmStampa* Contest::SummarySheet() {
  if (!m_log) return nullptr;
  const db::Recordset* rs = m_log->ControlloDati()->Recordset();
  if (!rs || rs->RecordCount() == 0) {
    RifiutaLogVuoto();
    return nullptr;
  }
  auto* f = new FrmStampa(m_app, *rs, *m_log, *m_log, this);
  f->setAttribute(Qt::WA_DeleteOnClose);
  f->ImpostaStampante(m_stampanteFissa);
  CollegaGuida(m_app, f, &FrmStampa::Aiuto);
  f->open();
  return f;
}

void Contest::EsportaLista(int voce, bool disco) {
  if (!m_log || voce < 0 || voce >= static_cast<int>(ProcedureLista().size())) return;
  const db::Recordset* rs = m_log->ControlloDati()->Recordset();
  const int righe = rs ? rs->RecordCount() : 0;
  FrmAvanzamento avanzamento(
      m_app.g.contest, [rs] { return rs ? rs->RecordCount() : 0; }, this);
  ContestoLista c{m_app.g, m_app.percorsi, m_app.messaggi, *m_log, avanzamento, righe};
  ProcedureLista()[voce](c, disco ? QString() : QStringLiteral("Testo"));
}
