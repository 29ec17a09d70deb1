// Whole-log recalculation of the North American state and province contests.

#include "core/log/TabellaQso.h"
#include "scoring/AiutiPunti.h"
#include "scoring/NordAmerica.h"
#include "scoring/RegolePaese.h"

namespace {

// Scores two contests whose multiplier is a state or province, counted by band and mode. Ricerca
// turns the exchange into a code in m_codice, an empty code means that it was not recognised, and
// Controlla and PuntiRiga both work from that list. Stations outside the contest's area are
// treated differently: one contest refuses them, the other gives them fixed points without a
// multiplier.
const QString kErroreNonAmericana =
    QStringLiteral(" = Stazione non Americana: Non consentita in questo contest");
const QString kErroreProvincia =
    QStringLiteral(" = La provincia immessa è sbagliata per questo contest");

// Controlla and PuntiRiga both ask here, so a row reported as not allowed is also the one left
// without points.
bool Americana(const QString& prefisso) { return UnoDi(prefisso, {"K", "VE"}); }

class RegoleArrl : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    // Sized before any look-up, because Ricerca writes to it by row index.
    m_paese.assign(n, QString());
  }

  // State gets the state's name; the country's is kept apart.
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    // Must come before the lines below: they replace the name kept for the row with that of the
    // state.
    TieniPaese(r, prefisso, paese);
    m_paese[r] = paese.NomePaese;
    const int i = CercaCambio(c.g.contest, Cambio(c, r));
    m_codice[r] = CodiceCambio(c.g.contest, i);
    m_nome[r] = NomeCambio(c.g.contest, i);
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (!Americana(m_prefisso[r]))
      s.errori.Aggiungi(r, kErroreNonAmericana);
    else if (m_codice[r].isEmpty())
      RigaQso(s, r, kErroreProvincia);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    if (!Americana(m_prefisso[r])) {
      // No points and no multiplier; State names the country.
      m_nome[r] = m_paese[r];
      // The duplicate text is written although the row may be no duplicate. Returning before
      // Moltiplicatore keeps a foreign row from using up a state code that a later American row
      // could claim.
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    // Given also when the province was not recognised: Controlla reports that row, but its points
    // stay.
    s.punti[r] = QStringLiteral("3");
    Moltiplicatore(lm, r, m_codice[r], Ambito::BandaModo);
  }

 private:
  std::vector<QString> m_paese;
};

class RegoleRac : public RegolePaese {
 public:
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    // Canadese reads the prefixes, so TieniPaese has to run first. Other rows get no code, and
    // Controlla does not ask one of them.
    if (Canadese(r))
      m_codice[r] = CodiceCambio(c.g.contest, CercaCambio(c.g.contest, Cambio(c, r)));
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    // A Canadian row with an unknown province gets only that error. The country test is reached by
    // the other rows, including Canadian ones whose code was found.
    if (Canadese(r) && m_codice[r].isEmpty())
      RigaQso(s, r, kErroreProvincia);
    else if (m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
  }

  // The points pass takes every row the look-up gave a prefix, country or not.
  bool Utilizzabile(int r) const override { return !m_chiamata[r].isEmpty(); }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    if (!Canadese(r)) {
      s.punti[r] = QStringLiteral("2");
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    // The points depend on the call itself, not on the province sent.
    s.punti[r] = PuntiCanadese(lm.Cella(r, LogMemoria::Nominativo).value_or(QString()));
    Moltiplicatore(lm, r, m_codice[r], Ambito::BandaModo);
  }

 private:
  bool Canadese(int r) const { return StazioneCanadese(m_prefisso[r], m_chiamata[r]); }
};

}  // namespace

void RicalcolaArrl(ContestoRicalcolo& c) { RicalcolaCon<RegoleArrl>(c); }

void RicalcolaRac(ContestoRicalcolo& c) { RicalcolaCon<RegoleRac>(c); }
