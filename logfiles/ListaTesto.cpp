#include "logfiles/ListaTesto.h"

#include <QDir>

#include "core/base/FileIntero.h"
#include "core/db/Database.h"
#include "core/messaggi/Messaggi.h"
#include "logfiles/ListaRiga.h"

namespace {

const QString kTitoloAvanzamento = QStringLiteral("Esportazione File");

bool SuDisco(const QString& destinazione) { return destinazione.isEmpty(); }

void Fallimento(ContestoLista& c, const QString& testo) {
  c.messaggi.Mostra(TipoBox::Errore, QStringLiteral("Quorvel"), testo);
}

void PromptDisco(ContestoLista& c) {
  c.messaggi.Mostra(TipoBox::InformazioneSistema, QStringLiteral("Quorvel"), TestoDiscoLista);
}

// One file of the rows of `righe`, whose first row is current, with the
// progress window on its label.
bool ScriviFile(ContestoLista& c, bool disco, const QString& estensione, const QString& etichetta,
                LettoreLog& righe) {
  FileLista file =
      disco ? ApriFileListaDischetto(c, estensione) : ApriFileListaCartella(c, estensione);
  c.avanzamento.ImpostaTitolo(kTitoloAvanzamento);
  c.avanzamento.ImpostaEtichetta(etichetta);
  c.avanzamento.Mostra();
  const int id = righe.Campi().id;
  do {
    c.avanzamento.ImpostaValore(static_cast<int>(righe.Intero(id)));
    ScriviRigaLista(file, righe);
  } while (righe.Avanza());
  QString errore = righe.Errore();
  if (!errore.isEmpty()) {
    c.avanzamento.Chiudi();
    Fallimento(c, QStringLiteral("Impossibile leggere il log:\r") + errore);
    return false;
  }
  if (!file.Chiudi(&errore)) {
    c.avanzamento.Chiudi();
    Fallimento(c, QStringLiteral("Impossibile scrivere il file %1:\r%2")
                      .arg(QDir::toNativeSeparators(file.Percorso()), errore));
    return false;
  }
  return true;
}

std::unique_ptr<db::Database> ApriLavoro(ContestoLista& c) {
  QString errore;
  auto db = ApriDbLavoro(c.percorsi, c.g.stazione.MioNominativo, &errore);
  if (!db) Fallimento(c, QStringLiteral("Impossibile leggere il log:\r") + errore);
  return db;
}

// The selection, on its first row; `vuota` when it has none. Nothing on a
// failure, shown to the user.
std::unique_ptr<LettoreLog> Seleziona(ContestoLista& c, db::Database& db, FiltroLog filtro,
                                      const QString& chiave, OrdineLog ordine, bool* vuota) {
  QString errore;
  auto righe = LettoreLog::Apri(db, c.g.contest.TabellaCorrente, filtro, chiave, ordine, &errore);
  if (righe) {
    *vuota = !righe->Avanza();
    errore = righe->Errore();
    if (errore.isEmpty()) return righe;
  }
  Fallimento(c, QStringLiteral("Impossibile leggere il log:\r") + errore);
  return nullptr;
}

// Items 0, 3 and 4: one file.
bool ListaUnica(ContestoLista& c, const QString& destinazione, FiltroLog filtro, OrdineLog ordine,
                const QString& estensione, const QString& etichetta) {
  if (c.righeLog == 0) {
    c.numerati.MostraMessaggio(ErroreEsporta);
    return true;
  }
  auto db = ApriLavoro(c);
  if (!db) return false;
  bool vuota = true;
  auto righe = Seleziona(c, *db, filtro, {}, ordine, &vuota);
  if (!righe) return false;
  bool ok = true;
  if (!vuota) {
    const bool disco = SuDisco(destinazione);
    if (disco) PromptDisco(c);
    ok = ScriviFile(c, disco, estensione, etichetta, *righe);
  } else if (filtro == FiltroLog::Dupe) {
    c.numerati.MostraMessaggio(ErroreEsporta);
  }
  c.avanzamento.Chiudi();
  return ok;
}

// Items 1, 2, 5 and 6: one file per band or mode key that has rows.
bool ListaPerChiave(ContestoLista& c, const QString& destinazione, FiltroLog filtro,
                    OrdineLog ordine) {
  if (c.righeLog == 0) {
    c.numerati.MostraMessaggio(ErroreEsporta);
    return true;
  }
  auto db = ApriLavoro(c);
  if (!db) return false;
  const bool disco = SuDisco(destinazione);
  if (disco) PromptDisco(c);
  const bool banda = filtro == FiltroLog::Banda;
  const QStringList chiavi =
      banda ? ChiaviLista(c.g.contest.ListaBande, 16) : ChiaviLista(c.g.contest.ListaModi, 6);
  bool ok = true;
  for (const QString& chiave : chiavi) {
    bool vuota = true;
    auto righe = Seleziona(c, *db, filtro, chiave, ordine, &vuota);
    if (!righe) {
      ok = false;
      break;
    }
    if (vuota) continue;
    const QString estensione = banda ? EstensioneBanda(chiave) : EstensioneModo(chiave);
    const QString etichetta = banda ? QStringLiteral("Esporta per banda ") + chiave
                                    : QStringLiteral("Esporta in modo ") + chiave;
    if (!ScriviFile(c, disco, estensione, etichetta, *righe)) {
      ok = false;
      break;
    }
  }
  c.avanzamento.Chiudi();
  return ok;
}

}  // namespace

