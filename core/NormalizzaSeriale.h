#pragma once

#include <QString>

// A received serial number with cut digits as digits, at least three
// ("5NN" -> "599", "1T" -> "010"); "AAA" when the text is not a serial number.
QString NormalizzaSeriale(const QString& cambio);
