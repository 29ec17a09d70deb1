#pragma once
// The database layer: SQLite files under the operations the program relies on
// (databases, table definitions, recordsets). Table and field names reach SQL
// only as quoted identifiers and values only as bound parameters.
//
// A value is a QVariant; an invalid QVariant is "no value" (NULL), distinct
// from the empty string. Text sizes and Integer/Long ranges are enforced here:
// a value that does not fit is refused with an error, never truncated.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace db {

class Recordset;

enum class TipoCampo { Long, Integer, Boolean, Text };

struct DefCampo {
  QString nome;
  TipoCampo tipo = TipoCampo::Text;
  int dimensione = 0;           // Text only: the most characters it holds (1..255)
  bool lunghezzaZero = false;   // Text only: the empty string is allowed
};

// A table definition, appended to a database with Database::CreaTabella.
struct DefTabella {
  QString nome;
  std::vector<DefCampo> campi;
  QString campoChiave;  // field of the primary index "PrimaryKey"; empty for none

  DefTabella& Campo(const QString& nome, TipoCampo tipo, int dimensione = 0, bool lunghezzaZero = false);
};

class Database {
 public:
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // A new empty database; fails when the file exists. ".mdb" is added to a name
  // without extension.
  static std::unique_ptr<Database> Crea(const QString& percorso, QString* errore);
  // An existing database, read and write; fails when it does not exist.
  static std::unique_ptr<Database> Apri(const QString& percorso, QString* errore);
  // The file name a path refers to: ".mdb" added when it has no extension.
  static QString NomeFile(const QString& percorso);

  const QString& Percorso() const { return m_percorso; }
  void Chiudi();
  bool Aperto() const { return m_db != nullptr; }

  // Named boolean properties of the database (kept in the file).
  bool ImpostaProprieta(const QString& nome, bool valore, QString* errore);
  std::optional<bool> Proprieta(const QString& nome) const;

  bool CreaTabella(const DefTabella& def, QString* errore);
  bool EliminaTabella(const QString& nome, QString* errore);  // "drop table"
  bool EsisteTabella(const QString& nome) const;              // name compared without case
  QStringList Tabelle() const;                                // user tables, in creation order
  // The definition of an existing table as it was created.
  std::optional<DefTabella> Definizione(const QString& nome) const;

  // Executes one statement with bound parameters (for the SQL the callers write
  // themselves, never with outside text spliced in). Returns rows changed, or -1.
  int Esegui(const QString& sql, const QVariantList& parametri, QString* errore);

  // Table-type recordset: every row of the table in primary-key order, with Seek.
  std::unique_ptr<Recordset> ApriTabella(const QString& nome, QString* errore);
  // Dynaset over one table: optional WHERE (with ? parameters) and ORDER BY
  // (a list of field names, each optionally followed by " DESC"). Updatable.
  std::unique_ptr<Recordset> ApriDynaset(const QString& tabella, QString* errore,
                                         const QString& where = {},
                                         const QVariantList& parametri = {},
                                         const QStringList& ordine = {});
  // Read-only snapshot of any SELECT.
  std::unique_ptr<Recordset> ApriSelect(const QString& sql, const QVariantList& parametri,
                                        QString* errore);

  // Transactions nest: only the outermost commits or rolls back.
  bool Inizia(QString* errore);
  bool Conferma(QString* errore);
  void Annulla();

  sqlite3* Handle() const { return m_db; }
  // Quotes an identifier for SQL: "na""me".
  static QString Identificatore(const QString& nome);

 private:
  Database() = default;
  QString m_percorso;
  sqlite3* m_db = nullptr;
  int m_livelloTransazione = 0;
  bool m_annullata = false;
  friend class Recordset;
};

// Rolls back unless committed.
class Transazione {
 public:
  explicit Transazione(Database& db);
  ~Transazione();
  bool Valida() const { return m_attiva; }
  const QString& Errore() const { return m_errore; }
  bool Conferma(QString* errore = nullptr);

 private:
  Database& m_db;
  bool m_attiva = false;
  QString m_errore;
};

// Rewrites the closed database `sorgente` into `destinazione` (which must not
// exist), dropping free space.
bool CompattaDatabase(const QString& sorgente, const QString& destinazione, QString* errore);
// Checks a closed database and recovers what it can into a sound file in its
// place; false with the reason when nothing could be recovered.
bool RiparaDatabase(const QString& percorso, QString* errore);

}  // namespace db
