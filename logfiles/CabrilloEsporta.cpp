#include "logfiles/CabrilloEsporta.h"

#include "core/base/ValoreNumerico.h"
#include "core/log/IRigaImmissione.h"
#include "core/riferimenti/TrattiContest.h"
#include "logfiles/BandeFrequenze.h"
#include "logfiles/RigheLog.h"

namespace {

QString Tag(const char* tag, const QString& valore) {
  return QString::fromLatin1(tag).leftJustified(15, ' ') + valore;
}

}  // namespace

bool SezioniItalianeCabrillo(const Globali& g) {
  return g.stazione.MioNominativo.startsWith('I', Qt::CaseInsensitive) &&
         Tratti(g.contest.CodiceContest).Ha(SezioniCabrillo);
}

QString FrequenzaCabrillo(const Configurazione& c, const QString& modo, const QString& banda) {
  int blocco = 2;
  if (modo.compare(QLatin1String("CW"), Qt::CaseInsensitive) == 0)
    blocco = 0;
  else if (modo.compare(QLatin1String("SSB"), Qt::CaseInsensitive) == 0)
    blocco = 1;
  const int i = IndiceFrequenza(blocco, banda);
  return i < 0 ? QString() : c.FrequenzeCabrillo[i];
}

QString CambioRicevutoCabrillo(const QString& codiceContest, const QString& cambio) {
  return CambioRicevutoCabrillo(Tratti(codiceContest).cabrillo, cambio);
}

QString CambioRicevutoCabrillo(CambioCabrillo regola, const QString& cambio) {
  switch (regola) {
    case CambioCabrillo::TalQuale:
      return cambio;
    case CambioCabrillo::UltimeDueSeNumero:
      return LeggeComeNumero(cambio) ? cambio.right(2) : cambio;
    case CambioCabrillo::UltimeDue:
      return cambio.right(2);
    case CambioCabrillo::NumeroSenzaZeri:
      return LeggeComeNumero(cambio) ? TestoNumero(ValoreNumerico(cambio)) : cambio;
    case CambioCabrillo::Nessuno:
      break;
  }
  return QString();
}

QString RigaQsoCabrillo(const DatiRigaCabrillo& d) {
  QString r = QStringLiteral("QSO:");
  r.reserve(96);
  // A frequency that does not fit its six columns is left out with its blanks.
  if (!d.frequenza.isEmpty() && d.frequenza.size() <= 6)
    r += QString(6 - d.frequenza.size(), ' ') + d.frequenza;
  r += ' ';
  if (d.modo.compare(QLatin1String("SSB"), Qt::CaseInsensitive) == 0)
    r += QLatin1String("PH");
  else if (d.modo.compare(QLatin1String("RTTY"), Qt::CaseInsensitive) == 0)
    r += QLatin1String("RY");
  else
    r += d.modo;
  r += ' ';
  AggiungiNumero(r, d.data.year(), 4);
  r += '-';
  AggiungiNumero(r, d.data.month(), 2);
  r += '-';
  AggiungiNumero(r, d.data.day(), 2);
  r += ' ';
  AggiungiNumero(r, d.ora.hour(), 2);
  AggiungiNumero(r, d.ora.minute(), 2);
  r += ' ';
  r += d.mioNominativo.leftJustified(14, ' ');
  if (!d.rapporto.isEmpty()) {
    r += d.rstInviato.leftJustified(4, ' ');
    r += d.rapporto.leftJustified(7, ' ');
  } else {
    r += d.rstInviato;
    AggiungiNumero(r, d.id, int(qMax<qsizetype>(0, 10 - d.rstInviato.size())), ' ');
    r += ' ';
  }
  r += d.nominativo.leftJustified(14, ' ');
  r += d.rstRicevuto.leftJustified(4, ' ');
  r += d.cambio;
  return r;
}

QString NomeFileCabrillo(const Globali& g) { return g.stazione.MioNominativo + ".txt"; }

