// The main window's table-level jobs: the appends to other loggers' dBASE
// tables, the check-partial export, the conversion of old databases and the
// merge of another operator's table.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/gui/comuni/DialogoFile.h"
#include "core/gui/comuni/FrmAvanzamento.h"
#include "core/gui/griglia/GrigliaDati.h"
#include "core/gui/griglia/NavigatoreDati.h"
#include "core/gui/griglia/SorgenteDati.h"
#include "core/gui/log/FrmContest.h"
#include "core/gui/principale/Contest.h"
#include "core/gui/riferimenti/FrmDatabase.h"
#include "core/impostazioni/Stazione.h"
#include "core/log/RegistraQso.h"
#include "core/messaggi/Messaggi.h"
#include "core/riferimenti/CaricaParametriContest.h"
#include "core/riferimenti/DatabaseRiferimento.h"
#include "help/GuidaHtml.h"
#include "logfiles/AccodaAltriLog.h"
#include "logfiles/ConversioneUnione.h"

void Contest::CollegaTabelle() {
  connect(Azione("MnuEsportaEasyLog"), &QAction::triggered, this, &Contest::AvviaAccodaEasyLog);
  connect(Azione("MnuEsportaTavrel"), &QAction::triggered, this, &Contest::AvviaAccodaLogTavrel);
  connect(Azione("MnuEsportaCheck"), &QAction::triggered, this, &Contest::EsportaCheckPartial);
  connect(Azione("MnuConverti"), &QAction::triggered, this, [this] { ConvertiDatabase(); });
  connect(this, &Contest::AccodaEasyLog, this,
          [this](const QString& cartella, const QString& file) { Accoda(true, cartella, file); });
  connect(this, &Contest::AccodaLogTavrel, this,
          [this](const QString& cartella, const QString& file) { Accoda(false, cartella, file); });
  connect(this, &Contest::UnisciTabella, this, &Contest::Unisci);
  const struct {
    const char* voce;
    const char* tabella;
  } riferimenti[] = {{"MnuTabellaPrefissi", "Prefissi"},
                     {"MnuTabellaGenerale", "Generale"},
                     {"MnuTabellaDxcc", "Prefissidxcc"},
                     {"MnuTabellaAllenamento", "Calls"}};
  for (const auto& r : riferimenti) {
    const QString tabella = QLatin1String(r.tabella);
    connect(Azione(QLatin1String(r.voce)), &QAction::triggered, this,
            [this, tabella] { MostraDatabase(tabella); });
  }
  for (int i = 0; QAction* a = Azione(QStringLiteral("MnuTabellaContest%1").arg(i)); ++i)
    connect(a, &QAction::triggered, this, [this, a] {
      const QString codice = a->data().toString();
      MostraDatabase(codice, codice);
    });
}

FrmDatabase* Contest::MostraDatabase(const QString& tabella, const QString& codice) {
  Globali& g = m_app.g;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString errore;
  bool ok = true;
  if (!codice.isEmpty()) {
    g.contest.CodiceContest = codice;
    ok = CaricaParametriContest(g, m_app.percorsi, &errore);
  }
  g.contest.TabellaCorrente = tabella;
  FrmDatabase* f = nullptr;
  if (ok) {
    f = new FrmDatabase(m_app, this);
    ok = f->Carica(&errore);
  }
  QApplication::restoreOverrideCursor();
  if (!ok) {
    delete f;
    m_app.messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"), errore);
    return nullptr;
  }
  CollegaGuida(m_app, f, &FrmDatabase::RichiestaGuida);
  f->open();
  f->raise();
  f->activateWindow();
  f->TDBGrid()->setFocus();
  return f;
}

void Contest::AvviaAccodaEasyLog() {
  if (!LogConQso()) return;
  m_app.g.apri.ApriPerEasyLog = true;
  MostraSceltaTabella();
}

void Contest::AvviaAccodaLogTavrel() {
  if (!LogConQso()) return;
  m_app.g.apri.ApriPerLogTavrel = true;
  MostraSceltaTabella();
}

void Contest::Accoda(bool easyLog, const QString& cartella, const QString& file) {
  Globali& g = m_app.g;
  g.apri.ApriPerEasyLog = g.apri.ApriPerLogTavrel = false;
  if (!m_log) return;
  db::Recordset* rs = m_log->ControlloDati()->Recordset();
  FrmAvanzamento avanzamento(
      g.contest, [rs] { return rs->RecordCount(); }, this);
  avanzamento.ImpostaTitolo(easyLog ? QStringLiteral("Accoda tabella ad Easy Log")
                                    : QStringLiteral("Accoda tabella al Log Tavrel selezionato"));
  avanzamento.Mostra();
  QString errore;
  const bool fatto = AccodaAltroLog(easyLog ? AltroLog::EasyLog : AltroLog::Tavrel, g, *rs,
                                    QDir(cartella).filePath(file), m_app.orologio.Adesso().date(),
                                    &avanzamento, &errore);
  avanzamento.Chiudi();
  if (!fatto) {
    m_app.messaggi.Mostra(TipoBox::Avviso, QStringLiteral("Quorvel"), errore);
    return;
  }
  MostraMessaggio(m_app, easyLog ? ErroreEasy : ErroreTavrel);
  if (!errore.isEmpty()) m_app.messaggi.Mostra(TipoBox::Avviso, QStringLiteral("Quorvel"), errore);
}

