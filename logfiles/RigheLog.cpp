#include "logfiles/RigheLog.h"

#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"

RigheLog::RigheLog(const db::Recordset& rs) : m_rs(rs), m_campi(CampiLog::Di(rs)) {}

int RigheLog::Righe() const { return m_rs.RecordCount(); }

int RigheLog::Id(int posizione) const { return m_rs.ValoreRiga(posizione, m_campi.id).toInt(); }

bool RigheLog::Leggi(int p, QsoLog& q) const {
  q = QsoLog{};
  q.id = Id(p);
  if (!RigaQso(m_rs, p, m_campi)) return false;
  const CampiLog& c = m_campi;
  q.nominativo = TestoCampo(m_rs, p, c.call);
  q.data = TestoCampo(m_rs, p, c.date);
  q.ora = TestoCampo(m_rs, p, c.time);
  q.banda = TestoCampo(m_rs, p, c.band);
  q.modo = TestoCampo(m_rs, p, c.mode);
  q.rstInviato = TestoCampo(m_rs, p, c.rsts);
  q.rstRicevuto = TestoCampo(m_rs, p, c.rstr);
  q.cambio = TestoCampo(m_rs, p, c.change);
  return true;
}

namespace {

// The number of 1 to `massimo` digits at the start of `t` from `pos`, moving
// `pos` past them; -1 when there is none.
int Cifre(QStringView t, qsizetype& pos, int minimo, int massimo) {
  int v = 0, n = 0;
  while (pos < t.size() && n < massimo && t[pos] >= '0' && t[pos] <= '9') {
    v = v * 10 + (t[pos].unicode() - '0');
    ++pos;
    ++n;
  }
  return n >= minimo ? v : -1;
}

}  // namespace

bool SoloCifre(QStringView testo) {
  for (QChar ch : testo)
    if (ch < '0' || ch > '9') return false;
  return !testo.isEmpty();
}

std::optional<QDate> LeggiDataQso(const QString& testo) {
  qsizetype p = 0;
  const int g = Cifre(testo, p, 1, 2);
  if (g < 0 || p >= testo.size() || testo[p++] != '/') return std::nullopt;
  const int m = Cifre(testo, p, 1, 2);
  if (m < 0 || p >= testo.size() || testo[p++] != '/') return std::nullopt;
  const int a = Cifre(testo, p, 4, 4);
  if (a < 0 || p != testo.size()) return std::nullopt;
  const QDate d(a, m, g);
  if (!d.isValid()) return std::nullopt;
  return d;
}

std::optional<QTime> LeggiOraQso(const QString& testo) {
  qsizetype p = 0;
  const int h = Cifre(testo, p, 1, 2);
  if (h < 0 || p >= testo.size() || testo[p++] != ':') return std::nullopt;
  const int m = Cifre(testo, p, 2, 2);
  if (m < 0 || p != testo.size()) return std::nullopt;
  const QTime t(h, m);
  if (!t.isValid()) return std::nullopt;
  return t;
}

QString TestoDataQso(const QDate& data) {
  QString t;
  t.reserve(10);
  AggiungiNumero(t, data.day(), 2);
  t += '/';
  AggiungiNumero(t, data.month(), 2);
  t += '/';
  AggiungiNumero(t, data.year(), 4);
  return t;
}

QString TestoOraQso(const QTime& ora) {
  QString t;
  t.reserve(5);
  AggiungiNumero(t, ora.hour(), 2);
  t += ':';
  AggiungiNumero(t, ora.minute(), 2);
  return t;
}

void AggiungiNumero(QString& testo, int valore, int cifre, char riempi) {
  char buf[16];
  int n = 0;
  const bool negativo = valore < 0;
  unsigned v = negativo ? 0u - unsigned(valore) : unsigned(valore);
  do {
    buf[n++] = char('0' + v % 10);
    v /= 10;
  } while (v && n < 15);
  if (negativo) buf[n++] = '-';
  for (int i = n; i < cifre; ++i) testo += QLatin1Char(riempi);
  while (n > 0) testo += QLatin1Char(buf[--n]);
}
