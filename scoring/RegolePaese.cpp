#include "scoring/RegolePaese.h"

#include "core/db/Recordset.h"

void RegolePaese::Inizio(ContestoRicalcolo&, int n) {
  for (auto* v : {&m_prefisso, &m_nome, &m_continente, &m_chiamata, &m_codice})
    v->assign(n, QString());
}

void RegolePaese::Ricerca(ContestoRicalcolo&, int r, const QString& prefisso,
                          const DatiPaese& paese) {
  TieniPaese(r, prefisso, paese);
}

void RegolePaese::TieniPaese(int r, const QString& prefisso, const DatiPaese& paese) {
  m_prefisso[r] = paese.PrefissoPaese;
  if (m_italiaUnica) ItaliaUnica(m_prefisso[r]);
  m_nome[r] = paese.NomePaese;
  m_continente[r] = paese.Continente;
  m_chiamata[r] = prefisso;
}

bool RegolePaese::Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) {
  return ScriviCampo(rs, "Mult", s.lm->Cella(r, LogMemoria::Molt).value_or(QString()), errore) &&
         ScriviPunti(rs, s, r, errore);
}

bool RegolePaese::ScriviPunti(db::Recordset& rs, const StatoRicalcolo& s, int r,
                              QString* errore) const {
  return ScriviCampo(rs, "Points", s.punti[r], errore) &&
         ScriviCampo(rs, "QTH", m_prefisso[r], errore) &&
         ScriviCampo(rs, "State", m_nome[r], errore);
}

void RegolePaese::CercaPropria(ContestoRicalcolo& c) {
  m_mia = CercaStazionePropria(c.ricerca, c.g);
  if (m_italiaUnica) ItaliaUnica(m_mia.prefisso);
}

void RegolePaese::Moltiplicatore(LogMemoria& lm, int r, const QString& molt, Ambito ambito) {
  Moltiplicatore(lm, r, molt, molt, ambito);
}

void RegolePaese::Moltiplicatore(LogMemoria& lm, int r, const QString& molt, const QString& valore,
                                 Ambito ambito) {
  const auto chiave = ChiaveNelloScopo(lm, r, ambito, valore);
  if (m_visti.Contiene(chiave)) {
    lm.Imposta(r, LogMemoria::Molt, TestoDupe);
    return;
  }
  lm.Imposta(r, LogMemoria::Molt, molt);
  if (!valore.isEmpty()) m_visti.Segna(chiave);
}

void RegolePaese::RigaQso(StatoRicalcolo& s, int r, const QString& testo) {
  s.errori.AggiungiRiga(QStringLiteral("QSO n° ") + QString::number(r + 1) + testo);
}

QString RegolePaese::Cambio(const ContestoRicalcolo& c, int r) {
  return c.g.logMemoria.Cella(r, LogMemoria::Cambio).value_or(QString());
}
