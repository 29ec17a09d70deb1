#pragma once
// The zone contests: Cqww and SAmerican (country and CQ zone as two
// multipliers) and Iaru (the ITU zone received).

#include "scoring/Punti.h"
#include "scoring/Ricalcolo.h"

bool CalcolaPuntiCqww(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString& locator);
bool CalcolaPuntiSAmerican(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                           const QString& locator);
bool CalcolaPuntiIaru(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString& locator);

void RicalcolaCqww(ContestoRicalcolo& c);
void RicalcolaSAmerican(ContestoRicalcolo& c);
void RicalcolaIaru(ContestoRicalcolo& c);
