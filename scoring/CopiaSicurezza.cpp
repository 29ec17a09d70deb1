#include "scoring/CopiaSicurezza.h"

#include "core/db/Database.h"
#include "core/db/Recordset.h"

bool CreaCopiaSicurezza(db::Database& dbStazione, const QString& nome, QString* errore) {
  if (dbStazione.EsisteTabella(nome)) {
    if (errore) *errore = QStringLiteral("La tabella %1 esiste già").arg(nome);
    return false;
  }
  using db::TipoCampo;
  db::DefTabella def;
  def.nome = nome;
  def.campoChiave = QStringLiteral("ID");
  def.Campo("ID", TipoCampo::Long)
      .Campo("Date", TipoCampo::Text, 15, true)
      .Campo("Time", TipoCampo::Text, 15, true)
      .Campo("Band", TipoCampo::Text, 4, true)
      .Campo("Mode", TipoCampo::Text, 5, true)
      .Campo("Call", TipoCampo::Text, 20, true)
      .Campo("RSTs", TipoCampo::Integer)
      .Campo("RSTr", TipoCampo::Integer)
      .Campo("Change", TipoCampo::Text, 18, true)
      .Campo("QTH", TipoCampo::Text, 7, true)
      .Campo("Mult", TipoCampo::Text, 15, true)
      .Campo("Points", TipoCampo::Text, 10, true);
  const auto finisce = [&](const char* f) {
    return nome.endsWith(QLatin1String(f), Qt::CaseInsensitive);
  };
  if (finisce("CQWW_HF") || finisce("Samerican_HF")) {
    def.Campo("Zone", TipoCampo::Text, 15, true);
  } else if (finisce("Wae_HF")) {
    def.Campo("ID2", TipoCampo::Text, 15, true).Campo("Mult2", TipoCampo::Text, 15, true);
  } else if (finisce("Uba_HF") || finisce("Uk_HF")) {
    def.Campo("Prov", TipoCampo::Text, 15, true);
  }
  def.Campo("State", TipoCampo::Text, 40, true);
  return dbStazione.CreaTabella(def, errore);
}

bool CopiaRighe(db::Database& dbStazione, const db::Recordset& rsLog, const QString& copia,
                QString* errore) {
  const auto def = dbStazione.Definizione(copia);
  if (!def) {
    if (errore) *errore = QStringLiteral("La tabella %1 non esiste").arg(copia);
    return false;
  }
  const auto& campiLog = rsLog.Campi();
  if (def->campi.size() < campiLog.size()) {
    if (errore) *errore = QStringLiteral("La tabella %1 ha meno campi del log").arg(copia);
    return false;
  }
  // By position: field k of the log into field k of the copy.
  QStringList destinazione, sorgente;
  for (size_t k = 0; k < campiLog.size(); ++k) {
    destinazione << db::Database::Identificatore(def->campi[k].nome);
    sorgente << db::Database::Identificatore(campiLog[k].nome);
  }
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                          .arg(db::Database::Identificatore(copia), destinazione.join(u','),
                               sorgente.join(u','), db::Database::Identificatore(rsLog.Tabella()));
  return dbStazione.Esegui(sql, {}, errore) >= 0;
}
