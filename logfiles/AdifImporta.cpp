#include "logfiles/AdifImporta.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <limits>

#include "core/base/Codifica.h"
#include "core/base/ValoreNumerico.h"
#include "logfiles/RigheLog.h"

namespace {

// A file larger than this is no log of a contest.
constexpr qint64 kMassimoFile = 64 * 1024 * 1024;

std::optional<int> Rapporto(const std::optional<QString>& testo) {
  if (!testo) return std::nullopt;
  const QString t = testo->trimmed();
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok || v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
    return std::nullopt;
  return v;
}

}  // namespace

qsizetype ContaCaratteriTag(QStringView testo, qsizetype inizio) {
  if (inizio < 0 || inizio > testo.size()) return 0;
  const qsizetype chiusa = testo.indexOf('>', inizio);
  return chiusa < 0 ? 0 : chiusa - inizio + 1;
}

std::optional<QString> RecordAdif::Valore(QLatin1String tag) const {
  for (const auto& [nome, valore] : campi)
    if (nome == tag) return valore;
  return std::nullopt;
}

bool LeggiAdif(QStringView testo, std::vector<RecordAdif>& record) {
  record.clear();
  bool intestazione = true;
  RecordAdif corrente;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype apre = testo.indexOf('<', pos);
    if (apre < 0) break;
    const qsizetype k = ContaCaratteriTag(testo, apre + 1);
    if (k == 0) break;
    const QStringView dentro = testo.mid(apre + 1, k - 1);
    pos = apre + 1 + k;
    const qsizetype duePunti = dentro.indexOf(':');
    if (duePunti < 0) {
      const QStringView nome = dentro.trimmed();
      if (intestazione) {
        if (nome.compare(QLatin1String("EOH"), Qt::CaseInsensitive) == 0) intestazione = false;
      } else if (nome.compare(QLatin1String("EOR"), Qt::CaseInsensitive) == 0) {
        record.push_back(std::move(corrente));
        corrente = RecordAdif{};
      }
      continue;
    }
    // The length is the number the text after the colon begins with (a type
    // indicator after a second colon does not count).
    const double lunghezza = ValoreNumerico(dentro.mid(duePunti + 1));
    const qsizetype resto = testo.size() - pos;
    const qsizetype n =
        lunghezza <= 0 ? 0 : (lunghezza >= double(resto) ? resto : qsizetype(lunghezza));
    if (!intestazione)
      corrente.campi.emplace_back(dentro.left(duePunti).trimmed().toString().toUpper(),
                                  testo.mid(pos, n).toString());
    pos += n;
  }
  return !intestazione;
}

std::optional<QsoImportato> QsoDaAdif(const RecordAdif& r) {
  const auto call = r.Valore(QLatin1String("CALL"));
  const auto modo = r.Valore(QLatin1String("MODE"));
  const auto banda = r.Valore(QLatin1String("BAND"));
  const auto ora = r.Valore(QLatin1String("TIME_ON"));
  const auto data = r.Valore(QLatin1String("QSO_DATE"));
  if (!call || !modo || !banda || !ora || !data) return std::nullopt;
  QsoImportato q;
  q.nominativo = *call;
  q.modo = *modo;
  q.banda = banda->toLower();
  q.cambio = r.Valore(QLatin1String("SRX")).value_or(QString());

  const QDate d = QDate::fromString(*data, QStringLiteral("yyyyMMdd"));
  if (data->size() != 8 || !d.isValid()) return std::nullopt;
  q.data = TestoDataQso(d);
  if ((ora->size() != 4 && ora->size() != 6) || !SoloCifre(*ora)) return std::nullopt;
  const QTime t(ora->left(2).toInt(), ora->mid(2, 2).toInt());
  if (!t.isValid() || (ora->size() == 6 && ora->mid(4, 2).toInt() > 59)) return std::nullopt;
  q.ora = TestoOraQso(t);

  const auto inviato = r.Valore(QLatin1String("RST_SENT"));
  const auto ricevuto = r.Valore(QLatin1String("RST_RCVD"));
  q.rstInviato = Rapporto(inviato);
  q.rstRicevuto = Rapporto(ricevuto);
  if ((inviato && !q.rstInviato) || (ricevuto && !q.rstRicevuto)) return std::nullopt;
  return q;
}

EsitoImportazione ImportaAdif(ContestoImportazione& c, QIODevice& file, QString* errore) {
  if (!ApriFileImportazione(file, errore)) return EsitoImportazione::Errore;
  if (file.size() > kMassimoFile) {
    if (errore) *errore = QStringLiteral("Il file da importare è troppo grande.");
    return EsitoImportazione::Errore;
  }
  file.seek(0);
  const QByteArray byte = file.readAll();
  if (byte.size() > kMassimoFile) {
    if (errore) *errore = QStringLiteral("Il file da importare è troppo grande.");
    return EsitoImportazione::Errore;
  }
  std::vector<RecordAdif> record;
  if (!LeggiAdif(DaWindows1252(byte), record)) {
    c.messaggi.MostraMessaggio(31);
    return EsitoImportazione::Fermato;
  }
  return ImportaQso(
      c, static_cast<int>(qMin<size_t>(record.size(), std::numeric_limits<int>::max())),
      [&](int n) { return QsoDaAdif(record[n - 1]); }, errore);
}

EsitoImportazione ImportaAdif(ContestoImportazione& c, const QString& percorso, QString* errore) {
  QFile file(percorso);
  return ImportaAdif(c, file, errore);
}
