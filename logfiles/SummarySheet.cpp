#include "logfiles/SummarySheet.h"

#include <QDate>
#include <QDir>

#include "core/base/FileIntero.h"
#include "core/base/ValoreNumerico.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"
#include "core/riferimenti/TrattiContest.h"
#include "logfiles/FileEsporta.h"
#include "logfiles/FormatoTesto.h"
#include "logfiles/SelezioneLog.h"

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

void Etichetta(QStringList& righe, const QString& etichetta, const QString& valore) {
  QString r = etichetta;
  RiempiFino(r, 28);
  righe << r + valore;
}

}  // namespace

QString QuintaColonnaSummary(const QString& codice) { return Tratti(codice).NomeSecondoCampo(); }

std::optional<QString> DataContestSummary(const db::Recordset& rs) {
  const CampiLog f = CampiLog::Di(rs);
  for (int pos = 0; pos < rs.RecordCount(); ++pos) {
    if (!RigaQso(rs, pos, f)) continue;
    const QString testo = TestoCampo(rs, pos, f.date);
    // The save writes the short date form; other forms a grid edit may
    // leave are read too, and a text that is no date stands as it is.
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "d/M/yy"}) {
      QDate d = QDate::fromString(testo, QLatin1String(formato));
      if (!d.isValid()) continue;
      if (d.year() < 1950) d = d.addYears(100);
      return d.toString(kFormatoData);
    }
    return testo;
  }
  return std::nullopt;
}

ConteggioSummary ContaSummary(
    const Globali& g, const db::Recordset& rs, IAvanzamento& avanzamento, bool cediOgniRiga,
    const std::function<QString(const QString&, const QString&)>& etichetta) {
  const QStringList modi = ChiaviLista(g.contest.ListaModi, 6);
  const QStringList bande = ChiaviLista(g.contest.ListaBande, 16);
  const QString& codice = g.contest.CodiceContest;
  const SecondoCampo secondo = Tratti(codice).secondo;
  const CampiLog f = CampiLog::Di(rs, Tratti(codice).NomeSecondoCampo());
  const int nb = static_cast<int>(bande.size());
  std::vector<CellaSummary> celle(modi.size() * bande.size());
  ConteggioSummary conto;

  // One pass over the log: each row goes to every cell whose keys it matches.
  std::vector<int> iModi, iBande;
  for (int pos = 0; pos < rs.RecordCount(); ++pos) {
    if (f.id >= 0) avanzamento.ImpostaValore(rs.ValoreRiga(pos, f.id).toInt());
    if (cediOgniRiga) avanzamento.Cedi();
    if (!RigaQso(rs, pos, f)) continue;
    const QString banda = TestoCampo(rs, pos, f.band);
    const QString modo = TestoCampo(rs, pos, f.mode);
    if (!CampoPieno(rs, pos, f.band) || !CampoPieno(rs, pos, f.mode)) continue;
    iModi.clear();
    iBande.clear();
    for (int m = 0; m < modi.size(); ++m)
      if (modi[m].compare(modo, Qt::CaseInsensitive) == 0) iModi.push_back(m);
    for (int b = 0; b < nb; ++b)
      if (bande[b].compare(banda, Qt::CaseInsensitive) == 0) iBande.push_back(b);
    if (iModi.empty() || iBande.empty()) continue;
    const QString punti = TestoCampo(rs, pos, f.points);
    const bool dupe = PuntiDupe(punti);
    const double valorePunti = ValoreNumerico(punti);
    const bool molt = CampoPieno(rs, pos, f.mult);
    const QString quinto = TestoCampo(rs, pos, f.secondo);
    for (int m : iModi) {
      for (int b : iBande) {
        CellaSummary& c = celle[m * nb + b];
        if (dupe) {
          ++c.dupe;
          ++conto.DupeTotali;
        } else {
          c.punti = SommaIntera(c.punti, valorePunti);
          conto.PuntiTotali = SommaIntera(conto.PuntiTotali, valorePunti);
        }
        ++c.qso;
        ++conto.QsoTotali;
        if (secondo == SecondoCampo::Zone) {
          c.zone = SommaIntera(c.zone, ValoreNumerico(quinto));
          conto.ZoneTotali = SommaIntera(conto.ZoneTotali, ValoreNumerico(quinto));
        } else if (secondo == SecondoCampo::Prov && !quinto.isEmpty()) {
          ++c.zone;
          ++conto.ZoneTotali;
        }
        if (molt) {
          ++c.molt;
          ++conto.MoltTotali;
        }
      }
    }
  }
  for (int m = 0; m < modi.size(); ++m) {
    for (int b = 0; b < nb; ++b) {
      CellaSummary& c = celle[m * nb + b];
      if (etichetta) avanzamento.ImpostaEtichetta(etichetta(modi[m], bande[b]));
      avanzamento.Cedi();
      if (c.qso == 0) continue;
      c.modo = modi[m];
      c.banda = bande[b];
      conto.celle.push_back(c);
    }
  }
  return conto;
}

qint64 PunteggioSummary(const QString& codice, const ConteggioSummary& conto) {
  if (!QuintaColonnaSummary(codice).isEmpty())
    return conto.PuntiTotali * (conto.MoltTotali + conto.ZoneTotali);
  if (Tratti(codice).Ha(SenzaMoltiplicatori)) return conto.PuntiTotali;
  return conto.PuntiTotali * conto.MoltTotali;
}

