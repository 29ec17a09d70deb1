#include "core/log/RegistraQso.h"

#include <cmath>

#include "core/base/Codifica.h"
#include "core/base/ValoreNumerico.h"
#include "core/db/Recordset.h"
#include "core/log/CampiQso.h"
#include "core/log/EliminaQso.h"
#include "core/log/RigaQso.h"
#include "core/log/TabellaQso.h"
#include "core/riferimenti/TrattiContest.h"
#include "scoring/Punti.h"

namespace {

using Casella = IRigaImmissione::Casella;

struct Campo {
  const char* nome;
  QVariant valore;
};

}  // namespace

LunghezzeCaselle LunghezzeMassime(const Globali& g) {
  if (g.log.ModoDxpedition && !g.log.DxpeditionNormale)
    return {kLunghezzaCall, kLunghezzaChange, kLunghezzaChange};
  // Serial number and locator share Change; a locator has at most 6 characters.
  if (Tratti(g.contest.CodiceContest).Ha(ConLocator))
    return {kLunghezzaCall, kLunghezzaChange - 6, 6};
  return {kLunghezzaCall, kLunghezzaChange, 6};
}

QString TestoProssimoQso(int ultimoId) {
  return QStringLiteral("%1").arg(ultimoId + 1, 4, 10, QLatin1Char('0'));
}

void AggiornaNumeroQso(const Globali& g, IRigaImmissione& riga) {
  riga.PremiUltimo();
  riga.ImpostaProssimoQso(TestoProssimoQso(g.log.UltimoIdQso));
}

void MostraTotali(const Globali& g, IRigaImmissione& riga) {
  riga.ImpostaTotaleMoltiplicatori(TestoNumero(g.log.TotaleMoltiplicatori));
  if (Tratti(g.contest.CodiceContest).Ha(SenzaMoltiplicatori))
    riga.ImpostaTotalePunti(TestoNumero(std::round(g.log.TotalePunti)));
  else
    riga.ImpostaTotalePunti(TestoNumero(g.log.TotaleMoltiplicatori * g.log.TotalePunti));
}

