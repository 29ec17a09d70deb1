#include "logfiles/ListaRiga.h"

#include "core/base/Codifica.h"
#include "logfiles/FormatoTesto.h"

namespace {

// A field's text in the code page, one byte a character: ASCII as stored,
// anything else converted.
bool Leggi(const LettoreLog& r, int campo, QByteArray* testo) {
  if (r.Nullo(campo)) return false;
  const QByteArrayView u = r.Utf8(campo);
  for (char c : u) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      *testo = AWindows1252(QString::fromUtf8(u));
      return true;
    }
  }
  *testo = QByteArray::fromRawData(u.data(), u.size());
  return true;
}

// Blanks until the line that starts at `inizio` is `lunghezza` long.
void Riempi(QByteArray& t, qsizetype inizio, int lunghezza) {
  const qsizetype manca = inizio + lunghezza - t.size();
  if (manca > 0) t.append(manca, ' ');
}

void Data(QByteArray& t, const QByteArray& data) {
  if (data.startsWith('0'))
    t.append(' ').append(data.mid(1, 1));
  else
    t.append(data.left(2));
  t.append('-');
  const QByteArray mese = data.mid(3, 2);
  if (mese.size() == 2 && mese[0] >= '0' && mese[0] <= '9' && mese[1] >= '0' && mese[1] <= '9') {
    const int m = (mese[0] - '0') * 10 + (mese[1] - '0');
    const QLatin1String nome = NomeMese(m);
    if (!nome.isEmpty()) t.append(nome.data(), nome.size()).append('-');
  }
  t.append(data.right(2)).append(' ');
}

void Banda(QByteArray& t, const QByteArray& banda) {
  if (banda.size() == 2)
    t.append("  ").append(banda.left(1));
  else if (banda.size() == 3)
    t.append(' ').append(banda.left(2));
  else
    t.append(banda.left(3));
  t.append(' ');
}

}  // namespace

QStringList IntestazioneLista(const QString& nominativo, const QString& nomeContest) {
  QString prima = nominativo;
  ZonaSuccessiva(prima);
  prima += nomeContest;
  QString titoli;
  const std::pair<int, const char*> colonne[] = {
      {3, "DATE"},  {12, "TIME"}, {17, "BAND"},     {22, "MODE"}, {27, "QSO#"}, {32, "CALL"},
      {43, "RSTs"}, {48, "RSTr"}, {53, "EXCHANGE"}, {62, "QTH"},  {68, "MULT"}, {73, "POINTS"}};
  for (const auto& [colonna, titolo] : colonne) {
    RiempiFino(titoli, colonna - 1);
    titoli += QLatin1String(titolo);
  }
  return {prima, QString(), QString(), titoli};
}

void RigaLista(QByteArray& t, const LettoreLog& r) {
  const CampiLog& c = r.Campi();
  const qsizetype inizio = t.size();
  QByteArray v;
  if (Leggi(r, c.date, &v)) Data(t, v);
  if (Leggi(r, c.time, &v)) t.append(v.left(2)).append(':').append(v.mid(3, 2)).append("  ");
  if (Leggi(r, c.band, &v)) Banda(t, v);
  if (Leggi(r, c.mode, &v)) t.append(v);
  Riempi(t, inizio, 26);
  if (Leggi(r, c.id, &v)) {
    if (v.size() < 4) t.append(4 - v.size(), ' ');
    t.append(v).append(' ');
  }
  if (Leggi(r, c.call, &v)) t.append(v);
  Riempi(t, inizio, 42);
  if (Leggi(r, c.rsts, &v)) t.append(v).append(v.size() == 2 ? "   " : "  ");
  if (Leggi(r, c.rstr, &v)) t.append(v);
  Riempi(t, inizio, 52);
  if (Leggi(r, c.change, &v)) t.append(v);
  Riempi(t, inizio, 61);
  if (Leggi(r, c.qth, &v)) t.append(v);
  Riempi(t, inizio, 67);
  if (Leggi(r, c.mult, &v)) t.append(v);
  Riempi(t, inizio, 74);
  if (Leggi(r, c.points, &v)) t.append(v);
}

QString EstensioneBanda(const QString& banda) {
  return banda.compare(QLatin1String("160m"), Qt::CaseInsensitive) == 0 ? QStringLiteral("160")
                                                                        : banda;
}

QString EstensioneModo(const QString& modo) {
  return modo.compare(QLatin1String("Rtty"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Rtt")
                                                                       : modo;
}