QStringList RigheSummarySheet(const ContestoSummary& c, const DatiSummary& dati,
                              const QString& dataContest, const ConteggioSummary& conto) {
  const DatiStazione& s = c.g.stazione;
  const QString quinta = QuintaColonnaSummary(c.g.contest.CodiceContest);
  QStringList r;
  r << QStringLiteral("Contest:    ") + c.g.contest.NomeContest << QString();
  Etichetta(r, QStringLiteral("Category:"), dati.categoria);
  Etichetta(r, QStringLiteral("Contest Date: "), dataContest);
  Etichetta(r, QStringLiteral("Used Call: "), s.MioNominativo);
  Etichetta(r, QStringLiteral("Other Operators:"), dati.operatori);
  r << QString();
  Etichetta(r, QStringLiteral("Operator:"), s.MioNome);
  Etichetta(r, QStringLiteral("Surname:"), s.MioCognome);
  Etichetta(r, QStringLiteral("Address:"), s.MioIndirizzo);
  Etichetta(r, QStringLiteral("Zip Code - City:"), s.MioCap + QStringLiteral("  ") + s.MiaCitta);
  Etichetta(r, QStringLiteral("State:"), s.MiaNazione);
  r << QString();
  QString titoli = QStringLiteral("Band    Mode    Total Qso    Dupe Qso    Points    Multiplier");
  if (!quinta.isEmpty()) titoli += QStringLiteral("    ") + quinta;
  r << titoli;
  for (const CellaSummary& x : conto.celle) {
    QString l = x.banda;
    RiempiFino(l, 8);
    l += x.modo;
    RiempiFino(l, 19);
    l += QString::number(x.qso);
    RiempiFino(l, 32);
    l += QString::number(x.dupe);
    RiempiFino(l, 42);
    l += QString::number(x.punti);
    RiempiFino(l, 54);
    l += QString::number(x.molt);
    if (!quinta.isEmpty()) {
      RiempiFino(l, 67);
      l += QString::number(x.zone);
    }
    r << l;
  }
  r << QString(quinta.isEmpty() ? 58 : 71, QLatin1Char('-')) << QString();
  QString totali = QStringLiteral("Totals:           ") + NumeroScritto(conto.QsoTotali) +
                   QString(9, QLatin1Char(' ')) + NumeroScritto(conto.DupeTotali) +
                   QString(6, QLatin1Char(' ')) + NumeroScritto(conto.PuntiTotali) +
                   QString(8, QLatin1Char(' ')) + NumeroScritto(conto.MoltTotali) +
                   QString(11, QLatin1Char(' '));
  if (!quinta.isEmpty()) totali += NumeroScritto(conto.ZoneTotali);
  r << totali << QString();
  r << QStringLiteral("Total points: ") +
           NumeroScritto(PunteggioSummary(c.g.contest.CodiceContest, conto))
    << QString();
  if (!dati.radio.isEmpty())
    r << QStringLiteral("Work Conditions:") << QStringLiteral("Ricetrans: ") + dati.radio;
  if (!dati.antenna.isEmpty()) r << QStringLiteral("Antenna: ") + dati.antenna;
  r << QString();
  if (!dati.note.isEmpty()) r << QStringLiteral("Notes:") << RigheTesto(dati.note);
  r << QString();
  r << QStringLiteral("THIS IS TO CERTIFY THAT IN THIS CONTEST I HAVE OPERATED MY")
    << QStringLiteral("TRANSMITTER WITHIN THE LIMITATIONS OF MY LICENSE AND OBSERVED")
    << QStringLiteral("FULLY THE RULES OF THE CONTEST.") << QString();
  r << QStringLiteral("Date: ") + c.orologio.Adesso().date().toString(kFormatoData) +
           QString(46, QLatin1Char(' ')) + QStringLiteral("SIGNATURE");
  r << QString();
  return r;
}

bool ScriviSummarySheet(ContestoSummary& c, const DatiSummary& dati, bool disco) {
  c.avanzamento.Cedi();
  const std::optional<QString> data = DataContestSummary(c.rsLog);
  if (!data) {
    c.numerati.MostraMessaggio(21);
    return false;
  }
  const QString& call = c.g.stazione.MioNominativo;
  QString percorso;
  if (disco) {
    c.messaggi.Mostra(TipoBox::InformazioneSistema, QStringLiteral("Quorvel"), TestoDiscoSummary);
    percorso = c.percorsi.RisolviDrive(QStringLiteral("A:\\") + call + QStringLiteral(".Sum"));
  } else {
    percorso = c.percorsi.Risolvi(QStringLiteral("\\Esporta\\") + call + QStringLiteral(".Sum"));
  }
  c.avanzamento.ImpostaTitolo(QStringLiteral("Scrittura su file"));
  c.avanzamento.Mostra();
  const ConteggioSummary conto =
      ContaSummary(c.g, c.rsLog, c.avanzamento, false, [](const QString& m, const QString& b) {
        return QStringLiteral("Sto calcolando per banda ") + b + QStringLiteral(" Modo ") + m;
      });
  TestoEsportato testo;
  for (const QString& riga : RigheSummarySheet(c, dati, *data, conto)) testo.Riga(riga);
  QString errore;
  const bool ok = ScriviFileIntero(percorso, testo.Byte(), &errore);
  c.avanzamento.Chiudi();
  if (!ok) {
    c.messaggi.Mostra(TipoBox::InformazioneSistema, QStringLiteral("Quorvel"),
                      QStringLiteral("Impossibile scrivere il file %1:\r%2")
                          .arg(QDir::toNativeSeparators(percorso), errore));
    return false;
  }
  return true;
}
