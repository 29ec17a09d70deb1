#include "core/log/PannelloPrefissi.h"

#include "core/db/Recordset.h"
#include "core/log/CheckPartial.h"
#include "core/log/VistePannello.h"

namespace {
constexpr int kColonneLavorati = 6;
constexpr int kColonneZone = 2;
constexpr int kColonneCheckPartial = 5;
}  // namespace

int PannelloPrefissi::Righe() const { return m_rsLog ? m_rsLog->RecordCount() : 0; }

EsitoPannello PannelloPrefissi::MostraMoltLavorati() {
  if (m_g.log.ModoCheckPartial) return EsitoPannello::Invariato;
  if (m_g.log.VistaZone) return MostraCambiZone();
  if (!m_g.configurazione.Opzioni[0]) return EsitoPannello::Invariato;
  m_lista.ImpostaColonne(kColonneLavorati);
  m_lista.ImpostaVoci(MoltLavorati(m_g, Righe()));
  return EsitoPannello::Lavorati;
}

EsitoPannello PannelloPrefissi::MostraCambiZone() {
  if (!m_g.configurazione.Opzioni[0]) return EsitoPannello::Invariato;
  m_lista.ImpostaColonne(kColonneZone);
  m_lista.ImpostaVoci(CambiZone(m_g, Righe()));
  return EsitoPannello::Lavorati;
}

EsitoPannello PannelloPrefissi::MostraDaLavorare(ListaDaLavorare lista, IAvanzamento* avanzamento) {
  if (m_g.log.ModoCheckPartial || lista == ListaDaLavorare::Nessuna || !m_rsLog)
    return EsitoPannello::Invariato;
  m_lista.ImpostaVoci(DaLavorare(lista, m_g, *m_rsLog, avanzamento));
  return EsitoPannello::Mostrato;
}

EsitoPannello PannelloPrefissi::MostraDaLavorareDelContest(IAvanzamento* avanzamento) {
  return MostraDaLavorare(Tratti(m_g.contest.CodiceContest).daLavorare, avanzamento);
}

EsitoPannello PannelloPrefissi::MostraQsoPrecedenti(const QString& nominativo) {
  if (nominativo.isEmpty()) return EsitoPannello::Invariato;
  if (m_g.log.ModoCheckPartial) {
    m_g.log.ModoCheckPartial = false;
    m_lista.ImpostaColonne(kColonneLavorati);
  }
  m_lista.ImpostaVoci(QsoPrecedenti(m_g, Righe(), nominativo));
  return EsitoPannello::Mostrato;
}

bool PannelloPrefissi::CercaCheckPartial(const QString& testo, QStringList* trovati,
                                         QString* errore) const {
  if (!m_check) {
    if (errore) *errore = QStringLiteral("Database Check non aperto");
    return false;
  }
  return m_check->Cerca(testo, trovati, errore);
}

bool PannelloPrefissi::MostraCheckPartial(const QString& testo, QString* errore) {
  QStringList trovati;
  if (!CercaCheckPartial(testo, &trovati, errore)) return false;
  m_lista.ImpostaVoci(trovati);
  return true;
}

bool PannelloPrefissi::CommutaCheckPartial(const QString& testo, EsitoPannello* esito,
                                           QString* errore) {
  if (m_g.log.ModoCheckPartial) {
    m_g.log.ModoCheckPartial = false;
    m_lista.ImpostaColonne(kColonneLavorati);
    const EsitoPannello e = MostraMoltLavorati();
    if (esito) *esito = e;
    return true;
  }
  QStringList trovati;
  if (!CercaCheckPartial(testo, &trovati, errore)) return false;
  m_g.log.ModoCheckPartial = true;
  m_lista.ImpostaColonne(kColonneCheckPartial);
  m_lista.ImpostaVoci(trovati);
  if (esito) *esito = EsitoPannello::Mostrato;
  return true;
}
