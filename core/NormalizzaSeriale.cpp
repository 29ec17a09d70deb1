#include "core/NormalizzaSeriale.h"

QString NormalizzaSeriale(const QString& cambio) {
  QString cifre;
  for (const QChar c : cambio) {
    const QChar m = c.toUpper();
    if (m >= u'0' && m <= u'9') {
      cifre += m;
    } else if (m == u'T' || m == u'O') {
      cifre += u'0';
    } else if (m == u'A') {
      cifre += u'1';
    } else if (m == u'N') {
      cifre += u'9';
    } else if (m == u' ' || m == u'/' || m == u'\\') {
      break;
    } else {
      return QStringLiteral("AAA");
    }
  }
  if (cifre.size() == 1) return QStringLiteral("00") + cifre;
  if (cifre.size() == 2) return u'0' + cifre;
  return cifre;
}
