#include "logfiles/BandeFrequenze.h"

int IndiceBandaFrequenze(const QString& banda) {
  static const char* const bande[6] = {"10m", "15m", "20m", "40m", "80m", "160m"};
  for (int i = 0; i < 6; ++i)
    if (banda.compare(QLatin1String(bande[i]), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int IndiceFrequenza(int bloccoModo, const QString& banda) {
  const int b = IndiceBandaFrequenze(banda);
  return b < 0 ? -1 : bloccoModo * 6 + b;
}
