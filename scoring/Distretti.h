#pragma once
// The national district-code contests: only the organising country's
// stations score, with a district code of their country as multiplier (Wag:
// the first letter of the DOK, no list). Other stations are logged without
// points and never refused.

#include "scoring/Punti.h"
#include "scoring/Ricalcolo.h"

bool CalcolaPuntiWag(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                     const QString& locator);
bool CalcolaPuntiSp(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                    const QString& locator);
bool CalcolaPuntiHelv(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString& locator);
bool CalcolaPuntiOkOm(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString& locator);
bool CalcolaPuntiKcj(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                     const QString& locator);
bool CalcolaPuntiPacc(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString& locator);

void RicalcolaWag(ContestoRicalcolo& c);
void RicalcolaSp(ContestoRicalcolo& c);
void RicalcolaHelv(ContestoRicalcolo& c);
void RicalcolaOkOm(ContestoRicalcolo& c);
void RicalcolaKcj(ContestoRicalcolo& c);
void RicalcolaPacc(ContestoRicalcolo& c);

// The DOK letter of a Wag exchange: its first character that is not a
// decimal digit; empty when it has none.
QString LetteraDok(const QString& cambio);
// What Helv looks up: the last two characters (the whole text when shorter).
QString CantoneHelv(const QString& cambio);
// The scoring stations of Wag, Sp, Helv, OkOm, Kcj and Pacc, by country prefix.
bool StazioneTedesca(const QString& prefisso);
bool StazionePolacca(const QString& prefisso);
bool StazioneSvizzera(const QString& prefisso);
bool StazioneCecaSlovacca(const QString& prefisso);
bool StazioneGiapponese(const QString& prefisso);
bool StazioneOlandese(const QString& prefisso);
