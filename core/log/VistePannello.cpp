#include "core/log/VistePannello.h"

#include <QSet>
#include <algorithm>

#include "core/base/Interfacce.h"
#include "core/db/Recordset.h"

namespace {

// Adds `testo` unless the list holds it already, letter case ignored.
class ElencoSenzaDoppi {
 public:
  void Aggiungi(const QString& testo) {
    const QString chiave = testo.toCaseFolded();
    if (m_visti.contains(chiave)) return;
    m_visti.insert(chiave);
    m_voci << testo;
  }
  QStringList Voci() {
    OrdinaPerPannello(m_voci);
    return m_voci;
  }

 private:
  QSet<QString> m_visti;
  QStringList m_voci;
};

// Without a conversion: the log's text fields hold strings or no value.
bool Uguale(const QVariant& v, const QString& testo) {
  if (v.typeId() != QMetaType::QString) return false;
  return LogMemoria::UgualeSenzaMaiuscole(*static_cast<const QString*>(v.constData()), testo);
}

QString Voce(const QStringList& lista, int i) {
  return i >= 0 && i < lista.size() ? lista[i] : QString();
}

}  // namespace

void OrdinaPerPannello(QStringList& voci) {
  std::stable_sort(voci.begin(), voci.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
}

bool RigaInAmbito(const Globali& g, int riga, AmbitoLista ambito) {
  const LogMemoria& lm = g.logMemoria;
  switch (ambito) {
    case AmbitoLista::Tutto:
      return true;
    case AmbitoLista::Banda:
      return lm.Uguale(riga, LogMemoria::Banda, g.log.BandaCorrente);
    case AmbitoLista::Modo:
      return lm.Uguale(riga, LogMemoria::Modo, g.log.ModoCorrente);
    case AmbitoLista::BandaModo:
      return lm.Uguale(riga, LogMemoria::Banda, g.log.BandaCorrente) &&
             lm.Uguale(riga, LogMemoria::Modo, g.log.ModoCorrente);
  }
  return false;
}

QStringList MoltLavorati(const Globali& g, int righe) {
  // A DXpedition log keeps nothing in LogMemoria: what is there is another log's.
  if (g.log.ModoDxpedition) return {};
  const AmbitoLista ambito = Tratti(g.contest.CodiceContest).ambitoLavorati;
  const LogMemoria& lm = g.logMemoria;
  ElencoSenzaDoppi elenco;
  const int fine = std::min(righe, LogMemoria::Righe);
  for (int r = 0; r < fine; ++r) {
    const auto& molt = lm.Cella(r, LogMemoria::Molt);
    if (!molt.has_value() || molt->isEmpty() || !RigaInAmbito(g, r, ambito)) continue;
    elenco.Aggiungi(*molt);
  }
  return elenco.Voci();
}

QStringList CambiZone(const Globali& g, int righe) {
  if (g.log.ModoDxpedition || !Tratti(g.contest.CodiceContest).Ha(BottoneZone)) return {};
  const LogMemoria& lm = g.logMemoria;
  ElencoSenzaDoppi elenco;
  const int fine = std::min(righe, LogMemoria::Righe);
  for (int r = 0; r < fine; ++r) {
    const auto& secondo = lm.Cella(r, LogMemoria::Molt2);
    if (!secondo.has_value() || secondo->isEmpty() || !RigaInAmbito(g, r, AmbitoLista::BandaModo))
      continue;
    elenco.Aggiungi(lm.Cella(r, LogMemoria::Cambio).value_or(QString()) + " = " +
                    lm.Cella(r, LogMemoria::Nominativo).value_or(QString()));
  }
  return elenco.Voci();
}

QString EtichettaDaLavorare(ListaDaLavorare lista) {
  switch (lista) {
    case ListaDaLavorare::Cambi:
      return QStringLiteral("Sto selezionando i prefissi non lavorati");
    case ListaDaLavorare::Dxcc:
      return QStringLiteral("Sto selezionando i prefissi del DXCC non lavorati");
    case ListaDaLavorare::ZoneItu:
      return QStringLiteral("Sto selezionando i prefissi ITU non lavorati");
    case ListaDaLavorare::Nessuna:
      break;
  }
  return {};
}

QStringList DaLavorare(ListaDaLavorare lista, const Globali& g, const db::Recordset& rsLog,
                       IAvanzamento* avanzamento) {
  const ParametriContest& p = g.contest;
  const TrattiContest& tratti = Tratti(p.CodiceContest);
  const QStringList* elenco = nullptr;
  int primo = 0;
  int ultimo = -1;
  AmbitoLista ambito = AmbitoLista::BandaModo;
  switch (lista) {
    case ListaDaLavorare::Cambi:
      elenco = &p.ListaCambi;
      ultimo = p.NumeroCambi;
      ambito = tratti.ambitoCambi;
      break;
    case ListaDaLavorare::Dxcc:
      elenco = &p.ListaDxcc;
      ultimo = p.NumeroDxcc;
      ambito = tratti.ambitoDxcc;
      break;
    case ListaDaLavorare::ZoneItu:
      elenco = &p.ListaZoneItu;
      primo = 1;
      ultimo = 90;
      ambito = tratti.ambitoItu;
      break;
    case ListaDaLavorare::Nessuna:
      return {};
  }
  QStringList voci;
  const int righe = rsLog.RecordCount();
  if (righe == 0) {
    for (int i = primo; i <= ultimo; ++i) voci << Voce(*elenco, i);
    OrdinaPerPannello(voci);
    return voci;
  }

  if (avanzamento) {
    avanzamento->Mostra();
    avanzamento->ImpostaTitolo(QStringLiteral("Prefissi non lavorati"));
    avanzamento->ImpostaEtichetta(EtichettaDaLavorare(lista));
    avanzamento->ImpostaIntervallo(primo, ultimo);
  }
  // One pass over the rows gives every multiplier worked in the scope; each
  // entry of the list is then one look-up.
  const int iBanda = rsLog.IndiceCampo(QStringLiteral("Band"));
  const int iModo = rsLog.IndiceCampo(QStringLiteral("Mode"));
  const int iMolt = rsLog.IndiceCampo(QStringLiteral("Mult"));
  QSet<QString> lavorati;
  const bool perBanda = ambito == AmbitoLista::Banda || ambito == AmbitoLista::BandaModo;
  const bool perModo = ambito == AmbitoLista::Modo || ambito == AmbitoLista::BandaModo;
  for (int r = 0; iMolt >= 0 && r < righe; ++r) {
    if (perBanda && !Uguale(rsLog.ValoreRiga(r, iBanda), g.log.BandaCorrente)) continue;
    if (perModo && !Uguale(rsLog.ValoreRiga(r, iModo), g.log.ModoCorrente)) continue;
    const QVariant molt = rsLog.ValoreRiga(r, iMolt);
    if (molt.typeId() == QMetaType::QString)
      lavorati.insert(static_cast<const QString*>(molt.constData())->toCaseFolded());
  }
  for (int i = primo; i <= ultimo; ++i) {
    if (avanzamento) avanzamento->ImpostaValore(i);
    const QString voce = Voce(*elenco, i);
    if (!lavorati.contains(voce.toCaseFolded())) voci << voce;
  }
  if (avanzamento) avanzamento->Chiudi();
  OrdinaPerPannello(voci);
  return voci;
}

QStringList QsoPrecedenti(const Globali& g, int righe, const QString& nominativo) {
  const LogMemoria& lm = g.logMemoria;
  QStringList voci;
  const int fine = std::min(righe, LogMemoria::Righe);
  for (int r = 0; r < fine; ++r) {
    if (!lm.Uguale(r, LogMemoria::Nominativo, nominativo)) continue;
    voci << lm.Cella(r, LogMemoria::Banda).value_or(QString()) + " - " +
                lm.Cella(r, LogMemoria::Modo).value_or(QString()) + " - " +
                *lm.Cella(r, LogMemoria::Nominativo);
  }
  OrdinaPerPannello(voci);
  return voci;
}
