#include "core/log/TabellaQso.h"

#include <algorithm>
#include <vector>

#include "core/base/Globali.h"
#include "core/db/Recordset.h"
#include "core/riferimenti/TrattiContest.h"

namespace {

bool Uguale(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool Uguale(const QVariant& v, const QString& testo) {
  return v.isValid() && v.typeId() == QMetaType::QString && Uguale(v.toString(), testo);
}

bool Uguale(const std::optional<QString>& v, const QString& testo) {
  return v.has_value() && Uguale(*v, testo);
}

}  // namespace

bool QsoCancellato(const QString& call) { return Uguale(call, TestoQsoCancellato); }
bool QsoCancellato(const QVariant& call) { return Uguale(call, TestoQsoCancellato); }
bool QsoCancellato(const std::optional<QString>& call) { return Uguale(call, TestoQsoCancellato); }
bool QrzNonAssegnato(const QString& call) { return Uguale(call, TestoQrzNonAssegnato); }
bool QrzNonAssegnato(const QVariant& call) { return Uguale(call, TestoQrzNonAssegnato); }
bool QrzNonAssegnato(const std::optional<QString>& call) {
  return Uguale(call, TestoQrzNonAssegnato);
}
bool ChiamataSpeciale(const QVariant& call) { return QsoCancellato(call) || QrzNonAssegnato(call); }
bool ChiamataSpeciale(const std::optional<QString>& call) {
  return QsoCancellato(call) || QrzNonAssegnato(call);
}
bool PuntiDupe(const QString& points) { return Uguale(points, TestoDupe); }
bool PuntiDupe(const QVariant& points) { return Uguale(points, TestoDupe); }
bool PuntiDupe(const std::optional<QString>& points) { return Uguale(points, TestoDupe); }

int RapportoDelModo(const QString& modo) {
  return modo.compare(QLatin1String("CW"), Qt::CaseInsensitive) == 0 ||
                 modo.compare(QLatin1String("RTTY"), Qt::CaseInsensitive) == 0
             ? 599
             : 59;
}

CampiFacoltativi CampiFacoltativiPer(const QString& nome) {
  auto finisce = [&](const char16_t* fine) {
    return nome.endsWith(QString::fromUtf16(fine), Qt::CaseInsensitive);
  };
  if (finisce(u"CQWW_HF") || finisce(u"Samerican_HF")) return CampiFacoltativi::Zone;
  if (finisce(u"Wae_HF")) return CampiFacoltativi::Wae;
  if (finisce(u"Uba_HF") || finisce(u"Uk_HF")) return CampiFacoltativi::Prov;
  return CampiFacoltativi::Nessuno;
}

db::DefTabella DefinizioneTabellaQso(const QString& nome) {
  using db::TipoCampo;
  db::DefTabella def;
  def.nome = nome;
  def.campoChiave = QStringLiteral("ID");
  // Every field but ID takes the empty string; RSTs and RSTr are numbers and
  // simply stay without a value when a row is emptied.
  def.Campo(QStringLiteral("ID"), TipoCampo::Long)
      .Campo(QStringLiteral("Date"), TipoCampo::Text, 15, true)
      .Campo(QStringLiteral("Time"), TipoCampo::Text, 15, true)
      .Campo(QStringLiteral("Band"), TipoCampo::Text, 4, true)
      .Campo(QStringLiteral("Mode"), TipoCampo::Text, 5, true)
      .Campo(QStringLiteral("Call"), TipoCampo::Text, 20, true)
      .Campo(QStringLiteral("RSTs"), TipoCampo::Integer)
      .Campo(QStringLiteral("RSTr"), TipoCampo::Integer)
      .Campo(QStringLiteral("Change"), TipoCampo::Text, 18, true)
      .Campo(QStringLiteral("QTH"), TipoCampo::Text, 7, true)
      .Campo(QStringLiteral("Mult"), TipoCampo::Text, 15, true)
      .Campo(QStringLiteral("Points"), TipoCampo::Text, 10, true);
  switch (CampiFacoltativiPer(nome)) {
    case CampiFacoltativi::Zone:
      def.Campo(QStringLiteral("Zone"), TipoCampo::Text, 15, true);
      break;
    case CampiFacoltativi::Wae:
      def.Campo(QStringLiteral("ID2"), TipoCampo::Text, 15, true)
          .Campo(QStringLiteral("Mult2"), TipoCampo::Text, 15, true);
      break;
    case CampiFacoltativi::Prov:
      def.Campo(QStringLiteral("Prov"), TipoCampo::Text, 15, true);
      break;
    case CampiFacoltativi::Nessuno:
      break;
  }
  def.Campo(QStringLiteral("State"), TipoCampo::Text, 40, true);
  return def;
}

bool CreaTabellaQso(db::Database& db, const QString& nome, QString* errore) {
  return !db.CreaTabella(DefinizioneTabellaQso(nome), errore);
}

int CaricaLogMemoria(LogMemoria& log, const db::Recordset& rs, const QString& codiceContest) {
  const int id = rs.IndiceCampo(QStringLiteral("ID"));
  if (id < 0) return 0;
  const int colonne[] = {
      rs.IndiceCampo(QStringLiteral("Band")), rs.IndiceCampo(QStringLiteral("Mode")),
      rs.IndiceCampo(QStringLiteral("Call")), rs.IndiceCampo(QStringLiteral("Change")),
      rs.IndiceCampo(QStringLiteral("Mult"))};
  const TrattiContest& tratti = Tratti(codiceContest);
  const int molt2 = tratti.Ha(Molt2InMemoria) ? rs.IndiceCampo(tratti.NomeSecondoCampo()) : -1;

  // Visit in ID order whatever order the recordset is in.
  std::vector<std::pair<qint64, int>> ordine;
  ordine.reserve(rs.RecordCount());
  bool ordinato = true;
  for (int r = 0; r < rs.RecordCount(); ++r) {
    const QVariant v = rs.ValoreRiga(r, id);
    if (!v.isValid()) continue;
    const qint64 n = v.toLongLong();
    ordinato = ordinato && (ordine.empty() || ordine.back().first <= n);
    ordine.emplace_back(n, r);
  }
  if (!ordinato)
    std::stable_sort(ordine.begin(), ordine.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

  auto cella = [&](int r, int c) -> std::optional<QString> {
    if (c < 0) return std::nullopt;
    const QVariant v = rs.ValoreRiga(r, c);
    if (!v.isValid()) return std::nullopt;
    return v.toString();
  };
  int ultimo = 0;
  for (const auto& [n, r] : ordine) {
    ultimo = static_cast<int>(n);
    const qint64 riga = n - 1;
    if (riga < 0 || riga >= LogMemoria::Righe) continue;
    const int i = static_cast<int>(riga);
    for (int c = 0; c < 5; ++c) log.Imposta(i, c, cella(r, colonne[c]));
    if (molt2 >= 0) log.Imposta(i, LogMemoria::Molt2, cella(r, molt2));
  }
  return ultimo;
}

int UltimoIdLog(const db::Recordset& rs) {
  const int id = rs.IndiceCampo(QStringLiteral("ID"));
  if (id < 0) return 0;
  qint64 ultimo = 0;
  for (int r = 0; r < rs.RecordCount(); ++r) {
    const QVariant v = rs.ValoreRiga(r, id);
    if (v.isValid()) ultimo = std::max(ultimo, v.toLongLong());
  }
  return static_cast<int>(ultimo);
}
