#include "core/RiservaNumeri.h"

#include "core/TabellaQso.h"
#include "core/db/Recordset.h"

bool RiservaNumeriQso(Globali& g, db::Recordset& rsLog, int quanti, QString* errore) {
  if (quanti > 0 && g.log.UltimoIdQso + quanti > LogMemoria::Righe) {
    if (errore)
      *errore = QStringLiteral("Non è possibile riservare %1 numeri: il log arriva al massimo al QSO %2")
                    .arg(quanti)
                    .arg(LogMemoria::Righe);
    return false;
  }
  for (int i = 0; i < quanti; ++i) {
    if (!rsLog.AddNew(errore) || !rsLog.Imposta("ID", g.log.UltimoIdQso + 1, errore) ||
        !rsLog.Imposta("Call", TestoQrzNonAssegnato, errore) || !rsLog.Update(errore)) {
      rsLog.CancelUpdate();
      return false;
    }
    g.logMemoria.Imposta(rsLog.RecordCount() - 1, LogMemoria::Nominativo, TestoQrzNonAssegnato);
    g.log.UltimoIdQso += 1;
  }
  return true;
}
