#include "logfiles/AccodaAltriLog.h"

#include <QFileInfo>
#include <QSet>
#include <QTime>

#include "core/db/Database.h"
#include "core/db/Istruzione.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"
#include "core/progetto/SceltaTabella.h"
#include "core/riferimenti/CodiciContest.h"
#include "core/riferimenti/DatabaseRiferimento.h"
#include "logfiles/BandeFrequenze.h"
#include "logfiles/SelezioneLog.h"

namespace {

// The contests whose received exchange goes into the other program's QTH (Easy
// Log) or Prov (Tavrel), and the worked countries it is written for (nullptr:
// any). The exchange must also be an entry of the contest's list.
const struct {
  const char* codice;
  std::initializer_list<const char*> paesi;
  bool ognuno;
} kCambioAccodato[] = {
    {"Arrl", {}, true},
    {"CQ160", {"K"}, false},
    {"Arrl10", {"K", "KL", "KH6"}, false},
    {"Ari4080", {"I", "IS0", "IT9"}, false},
};

bool ScriviCambio(const Globali& g, const QString& paese, const QString& cambio) {
  bool regola = false;
  for (const auto& r : kCambioAccodato) {
    if (!CodiceE(g.contest.CodiceContest, r.codice)) continue;
    regola = r.ognuno;
    for (const char* p : r.paesi)
      if (paese.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) regola = true;
  }
  if (!regola) return false;
  const auto& lista = g.contest.ListaCambi;
  for (int i = 0; i <= g.contest.NumeroCambi && i < lista.size(); ++i)
    if (lista[i].compare(cambio, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Hours and minutes of a stored time: characters 1-2 and the last two.
struct Orario {
  QString ore, minuti;
  QTime Dopo() const {
    const QTime t(ore.toInt(), minuti.toInt());
    return t.isValid() ? t.addSecs(60) : QTime();
  }
};

Orario LeggiOrario(const QString& ora) { return {ora.left(2), ora.right(2)}; }

int IndiceModo(const QString& modo) {
  static const char* const modi[3] = {"CW", "SSB", "RTTY"};
  for (int i = 0; i < 3; ++i)
    if (modo.compare(QLatin1String(modi[i]), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString FrequenzaTavrel(const QString& banda) {
  static const char* const mhz[6] = {"28.0", "21.0", "14.0", "7.0", "3.5", "1.6"};
  const int b = IndiceBandaFrequenze(banda);
  return b < 0 ? QString() : QLatin1String(mhz[b]);
}

}  // namespace

std::vector<TabellaDbf::Record> RecordAltroLog(AltroLog programma, const Globali& g,
                                               const db::Recordset& rs, IAvanzamento* avanzamento) {
  const CampiLog f = CampiLog::Di(rs);
  auto testo = [&](int pos, int i) { return TestoCampo(rs, pos, i); };
  std::vector<TabellaDbf::Record> out;
  out.reserve(rs.RecordCount());
  for (int pos = 0; pos < rs.RecordCount(); ++pos) {
    if (avanzamento) avanzamento->ImpostaValore(rs.ValoreRiga(pos, f.id).toInt());
    if (!RigaQso(rs, pos, f)) continue;
    const Orario o = LeggiOrario(testo(pos, f.time));
    const QTime fine = o.Dopo();
    const QString banda = testo(pos, f.band), modo = testo(pos, f.mode);
    const QString cambio = testo(pos, f.change);
    const bool conCambio = ScriviCambio(g, testo(pos, f.qth), cambio);
    TabellaDbf::Record r;
    r.insert("DATE", testo(pos, f.date));
    r.insert("MODE", modo);
    r.insert("CALL", testo(pos, f.call));
    if (programma == AltroLog::EasyLog) {
      r.insert("TIME_INI", o.ore + ':' + o.minuti);
      r.insert("TIME_END", fine.isValid() ? fine.toString(QStringLiteral("HH:mm")) : QString());
      r.insert("BAND", banda);
      const int m = IndiceModo(modo), i = m < 0 ? -1 : IndiceFrequenza(m, banda);
      if (i >= 0) r.insert("FREQUENCY", g.configurazione.FrequenzeEasyLog[i]);
      r.insert("RST_SND", testo(pos, f.rsts));
      r.insert("RST_RCV", testo(pos, f.rstr));
      r.insert("QSL_RCV", QStringLiteral("N"));
      if (conCambio) r.insert("QTH", cambio);
      r.insert("NOTE", "Cont " + g.contest.CodiceContest);
    } else {
      r.insert("TIME", o.ore + o.minuti + QChar(0xF7) +
                           (fine.isValid() ? fine.toString(QStringLiteral("HHmm")) : QString()));
      const QString mhz = FrequenzaTavrel(banda);
      if (!mhz.isEmpty()) r.insert("FREQ", mhz);
      r.insert("DX_RST", testo(pos, f.rsts));
      r.insert("MY_RST", testo(pos, f.rstr));
      r.insert("QSL_RX", QStringLiteral("N"));
      r.insert("QSL_TX", QStringLiteral("N"));
      if (conCambio) r.insert("Prov", cambio);
    }
    out.push_back(std::move(r));
  }
  return out;
}

bool AccodaAltroLog(AltroLog programma, const Globali& g, const db::Recordset& rsLog,
                    const QString& file, const QDate& oggi, IAvanzamento* avanzamento,
                    QString* errore) {
  const auto record = RecordAltroLog(programma, g, rsLog, avanzamento);
  const bool easy = programma == AltroLog::EasyLog;
  if (!TabellaDbf::Accoda(file, record, easy, oggi, errore)) return false;
  if (easy) {
    const QFileInfo info(file);
    QString e;
    // The append stands: a leftover index only gets a warning.
    if (!EliminaIndiceDbf(info.absolutePath(), info.fileName(), &e) && errore) *errore = e;
  }
  return true;
}

bool AccodaCheckPartial(db::Database& check, const Globali& g, const db::Recordset& rsLog,
                        IAvanzamento* avanzamento, int* accodati, QString* errore) {
  *accodati = 0;
  const int n = rsLog.RecordCount();
  if (n == 0) return true;
  auto esistenti = check.ApriSelect(QStringLiteral("SELECT %1 FROM %2")
                                        .arg(db::Database::Identificatore("Nominativo"),
                                             db::Database::Identificatore(TabellaNominativi)),
                                    {}, errore);
  if (!esistenti) return false;
  QSet<QString> visti;
  visti.reserve(esistenti->RecordCount() + n);
  for (int r = 0; r < esistenti->RecordCount(); ++r)
    visti.insert(esistenti->ValoreRiga(r, 0).toString().toUpper());
  esistenti.reset();

  const bool dx = g.log.ModoDxpedition;
  const int iCall = rsLog.IndiceCampo(QStringLiteral("Call"));
  QStringList nuovi;
  for (int i = 0; i < n; ++i) {
    if (avanzamento) avanzamento->ImpostaValore(i);
    QString call;
    if (dx) {
      const QVariant v = iCall < 0 ? QVariant() : rsLog.ValoreRiga(i, iCall);
      if (ChiamataSpeciale(v)) continue;
      call = v.toString();
    } else {
      const auto& c = g.logMemoria.Cella(i, LogMemoria::Nominativo);
      if (!c || ChiamataSpeciale(c)) continue;
      call = *c;
    }
    if (call.isEmpty()) continue;
    const QString chiave = call.toUpper();
    if (visti.contains(chiave)) continue;
    visti.insert(chiave);
    nuovi << call;
  }
  db::Transazione t(check);
  if (!t.Valida()) {
    if (errore) *errore = t.Errore();
    return false;
  }
  db::Istruzione inserisci(check.Handle(),
                           QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                               .arg(db::Database::Identificatore(TabellaNominativi),
                                    db::Database::Identificatore("Nominativo")),
                           errore);
  if (!inserisci.Valida()) return false;
  for (const QString& c : nuovi)
    if (!inserisci.Lega(1, c, errore) || !inserisci.Esegui(errore)) return false;
  if (!t.Conferma(errore)) return false;
  *accodati = static_cast<int>(nuovi.size());
  return true;
}
