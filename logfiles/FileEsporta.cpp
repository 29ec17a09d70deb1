#include "logfiles/FileEsporta.h"

#include <QDir>
#include <QFileInfo>

#include "core/base/Codifica.h"
#include "core/base/FileIntero.h"
#include "logfiles/RigheLog.h"

void TestoEsportato::Riga(const QString& testo) {
  m_byte += AWindows1252(testo);
  m_byte += "\r\n";
}

void TestoEsportato::RigaByte(QByteArrayView byte) {
  m_byte += byte;
  m_byte += "\r\n";
}

QString PercorsoEsporta(const Percorsi& percorsi, const QString& nome) {
  return percorsi.Risolvi(QStringLiteral("\\Esporta\\") + nome);
}

bool ScriviEsportazione(const QString& percorso, const QByteArray& byte, QString* errore) {
  const QString cartella = QFileInfo(percorso).absolutePath();
  if (!QDir().mkpath(cartella)) {
    if (errore) *errore = QStringLiteral("Impossibile creare la cartella %1").arg(cartella);
    return false;
  }
  QString motivo;
  if (!ScriviFileIntero(percorso, byte, &motivo)) {
    if (errore)
      *errore = QStringLiteral("Impossibile scrivere il file %1:\r%2").arg(percorso, motivo);
    return false;
  }
  return true;
}

bool DataOraDaEsportare(const QsoLog& qso, QDate& data, QTime& ora, QString* errore) {
  const auto d = LeggiDataQso(qso.data);
  const auto o = LeggiOraQso(qso.ora);
  if (d && o) {
    data = *d;
    ora = *o;
    return true;
  }
  if (errore)
    *errore = QStringLiteral(
                  "Il QSO n° %1 ha una data o un'ora non valida: correggerla e ripetere "
                  "l'esportazione. Nessun file è stato scritto.")
                  .arg(qso.id);
  return false;
}
