#pragma once
// The three special values of a log row, compared without regard to case.

#include <QString>
#include <optional>

inline const QString kQsoCancellato = QStringLiteral("Deleted QSO");
inline const QString kQsoRiservato = QStringLiteral("No Assigned QRZ");
inline const QString kPuntiDupe = QStringLiteral("Dupe");

inline bool E(const std::optional<QString>& cella, const QString& valore) {
  return cella.has_value() && cella->compare(valore, Qt::CaseInsensitive) == 0;
}
inline bool ChiamataSpeciale(const std::optional<QString>& nominativo) {
  return E(nominativo, kQsoCancellato) || E(nominativo, kQsoRiservato);
}
