#pragma once
// Small helpers that the contest families share: the text tests, the Italian
// regions counted as Italy, the look-ups of the own station and of the worked
// call, the exchange-list search, the reading of a serial exchange and the
// refusal of a bad exchange with its box treatment.

#include <QString>
#include <initializer_list>
#include <optional>

#include "core/base/Globali.h"
#include "core/riferimenti/IRicerca.h"
#include "scoring/Punti.h"

// Text comparison without regard to case.
bool StessoTesto(const QString& a, const QString& b);
// Whether `testo` is one of `elenco`, letter case aside (prefixes, bands and
// modes compared as the contest codes are).
bool UnoDi(const QString& testo, std::initializer_list<const char*> elenco);
// Whether `testo` begins with `inizio`, case ignored ("" begins nothing).
bool IniziaCon(const QString& testo, const QString& inizio);
// Whether the call ends with `suffisso`, letter case aside.
bool FinisceCon(const QString& nominativo, const char* suffisso);
// The first characters of two texts compared, case ignored: the "same first
// letter" tests of the Italian contests ("" and "" agree).
bool StessaIniziale(const QString& a, const QString& b);

// "IT9" and "IG9" become "I".
void ItaliaUnica(QString& prefisso);

// The look-up found the call: it gave a prefix and a country. A portable
// call whose candidate names no country counts as not found.
bool ChiamataTrovata(const QString& prefisso, const DatiPaese& paese);

// The own station as the look-up sees MioNominativo, as the look-up gives it
// (the contests that count the Italian regions as Italy apply ItaliaUnica).
// The look-up leaves g.paese on the own call: look the worked call up after it.
struct StazionePropria {
  QString prefisso;    // PrefissoPaese
  QString continente;  // Continente
  QString zonaItu;     // ZonaItu
};
StazionePropria CercaStazionePropria(IRicerca& ricerca, Globali& g);

// The look-up of the worked call into g.paese, its country prefix "IT9" or
// "IG9" read as "I" when `italiaUnica`; returns the prefix CercaPrefisso
// gives the call.
QString CercaLavorata(ContestoPunti& c, const QString& nominativo, bool italiaUnica);
// The two look-ups of a procedure that compares with the own station: the
// own station first, then the worked call, so that g.paese ends on the
// worked call; with `italiaUnica` both country prefixes read "IT9" and "IG9"
// as "I".
struct Stazioni {
  StazionePropria mia;
  QString prefisso;  // CercaPrefisso's prefix of the worked call
};
Stazioni CercaStazioni(ContestoPunti& c, const QString& nominativo, bool italiaUnica);

// The first entry of the exchange list (0 to NumeroCambi) equal to `testo`
// without regard to case; -1 when none. The list's closing empty entry is no
// code and names nothing, so it is never a match and an empty text matches
// nothing (the live procedures never get one: the entry line saves only from
// a box that holds text).
int CercaCambio(const ParametriContest& p, const QString& testo);
// A cell without a value matches nothing.
int CercaCambio(const ParametriContest& p, const std::optional<QString>& testo);
// The same by numeric value (list entries and text read as numbers; the
// closing empty entry, which would read 0, is never a match).
int CercaCambioPerValore(const ParametriContest& p, double valore);
// Code and name of entry i; empty for -1 or an entry the lists do not hold.
QString CodiceCambio(const ParametriContest& p, int i);
QString NomeCambio(const ParametriContest& p, int i);

// The exchange read as a serial number: NormalizzaSeriale of the text after
// its leading blanks (which would end the serial at once); kNonSeriale when
// it is none.
QString LeggiSeriale(const QString& cambio);
inline const QLatin1String kNonSeriale("AAA");

// What a refusal of the exchange does to its box.
enum class Casella5 { Svuota, Mantieni, Seleziona20, Seleziona30 };
// Message 5, the box treated, the focus in it; always true (refused).
bool RifiutaCambio(ContestoPunti& c, Casella5 trattamento);
