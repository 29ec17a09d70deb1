// The main window's Esporta and Importa items for the file formats: the
// Cabrillo and ADIF header windows, the K1EA and Logger exports, and the
// K1EA, Cabrillo and ADIF imports into the empty open log.

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "core/db/Recordset.h"
#include "core/gui/comuni/AttivaFinestre.h"
#include "core/gui/comuni/DialogoFile.h"
#include "core/gui/comuni/FrmAvanzamento.h"
#include "core/gui/comuni/FrmAvanzamento1.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/riferimenti/RicercaRiferimenti.h"
#include "help/GuidaHtml.h"
#include "logfiles/AdifEsporta.h"
#include "logfiles/AdifImporta.h"
#include "logfiles/CabrilloImporta.h"
#include "logfiles/K1eaEsporta.h"
#include "logfiles/K1eaImporta.h"
#include "logfiles/gui/FrmAdif.h"
#include "logfiles/gui/FrmCabrillo.h"

namespace {

// The progress windows block the other windows while a job lets window
// messages run, so that nothing can close the log under it.
template <typename Finestra>
void Blocca(Finestra& f) {
  f.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

void Contest::CollegaFileLog() {
  m_dialogoQt = std::make_unique<DialogoFileQt>(this);
  m_dialogoFile = m_dialogoQt.get();
  connect(Azione("MnuEsportaK1ea"), &QAction::triggered, this, &Contest::EsportaK1ea);
  connect(Azione("MnuEsportaLogger"), &QAction::triggered, this, &Contest::EsportaLogger);
  connect(Azione("MnuEsportaCabrillo"), &QAction::triggered, this, &Contest::MostraCabrillo);
  connect(Azione("MnuEsportaAdif"), &QAction::triggered, this, &Contest::MostraAdif);
  connect(Azione("MnuImportaK1ea"), &QAction::triggered, this,
          [this] { Importa(FormatoImportazione::K1ea); });
  connect(Azione("MnuImportaCabrillo"), &QAction::triggered, this,
          [this] { Importa(FormatoImportazione::Cabrillo); });
  // The item stays disabled; the reader is there for when it is not.
  connect(Azione("MnuImportaAdif"), &QAction::triggered, this,
          [this] { Importa(FormatoImportazione::Adif); });
}

FrmCabrillo* Contest::FinestraCabrillo() const { return m_frmCabrillo; }
FrmAdif* Contest::FinestraAdif() const { return m_frmAdif; }

void Contest::ChiudiFinestreFileLog() {
  if (m_frmCabrillo) m_frmCabrillo->close();
  if (m_frmAdif) m_frmAdif->close();
}

void Contest::MostraCabrillo() {
  if (!LogConQso()) return;
  if (!m_frmCabrillo) {
    const bool sezioni = SezioniItalianeCabrillo(m_app.g);
    ElenchiSezioni elenchi;
    QString errore;
    if (!LeggiElenchiSezioni(m_app.percorsi, elenchi, &errore) && sezioni)
      m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
    auto* f = new FrmCabrillo(m_app, m_log->LblTotPunti()->text(), elenchi, sezioni, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    connect(f, &FrmCabrillo::Esporta, this, [this, f] { EsportaCabrillo(f); });
    CollegaGuida(m_app, f, &FrmCabrillo::Aiuto);
    m_frmCabrillo = f;
  }
  PortaInPrimoPiano(m_frmCabrillo, m_frmCabrillo->TxtCall());
}

void Contest::EsportaCabrillo(FrmCabrillo* finestra) {
  if (!m_log) {
    finestra->close();
    return;
  }
  const IntestazioneCabrillo h = finestra->Intestazione();
  finestra->hide();
  if (EsportaConAvanzamento([&](ContestoEsportazione& c, QString* errore) {
        return ::EsportaCabrillo(c, *m_log, h, errore);
      }))
    finestra->close();
  else
    finestra->show();
}

void Contest::MostraAdif() {
  if (!LogConQso()) return;
  if (!m_frmAdif) {
    auto* f = new FrmAdif(m_app, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    connect(f, &FrmAdif::Esporta, this, [this, f] { EsportaAdif(f); });
    m_frmAdif = f;
  }
  PortaInPrimoPiano(m_frmAdif, m_frmAdif->TxtCambio());
}

void Contest::EsportaAdif(FrmAdif* finestra) {
  if (!m_log) {
    finestra->close();
    return;
  }
  const QString cambio = finestra->TxtCambio()->text();
  const QString commento = finestra->Commento();
  finestra->hide();
  if (EsportaConAvanzamento([&](ContestoEsportazione& c, QString* errore) {
        RicercaRiferimenti ricerca(m_app.g);
        ContestoAdif ca{c, ricerca, m_app.orologio};
        return ::EsportaAdif(ca, cambio, commento, errore);
      }))
    finestra->close();
  else
    finestra->show();
}

void Contest::EsportaK1ea() {
  if (!m_log) return;
  EsportaConAvanzamento(
      [](ContestoEsportazione& c, QString* errore) { return ::EsportaK1ea(c, errore); });
}

void Contest::EsportaLogger() {
  if (!m_log) return;
  EsportaConAvanzamento([this](ContestoEsportazione& c, QString* errore) {
    RicercaRiferimenti ricerca(m_app.g);
    ContestoAdif ca{c, ricerca, m_app.orologio};
    return ::EsportaLogger(ca, errore);
  });
}

bool Contest::LogConQso() {
  if (!m_log) return false;
  if (m_log->ControlloDati()->Recordset()->RecordCount() > 0) return true;
  m_log->MostraMessaggio(15);
  return false;
}

bool Contest::EsportaConAvanzamento(
    const std::function<bool(ContestoEsportazione& c, QString* errore)>& esporta) {
  db::Recordset* rs = m_log->ControlloDati()->Recordset();
  FrmAvanzamento avanzamento(
      m_app.g.contest, [rs] { return rs->RecordCount(); }, this);
  Blocca(avanzamento);
  ContestoEsportazione c{m_app.g, m_app.percorsi, *rs, *m_log, avanzamento};
  QString errore;
  if (esporta(c, &errore)) return true;
  m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
  return false;
}

void Contest::Importa(FormatoImportazione formato) {
  if (!m_log || !m_dialogoFile) return;
  RichiestaFile r;
  r.cartella = m_app.percorsi.Risolvi("\\Importa");
  r.indiceFiltro = 1;
  switch (formato) {
    case FormatoImportazione::K1ea:
      r.titolo = "Importazione da K1EA";
      r.filtro = "File formato K1EA (*.res)|*.res";
      break;
    case FormatoImportazione::Cabrillo:
      r.titolo = "Importazione da Cabrillo 2.0";
      r.filtro = "File di testo (*.txt)|*.txt|Tutti i file (*.*)|*.*";
      break;
    case FormatoImportazione::Adif:
      r.titolo = "Importazione da ADIF";
      r.filtro = "File di testo Adif (*.Adi)|*.Adi|Tutti i file (*.*)|*.*";
      break;
  }
  const QString file = m_dialogoFile->ApriFile(r);
  if (file.isEmpty() || !m_log) return;
  db::Recordset* rs = m_log->ControlloDati()->Recordset();
  FrmAvanzamento1 avanzamento(this);
  Blocca(avanzamento);
  ContestoImportazione c{m_app.g, *rs, *m_log, *m_log, avanzamento};
  QString errore;
  EsitoImportazione esito = EsitoImportazione::Errore;
  switch (formato) {
    case FormatoImportazione::K1ea:
      esito = ImportaK1ea(c, file, &errore);
      break;
    case FormatoImportazione::Cabrillo:
      esito = ImportaCabrillo(c, file, &errore);
      break;
    case FormatoImportazione::Adif:
      esito = ImportaAdif(c, file, &errore);
      break;
  }
  if (esito == EsitoImportazione::Errore) m_app.messaggi.Mostra(TipoBox::Errore, "Quorvel", errore);
  m_log->TxtCall()->setFocus();
}
