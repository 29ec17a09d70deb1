#include "scoring/CopiaSicurezza.h"

#include <sqlite3.h>

#include <algorithm>

#include "core/base/Interfacce.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"

namespace {
// The bar is moved every so many steps of the engine, reckoning about this
// many steps a row.
constexpr int kPassiAvanzamento = 2000;
constexpr int kPassiPerRiga = 10;
}  // namespace

bool CreaCopiaSicurezza(db::Database& dbStazione, const QString& nome, QString* errore) {
  return !CreaTabellaQso(dbStazione, nome, errore);
}

bool CopiaRighe(db::Database& dbStazione, const db::Recordset& rsLog, const QString& copia,
                QString* errore, IAvanzamento* avanzamento) {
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
  const QString log = db::Database::Identificatore(rsLog.Tabella());
  // By position: field k of the log into field k of the copy. When the two
  // tables are defined alike (as a copy made for its log always is) the
  // engine moves the stored rows as they are, without taking them apart.
  QString sql;
  const auto defLog = dbStazione.Definizione(rsLog.Tabella());
  if (defLog && defLog->campi == def->campi) {
    sql = QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
              .arg(db::Database::Identificatore(copia), log);
  } else {
    QStringList destinazione, sorgente;
    for (size_t k = 0; k < campiLog.size(); ++k) {
      destinazione << db::Database::Identificatore(def->campi[k].nome);
      sorgente << db::Database::Identificatore(campiLog[k].nome);
    }
    sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
              .arg(db::Database::Identificatore(copia), destinazione.join(u','),
                   sorgente.join(u','), log);
  }
  // One statement: the bar moves with the engine's steps, some ten a row.
  struct Avanzamento {
    IAvanzamento* finestra;
    int righe;
    qint64 passi = 0;
  } a{avanzamento, rsLog.RecordCount()};
  if (avanzamento) {
    avanzamento->ImpostaValore(0);
    sqlite3_progress_handler(
        dbStazione.Handle(), kPassiAvanzamento,
        [](void* p) {
          auto* a = static_cast<Avanzamento*>(p);
          a->passi += kPassiAvanzamento;
          a->finestra->ImpostaValore(
              static_cast<int>(std::min<qint64>(a->righe, a->passi / kPassiPerRiga)));
          return 0;
        },
        &a);
  }
  const int copiate = dbStazione.Esegui(sql, {}, errore);
  if (avanzamento) sqlite3_progress_handler(dbStazione.Handle(), 0, nullptr, nullptr);
  if (copiate < 0) return false;
  if (copiate != rsLog.RecordCount()) {
    if (errore)
      *errore =
          QStringLiteral("Copiati %1 record dei %2 del log").arg(copiate).arg(rsLog.RecordCount());
    return false;
  }
  if (avanzamento) avanzamento->ImpostaValore(rsLog.RecordCount());
  return true;
}