EsitoRegistrazione RegistraQso(ContestoQso& c, QString* errore) {
  Globali& g = c.g;
  const QString& codice = g.contest.CodiceContest;
  const TrattiContest& tratti = Tratti(codice);
  const bool dx = g.log.ModoDxpedition;
  RisultatoPunti& punti = g.punti;
  const QString nominativo = c.riga.Testo(Casella::Nominativo);
  const int id = g.log.UltimoIdQso + 1;

  auto rifiuta = [&](EsitoRegistrazione esito, const QString& testo) {
    if (errore) *errore = testo;
    return esito;
  };
  // A row without a call would end every scan of LogMemoria at it; the dupe
  // notice is no call either.
  if (nominativo.trimmed().isEmpty() || nominativo == TestoNotiziaDupe) {
    c.riga.Fuoco(Casella::Nominativo);
    return rifiuta(EsitoRegistrazione::Rifiutato, QStringLiteral("Manca il nominativo"));
  }
  if (nominativo.size() > kLunghezzaCall) {
    c.riga.Fuoco(Casella::Nominativo);
    return rifiuta(
        EsitoRegistrazione::TroppoLungo,
        QStringLiteral("Il nominativo supera i %1 caratteri ammessi").arg(kLunghezzaCall));
  }
  // What the boxes hold goes into Windows-1252 files too (exports, the cluster).
  {
    const struct {
      Casella casella;
      const char* nome;
    } caselle[] = {{Casella::Nominativo, "Il nominativo"},
                   {Casella::Cambio, "Il cambio"},
                   {Casella::Locator, "Il locator"}};
    for (const auto& k : caselle) {
      const QString fuori = CaratteriNonRappresentabili(c.riga.Testo(k.casella));
      if (fuori.isEmpty()) continue;
      c.riga.Fuoco(k.casella);
      return rifiuta(EsitoRegistrazione::NonAmmesso,
                     MessaggioNonRappresentabili(QString::fromUtf8(k.nome), fuori));
    }
  }
  // LogMemoria holds QSO numbers 1 to 10001 only.
  if (!dx && !LogMemoria::RigaValida(id - 1))
    return rifiuta(
        EsitoRegistrazione::Errore,
        QStringLiteral("Il log ha raggiunto il limite di %1 QSO").arg(LogMemoria::Righe));

  // Scoring and accepted duplicates.
  if (!dx) {
    const VocePunti* voce = CercaPunti(codice);
    if (voce) {
      ContestoPunti cp{g, c.ricerca, c.riga, c.messaggi, c.rsLog.RecordCount()};
      const QString locator = tratti.Ha(ConLocator) ? c.riga.Testo(Casella::Locator) : QString();
      if (voce->calcola(cp, nominativo, c.riga.Testo(Casella::Cambio), locator))
        return EsitoRegistrazione::Rifiutato;
    } else {
      // No rules for this code: nothing of an earlier QSO is carried over.
      punti.Svuota();
    }
    if (ValoreNumerico(g.configurazione.ParametriGenerali[12]) == 1 && VerificaDupe(c)) {
      punti.PuntiQso = QStringLiteral("Dupe");
      punti.MoltQso.clear();
      punti.MoltQso2.clear();
    }
  }

  // The row.
  const QDateTime adesso = c.orologio.Adesso();
  const QDateTime t = adesso.addSecs(static_cast<qint64>(
      std::llround(ValoreNumerico(g.configurazione.ParametriGenerali[3]) * 3600)));
  const QString& modo = g.log.ModoCorrente;
  const int rapporto = RapportoDelModo(modo);
  QString cambio;
  bool scriviCambio = false;
  if (dx) {
    if (!g.log.DxpeditionNormale) {
      cambio = c.riga.Testo(Casella::Locator);
      scriviCambio = true;
    }
  } else {
    cambio = c.riga.Testo(Casella::Cambio);
    if (tratti.Ha(ConLocator)) cambio += c.riga.Testo(Casella::Locator);
    scriviCambio = true;
  }
  if (cambio.size() > kLunghezzaChange) {
    c.riga.Fuoco(dx ? Casella::Locator : Casella::Cambio);
    return rifiuta(EsitoRegistrazione::TroppoLungo,
                   QStringLiteral("Il cambio supera i %1 caratteri ammessi").arg(kLunghezzaChange));
  }

  std::vector<Campo> campi = {
      {"ID", id},
      {"Date", t.toString(QStringLiteral("dd/MM/yyyy"))},
      {"Time", t.toString(QStringLiteral("hh:mm"))},
      {"Band", g.log.BandaCorrente},
      {"Mode", modo},
      {"Call", nominativo},
      {"RSTs", rapporto},
      {"RSTr", rapporto},
      // Descriptive copies of the reference data, cut to their fields.
      {"QTH", g.paese.PrefissoPaese.left(kLunghezzaQth)},
      {"State", g.paese.NomePaese.left(kLunghezzaState)},
  };
  if (scriviCambio) campi.push_back({"Change", cambio});
  if (!dx) {
    const struct {
      const char* nome;
      const QString& valore;
      int lunghezza;
    } calcolati[] = {{"Mult", punti.MoltQso, kLunghezzaMult},
                     {"Points", punti.PuntiQso, kLunghezzaPoints},
                     {tratti.secondo == SecondoCampo::Prov ? "Prov" : "Zone", punti.MoltQso2,
                      kLunghezzaSecondo}};
    for (const auto& v : calcolati)
      if (v.valore.size() > v.lunghezza)
        return rifiuta(EsitoRegistrazione::TroppoLungo,
                       QStringLiteral("Il valore di %1 supera i %2 caratteri ammessi")
                           .arg(QLatin1String(v.nome))
                           .arg(v.lunghezza));
    campi.push_back({"Mult", punti.MoltQso});
    campi.push_back({"Points", punti.PuntiQso});
    if (tratti.secondo == SecondoCampo::Zone) campi.push_back({"Zone", punti.MoltQso2});
    if (tratti.secondo == SecondoCampo::Prov) campi.push_back({"Prov", punti.MoltQso2});
    if (tratti.secondo == SecondoCampo::Wae) {
      campi.push_back({"ID2", QString()});
      campi.push_back({"Mult2", QString()});
    }
  }

  QString e;
  bool ok = c.rsLog.AddNew(&e);
  for (size_t i = 0; ok && i < campi.size(); ++i)
    ok = c.rsLog.Imposta(QLatin1String(campi[i].nome), campi[i].valore, &e);
  if (ok) ok = c.rsLog.Update(&e);
  if (!ok) {
    c.rsLog.CancelUpdate();
    return rifiuta(EsitoRegistrazione::Errore, e);
  }
  g.log.UltimoIdQso = id;
  AggiornaNumeroQso(g, c.riga);

  // LogMemoria, totals and labels in step with the row.
  if (!dx) {
    LogMemoria& lm = g.logMemoria;
    const int r = id - 1;
    lm.Imposta(r, LogMemoria::Banda, g.log.BandaCorrente);
    lm.Imposta(r, LogMemoria::Modo, modo);
    lm.Imposta(r, LogMemoria::Nominativo, nominativo);
    lm.Imposta(r, LogMemoria::Cambio, cambio);
    lm.Imposta(r, LogMemoria::Molt, punti.MoltQso);
    if (tratti.secondo == SecondoCampo::Zone || tratti.secondo == SecondoCampo::Prov)
      lm.Imposta(r, LogMemoria::Molt2, punti.MoltQso2);

    // The same count the deletion and the grid's edits take back.
    SpostaTotali(g.log, {}, Contributo(tratti, punti.PuntiQso, punti.MoltQso, punti.MoltQso2));
    MostraTotali(g, c.riga);
    if (g.configurazione.Opzioni[0]) c.riga.MostraMoltLavorati();
  }

  // Ready for the next QSO.
  c.riga.ImpostaTesto(Casella::Nominativo, QString());
  c.riga.ImpostaTesto(Casella::Cambio, QString());
  c.riga.Fuoco(Casella::Nominativo);

  // End of the operator's range.
  const auto& pg = g.configurazione.ParametriGenerali;
  if (ValoreNumerico(pg[2]) != 0) {
    const int fine = static_cast<int>(ValoreNumerico(pg[1]));
    // At or past the end: the line locks again even after the operator unlocked it.
    if (c.rsLog.RecordCount() >= fine) {
      c.messaggi.MostraMessaggio(11, fine);
      c.riga.DisabilitaImmissione();
    }
  }

  // QSOs in this hour.
  const QString data = adesso.toString(QStringLiteral("dd/MM/yyyy"));
  const QString ora = t.toString(QStringLiteral("hh"));
  if (data == g.log.DataUltimoQso && ora == g.log.OraUltimoQso) {
    ++g.log.QsoOra;
  } else {
    g.log.QsoOra = 1;
    g.log.DataUltimoQso = data;
    g.log.OraUltimoQso = ora;
  }
  c.riga.ImpostaPannelloOre(QStringLiteral("Hrs: ") + QString::number(g.log.QsoOra));

  // Imports go only into an empty log.
  c.riga.DisabilitaImporta();
  return EsitoRegistrazione::Registrato;
}
