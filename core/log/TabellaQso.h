#pragma once
// The log table of a contest: its schema by table name, the special values a
// row can carry, and the load of the in-memory copy of the log.

#include <QString>
#include <QVariant>
#include <optional>

#include "core/db/Database.h"

class LogMemoria;
namespace db {
class Recordset;
}

// Positions of the fields every log table has (the optional fields follow
// Points, then State is last).
namespace CampoQso {
enum : int { ID = 0, Date, Time, Band, Mode, Call, RSTs, RSTr, Change, QTH, Mult, Points };
}

inline const QString TestoQsoCancellato = QStringLiteral("Deleted QSO");
inline const QString TestoQrzNonAssegnato = QStringLiteral("No Assigned QRZ");
inline const QString TestoDupe = QStringLiteral("Dupe");

// The special values, compared without regard to case; NULL is none of them.
bool QsoCancellato(const QString& call);
bool QsoCancellato(const QVariant& call);
bool QsoCancellato(const std::optional<QString>& call);
bool QrzNonAssegnato(const QString& call);
bool QrzNonAssegnato(const QVariant& call);
bool QrzNonAssegnato(const std::optional<QString>& call);
// Either call value: the row counts for nothing.
bool ChiamataSpeciale(const QVariant& call);
bool ChiamataSpeciale(const std::optional<QString>& call);
bool PuntiDupe(const QString& points);
bool PuntiDupe(const QVariant& points);
bool PuntiDupe(const std::optional<QString>& points);

// The report a row of this mode carries both ways (RSTs, RSTr): 599 for CW
// and RTTY, 59 for every other mode.
int RapportoDelModo(const QString& modo);

// Fields between Points and State, chosen by the ending of the table name.
enum class CampiFacoltativi { Nessuno, Zone, Wae, Prov };
CampiFacoltativi CampiFacoltativiPer(const QString& nomeTabella);

// The definition a log table of this name gets.
db::DefTabella DefinizioneTabellaQso(const QString& nome);

// Creates the log table `nome` in `db`. True on failure (the name exists or is
// not valid, the database is read-only...), with the reason in `errore`; an
// existing table of that name is left as it was.
bool CreaTabellaQso(db::Database& db, const QString& nome, QString* errore = nullptr);

// Fills `log` from the rows of a log table, visited in ID order: row ID - 1
// takes Band, Mode, Call, Change and Mult, and its second multiplier from Zone
// (Cqww) or Prov (Uba, Uk); rows whose ID falls outside the copy are skipped.
// Returns the ID of the last row visited (0 for an empty log).
int CaricaLogMemoria(LogMemoria& log, const db::Recordset& rs, const QString& codiceContest);

// The highest ID of a log table's rows (0 for an empty log), whatever order
// the recordset holds them in: the last row in ID order.
int UltimoIdLog(const db::Recordset& rs);