void FileLista::ScriviRiga(const LettoreLog& riga) {
  m_riga.clear();
  RigaLista(m_riga, riga);
  m_testo.RigaByte(m_riga);
}

bool FileLista::Chiudi(QString* errore) const {
  return ScriviFileIntero(m_percorso, m_testo.Byte(), errore);
}

FileLista ApriFileListaCartella(const ContestoLista& c, const QString& estensione) {
  const QString& call = c.g.stazione.MioNominativo;
  FileLista f(c.percorsi.Risolvi(QStringLiteral("\\Esporta\\") + call + '.' + estensione));
  for (const QString& r : IntestazioneLista(call, c.g.contest.NomeContest)) f.Scrivi(r);
  return f;
}

FileLista ApriFileListaDischetto(const ContestoLista& c, const QString& estensione) {
  const QString& call = c.g.stazione.MioNominativo;
  FileLista f(c.percorsi.RisolviDrive(QStringLiteral("A:") + call + '.' + estensione));
  for (const QString& r : IntestazioneLista(call, c.g.contest.NomeContest)) f.Scrivi(r);
  return f;
}

void ScriviRigaLista(FileLista& file, const LettoreLog& riga) {
  if (riga.Qso()) file.ScriviRiga(riga);
}

bool EsportaQsoDupe(ContestoLista& c, const QString& d) {
  return ListaUnica(c, d, FiltroLog::Dupe, OrdineLog::Id, QStringLiteral("Dup"),
                    QStringLiteral("Esporta nominativi Dupe"));
}

bool EsportaPerBanda(ContestoLista& c, const QString& d) {
  return ListaPerChiave(c, d, FiltroLog::Banda, OrdineLog::Id);
}

bool EsportaPerModo(ContestoLista& c, const QString& d) {
  return ListaPerChiave(c, d, FiltroLog::Modo, OrdineLog::Id);
}

bool EsportaOrdineCollegamento(ContestoLista& c, const QString& d) {
  return ListaUnica(c, d, FiltroLog::Tutti, OrdineLog::Id, QStringLiteral("All"),
                    QStringLiteral("Esporta in ordine di collegamento"));
}

// The alphabetical listing has always shown the same label as the one in QSO order.
bool EsportaOrdineAlfabetico(ContestoLista& c, const QString& d) {
  return ListaUnica(c, d, FiltroLog::Tutti, OrdineLog::Nominativo, QStringLiteral("All"),
                    QStringLiteral("Esporta in ordine di collegamento"));
}

bool EsportaAlfabeticoPerBanda(ContestoLista& c, const QString& d) {
  return ListaPerChiave(c, d, FiltroLog::Banda, OrdineLog::Nominativo);
}

bool EsportaAlfabeticoPerModo(ContestoLista& c, const QString& d) {
  return ListaPerChiave(c, d, FiltroLog::Modo, OrdineLog::Nominativo);
}

const std::array<ProceduraLista, 7>& ProcedureLista() {
  static const std::array<ProceduraLista, 7> procedure = {
      EsportaQsoDupe,          EsportaPerBanda,
      EsportaPerModo,          EsportaOrdineCollegamento,
      EsportaOrdineAlfabetico, EsportaAlfabeticoPerBanda,
      EsportaAlfabeticoPerModo};
  return procedure;
}
