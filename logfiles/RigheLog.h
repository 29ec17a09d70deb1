#pragma once
// The open log's QSOs as the exports and listings read them: the rows in the
// recordset's order, read in place (the recordset is not moved, so the grid
// keeps its row), leaving out the deleted and the reserved rows. Also the
// reading of the Date and Time texts the save writes ("dd/mm/yyyy", "hh:mm").

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>

#include "logfiles/SelezioneLog.h"

namespace db {
class Recordset;
}

struct QsoLog {
  int id = 0;
  QString data;  // as stored
  QString ora;
  QString banda;
  QString modo;
  QString nominativo;
  QString rstInviato;  // the numeric fields as text, "" when they hold no value
  QString rstRicevuto;
  QString cambio;
};

class RigheLog {
 public:
  explicit RigheLog(const db::Recordset& rs);

  // Every row, the special ones included.
  int Righe() const;
  // The ID of the row at `posizione`, whatever the row holds.
  int Id(int posizione) const;
  // Row `posizione`; false for a deleted or reserved row (then `qso` keeps
  // only its ID).
  bool Leggi(int posizione, QsoLog& qso) const;

 private:
  const db::Recordset& m_rs;
  CampiLog m_campi;
};

// The date and time of a row: "dd/mm/yyyy" and "hh:mm" (leading zeros may
// be missing); nullopt when the text is no such date or time.
std::optional<QDate> LeggiDataQso(const QString& testo);
std::optional<QTime> LeggiOraQso(const QString& testo);
// Whether the text is one or more of the digits 0 to 9 and nothing else (no
// blank, no sign): the fixed columns of the imports.
bool SoloCifre(QStringView testo);

// The texts the save writes.
QString TestoDataQso(const QDate& data);
QString TestoOraQso(const QTime& ora);

// Appends `valore` with at least `cifre` digits, filled on the left with
// `riempi` (the exports build their lines with it: it is much cheaper than
// formatting through QString::arg or a date format).
void AggiungiNumero(QString& testo, int valore, int cifre, char riempi = '0');
