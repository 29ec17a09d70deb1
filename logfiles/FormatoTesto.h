#pragma once
// Text laid out the way the program's files and printouts have always laid it
// out: print zones of 14 columns, lines padded to a column, numbers written by
// themselves with their blanks, whole-number counters, the month names.

#include <QString>
#include <QStringList>

inline constexpr int kLarghezzaZona = 14;

// "Jan" to "Dec" for months 1 to 12, the empty text for any other number: the
// month of the dates of the listings and of the K1EA lines.
QLatin1String NomeMese(int mese);

// Appends blanks up to the first print zone (columns 1, 15, 29, ...) that
// begins after the column where the next character would stand: a text of
// exactly 14 characters is followed by 14 blanks.
void ZonaSuccessiva(QString& riga);
// Appends blanks until the line is `lunghezza` characters long; a line that is
// already that long or longer is left as it is.
void RiempiFino(QString& riga, int lunghezza);
// A number written by itself: a blank (a minus sign when negative), its
// digits and a trailing blank.
QString NumeroScritto(qint64 numero);
// A counter that keeps whole numbers: the sum rounded to the nearest whole
// number, halves to the even one.
qint64 SommaIntera(qint64 somma, double valore);
// The lines of a text box, whatever line ends it holds.
QStringList RigheTesto(const QString& testo);
