#include "logfiles/ConversioneUnione.h"

#include <algorithm>

#include "core/db/Database.h"
#include "core/db/Istruzione.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"

namespace {

using db::Database;

bool FinisceCon(const QString& nome, const char* fine) {
  return nome.endsWith(QLatin1String(fine), Qt::CaseInsensitive);
}

// A value of the old table as the new field stores it; false when it cannot be.
bool Converti(const QVariant& v, const db::DefCampo& campo, QVariant* out) {
  if (!v.isValid() || v.isNull()) {
    *out = QVariant();
    return true;
  }
  bool ok = true;
  switch (campo.tipo) {
    case db::TipoCampo::Text:
      *out = v.toString();
      break;
    case db::TipoCampo::Long:
    case db::TipoCampo::Integer: {
      const qlonglong n = v.toString().trimmed().toLongLong(&ok);
      *out = n;
      break;
    }
    case db::TipoCampo::Boolean:
      *out = v.toBool();
      break;
  }
  return ok;
}

QString Inserimento(const QString& tabella, const QStringList& campi) {
  QStringList nomi, segnaposto;
  for (const QString& c : campi) {
    nomi << Database::Identificatore(c);
    segnaposto << QStringLiteral("?");
  }
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(Database::Identificatore(tabella), nomi.join(','), segnaposto.join(','));
}

// The positions of a recordset's rows in ID order.
std::vector<int> OrdineId(const db::Recordset& rs) {
  const int iId = rs.IndiceCampo(QStringLiteral("ID"));
  std::vector<std::pair<qlonglong, int>> id;
  id.reserve(rs.RecordCount());
  for (int p = 0; p < rs.RecordCount(); ++p) id.emplace_back(rs.ValoreRiga(p, iId).toLongLong(), p);
  std::stable_sort(id.begin(), id.end());
  std::vector<int> ordine;
  ordine.reserve(id.size());
  for (const auto& [n, p] : id) ordine.push_back(p);
  return ordine;
}

}  // namespace

bool TabellaVecchiaVersione(const QString& nome) {
  if (nome.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive)) return false;
  if (nome.compare(QLatin1String("Notizie"), Qt::CaseInsensitive) == 0) return false;
  for (const char* f : {"_HF", "_50", "_VH", "_DX"})
    if (FinisceCon(nome, f)) return false;
  return true;
}

EsitoConversione ConvertiDatabase(db::Database& vecchio, db::Database& stazione) {
  EsitoConversione esito;
  for (const QString& nome : vecchio.Tabelle()) {
    if (!TabellaVecchiaVersione(nome)) continue;
    const QString nuovo = nome + QStringLiteral("_HF");
    if (stazione.EsisteTabella(nuovo)) {
      esito.saltate << nome;
      continue;
    }
    QString e;
    auto righe = vecchio.ApriTabella(nome, &e);
    if (!righe) {
      esito.errore = QStringLiteral("%1: %2").arg(nome, e);
      return esito;
    }
    db::Transazione t(stazione);
    if (!t.Valida() || CreaTabellaQso(stazione, nuovo, &e)) {
      esito.errore = QStringLiteral("%1: %2").arg(nuovo, t.Valida() ? e : t.Errore());
      return esito;
    }
    const db::DefTabella def = *stazione.Definizione(nuovo);
    const int campi = std::min<int>(righe->FieldCount(), static_cast<int>(def.campi.size()));
    QStringList nomi;
    for (int f = 0; f < campi; ++f) nomi << def.campi[f].nome;
    db::Istruzione inserisci(stazione.Handle(), Inserimento(nuovo, nomi), &e);
    if (!inserisci.Valida()) {
      esito.errore = QStringLiteral("%1: %2").arg(nuovo, e);
      return esito;
    }
    for (int r = 0; r < righe->RecordCount(); ++r) {
      QVariantList valori;
      for (int f = 0; f < campi; ++f) {
        QVariant v;
        if (!Converti(righe->ValoreRiga(r, f), def.campi[f], &v)) {
          esito.errore = QStringLiteral("%1, riga %2: il valore \"%3\" non entra nel campo %4")
                             .arg(nome)
                             .arg(r + 1)
                             .arg(righe->ValoreRiga(r, f).toString(), def.campi[f].nome);
          return esito;
        }
        valori << v;
      }
      if (!inserisci.Lega(valori, &e) || !inserisci.Esegui(&e)) {
        esito.errore = QStringLiteral("%1, riga %2: %3").arg(nome).arg(r + 1).arg(e);
        return esito;
      }
    }
    if (!t.Conferma(&e)) {
      esito.errore = QStringLiteral("%1: %2").arg(nuovo, e);
      return esito;
    }
    ++esito.tabelle;
  }
  return esito;
}

