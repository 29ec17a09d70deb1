#pragma once
// The contests of one country whose stations count their district while the
// rest of the world sends a serial and counts its country: YO (Romanian
// counties), Ukraina (Ukrainian oblasts), Rus (Russian oblasts) and Yv
// (Venezuelan call areas, taken from the call).

#include "scoring/Punti.h"
#include "scoring/Ricalcolo.h"

bool CalcolaPuntiYO(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                    const QString& locator);
bool CalcolaPuntiUkraina(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                         const QString& locator);
bool CalcolaPuntiRus(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                     const QString& locator);
bool CalcolaPuntiYv(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                    const QString& locator);

void RicalcolaYO(ContestoRicalcolo& c);
void RicalcolaUkraina(ContestoRicalcolo& c);
void RicalcolaRus(ContestoRicalcolo& c);
void RicalcolaYv(ContestoRicalcolo& c);

// The organising country's own stations, by country prefix.
enum class ContestNazionale { YO, Ukraina, Rus, Yv };
bool StazioneDiCasa(ContestNazionale contest, const QString& prefissoPaese);

// Whom a QSO is with, as its points read it: one of the organising country's
// own stations, the own country, the own continent, another continent.
enum class Distanza { Casa, StessoPaese, StessoContinente, AltroContinente };
Distanza DistanzaDa(bool casa, const QString& prefissoPaese, const QString& continente,
                    const QString& mioPrefisso, const QString& mioContinente);
// The points of each contest by that ("" for none; Yv has no home points:
// its stations score like everyone's).
QString PuntiNazionali(ContestNazionale contest, Distanza distanza);