void Contest::EsportaCheckPartial() {
  if (!m_log) return;
  Globali& g = m_app.g;
  db::Recordset* rs = m_log->ControlloDati()->Recordset();
  int accodati = 0;
  QString errore;
  bool fatto = true;
  if (rs->RecordCount() > 0) {
    FrmAvanzamento avanzamento(
        g.contest, [rs] { return rs->RecordCount(); }, this);
    avanzamento.ImpostaTitolo(QStringLiteral("Accodamento Check Partial"));
    avanzamento.ImpostaEtichetta(QStringLiteral("Sto accodanto i nominativi alla tabella"));
    avanzamento.Mostra();
    auto check = db::Database::Apri(
        db::Database::NomeFile(m_app.percorsi.Risolvi(NomeDatabaseCheck)), &errore);
    fatto = check && AccodaCheckPartial(*check, g, *rs, &avanzamento, &accodati, &errore);
    avanzamento.Chiudi();
  }
  if (!fatto) {
    m_app.messaggi.Mostra(TipoBox::Avviso, QStringLiteral("Quorvel"),
                          QStringLiteral("Nessun nominativo è stato accodato: %1").arg(errore));
    return;
  }
  m_app.messaggi.Mostra(
      TipoBox::Informazione, QStringLiteral("Quorvel"),
      QStringLiteral("Sono stati accodati un totale di %1 Nominativi").arg(accodati));
}

void Contest::ConvertiDatabase(const QString& scelto) {
  QString file = scelto;
  if (file.isEmpty()) {
    file = m_dialogoFile->ApriFile({m_app.percorsi.CartellaProgramma(),
                                    QStringLiteral("Conversione Database"),
                                    QStringLiteral("Database Access (*.mdb)|*.mdb"), 1});
    if (file.isEmpty()) return;
  }
  QString errore;
  const QString percorsoStazione = db::Database::NomeFile(
      PercorsoDatabaseStazione(m_app.percorsi, m_app.g.stazione.MioNominativo));
  auto stazione = db::Database::Apri(percorsoStazione, &errore);
  std::unique_ptr<db::Database> vecchio;
  const bool stesso =
      QFileInfo(file).canonicalFilePath() == QFileInfo(percorsoStazione).canonicalFilePath();
  if (stazione && !stesso) vecchio = db::Database::Apri(file, &errore);
  if (!stazione || (!stesso && !vecchio)) {
    m_app.messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"),
                          QStringLiteral("Impossibile aprire il database: %1").arg(errore));
    return;
  }
  const EsitoConversione esito = ::ConvertiDatabase(stesso ? *stazione : *vecchio, *stazione);
  if (!esito.errore.isEmpty()) {
    m_app.messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"),
                          QStringLiteral("La conversione si è fermata alla tabella %1\r"
                                         "Tabelle importate prima dell'errore: %2")
                              .arg(esito.errore)
                              .arg(esito.tabelle));
    return;
  }
  MostraMessaggio(m_app, 32, esito.tabelle);
}

void Contest::Unisci(std::shared_ptr<TabellaDaUnire> tabella) {
  Globali& g = m_app.g;
  g.apri.ApriPerUnione = false;
  QApplication::processEvents();
  if (!m_log || !tabella || !tabella->rs) return;
  NavigatoreDati* navigatore = m_log->ControlloDati();
  db::Recordset* rs = navigatore->Recordset();
  db::Database* database = navigatore->Sorgente()->Database();
  if (!rs || !database) return;
  GrigliaDati* griglia = m_log->Griglia();
  griglia->Close();
  FrmAvanzamento avanzamento(
      g.contest, [rs] { return rs->RecordCount(); }, this);
  avanzamento.ImpostaTitolo(QStringLiteral("Unione tabelle"));
  avanzamento.Mostra();
  QString errore;
  const bool fatto = ::UnisciTabella(*database, *rs, *tabella->rs, g, &avanzamento, &errore);
  griglia->ReBind();
  navigatore->SetButtonAdd(false);
  QString e;
  navigatore->Refresh(&e);
  tabella->rs.reset();
  tabella->db.reset();
  AggiornaNumeroQso(g, *m_log);
  avanzamento.Chiudi();
  if (!fatto)
    m_app.messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"),
                          QStringLiteral("Le tabelle non sono state unite: %1\r"
                                         "Il log aperto è rimasto com'era.")
                              .arg(errore));
}