bool EsportaCabrillo(ContestoEsportazione& c, IRigaImmissione& riga, const IntestazioneCabrillo& h,
                     QString* errore) {
  const Globali& g = c.g;
  const bool sezioni = SezioniItalianeCabrillo(g);
  const RigheLog righe(c.rsLog);
  c.avanzamento.ImpostaTitolo(QStringLiteral("Esportazione in Cabrillo"));
  c.avanzamento.ImpostaEtichetta(QStringLiteral("Sto Esportando in Cabrillo versione 2.0"));
  if (righe.Righe() > 0) {
    c.avanzamento.ImpostaIntervallo(0, righe.Righe());
    c.avanzamento.ImpostaValore(0);
  }
  c.avanzamento.Mostra();

  TestoEsportato f;
  f.Riserva(1024 + qsizetype(righe.Righe()) * 90);
  f.Riga(QStringLiteral("START-OF-LOG:  2.0"));
  f.Riga(QStringLiteral("ARRL-SECTION:  DX"));
  f.Riga(Tag("CONTEST:", h.contest));
  f.Riga(Tag("CALLSIGN:", h.nominativo));
  f.Riga(Tag("CATEGORY:", h.categoria + ' ' + h.banda + ' ' + h.potenza + ' ' + h.modo));
  f.Riga(Tag("CLAIMED-SCORE:", h.punti));
  f.Riga(Tag(
      "CREATED-BY:",
      QStringLiteral("Quorvel %1.%2").arg(QUORVEL_VERSIONE_MAGGIORE).arg(QUORVEL_VERSIONE_MINORE)));
  if (sezioni) {
    f.Riga(Tag("PROVINCE:", h.provincia));
    f.Riga(Tag("SECTION NAME:", h.sezione));
    f.Riga(Tag("SECTION #:", h.numeroSezione));
  }
  f.Riga(Tag("NAME:", h.cognome));
  f.Riga(Tag("ADDRESS:", h.indirizzo));
  f.Riga(Tag("ADDRESS:", h.citta));
  f.Riga(Tag("ADDRESS:", h.nazione));
  f.Riga(Tag("OPERATORS:", h.operatori));
  for (const QString& commento : h.commenti)
    if (!commento.isEmpty()) f.Riga(QStringLiteral("SOAPBOX: ") + commento);

  const QString rapporto = h.rapporto;
  c.avanzamento.Cedi();
  riga.ChiudiGriglia();
  const auto fine = [&](bool ok) {
    c.avanzamento.Chiudi();
    riga.RiapriGriglia();
    return ok;
  };

  const CambioCabrillo regola = Tratti(g.contest.CodiceContest).cabrillo;
  QsoLog q;
  DatiRigaCabrillo d;
  d.mioNominativo = h.nominativo;
  d.rapporto = rapporto;
  for (int p = 0; p < righe.Righe(); ++p) {
    c.avanzamento.ImpostaValore(righe.Id(p));
    if (!righe.Leggi(p, q)) continue;
    if (!DataOraDaEsportare(q, d.data, d.ora, errore)) return fine(false);
    d.frequenza = FrequenzaCabrillo(g.configurazione, q.modo, q.banda);
    d.modo = q.modo;
    d.rstInviato = q.rstInviato;
    d.id = q.id;
    d.nominativo = q.nominativo;
    d.rstRicevuto = q.rstRicevuto;
    d.cambio = CambioRicevutoCabrillo(regola, q.cambio);
    f.Riga(RigaQsoCabrillo(d));
  }
  f.Riga(QStringLiteral("END-OF-LOG:"));

  if (!ScriviEsportazione(PercorsoEsporta(c.percorsi, NomeFileCabrillo(g)), f.Byte(), errore))
    return fine(false);
  fine(true);
  c.messaggi.MostraMessaggio(18);
  return true;
}
