#include "logfiles/FormatoTesto.h"

#include <cmath>

QLatin1String NomeMese(int mese) {
  static const char* const mesi[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return mese >= 1 && mese <= 12 ? QLatin1String(mesi[mese - 1]) : QLatin1String();
}

void ZonaSuccessiva(QString& riga) {
  RiempiFino(riga, (static_cast<int>(riga.size()) / kLarghezzaZona + 1) * kLarghezzaZona);
}

void RiempiFino(QString& riga, int lunghezza) {
  if (riga.size() < lunghezza) riga.append(QString(lunghezza - riga.size(), QLatin1Char(' ')));
}

QString NumeroScritto(qint64 numero) {
  return (numero < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
         QString::number(numero < 0 ? -numero : numero) + QLatin1Char(' ');
}

qint64 SommaIntera(qint64 somma, double valore) {
  return static_cast<qint64>(std::nearbyint(static_cast<double>(somma) + valore));
}

QStringList RigheTesto(const QString& testo) {
  QString t = testo;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  t.replace(QChar(0x2029), QLatin1Char('\n'));
  t.replace(QChar(0x2028), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}
