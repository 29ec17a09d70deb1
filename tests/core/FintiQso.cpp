#include "FintiQso.h"

RicercaFinta::RicercaFinta() {
  Aggiungi("I", "I", "15", "28", "EU", "Italy");
  Aggiungi("IK", "I", "15", "28", "EU", "Italy");
  Aggiungi("IT9", "IT9", "15", "28", "EU", "Sicily");
  Aggiungi("IG9", "IG9", "33", "37", "AF", "African Italy");
  Aggiungi("DL", "DL", "14", "28", "EU", "Fed. Rep. of Germany");
  Aggiungi("F", "F", "14", "27", "EU", "France");
  Aggiungi("OH", "OH", "15", "18", "EU", "Finland");
  Aggiungi("K", "K", "5", "8", "NA", "United States");
  Aggiungi("W", "K", "5", "8", "NA", "United States");
  Aggiungi("KG4", "K", "05", "08", "NA", "United States");
  Aggiungi("PY", "PY", "11", "15", "SA", "Brazil");
  Aggiungi("LU", "LU", "13", "14", "SA", "Argentina");
  Aggiungi("JA", "JA", "25", "45", "AS", "Japan");
  Aggiungi("VK", "VK", "30", "59", "OC", "Australia");
  Aggiungi("LZ", "LZ", "20", "28", "EU", "Bulgaria");
}

QString RicercaFinta::CercaPrefisso(const QString& nominativo, DatiPaese& paese) {
  ++chiamate;
  paese.Svuota();
  if (nominativo.compare("Deleted QSO", Qt::CaseInsensitive) == 0 ||
      nominativo.compare("No Assigned QRZ", Qt::CaseInsensitive) == 0)
    return nominativo;
  if (senzaPaese.contains(nominativo)) return senzaPaese.value(nominativo);
  const QString call = nominativo.toUpper();
  QString migliore;
  for (auto it = m_tabella.cbegin(); it != m_tabella.cend(); ++it)
    if (call.startsWith(it.key()) && it.key().size() > migliore.size()) migliore = it.key();
  if (migliore.isEmpty()) return QString();
  paese = m_tabella.value(migliore);
  qsizetype ultima = -1;
  for (qsizetype i = 0; i < call.size(); ++i)
    if (call[i].isDigit()) ultima = i;
  return ultima < 0 ? QString() : call.left(ultima + 1);
}
