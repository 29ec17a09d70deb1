#pragma once
// Rows of a table or a query, held as a client-side snapshot: record count,
// positions and bookmarks are exact at once; edits are written through to the
// file when Update returns (and are then durable).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "core/db/Database.h"

namespace db {

class Recordset : public QObject {
  Q_OBJECT
 public:
  ~Recordset() override;

  bool Aggiornabile() const { return !m_tabella.isEmpty(); }
  const QString& Tabella() const { return m_tabella; }

  // Rows and position. Positions run 0..RecordCount()-1; Eof and Bof are the
  // places after the last and before the first row.
  int RecordCount() const { return static_cast<int>(m_righe.size()); }
  bool Eof() const { return m_pos >= RecordCount(); }
  bool Bof() const { return m_pos < 0 || RecordCount() == 0; }
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  bool Move(int posizione);  // absolute, 0-based; false (and Eof) when out of range
  int Posizione() const { return m_pos; }
  // 1-based position of the current row in the recordset's order; 0 at Eof/Bof.
  int Bookmark() const;
  bool ImpostaBookmark(int bookmark);

  // Fields.
  int FieldCount() const { return static_cast<int>(m_campi.size()); }
  QString FieldName(int indice) const;
  int IndiceCampo(const QString& nome) const;  // -1 when absent; name compared without case
  const std::vector<DefCampo>& Campi() const { return m_campi; }
  // Value of the current row (or of the row being added/edited).
  QVariant Valore(int indice) const;
  QVariant Valore(const QString& nome) const;
  // Value of any row without moving.
  QVariant ValoreRiga(int posizione, int indice) const;

  // Editing: AddNew or Edit, then Imposta..., then Update (or CancelUpdate).
  bool AddNew(QString* errore);
  bool Edit(QString* errore);
  bool Imposta(int indice, const QVariant& valore, QString* errore);
  bool Imposta(const QString& nome, const QVariant& valore, QString* errore);
  bool Update(QString* errore);
  void CancelUpdate();
  bool InModifica() const { return m_modo != Modo::Nessuno; }
  bool Delete(QString* errore);  // the current row

  // Sorts the snapshot by fields ("ID", "Prefisso", "ID DESC"); keeps the current row.
  bool Sort(const QStringList& campi, QString* errore);
  // Table-type only: positions on the row whose key field equals `chiave`.
  bool Seek(const QVariant& chiave);
  bool NoMatch() const { return m_noMatch; }
  // Reads the rows again from the file.
  bool Requery(QString* errore);

 Q_SIGNALS:
  // For views bound to the rows.
  void RigheRicaricate();
  void RigaAggiunta(int posizione);
  void RigaCambiata(int posizione);
  void RigaEliminata(int posizione);
  void PosizioneCambiata(int posizione);

 private:
  friend class Database;
  enum class Modo { Nessuno, Nuovo, Modifica };
  Recordset(Database* db, QString tabella, std::vector<DefCampo> campi, QString chiave);
  bool Carica(const QString& sql, const QVariantList& parametri, QString* errore);
  void Sposta(int pos);

  Database* m_db;
  QString m_tabella;  // empty: read-only
  QString m_chiave;
  QString m_sqlCarica;
  QVariantList m_parametriCarica;
  std::vector<DefCampo> m_campi;
  std::vector<std::vector<QVariant>> m_righe;
  std::vector<qint64> m_rowid;
  int m_pos = 0;
  Modo m_modo = Modo::Nessuno;
  std::vector<QVariant> m_buffer;
  bool m_noMatch = false;
};

}  // namespace db
