/*
 * Holds the rows of a SQLite query in memory, with a cursor, a sort order and one edit at a time.
 * Carica fills the rows; AddNew or Edit opens a buffer, Imposta changes it, and Update writes it
 * to the database first and to the in-memory rows only after that succeeds. Rows are written back
 * by rowid, through prepared statements kept between calls. Cursor moves go through Sposta, which
 * drops a pending edit. Signals around changes to the row list tell listeners which positions are
 * affected.
 */
#include "core/db/Recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "core/db/Istruzione.h"
#include "core/db/Valori.h"

namespace db {

namespace {
void ImpostaErrore(QString* errore, const QString& testo) {
  if (errore) *errore = testo;
}
}  // namespace

Recordset::Recordset(Database* db, QString tabella, std::vector<DefCampo> campi, QString chiave)
    : m_db(db),
      m_tabella(std::move(tabella)),
      m_chiave(std::move(chiave)),
      m_campi(std::move(campi)) {
  // Fields given by the caller count as having a known type; only columns discovered by Carica can
  // have an unknown one.
  m_tipoNoto.assign(m_campi.size(), true);
  for (size_t i = 0; i < m_campi.size(); ++i)
    if (!m_chiave.isEmpty() && m_campi[i].nome.compare(m_chiave, Qt::CaseInsensitive) == 0)
      m_indiceChiave = static_cast<int>(i);
  if (m_db) m_db->Registra(this);
}

Recordset::~Recordset() {
  if (m_db) m_db->Rimuovi(this);
}

// Cuts the link to the database. The prepared statements belong to its connection, so they are
// released together with the pointer. Rows already loaded stay readable, while Carica and the
// writing methods fail from here on, and the destructor no longer calls Rimuovi.
void Recordset::Stacca() {
  m_insert.reset();
  m_delete.reset();
  m_update.clear();
  m_db = nullptr;
}

// Reads the whole result into a local vector and swaps it in only at the end, so a failed load
// keeps the previous rows, position and stored query. It emits no signals itself; Requery wraps it
// in them.
bool Recordset::Carica(const QString& sql, const QVariantList& parametri, QString* errore) {
  if (!m_db || !m_db->m_db) {
    ImpostaErrore(errore, QStringLiteral("Database chiuso"));
    return false;
  }
  Istruzione st(m_db->m_db, sql, errore);
  if (!st.Valida() || !st.Lega(parametri, errore)) return false;
  sqlite3_stmt* h = st.Handle();
  // For an updatable recordset the query must return the rowid as column 0, which shifts the
  // fields by one: field 0 is then read from column 1.
  const bool conRowid = Aggiornabile();
  const int base = conRowid ? 1 : 0;
  // With no fields declared, they are taken from the result once; later loads reuse them and must
  // return the same number of columns.
  if (!conRowid && m_campi.empty()) {
    const int n = sqlite3_column_count(h);
    for (int i = 0; i < n; ++i) {
      const QString nome = QString::fromUtf8(sqlite3_column_name(h, i));
      // SQLite gives no declared type for an expression such as count(*). The field is then listed
      // as Text but marked unknown, so LeggiColonna gets no field definition for it.
      const char* tipo = sqlite3_column_decltype(h, i);
      m_campi.push_back(tipo ? CampoDaTipo(nome, QString::fromUtf8(tipo))
                             : DefCampo{nome, TipoCampo::Text, 0, true});
      m_tipoNoto.push_back(tipo != nullptr);
    }
  }
  const int n = static_cast<int>(m_campi.size());
  if (sqlite3_column_count(h) != n + base) {
    ImpostaErrore(errore, QStringLiteral("Le colonne lette non corrispondono ai campi"));
    return false;
  }
  // Texts often repeat from one row to the next (date, band, mode, country):
  // the previous row's string is shared instead of allocating a new one.
  struct Precedente {
    std::string byte;
    QVariant valore;
  };
  std::vector<Precedente> precedenti(n);
  std::vector<Riga> righe;
  int rc;
  while ((rc = st.Passo()) == SQLITE_ROW) {
    Riga r;
    if (conRowid) r.rowid = sqlite3_column_int64(h, 0);
    r.valori.reserve(n);
    for (int i = 0; i < n; ++i) {
      const int c = base + i;
      if (m_tipoNoto[i] && m_campi[i].tipo == TipoCampo::Text &&
          sqlite3_column_type(h, c) == SQLITE_TEXT) {
        // The text is fetched before its length: sqlite3_column_text may convert the value, and
        // sqlite3_column_bytes then reports the size of that same UTF-8 form.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(h, c));
        const size_t lunghezza = static_cast<size_t>(sqlite3_column_bytes(h, c));
        Precedente& prec = precedenti[i];
        // The isValid test matters for an empty first text: its length 0 equals that of the still
        // empty cache, and without the test an invalid value would be stored instead of an empty
        // string.
        if (!prec.valore.isValid() || prec.byte.size() != lunghezza ||
            prec.byte.compare(0, lunghezza, p, lunghezza) != 0) {
          prec.byte.assign(p, lunghezza);
          prec.valore = QString::fromUtf8(p, static_cast<qsizetype>(lunghezza));
        }
        r.valori.push_back(prec.valore);
      } else {
        r.valori.push_back(LeggiColonna(h, c, m_tipoNoto[i] ? &m_campi[i] : nullptr));
      }
    }
    righe.push_back(std::move(r));
  }
  // The loop also ends on errors, so only SQLITE_DONE means that every row was read.
  if (rc != SQLITE_DONE) {
    ImpostaErrore(errore,
                  ErroreSqlite(m_db->m_db, QStringLiteral("Lettura dei record non riuscita")));
    return false;
  }
  m_righe = std::move(righe);
  m_sqlCarica = sql;
  m_parametriCarica = parametri;
  OrdinaSeServe();
  m_pos = 0;
  m_dopoEliminazione = false;
  return true;
}

// Parses entries such as "[Data Ora] DESC, Banda" into field indexes and directions. The order is
// replaced only when every name is found, and an empty list clears it. The rows are not moved
// here; that is left to Sort or the next Carica.
bool Recordset::ImpostaOrdine(const QStringList& campi, QString* errore) {
  std::vector<Ordine> ordine;
  for (const QString& voce : campi) {
    for (QString parte : voce.split(u',', Qt::SkipEmptyParts)) {
      parte = parte.trimmed();
      if (parte.isEmpty()) continue;
      bool discendente = false;
      // Only the last word can be a direction. In "[Data Ora]" it is "Ora]", which is neither ASC
      // nor DESC, so the name stays whole.
      const int spazio = parte.lastIndexOf(u' ');
      if (spazio > 0) {
        const QString verso = parte.mid(spazio + 1);
        if (verso.compare(u"DESC", Qt::CaseInsensitive) == 0 ||
            verso.compare(u"ASC", Qt::CaseInsensitive) == 0) {
          discendente = verso.compare(u"DESC", Qt::CaseInsensitive) == 0;
          parte = parte.left(spazio).trimmed();
        }
      }
      if (parte.startsWith(u'[') && parte.endsWith(u']')) parte = parte.mid(1, parte.size() - 2);
      const int indice = IndiceCampo(parte);
      if (indice < 0) {
        ImpostaErrore(errore, QStringLiteral("Campo \"%1\" inesistente").arg(parte));
        return false;
      }
      ordine.push_back({indice, discendente});
    }
  }
  m_ordine = std::move(ordine);
  return true;
}

// The first field that differs decides. Rows equal on all order fields give false both ways, as
// the standard sorting and searching algorithms require.
bool Recordset::Precede(const Riga& a, const Riga& b) const {
  for (const Ordine& o : m_ordine) {
    const int c = Confronta(a.valori[o.campo], b.valori[o.campo]);
    if (c != 0) return o.discendente ? c > 0 : c < 0;
  }
  return false;
}

bool Recordset::OrdinaSeServe() {
  if (m_ordine.empty()) return false;
  auto precede = [this](const Riga& a, const Riga& b) { return Precede(a, b); };
  // The engine's NOCASE folds ASCII only; our order folds all letters.
  if (std::is_sorted(m_righe.begin(), m_righe.end(), precede)) return false;
  // A stable sort leaves rows with equal order fields in the sequence the query returned them.
  std::stable_sort(m_righe.begin(), m_righe.end(), precede);
  return true;
}

// Gives the index at which a row keeps the list sorted, after any equal ones: with keys 10, 20,
// 20, 30 a new 20 goes to index 3. The rows must already be sorted by m_ordine; without an order
// the row goes to the end.
int Recordset::PosizioneInOrdine(const Riga& riga) const {
  if (m_ordine.empty()) return RecordCount();
  auto it = std::upper_bound(m_righe.begin(), m_righe.end(), riga,
                             [this](const Riga& a, const Riga& b) { return Precede(a, b); });
  return static_cast<int>(it - m_righe.begin());
}

// Accepts any number and clamps it: -1 stands before the first row, RecordCount() after the last.
// A pending edit is discarded, and the signal goes out even if the position is unchanged.
void Recordset::Sposta(int pos) {
  if (InModifica()) CancelUpdate();
  m_pos = std::clamp(pos, -1, RecordCount());
  m_dopoEliminazione = false;
  Q_EMIT PosizioneCambiata(m_pos);
}

void Recordset::MoveFirst() { Sposta(0); }

void Recordset::MoveLast() { Sposta(RecordCount() > 0 ? RecordCount() - 1 : 0); }

// After a deletion the following row has already slid into m_pos. Deleting B from A, B, C at index
// 1 leaves C at 1, so MoveNext stays at 1, while MovePrevious goes to 0.
void Recordset::MoveNext() {
  if (m_dopoEliminazione)
    Sposta(m_pos);
  else if (m_pos < RecordCount())
    Sposta(m_pos + 1);
}

void Recordset::MovePrevious() {
  if (m_dopoEliminazione || m_pos >= 0) Sposta(m_pos - 1);
}

// A position out of range returns false but still moves the cursor, to before the first row or
// after the last.
bool Recordset::Move(int posizione) {
  if (posizione < 0) {
    Sposta(-1);
    return false;
  }
  if (posizione >= RecordCount()) {
    Sposta(RecordCount());
    return false;
  }
  Sposta(posizione);
  return true;
}

// Bookmarks count from 1, so that 0 can mean no current row. They are plain positions and stop
// matching their row once rows are inserted, removed or sorted.
int Recordset::Bookmark() const { return SuRiga() ? m_pos + 1 : 0; }

bool Recordset::ImpostaBookmark(int bookmark) {
  if (bookmark < 1 || bookmark > RecordCount()) return false;
  return Move(bookmark - 1);
}

QString Recordset::FieldName(int indice) const {
  return indice >= 0 && indice < FieldCount() ? m_campi[indice].nome : QString();
}

namespace {

// Callers mostly spell the name as the table does: that costs one pass of
// plain comparisons before the pass that ignores case.
template <typename Nome>
int Indice(const std::vector<DefCampo>& campi, const Nome& nome) {
  for (size_t i = 0; i < campi.size(); ++i)
    if (campi[i].nome == nome) return static_cast<int>(i);
  for (size_t i = 0; i < campi.size(); ++i)
    if (campi[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace

int Recordset::IndiceCampo(QLatin1StringView nome) const { return Indice(m_campi, nome); }

int Recordset::IndiceCampo(const QString& nome) const { return Indice(m_campi, nome); }

QVariant Recordset::Valore(int indice) const {
  if (indice < 0 || indice >= FieldCount()) return {};
  // During an edit the unsaved buffer is what callers see; ValoreRiga instead reads the stored
  // rows.
  if (InModifica()) return m_buffer[indice];
  if (!SuRiga()) return {};
  return m_righe[m_pos].valori[indice];
}

QVariant Recordset::Valore(const QString& nome) const { return Valore(IndiceCampo(nome)); }

QVariant Recordset::ValoreRiga(int posizione, int indice) const {
  if (posizione < 0 || posizione >= RecordCount() || indice < 0 || indice >= FieldCount())
    return {};
  return m_righe[posizione].valori[indice];
}

bool Recordset::Scrivibile(QString* errore) const {
  if (!Aggiornabile()) {
    ImpostaErrore(errore, QStringLiteral("Il recordset è di sola lettura"));
    return false;
  }
  if (!m_db || !m_db->m_db) {
    ImpostaErrore(errore, QStringLiteral("Database chiuso"));
    return false;
  }
  return true;
}

bool Recordset::AddNew(QString* errore) {
  if (!Scrivibile(errore)) return false;
  if (InModifica()) {
    ImpostaErrore(errore, QStringLiteral("Un'altra modifica è in corso"));
    return false;
  }
  m_buffer.assign(m_campi.size(), QVariant());
  m_cambiati.assign(m_campi.size(), false);
  m_modo = Modo::Nuovo;
  return true;
}

bool Recordset::Edit(QString* errore) {
  if (!Scrivibile(errore)) return false;
  // Calling Edit again during an edit keeps the values set so far instead of reloading the buffer.
  if (m_modo == Modo::Modifica) return true;
  if (m_modo == Modo::Nuovo) {
    ImpostaErrore(errore, QStringLiteral("Un'altra modifica è in corso"));
    return false;
  }
  if (!SuRiga()) {
    ImpostaErrore(errore, QStringLiteral("Nessun record corrente"));
    return false;
  }
  m_buffer = m_righe[m_pos].valori;
  m_cambiati.assign(m_campi.size(), false);
  m_modo = Modo::Modifica;
  return true;
}

bool Recordset::Imposta(int indice, const QVariant& valore, QString* errore) {
  if (!InModifica()) {
    ImpostaErrore(errore, QStringLiteral("Nessuna modifica in corso (AddNew o Edit)"));
    return false;
  }
  if (indice < 0 || indice >= FieldCount()) {
    ImpostaErrore(errore, QStringLiteral("Campo %1 inesistente").arg(indice));
    return false;
  }
  QVariant v;
  // Conversion goes to a temporary, so a rejected value leaves the buffer and the changed flags as
  // they were.
  if (!ConvertiPerCampo(m_campi[indice], valore, &v, errore)) return false;
  m_buffer[indice] = std::move(v);
  m_cambiati[indice] = true;
  return true;
}

bool Recordset::Imposta(const QString& nome, const QVariant& valore, QString* errore) {
  const int indice = IndiceCampo(nome);
  if (indice < 0) {
    ImpostaErrore(errore, QStringLiteral("Campo \"%1\" inesistente").arg(nome));
    return false;
  }
  return Imposta(indice, valore, errore);
}

namespace {
// The two codes compared are extended SQLite result codes; a plain SQLITE_CONSTRAINT falls through
// to the general message.
QString ErroreScrittura(sqlite3* h, int rc, const QString& chiave, const QVariant& valoreChiave) {
  if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
    return QStringLiteral(
               "Valore duplicato nell'indice PrimaryKey: il campo \"%1\" vale già %2 in "
               "un altro record")
        .arg(chiave, valoreChiave.toString());
  return ErroreSqlite(h, QStringLiteral("Scrittura del record non riuscita"));
}
}  // namespace

// Keeps one statement for each combination of changed fields. With fields A, B, C and flags true,
// false, true, the SET list holds A and C, and the rowid is the third parameter. At least one flag
// must be set, which Update checks beforehand. m_update owns the result; a statement that fails to
// prepare is not kept.
Istruzione* Recordset::IstruzioneUpdate(const std::vector<bool>& cambiati, QString* errore) {
  auto it = m_update.find(cambiati);
  if (it != m_update.end()) return it->second.get();
  QStringList assegnazioni;
  for (size_t i = 0; i < cambiati.size(); ++i)
    if (cambiati[i])
      assegnazioni << Database::Identificatore(m_campi[i].nome) + QStringLiteral(" = ?");
  auto st = std::make_unique<Istruzione>(
      m_db->m_db,
      QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
          .arg(Database::Identificatore(m_tabella), assegnazioni.join(QStringLiteral(", "))),
      errore);
  if (!st->Valida()) return nullptr;
  return m_update.emplace(cambiati, std::move(st)).first->second.get();
}

// Writes the pending edit. On any failure the mode and buffer survive, so the caller can correct a
// value and call Update again, or give up with CancelUpdate.
bool Recordset::Update(QString* errore) {
  if (!InModifica()) {
    ImpostaErrore(errore, QStringLiteral("Nessuna modifica in corso (AddNew o Edit)"));
    return false;
  }
  if (!Scrivibile(errore)) return false;
  sqlite3* h = m_db->m_db;
  // An untouched key is not checked when editing; a new record must have one, and an edit may not
  // blank it.
  if (m_indiceChiave >= 0 && !m_buffer[m_indiceChiave].isValid() &&
      (m_modo == Modo::Nuovo || m_cambiati[m_indiceChiave])) {
    ImpostaErrore(errore, QStringLiteral("Campo \"%1\": la chiave primaria deve avere un valore")
                              .arg(m_campi[m_indiceChiave].nome));
    return false;
  }
  const QString chiave = m_indiceChiave >= 0 ? m_campi[m_indiceChiave].nome : QString();
  const QVariant valoreChiave = m_indiceChiave >= 0 ? m_buffer[m_indiceChiave] : QVariant();

  if (m_modo == Modo::Nuovo) {
    if (!m_insert) {
      QStringList colonne, segnaposto;
      for (const auto& c : m_campi) {
        colonne << Database::Identificatore(c.nome);
        segnaposto << QStringLiteral("?");
      }
      auto st = std::make_unique<Istruzione>(
          h,
          QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(Database::Identificatore(m_tabella), colonne.join(QStringLiteral(", ")),
                   segnaposto.join(QStringLiteral(", "))),
          errore);
      if (!st->Valida()) return false;
      m_insert = std::move(st);
    }
    // The INSERT names all fields, so those never set are bound too, with their invalid value.
    for (size_t i = 0; i < m_buffer.size(); ++i)
      if (!m_insert->Lega(static_cast<int>(i) + 1, m_buffer[i], errore)) {
        m_insert->Azzera();
        return false;
      }
    const int rc = m_insert->Passo();
    if (rc != SQLITE_DONE) {
      m_insert->Azzera();
      ImpostaErrore(errore, ErroreScrittura(h, rc, chiave, valoreChiave));
      return false;
    }
    m_insert->Azzera();
    // The rowid is read before NotaScrittura or any listener runs, since another insert on this
    // connection would replace it.
    Riga riga{sqlite3_last_insert_rowid(h), std::move(m_buffer)};
    m_db->NotaScrittura(this);
    // The buffer has just been moved away, so the mode must end before the signals: a listener
    // calling Valore would otherwise index an empty buffer.
    m_modo = Modo::Nessuno;
    m_buffer.clear();
    const int pos = PosizioneInOrdine(riga);
    Q_EMIT PrimaDiAggiungere(pos);
    m_righe.insert(m_righe.begin() + pos, std::move(riga));
    Q_EMIT RigaAggiunta(pos);
    Sposta(pos);
    return true;
  }

  // Edit: only the fields that were set are written.
  if (std::none_of(m_cambiati.begin(), m_cambiati.end(), [](bool b) { return b; })) {
    CancelUpdate();
    return true;
  }
  Istruzione* st = IstruzioneUpdate(m_cambiati, errore);
  if (!st) return false;
  // Counts only the changed fields: if fields 0 and 2 changed they take parameters 1 and 2,
  // leaving 3 for the rowid.
  int parametro = 1;
  for (size_t i = 0; i < m_buffer.size(); ++i)
    if (m_cambiati[i] && !st->Lega(parametro++, m_buffer[i], errore)) {
      st->Azzera();
      return false;
    }
  Riga& riga = m_righe[m_pos];
  st->Lega(parametro, riga.rowid, nullptr);
  const int rc = st->Passo();
  st->Azzera();
  if (rc != SQLITE_DONE) {
    ImpostaErrore(errore, ErroreScrittura(h, rc, chiave, valoreChiave));
    return false;
  }
  // An UPDATE that matches no rowid still ends with SQLITE_DONE; only the change count reveals
  // that the row is gone.
  if (sqlite3_changes(h) == 0) {
    ImpostaErrore(errore, QStringLiteral("Il record non esiste più nel database"));
    return false;
  }
  m_db->NotaScrittura(this);
  bool riordina = false;
  for (size_t i = 0; i < m_buffer.size(); ++i)
    if (m_cambiati[i]) {
      riga.valori[i] = m_buffer[i];
      for (const Ordine& o : m_ordine) riordina = riordina || o.campo == static_cast<int>(i);
    }
  m_modo = Modo::Nessuno;
  m_buffer.clear();
  if (!riordina) {
    Q_EMIT RigaCambiata(m_pos);
    return true;
  }
  // A field of the order changed: the row moves to its new place.
  Q_EMIT PrimaDiRicaricare();
  Riga spostata = std::move(riga);
  // The row is taken out before its place is searched, because the search needs the remaining rows
  // sorted. If 10 becomes 25 in 10, 20, 30, the search runs on 20, 30 and returns 1.
  m_righe.erase(m_righe.begin() + m_pos);
  const int pos = PosizioneInOrdine(spostata);
  m_righe.insert(m_righe.begin() + pos, std::move(spostata));
  Q_EMIT RigheRicaricate();
  Sposta(pos);
  return true;
}

// Edits live in a copy of the row, so dropping the buffer is enough to undo them.
void Recordset::CancelUpdate() {
  m_modo = Modo::Nessuno;
  m_buffer.clear();
  m_cambiati.clear();
}

bool Recordset::Delete(QString* errore) {
  if (!Scrivibile(errore)) return false;
  if (InModifica()) CancelUpdate();
  if (!SuRiga()) {
    ImpostaErrore(errore, QStringLiteral("Nessun record corrente"));
    return false;
  }
  if (!m_delete) {
    auto st = std::make_unique<Istruzione>(
        m_db->m_db,
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Database::Identificatore(m_tabella)),
        errore);
    if (!st->Valida()) return false;
    m_delete = std::move(st);
  }
  m_delete->Lega(1, m_righe[m_pos].rowid, nullptr);
  const int rc = m_delete->Passo();
  m_delete->Azzera();
  if (rc != SQLITE_DONE) {
    ImpostaErrore(errore, ErroreSqlite(m_db->m_db, QStringLiteral("Eliminazione non riuscita")));
    return false;
  }
  m_db->NotaScrittura(this);
  const int pos = m_pos;
  Q_EMIT PrimaDiEliminare(pos);
  m_righe.erase(m_righe.begin() + pos);
  Q_EMIT RigaEliminata(pos);
  // The position is kept and flagged for the next move. The signal is emitted directly because
  // Sposta would clear the flag.
  m_dopoEliminazione = true;
  Q_EMIT PosizioneCambiata(m_pos);
  return true;
}

bool Recordset::Sort(const QStringList& campi, QString* errore) {
  if (InModifica()) {
    ImpostaErrore(errore, QStringLiteral("Impossibile ordinare durante una modifica"));
    return false;
  }
  if (!ImpostaOrdine(campi, errore)) return false;
  if (m_ordine.empty()) return true;
  // Indexes are sorted instead of rows so that the current row can be followed. With keys C, A, B
  // and the cursor on C, the indexes become 1, 2, 0 and the cursor goes to 2.
  std::vector<int> indici(m_righe.size());
  std::iota(indici.begin(), indici.end(), 0);
  std::stable_sort(indici.begin(), indici.end(),
                   [this](int a, int b) { return Precede(m_righe[a], m_righe[b]); });
  const bool suRiga = SuRiga();
  int nuovaPos = m_pos;
  std::vector<Riga> ordinate;
  ordinate.reserve(m_righe.size());
  for (size_t k = 0; k < indici.size(); ++k) {
    if (suRiga && indici[k] == m_pos) nuovaPos = static_cast<int>(k);
    ordinate.push_back(std::move(m_righe[indici[k]]));
  }
  Q_EMIT PrimaDiRicaricare();
  m_righe = std::move(ordinate);
  Q_EMIT RigheRicaricate();
  // Sposta clears the flag, so it is saved and put back: a MoveNext after the sort still knows
  // that a deletion came before.
  const bool dopoEliminazione = m_dopoEliminazione;
  Sposta(nuovaPos);
  m_dopoEliminazione = dopoEliminazione;
  return true;
}

// Finds a row by its key and makes it current. On failure the cursor and any pending edit stay as
// they were, and m_noMatch, raised at the start, remains set on every early return.
bool Recordset::Seek(const QVariant& chiave) {
  m_noMatch = true;
  if (m_indiceChiave < 0) return false;
  QVariant k;
  if (!ConvertiPerCampo(m_campi[m_indiceChiave], chiave, &k, nullptr) || !k.isValid()) return false;
  const int c = m_indiceChiave;
  int trovato = -1;
  // Binary search is possible only when the rows are sorted first by the key, ascending; any other
  // order needs the scan, which stops at the first match.
  if (!m_ordine.empty() && m_ordine.front().campo == c && !m_ordine.front().discendente) {
    auto it = std::lower_bound(
        m_righe.begin(), m_righe.end(), k,
        [c](const Riga& r, const QVariant& v) { return Confronta(r.valori[c], v) < 0; });
    if (it != m_righe.end() && Confronta(it->valori[c], k) == 0)
      trovato = static_cast<int>(it - m_righe.begin());
  } else {
    for (size_t i = 0; i < m_righe.size() && trovato < 0; ++i)
      if (Confronta(m_righe[i].valori[c], k) == 0) trovato = static_cast<int>(i);
  }
  if (trovato < 0) return false;
  m_noMatch = false;
  Sposta(trovato);
  return true;
}

// Runs the last loaded query again and looks for the current row by rowid, since its index may
// have changed. If it is gone, or the recordset has no rowids, the cursor goes to the first
// position.
bool Recordset::Requery(QString* errore) {
  if (InModifica()) CancelUpdate();
  const bool conRiga = SuRiga() && Aggiornabile();
  const qint64 rowid = conRiga ? m_righe[m_pos].rowid : 0;
  const int vecchiaPos = m_pos;
  Q_EMIT PrimaDiRicaricare();
  const bool ok = Carica(m_sqlCarica, m_parametriCarica, errore);
  // A failed load left the old rows in place, so the old position still applies.
  int pos = ok ? 0 : vecchiaPos;
  if (ok && conRiga)
    for (size_t i = 0; i < m_righe.size(); ++i)
      if (m_righe[i].rowid == rowid) {
        pos = static_cast<int>(i);
        break;
      }
  // Emitted on failure too, so that each PrimaDiRicaricare gets its closing signal.
  Q_EMIT RigheRicaricate();
  Sposta(pos);
  return ok;
}

}  // namespace db
