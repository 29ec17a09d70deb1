#pragma once
// The six bands of the settings' frequency tables (FrequenzeCabrillo,
// FrequenzeEasyLog): each table holds a block of six per mode, the bands in
// this order.

#include <QString>

// 0 for "10m", 1 "15m", 2 "20m", 3 "40m", 4 "80m", 5 "160m" (without regard
// to case); -1 for any other band.
int IndiceBandaFrequenze(const QString& banda);

// The slot of a table for a mode block and a band: block × 6 + band; -1 when
// the band is not one of the six.
int IndiceFrequenza(int bloccoModo, const QString& banda);
