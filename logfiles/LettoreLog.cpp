#include "logfiles/LettoreLog.h"

#include <sqlite3.h>

#include <optional>

#include "core/db/Database.h"
#include "core/log/TabellaQso.h"

namespace {

// The pieces of a selection's query: the table's definition, the WHERE text
// with its parameters, the fields to order by.
bool SqlSelezioneLog(db::Database& db, const QString& tabella, FiltroLog filtro,
                     const QString& chiave, OrdineLog ordine, std::optional<db::DefTabella>* def,
                     QString* where, QVariantList* parametri, QStringList* ordinamento,
                     QString* errore) {
  *def = db.Definizione(tabella);
  if (!*def) {
    if (errore) *errore = QStringLiteral("La tabella \"%1\" non esiste").arg(tabella);
    return false;
  }
  const auto& campi = (*def)->campi;
  if (campi.size() <= CampoQso::Points) {
    if (errore) *errore = QStringLiteral("La tabella \"%1\" non è un log").arg(tabella);
    return false;
  }
  // Text fields compare without regard to case in the store itself.
  const auto uguale = [&](int pos, const QVariant& valore) {
    *where = db::Database::Identificatore(campi[pos].nome) + QStringLiteral(" = ?");
    *parametri << valore;
  };
  where->clear();
  parametri->clear();
  switch (filtro) {
    case FiltroLog::Tutti:
      break;
    case FiltroLog::Dupe:
      uguale(CampoQso::Points, TestoDupe);
      break;
    case FiltroLog::Banda:
      uguale(CampoQso::Band, chiave);
      break;
    case FiltroLog::Modo:
      uguale(CampoQso::Mode, chiave);
      break;
  }
  ordinamento->clear();
  if (ordine == OrdineLog::Nominativo) *ordinamento << campi[CampoQso::Call].nome;
  *ordinamento << campi[CampoQso::ID].nome;
  return true;
}

}  // namespace

std::unique_ptr<LettoreLog> LettoreLog::Apri(db::Database& db, const QString& tabella,
                                             FiltroLog filtro, const QString& chiave,
                                             OrdineLog ordine, QString* errore,
                                             const QString& nomeSecondo) {
  QString where;
  QVariantList parametri;
  QStringList ordinamento;
  std::optional<db::DefTabella> def;
  if (!SqlSelezioneLog(db, tabella, filtro, chiave, ordine, &def, &where, &parametri, &ordinamento,
                       errore))
    return nullptr;
  std::unique_ptr<LettoreLog> l(new LettoreLog);
  QStringList colonne;
  for (const db::DefCampo& c : def->campi) {
    l->m_nomi << c.nome;
    colonne << db::Database::Identificatore(c.nome);
  }
  QString sql =
      QStringLiteral("SELECT %1 FROM %2")
          .arg(colonne.join(QStringLiteral(", ")), db::Database::Identificatore(def->nome));
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  QStringList chiavi;
  for (const QString& o : ordinamento) chiavi << db::Database::Identificatore(o);
  sql += QStringLiteral(" ORDER BY ") + chiavi.join(QStringLiteral(", "));
  l->m_st = db::Istruzione(db.Handle(), sql, errore);
  if (!l->m_st.Valida() || !l->m_st.Lega(parametri, errore)) return nullptr;
  l->m_parametri = parametri;
  l->m_campi =
      CampiLog::Di([&l](const QString& nome) { return l->IndiceCampo(nome); }, nomeSecondo);
  return l;
}

LettoreLog::~LettoreLog() {
  if (m_st.Valida()) m_st.Azzera();
}

void LettoreLog::Riavvolgi() {
  m_st.Azzera();
  m_fine = false;
  m_errore.clear();
  if (!m_st.Lega(m_parametri, &m_errore)) m_fine = true;
}

int LettoreLog::IndiceCampo(const QString& nome) const {
  for (int i = 0; i < m_nomi.size(); ++i)
    if (m_nomi[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool LettoreLog::Avanza() {
  if (m_fine) return false;
  const int rc = m_st.Passo();
  if (rc == SQLITE_ROW) return true;
  m_fine = true;
  if (rc != SQLITE_DONE)
    m_errore =
        db::ErroreSqlite(sqlite3_db_handle(m_st.Handle()), QStringLiteral("Lettura del log"));
  m_st.Azzera();
  return false;
}

bool LettoreLog::Nullo(int campo) const {
  return campo < 0 || sqlite3_column_type(m_st.Handle(), campo) == SQLITE_NULL;
}

QByteArrayView LettoreLog::Utf8(int campo) const {
  if (Nullo(campo)) return {};
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_st.Handle(), campo));
  return QByteArrayView(t, sqlite3_column_bytes(m_st.Handle(), campo));
}

QString LettoreLog::Testo(int campo) const { return QString::fromUtf8(Utf8(campo)); }

qint64 LettoreLog::Intero(int campo) const {
  return Nullo(campo) ? 0 : sqlite3_column_int64(m_st.Handle(), campo);
}

bool LettoreLog::Qso() const {
  if (m_campi.call < 0 || Nullo(m_campi.call)) return true;
  const QByteArrayView c = Utf8(m_campi.call);
  // Most calls are far shorter or longer than either marker.
  if (c.size() != TestoQsoCancellato.size() && c.size() != TestoQrzNonAssegnato.size()) return true;
  return !ChiamataSpeciale(QVariant(QString::fromUtf8(c)));
}
