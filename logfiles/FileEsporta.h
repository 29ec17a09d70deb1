#pragma once
// What every export of the open log reaches, and the writing of its file:
// the text built in memory, in the Windows code page with CR LF line ends,
// then put under its name whole (a failed write leaves the old file as it
// was). The "\Esporta\" folder is made when it is missing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "core/base/Globali.h"
#include "core/base/Interfacce.h"
#include "core/base/Percorsi.h"
#include "core/messaggi/IMessaggiNumerati.h"

class QDate;
class QTime;
struct QsoLog;
namespace db {
class Recordset;
}

struct ContestoEsportazione {
  const Globali& g;
  const Percorsi& percorsi;
  const db::Recordset& rsLog;  // the open log's rows
  IMessaggiNumerati& messaggi;
  IAvanzamento& avanzamento;
};

// The lines of a text file, each ended by CR LF, in the Windows code page.
class TestoEsportato {
 public:
  void Riga(const QString& testo);
  // A line already in the code page.
  void RigaByte(QByteArrayView byte);
  // Room for about `byte` bytes, so that a long file is not copied as it grows.
  void Riserva(qsizetype byte) { m_byte.reserve(byte); }
  const QByteArray& Byte() const { return m_byte; }

 private:
  QByteArray m_byte;
};

// "\Esporta\" + nome below the program folder (an existing file of that name
// in other letter case is the one replaced).
QString PercorsoEsporta(const Percorsi& percorsi, const QString& nome);
// Writes the file whole; false with the reason.
bool ScriviEsportazione(const QString& percorso, const QByteArray& byte, QString* errore);

// The date and time of a row, read for its line of an export; false, with
// the reason, when either cannot be read (the export then writes no file).
bool DataOraDaEsportare(const QsoLog& qso, QDate& data, QTime& ora, QString* errore);
