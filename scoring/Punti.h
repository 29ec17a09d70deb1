#pragma once
// Live scoring: what every CalcolaPunti<Code> receives and leaves, the table
// the QSO save chooses it from, the contest table, and the shared
// multiplier-scope helpers.
//
// A procedure empties PuntiQso, MoltQso and MoltQso2, looks the call up,
// checks the exchange, and leaves points and multipliers in g.punti and the
// worked country in g.paese for the save. It returns true when it refuses the
// QSO, after showing its numbered message and putting the focus back.

#include <QString>
#include <vector>

#include "core/base/Globali.h"
#include "core/log/IRigaImmissione.h"
#include "core/messaggi/IMessaggiNumerati.h"
#include "core/riferimenti/CodiciContest.h"
#include "core/riferimenti/IRicerca.h"
#include "scoring/Ambito.h"

struct ContestoPunti {
  Globali& g;
  IRicerca& ricerca;
  IRigaImmissione& riga;
  IMessaggiNumerati& messaggi;
  int righeLog = 0;  // record count of the open log: LogMemoria rows 0..righeLog-1
};

// The locator is the locator box's text for the contests whose traits say
// ConLocator and empty for every other code.
using ProceduraPunti = bool (*)(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                                const QString& locator);

struct VocePunti {
  const char* codice;
  const char* procedura;
  ProceduraPunti calcola;
};

// The 42 scored codes in the order the save compares them.
const std::vector<VocePunti>& TabellaPunti();
// The first entry whose code equals `codice` without regard to case; nullptr
// for a code without live scoring (WAE, Inorc, DXpedition, anything else).
const VocePunti* CercaPunti(const QString& codice);

// Whether an earlier QSO of the log (LogMemoria rows 0..righeLog-1) holds
// `valore` in `colonna` within the scope of the current band and mode; every
// text compared without regard to case. The inline scans of the procedures.
bool GiaNelLog(const ContestoPunti& c, int colonna, const QString& valore, Ambito ambito);
// The inline scan on MoltQso (column 4), or on `molt` in `colonna`: the
// candidate is emptied when an earlier QSO holds it in its scope.
void SvuotaSeGiaNelLog(ContestoPunti& c, Ambito ambito);
void SvuotaSeGiaNelLog(ContestoPunti& c, int colonna, QString& molt, Ambito ambito);

// The four helpers that compare exactly (letter case counts): each empties
// MoltQso when an earlier QSO in its scope holds the same multiplier.
void AzzeraMoltBandaAri(ContestoPunti& c);
void AzzeraMoltBandaYO(ContestoPunti& c);
void AzzeraMoltBandaNonNullo(ContestoPunti& c);
void AzzeraMoltModo(ContestoPunti& c);

// The text a scoring procedure gives the exchange before reading it as a
// number: leading blanks would otherwise end the serial scan at once.
QString SenzaSpaziIniziali(const QString& testo);