namespace {

// The merge's writes, in one transaction that rolls back unless it reaches its end.
bool ScriviUnione(db::Database& stazione, const db::Recordset& rsLog, const db::Recordset& altra,
                  const Globali& g, IAvanzamento* avanzamento, QString* errore) {
  const QString tabella = rsLog.Tabella();
  const int o = altra.RecordCount();
  const int n = rsLog.RecordCount();
  const int iIdAltra = altra.IndiceCampo(QStringLiteral("ID"));
  const int iCallAltra = altra.IndiceCampo(QStringLiteral("Call"));
  std::vector<qlonglong> idLog;
  {
    const int iId = rsLog.IndiceCampo(QStringLiteral("ID"));
    for (int p : OrdineId(rsLog)) idLog.push_back(rsLog.ValoreRiga(p, iId).toLongLong());
  }
  db::Transazione t(stazione);
  if (!t.Valida()) {
    if (errore) *errore = t.Errore();
    return false;
  }
  int ultimo = g.log.UltimoIdQso;
  if (n < o) {
    if (avanzamento) {
      avanzamento->ImpostaTitolo(QStringLiteral("Unione tabelle"));
      avanzamento->ImpostaEtichetta(QStringLiteral("Creazione record tabella destinazione"));
      avanzamento->ImpostaIntervallo(0, o - n);
    }
    db::Istruzione riserva(stazione.Handle(),
                           Inserimento(tabella, {QStringLiteral("ID"), QStringLiteral("Call")}),
                           errore);
    if (!riserva.Valida()) return false;
    for (int k = 0; k < o - n; ++k) {
      ++ultimo;
      if (!riserva.Lega({ultimo, TestoQrzNonAssegnato}, errore) || !riserva.Esegui(errore))
        return false;
      idLog.push_back(ultimo);
      if (avanzamento) {
        avanzamento->ImpostaValore(k + 1);
        avanzamento->Cedi();
      }
    }
  }

  if (avanzamento) {
    avanzamento->ImpostaEtichetta(QStringLiteral("Aggiunta record tabella destinazione"));
    avanzamento->ImpostaIntervallo(0, o);
  }
  const std::vector<int> ordineAltra = OrdineId(altra);
  const int campi = std::min(altra.FieldCount(), rsLog.FieldCount());
  // One statement for every row: a field the other row leaves without a
  // value keeps the open log's own.
  QStringList assegnazioni;
  for (int f = 0; f < campi; ++f) {
    const QString campo = Database::Identificatore(rsLog.FieldName(f));
    assegnazioni << campo + QStringLiteral("=COALESCE(?,") + campo + ')';
  }
  db::Istruzione aggiorna(stazione.Handle(),
                          QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                              .arg(Database::Identificatore(tabella), assegnazioni.join(','),
                                   Database::Identificatore(QStringLiteral("ID"))),
                          errore);
  if (!aggiorna.Valida()) return false;
  for (int i = 0; i < o; ++i) {
    const int pa = ordineAltra[i];
    if (avanzamento) {
      avanzamento->ImpostaValore(std::clamp(altra.ValoreRiga(pa, iIdAltra).toInt(), 0, o));
      avanzamento->Cedi();
    }
    // Exactly this text: a reserved number the other operator never used.
    if (altra.ValoreRiga(pa, iCallAltra).toString() == TestoQrzNonAssegnato) continue;
    QVariantList valori;
    for (int f = 0; f < campi; ++f) {
      const QVariant v = altra.ValoreRiga(pa, f);
      valori << (!v.isValid() || v.isNull() ? QVariant() : v);
    }
    valori << idLog[i];
    QString e;
    if (!aggiorna.Lega(valori, &e) || !aggiorna.Esegui(&e)) {
      if (errore) *errore = QStringLiteral("Qso n° %1: %2").arg(idLog[i]).arg(e);
      return false;
    }
  }
  return t.Conferma(errore);
}

}  // namespace

bool UnisciTabella(db::Database& stazione, db::Recordset& rsLog, const db::Recordset& altra,
                   Globali& g, IAvanzamento* avanzamento, QString* errore) {
  if (altra.IndiceCampo(QStringLiteral("ID")) < 0 ||
      altra.IndiceCampo(QStringLiteral("Call")) < 0) {
    if (errore) *errore = QStringLiteral("La tabella da unire non è un log");
    return false;
  }
  const bool scritto = ScriviUnione(stazione, rsLog, altra, g, avanzamento, errore);
  // After a failure the rows are read again as the rollback left them.
  QString e;
  if (!rsLog.Requery(&e) && scritto) {
    if (errore) *errore = e;
    return false;
  }
  if (!scritto) return false;

  const int righe = rsLog.RecordCount();
  if (avanzamento && righe > 0) {
    avanzamento->ImpostaEtichetta(
        QStringLiteral("Sto aggiornando i dati per poter effettuare il ricalcolo"));
    avanzamento->ImpostaIntervallo(0, righe);
  }
  const int iId = rsLog.IndiceCampo(QStringLiteral("ID"));
  const int colonne[5] = {
      rsLog.IndiceCampo(QStringLiteral("Band")), rsLog.IndiceCampo(QStringLiteral("Mode")),
      rsLog.IndiceCampo(QStringLiteral("Call")), rsLog.IndiceCampo(QStringLiteral("Change")),
      rsLog.IndiceCampo(QStringLiteral("Mult"))};
  int k = 0;
  for (int p : OrdineId(rsLog)) {
    if (avanzamento) avanzamento->ImpostaValore(++k);
    const int id = rsLog.ValoreRiga(p, iId).toInt();
    g.log.UltimoIdQso = id;
    if (g.log.ModoDxpedition) continue;
    for (int c = 0; c < 5; ++c) {
      const QVariant v = colonne[c] < 0 ? QVariant() : rsLog.ValoreRiga(p, colonne[c]);
      g.logMemoria.Imposta(id - 1, c,
                           v.isNull() ? std::optional<QString>() : std::optional(v.toString()));
    }
  }
  return true;
}
