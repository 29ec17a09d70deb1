#include "core/RiservaNumeri.h"

#include "core/TabellaQso.h"
#include "core/db/Recordset.h"

bool RiservaNumeriQso(Globali& g, db::Recordset& rsLog, int quanti, QString* errore) {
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
