#pragma once
// A prepared SQLite statement owned by one object: finalized on destruction,
// reset after each use so that it holds no read lock between uses.

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Istruzione {
 public:
  Istruzione() = default;
  // Prepares one statement; Valida() tells whether it succeeded and `errore`
  // receives the reason. Text after the first statement is refused.
  Istruzione(sqlite3* db, const QString& sql, QString* errore);
  ~Istruzione();
  Istruzione(Istruzione&& altra) noexcept;
  Istruzione& operator=(Istruzione&& altra) noexcept;
  Istruzione(const Istruzione&) = delete;
  Istruzione& operator=(const Istruzione&) = delete;

  bool Valida() const { return m_stmt != nullptr; }
  sqlite3_stmt* Handle() const { return m_stmt; }

  // Binds parameters 1..n; false (with the reason) when one cannot be bound.
  bool Lega(const QVariantList& parametri, QString* errore);
  bool Lega(int indice, const QVariant& valore, QString* errore);  // 1-based
  int Passo();                                                     // sqlite3_step
  void Azzera();                                                   // reset and clear the bindings
  // Runs to the end; false with the engine's message on failure.
  bool Esegui(QString* errore);

 private:
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_stmt = nullptr;
};

// The engine's last message on `db`, after a short description of the step.
QString ErroreSqlite(sqlite3* db, const QString& passo);
// Runs SQL without parameters (pragmas, transaction control).
bool EseguiSql(sqlite3* db, const char* sql, QString* errore);

}  // namespace db
