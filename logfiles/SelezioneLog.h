#pragma once
// The open log as a job of its own reads it: the station database opened as
// the job's working database (DbLavoro), the selections of the open table's
// rows (all of them, the dupes, one band, one mode) in QSO or call order that
// LettoreLog reads, the positions of the fields, and the test that leaves
// deleted and unassigned rows out of a recordset of the log. Shared by the
// listings, the printouts, the summary sheet and the exports.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/base/Percorsi.h"

namespace db {
class Database;
class Recordset;
}  // namespace db

enum class FiltroLog {
  Tutti,
  Dupe,   // Points equal to "Dupe"
  Banda,  // Band equal to the key
  Modo,   // Mode equal to the key
};

enum class OrdineLog {
  Id,          // ID ascending (also the table's own order)
  Nominativo,  // Call ascending, without regard to case; equal calls by ID
};

// Positions of a log row's fields in a selection; -1 for a field the table
// lacks. `secondo` is the contest's Zone or Prov field, when it has one.
struct CampiLog {
  int id = -1, date = -1, time = -1, band = -1, mode = -1, call = -1, rsts = -1, rstr = -1,
      change = -1, qth = -1, mult = -1, points = -1, secondo = -1;
  static CampiLog Di(const db::Recordset& rs, const QString& nomeSecondo = {});
  // The same from anything that finds a field's position by its name.
  static CampiLog Di(const std::function<int(const QString& nome)>& indice,
                     const QString& nomeSecondo = {});
};

// The station database of `nominativo`, opened for one job.
std::unique_ptr<db::Database> ApriDbLavoro(const Percorsi& percorsi, const QString& nominativo,
                                           QString* errore);

// Whether row `pos` is a QSO: its call is neither "Deleted QSO" nor "No
// Assigned QRZ" (without regard to case).
bool RigaQso(const db::Recordset& rs, int pos, const CampiLog& campi);

// The band or mode keys of a contest list: its entries from the first up to
// the first empty one, at most `massimo`.
QStringList ChiaviLista(const QStringList& lista, int massimo);

// A field of a row as text, "" when it holds no value.
QString TestoCampo(const db::Recordset& rs, int pos, int campo);
// Whether the field holds a value that is not the empty text.
bool CampoPieno(const db::Recordset& rs, int pos, int campo);
