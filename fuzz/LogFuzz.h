#pragma once
// An empty open log for the import targets, made once per process (in memory
// backed storage when the machine has it, so that commits cost little), and
// the check that an import left the log as its result says.

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/FintiMuti.h"
#include "core/base/Globali.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/log/CampiQso.h"
#include "core/log/TabellaQso.h"
#include "logfiles/Importazione.h"
#include "logfiles/RigheLog.h"

namespace fuzz {

[[noreturn]] inline void Errore(const char* perche) {
  std::fprintf(stderr, "violazione: %s\n", perche);
  std::abort();
}

// A progress bar that may never leave its range.
class AvanzamentoControllato : public AvanzamentoMuto {
 public:
  void ImpostaIntervallo(int, int massimo) override { this->massimo = massimo; }
  void ImpostaValore(int v) override {
    if (v < 0 || v > massimo) Errore("barra fuori dal suo intervallo");
  }
  int massimo = 0;
};

struct Log {
  QTemporaryDir cartella{QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                   : QDir::tempPath() + "/fuzz-XXXXXX"};
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Recordset> rs;
  const QString tabella = QStringLiteral("TEST2005_Wpx_HF");
  Globali g;

  Log() {
    QString e;
    db = db::Database::Crea(cartella.path() + "/Prova.mdb", &e);
    if (!db || CreaTabellaQso(*db, tabella, &e)) Errore("database di prova");
    rs = db->ApriTabella(tabella, &e);
    if (!rs) Errore("tabella di prova");
    g.contest.CodiceContest = QStringLiteral("Wpx");
  }

  // Runs one import on the bytes and checks what it left.
  template <typename Importa>
  void Prova(const uint8_t* dati, size_t n, Importa importa) {
    QByteArray byte(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(n));
    QBuffer file(&byte);
    RigaMuta riga;
    MessaggiNumeratiMuti messaggi;
    AvanzamentoControllato avanzamento;
    ContestoImportazione c{g, *rs, riga, messaggi, avanzamento};
    QString errore;
    const EsitoImportazione esito = importa(c, file, &errore);
    if (riga.chiusa != 0) Errore("griglia non riaperta");
    const int righe = rs->RecordCount();
    switch (esito) {
      case EsitoImportazione::Importato:
        if (messaggi.quanti != 1 || messaggi.ultimo != 29 || righe == 0)
          Errore("importato senza il messaggio 29 o senza righe");
        break;
      case EsitoImportazione::Fermato:
        if (messaggi.quanti != 1) Errore("fermato senza un messaggio");
        if (messaggi.ultimo == 28 ? righe != messaggi.numero - 1 : righe != 0)
          Errore("righe diverse da quelle prima della riga illeggibile");
        break;
      case EsitoImportazione::Errore:
        if (messaggi.quanti != 0 || righe != 0 || errore.isEmpty())
          Errore("errore con messaggi, righe o senza motivo");
        break;
    }
    if (righe > LogMemoria::Righe) Errore("più righe di quante il log ne tiene");
    if (righe > 0 && g.log.UltimoIdQso != righe) Errore("UltimoIdQso fuori passo");
    for (int p = 0; p < righe; ++p) {
      if (rs->ValoreRiga(p, CampoQso::ID).toInt() != p + 1) Errore("ID non progressivo");
      const QString call = rs->ValoreRiga(p, CampoQso::Call).toString();
      if (call.isEmpty() || call.size() > kLunghezzaCall) Errore("nominativo");
      if (!LeggiDataQso(rs->ValoreRiga(p, CampoQso::Date).toString()) ||
          !LeggiOraQso(rs->ValoreRiga(p, CampoQso::Time).toString()))
        Errore("data o ora non leggibili");
    }
    if (righe > 0) {
      QString e;
      if (db->Esegui("DELETE FROM " + db::Database::Identificatore(tabella), {}, &e) < 0 ||
          !rs->Requery(&e))
        Errore("svuotamento");
    }
  }
};

}  // namespace fuzz
