#include "logfiles/CabrilloImporta.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include "logfiles/LettoreRighe.h"
#include "logfiles/RigheLog.h"

namespace {

bool InizioQso(const QString& riga) {
  return riga.startsWith(QLatin1String("QSO:"), Qt::CaseInsensitive);
}

// Columns are 1-based.
QString Colonne(const QString& riga, int da, int quante) { return riga.mid(da - 1, quante); }

QString SenzaSpazi(QString testo) {
  testo.remove(' ');
  return testo;
}

}  // namespace

std::optional<QsoImportato> LeggiQsoCabrillo(const QString& riga) {
  struct Banda {
    const char* colonne;
    const char* chiave;
  };
  static constexpr Banda kBande[] = {{"50", "6m"},  {" 3", "80m"}, {" 7", "40m"}, {"14", "20m"},
                                     {"21", "15m"}, {"28", "10m"}, {" 1", "160m"}};
  QsoImportato q;
  const QString banda = Colonne(riga, 6, 2);
  for (const Banda& b : kBande)
    if (banda == QLatin1String(b.colonne)) q.banda = QString::fromLatin1(b.chiave);
  if (q.banda.isEmpty()) return std::nullopt;

  const QString modo = Colonne(riga, 12, 2);
  if (modo.compare(QLatin1String("PH"), Qt::CaseInsensitive) == 0)
    q.modo = QStringLiteral("SSB");
  else if (modo.compare(QLatin1String("RY"), Qt::CaseInsensitive) == 0)
    q.modo = QStringLiteral("RTTY");
  else
    q.modo = QStringLiteral("CW");

  // yyyy-mm-dd
  const QString testoData = Colonne(riga, 15, 10);
  if (testoData.size() != 10 || testoData[4] != '-' || testoData[7] != '-' ||
      !SoloCifre(testoData.left(4)) || !SoloCifre(testoData.mid(5, 2)) ||
      !SoloCifre(testoData.right(2)))
    return std::nullopt;
  const QDate data(testoData.left(4).toInt(), testoData.mid(5, 2).toInt(),
                   testoData.right(2).toInt());
  if (!data.isValid()) return std::nullopt;
  q.data = TestoDataQso(data);

  // Four digits of a time of day: anything else would be stored as a wrong time.
  const QString ora = Colonne(riga, 26, 4);
  if (ora.size() != 4 || !SoloCifre(ora)) return std::nullopt;
  const QTime t(ora.left(2).toInt(), ora.right(2).toInt());
  if (!t.isValid()) return std::nullopt;
  q.ora = TestoOraQso(t);

  // The received call's 14 columns (from 56) and the blank before them.
  q.nominativo = SenzaSpazi(Colonne(riga, 55, 15));
  // The received exchange is the word that begins in column 74.
  QString cambio = riga.mid(73);
  const qsizetype spazio = cambio.indexOf(' ');
  if (spazio >= 0) cambio.truncate(spazio);
  q.cambio = CambioATreCifre(cambio);
  q.rstInviato = q.rstRicevuto = RapportoImportato(q.modo);
  return q;
}

EsitoImportazione ImportaCabrillo(ContestoImportazione& c, QIODevice& file, QString* errore) {
  if (!ApriFileImportazione(file, errore)) return EsitoImportazione::Errore;
  {
    LettoreRighe righe(file);
    QString prima;
    const bool letta = righe.Prossima(prima);
    if (righe.Errore()) {
      if (errore)
        *errore =
            QStringLiteral("Impossibile leggere il file da importare:\r") + file.errorString();
      return EsitoImportazione::Errore;
    }
    if (!letta || prima.compare(QLatin1String("START-OF-LOG:  2.0"), Qt::CaseInsensitive) != 0) {
      c.messaggi.MostraMessaggio(31);
      return EsitoImportazione::Fermato;
    }
  }
  return ImportaRighe(c, file, {InizioQso, LeggiQsoCabrillo}, errore);
}

EsitoImportazione ImportaCabrillo(ContestoImportazione& c, const QString& percorso,
                                  QString* errore) {
  QFile file(percorso);
  return ImportaCabrillo(c, file, errore);
}
