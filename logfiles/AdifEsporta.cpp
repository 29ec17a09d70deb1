#include "logfiles/AdifEsporta.h"

#include "core/db/Recordset.h"
#include "logfiles/RigheLog.h"

namespace {

enum class Variante { Adif, Logger };

QString Intestazione(Variante v) {
  return QStringLiteral("%1 Export from Quorvel - Vers. %2.%3")
      .arg(v == Variante::Adif ? QStringLiteral("ADIF") : QStringLiteral("LOGGER"))
      .arg(QUORVEL_VERSIONE_MAGGIORE)
      .arg(QUORVEL_VERSIONE_MINORE);
}

bool Esporta(ContestoAdif& ca, Variante v, const QString& cambio, const QString& commento,
             QString* errore) {
  ContestoEsportazione& c = ca.esportazione;
  const Globali& g = c.g;
  const RigheLog righe(c.rsLog);
  c.avanzamento.ImpostaTitolo(v == Variante::Adif
                                  ? QStringLiteral("Esportazione file in modalità Adif")
                                  : QStringLiteral("Esportazione file in modalità Logger"));
  if (righe.Righe() > 0) {
    c.avanzamento.ImpostaIntervallo(0, righe.Righe());
    c.avanzamento.ImpostaValore(0);
  }
  c.avanzamento.Mostra();
  if (v == Variante::Adif) c.avanzamento.Cedi();

  TestoEsportato f;
  f.Riserva(1024 + qsizetype(righe.Righe()) * (v == Variante::Adif ? 200 : 160));
  const QDateTime adesso = ca.orologio.Adesso();
  f.Riga(Intestazione(v));
  f.Riga(g.stazione.MioNominativo + QStringLiteral(" Logs generated on ") +
         adesso.toString(QStringLiteral("dd/MM/yyyy")) + ' ' +
         adesso.toString(QStringLiteral("hh:mm:ss")));
  f.Riga(QString());
  f.Riga(QString());
  f.Riga(QStringLiteral("<EOH>"));
  f.Riga(QString());
  f.Riga(QString());

  const QString testoCommento = CampoAdif(QStringLiteral("COMMENT"), commento);
  const bool numero = cambio == QLatin1String("#");
  const QString campoCambio = CampoAdif(QStringLiteral("STX"), cambio);
  const QString nomeFile = v == Variante::Adif ? NomeFileAdif(g) : NomeFileLogger;
  int fermo = 0;
  QsoLog q;
  QDate data;
  QTime ora;
  DatiPaese paese;
  QString r;
  for (int p = 0; p < righe.Righe(); ++p) {
    if (!righe.Leggi(p, q)) continue;
    c.avanzamento.ImpostaValore(q.id);
    if (!DataOraDaEsportare(q, data, ora, errore)) {
      c.avanzamento.Chiudi();
      return false;
    }
    paese.Svuota();
    ca.ricerca.CercaPrefisso(q.nominativo, paese);
    if (paese.PrefissoPaese.isEmpty()) {
      fermo = q.id;
      break;
    }
    r.clear();
    r += CampoAdif(QStringLiteral("CALL"), q.nominativo) + ' ';
    r += QLatin1String("<QSO_DATE:8:D>");
    AggiungiNumero(r, data.year(), 4);
    AggiungiNumero(r, data.month(), 2);
    AggiungiNumero(r, data.day(), 2);
    r += QLatin1String(" <TIME_ON:6>");
    AggiungiNumero(r, ora.hour(), 2);
    AggiungiNumero(r, ora.minute(), 2);
    r += QLatin1String("00 ");
    r += CampoAdif(QStringLiteral("MODE"), q.modo) + ' ';
    r += CampoAdif(QStringLiteral("BAND"), q.banda.toUpper()) + ' ';
    r += CampoAdif(QStringLiteral("RST_SENT"), q.rstInviato) + ' ';
    r += CampoAdif(QStringLiteral("RST_RCVD"), q.rstRicevuto) + ' ';
    if (v == Variante::Adif) {
      r += CampoAdif(QStringLiteral("SRX"), q.cambio) + ' ';
      r += (numero ? CampoAdif(QStringLiteral("STX"), QString::number(q.id)) : campoCambio) + ' ';
    } else {
      r += CampoAdif(QStringLiteral("CQZ"), paese.ZonaCq) + ' ';
    }
    r += QStringLiteral("<QSL_SENT:1>N <QSL_RCVD:1>N ");
    if (v == Variante::Adif) r += testoCommento + ' ';
    r += QStringLiteral("<EOR>");
    f.Riga(r);
  }
  const bool ok = ScriviEsportazione(PercorsoEsporta(c.percorsi, nomeFile), f.Byte(), errore);
  c.avanzamento.Chiudi();
  if (!ok) return false;
  if (fermo)
    c.messaggi.MostraMessaggio(33, fermo);
  else
    c.messaggi.MostraMessaggio(v == Variante::Adif ? 36 : 34);
  return true;
}

}  // namespace

// The bytes AWindows1252 gives for the text: one per character, a pair of
// surrogates being one character.
int ByteWindows1252(const QString& testo) {
  int n = 0;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    ++n;
    if (testo[i].isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) ++i;
  }
  return n;
}

QString CampoAdif(const QString& tag, const QString& valore) {
  QString c;
  c.reserve(tag.size() + valore.size() + 6);
  c += '<';
  c += tag;
  c += ':';
  AggiungiNumero(c, ByteWindows1252(valore), 1);
  c += '>';
  c += valore;
  return c;
}

QString NomeFileAdif(const Globali& g) { return g.stazione.MioNominativo + ".Adi"; }

bool EsportaAdif(ContestoAdif& c, const QString& cambio, const QString& commento, QString* errore) {
  return Esporta(c, Variante::Adif, cambio, commento, errore);
}

bool EsportaLogger(ContestoAdif& c, QString* errore) {
  if (c.esportazione.rsLog.RecordCount() == 0) {
    c.esportazione.messaggi.MostraMessaggio(15);
    return true;
  }
  return Esporta(c, Variante::Logger, QString(), QString(), errore);
}
