#include "logfiles/K1eaImporta.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include "logfiles/FormatoTesto.h"
#include "logfiles/RigheLog.h"

namespace {

// A line of blanks, or the end-of-file mark of DOS files, holds no QSO.
bool RigaNonVuota(const QString& riga) {
  for (QChar ch : riga)
    if (ch != ' ' && ch != '\t' && ch != QChar(0x1A)) return true;
  return false;
}

QString SenzaSpazi(const QString& riga, int da, int quante) {
  QString t = riga.mid(da - 1, quante);
  t.remove(' ');
  return t;
}

}  // namespace

std::optional<QsoImportato> LeggiQsoK1ea(const QString& riga) {
  QsoImportato q;
  // The date word runs from the first non-blank to the next blank; the time
  // is the four characters after that blank.
  qsizetype inizio = 0;
  while (inizio < riga.size() && riga[inizio] == ' ') ++inizio;
  const qsizetype fine = riga.indexOf(' ', inizio);
  if (fine < 0) return std::nullopt;
  const QStringView parola = QStringView(riga).mid(inizio, fine - inizio);
  const qsizetype trattino = parola.indexOf('-');
  if (trattino < 0) return std::nullopt;
  const QStringView nomeMese = parola.mid(trattino + 1, 3);
  int mese = 0;
  for (int m = 1; m <= 12; ++m)
    if (nomeMese.compare(NomeMese(m), Qt::CaseInsensitive) == 0) mese = m;
  const QStringView giorno = parola.left(trattino);
  const QStringView anno = parola.right(2);
  if (mese == 0 || giorno.size() > 2 || !SoloCifre(giorno) || anno.size() != 2 || !SoloCifre(anno))
    return std::nullopt;
  // Two-digit years as the system reads them: 30 to 99 are 1930 to 1999.
  const int a = anno.toInt();
  const QDate data(a < 30 ? 2000 + a : 1900 + a, mese, giorno.toInt());
  if (!data.isValid()) return std::nullopt;
  q.data = TestoDataQso(data);

  const QStringView ora = QStringView(riga).mid(fine + 1, 4);
  if (ora.size() != 4 || !SoloCifre(ora)) return std::nullopt;
  const QTime t(ora.left(2).toInt(), ora.right(2).toInt());
  if (!t.isValid()) return std::nullopt;
  q.ora = TestoOraQso(t);

  const QString modo = riga.mid(25, 3);
  if (modo.compare(QLatin1String("CW "), Qt::CaseInsensitive) == 0)
    q.modo = QStringLiteral("CW");
  else if (modo.compare(QLatin1String("SSB"), Qt::CaseInsensitive) == 0)
    q.modo = QStringLiteral("SSB");
  else
    return std::nullopt;

  const QString banda = SenzaSpazi(riga, 22, 3);
  if (!SoloCifre(banda)) return std::nullopt;
  q.banda = banda + 'm';

  q.nominativo = SenzaSpazi(riga, 31, 14);
  // The exchange field the export writes runs to column 60.
  q.cambio = CambioATreCifre(SenzaSpazi(riga, 48, 13));
  q.rstInviato = q.rstRicevuto = RapportoImportato(q.modo);
  return q;
}

EsitoImportazione ImportaK1ea(ContestoImportazione& c, QIODevice& file, QString* errore) {
  if (!ApriFileImportazione(file, errore)) return EsitoImportazione::Errore;
  return ImportaRighe(c, file, {RigaNonVuota, LeggiQsoK1ea}, errore);
}

EsitoImportazione ImportaK1ea(ContestoImportazione& c, const QString& percorso, QString* errore) {
  QFile file(percorso);
  return ImportaK1ea(c, file, errore);
}
