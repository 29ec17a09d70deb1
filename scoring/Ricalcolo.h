#pragma once
// Whole-log recalculation: the skeleton every contest's Ricalcola<Code> runs
// (safety copy, look-up pass, checks, duplicate pass, error report, points and
// multipliers, write-back, totals), the score totals, and the helpers that keep
// each multiplier on the first row of its scope.
//
// The passes that compare every row with every later one are computed with
// hash sets keyed by what the comparison looks at: one pass over the rows,
// with the same marks, results and report lines in the same order.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/base/Globali.h"
#include "core/base/Interfacce.h"
#include "core/base/Percorsi.h"
#include "core/log/IRigaImmissione.h"
#include "core/messaggi/IMessaggiNumerati.h"
#include "core/riferimenti/IRicerca.h"
#include "scoring/PassiRicalcolo.h"

namespace db {
class Database;
class Recordset;
}  // namespace db

struct ContestoRicalcolo {
  Globali& g;
  const Percorsi& percorsi;
  db::Database& dbStazione;  // the station database the open log lives in
  db::Recordset& rsLog;      // the open log's rows, in ID order
  IRigaImmissione& riga;
  IMessaggiNumerati& messaggi;
  IAvanzamento& avanzamento;
  IRicerca& ricerca;
};

// One contest's own part of the run.
class RegoleRicalcolo {
 public:
  virtual ~RegoleRicalcolo() = default;

  // The safety copy's name and whether the contest has multipliers (no steps
  // 6 and 10 without) come from the contest's traits.

  // The duplicate key: the call within this scope.
  virtual Ambito Chiave() const { return Ambito::BandaModo; }
  // "Sto sommando i punti" and no worked-list refresh: the contests without
  // multipliers always, WWLC too.
  virtual bool SoloPunti() const { return false; }
  // Uk also works on LogMemoria column 5.
  virtual bool UsaColonna5() const { return false; }

  // Before the look-up pass (the own station's look-up); lists sized to n.
  virtual void Inizio(ContestoRicalcolo& c, int n) {}
  // Look-up pass: keeps what the contest needs of row r. `prefisso` is what
  // CercaPrefisso returned; `paese` its country data (empty for special rows).
  virtual void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
                       const DatiPaese& paese) = 0;
  // Checks of row r. The default tests the special rows first (a special row
  // gets no other line), then Controlla.
  virtual void ControllaRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r);
  // Checks of a row that is not special; the default is the country line.
  virtual void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r);
  // Whether the look-up found a usable country for row r.
  virtual bool Utilizzabile(int r) const = 0;
  // Points pass for a row that is scored: points, multiplier, marks.
  virtual void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) = 0;
  // Further passes right after the points pass ("Ricalcolo zone", ...).
  virtual void DopoPunti(ContestoRicalcolo& c, StatoRicalcolo& s) {}
  // Empties the contest's own "Dupe" marks before the write-back.
  virtual void AzzeraDupe(StatoRicalcolo& s) {}
  // Write-back of row r into the current row of the log (in edit).
  virtual bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) = 0;
};

// Runs the whole recalculation with the contest's rules. Returns false when
// the run did not complete (message 7 or 9 shown).
bool EseguiRicalcolo(ContestoRicalcolo& c, RegoleRicalcolo& regole);

// Writes a text field of the current row, cut to the field's width (the
// reference data's country names run longer than State holds).
bool ScriviCampo(db::Recordset& rs, const char* campo, const QString& valore, QString* errore);

// The recalculation of each contest code, in the order the "Ricalc" button
// compares them.
using ProceduraRicalcolo = void (*)(ContestoRicalcolo& c);
struct VoceRicalcolo {
  const char* codice;
  const char* procedura;
  ProceduraRicalcolo esegui;
};
// The 42 scored codes.
const std::vector<VoceRicalcolo>& TabellaRicalcoli();
// The entry whose code equals `codice` without regard to case; nullptr for a
// code without a recalculation (WAE, Inorc, DXpedition, anything else).
const VoceRicalcolo* CercaRicalcolo(const QString& codice);
// Runs the open contest's recalculation; false when its code has none.
bool RicalcolaContest(ContestoRicalcolo& c);

// Shows a caption in the progress window and lets window messages run.
void Didascalia(ContestoRicalcolo& c, const QString& testo);

// Score totals from every row of the log: TotalePunti, TotaleMoltiplicatori
// and the two labels. `avanzamento` may be null.
void CalcolaTotali(Globali& g, db::Recordset& rsLog, IRigaImmissione& riga,
                   IAvanzamento* avanzamento);
