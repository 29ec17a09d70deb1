#include "logfiles/K1eaEsporta.h"

#include "core/db/Recordset.h"
#include "logfiles/FormatoTesto.h"
#include "logfiles/RigheLog.h"

QString RigaK1ea(const QsoLog& q, const QDate& data, const QTime& ora) {
  QString r;
  r.reserve(88);
  AggiungiNumero(r, data.day(), 2, ' ');
  r += '-';
  r += NomeMese(data.month());
  r += '-';
  AggiungiNumero(r, data.year() % 100, 2);
  r += ' ';
  AggiungiNumero(r, ora.hour(), 2);
  AggiungiNumero(r, ora.minute(), 2);
  r += ' ';
  AggiungiNumero(r, q.id, 5, ' ');
  r += ' ';
  // "20m" gives " 20", "160m" gives "160", "6m" gives "  6".
  const QString& b = q.banda;
  if (b.size() == 2)
    r += QStringLiteral("  ") + b.left(1);
  else if (b.size() == 3)
    r += QStringLiteral(" ") + b.left(2);
  else
    r += b.left(3);
  r += ' ';
  r += q.modo;
  RiempiFino(r, 30);
  r += q.nominativo;
  RiempiFino(r, 43);
  // The report as a number written alone: a blank before its digits.
  r += ' ';
  r += q.rstInviato;
  RiempiFino(r, 49);
  r += q.cambio;
  RiempiFino(r, 60);
  r += QStringLiteral("0        0 00    0 0 0 0");
  return r;
}

QString NomeFileK1ea(const Globali& g) { return g.stazione.MioNominativo + ".res"; }

bool EsportaK1ea(ContestoEsportazione& c, QString* errore) {
  const RigheLog righe(c.rsLog);
  if (righe.Righe() == 0) {
    c.messaggi.MostraMessaggio(15);
    return true;
  }
  c.avanzamento.ImpostaTitolo(QStringLiteral("Esportazione file in modalità K1EA"));
  c.avanzamento.ImpostaIntervallo(0, righe.Righe());
  c.avanzamento.ImpostaValore(0);
  c.avanzamento.Mostra();
  TestoEsportato f;
  f.Riserva(qsizetype(righe.Righe()) * 86);
  QsoLog q;
  QDate data;
  QTime ora;
  for (int p = 0; p < righe.Righe(); ++p) {
    if (!righe.Leggi(p, q)) continue;
    c.avanzamento.ImpostaValore(q.id);
    if (!DataOraDaEsportare(q, data, ora, errore)) {
      c.avanzamento.Chiudi();
      return false;
    }
    f.Riga(RigaK1ea(q, data, ora));
  }
  const bool ok =
      ScriviEsportazione(PercorsoEsporta(c.percorsi, NomeFileK1ea(c.g)), f.Byte(), errore);
  c.avanzamento.Chiudi();
  if (ok) c.messaggi.MostraMessaggio(12);
  return ok;
}
