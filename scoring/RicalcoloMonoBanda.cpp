// Whole-log recalculation of the single-band contests.

#include "core/base/ValoreNumerico.h"
#include "scoring/AiutiPunti.h"
#include "scoring/MarcaDupe.h"
#include "scoring/MonoBanda.h"
#include "scoring/RegolePaese.h"

namespace {

// Scores two contests over a log held in memory, row by row. Each rule class reads the country
// prefix and continent its base keeps per row, reports bad exchanges in s.errori, writes points to
// s.punti and hands the row's multiplier to a marker built in Inizio. Controlla and PuntiRiga test
// the exchange separately, and the points never depend on a reported error, so a change to what
// counts as valid has to be made in both.
const QString kErroreStato =
    QStringLiteral(" = Il cambio immesso non è un Stato USA o Canadese valido");

QString Nominativo(const LogMemoria& lm, int r) {
  return lm.Cella(r, LogMemoria::Nominativo).value_or(QString());
}

// CQ160: duplicates by call and mode; the Italian regions are countries.
class RegoleCQ160 : public RegolePaese {
 public:
  RegoleCQ160() : RegolePaese(false) {}

  Ambito Chiave() const override { return Ambito::Modo; }

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
    // Built here because the marker needs the log, which the constructor does not get. PuntiRiga
    // dereferences it unchecked, so Inizio must have run first.
    m_marcatore.emplace(c.g.logMemoria, m_prefisso);
  }

  // Mobile or not, a station at home must have sent a listed state.
  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    // The country comes first: without a usable one the home-area test means nothing, and the row
    // gets a single error.
    if (!Utilizzabile(r))
      s.errori.Aggiungi(r, kErrorePaese);
    else if (AreaCasaCQ160(m_prefisso[r]) &&
             CercaCambio(c.g.contest, c.g.logMemoria.Cella(r, LogMemoria::Cambio)) < 0)
      s.errori.Aggiungi(r, kErroreStato);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const bool mobile = StazioneMobile(Nominativo(lm, r));
    // The own country is tested before the mobile case, so a mobile with the own prefix brings 2,
    // not 5.
    if (StessoTesto(m_prefisso[r], m_mia.prefisso))
      s.punti[r] = QStringLiteral("2");
    else if (mobile || StessoTesto(m_continente[r], m_mia.continente))
      s.punti[r] = QStringLiteral("5");
    else
      s.punti[r] = QStringLiteral("10");

    QString molt;
    // A mobile brings no multiplier and leaves the text empty. A station outside the home area
    // counts by its prefix, one inside by the code of the state it sent.
    if (!mobile && !AreaCasaCQ160(m_prefisso[r])) {
      molt = m_prefisso[r];
    } else if (!mobile) {
      molt = CodiceCambio(c.g.contest, CercaCambio(c.g.contest, lm.Cella(r, LogMemoria::Cambio)));
    }
    m_marcatore->Applica(lm, r, molt, !molt.isEmpty());
  }

 private:
  std::optional<MarcaDupeCQ160> m_marcatore;
};

// Arrl10: "/M" calls send a zone too; CW counts 4, any other mode 2; State
// holds the country name.
class RegoleArrl10 : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    m_marcatore.emplace(c.g.logMemoria, m_prefisso);
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    const LogMemoria& lm = c.g.logMemoria;
    const auto& cambio = lm.Cella(r, LogMemoria::Cambio);
    if (!Utilizzabile(r)) {
      s.errori.Aggiungi(r, kErrorePaese);
    } else if (StazioneMobile(Nominativo(lm, r))) {
      const double zona = ValoreNumerico(cambio);
      // Both ends are allowed: 1 and 90 pass, 0 and 91 are reported.
      if (zona < 1 || zona > 90)
        s.errori.Aggiungi(
            r, QStringLiteral(" = La zona immessa per il nominativo /MM non è una zona valida"));
    } else if (!AreaCasaArrl10(m_prefisso[r])) {
      // The test for a missing exchange must stay first, as the next one dereferences it.
      if (!cambio || !LeggeComeNumero(*cambio))
        s.errori.Aggiungi(r, QStringLiteral(" = Il cambio immesso non è un cambio consentito"));
    } else if (CercaCambio(c.g.contest, cambio) < 0) {
      s.errori.Aggiungi(r, kErroreStato);
    }
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const QString nominativo = Nominativo(lm, r);
    const auto& cambio = lm.Cella(r, LogMemoria::Cambio);
    // The suffix is tested before the mode, so a /T call in CW brings 8, not 4.
    if (FinisceCon(nominativo, "/N") || FinisceCon(nominativo, "/T"))
      s.punti[r] = QStringLiteral("8");
    else if (lm.Uguale(r, LogMemoria::Modo, QStringLiteral("CW")))
      s.punti[r] = QStringLiteral("4");
    else
      s.punti[r] = QStringLiteral("2");

    QString molt;
    if (StazioneMobile(nominativo)) {
      const double zona = ValoreNumerico(cambio);
      // Same range as in Controlla. A zone outside it leaves the multiplier empty, though the row
      // keeps its points.
      if (cambio && zona >= 1 && zona <= 90) molt = *cambio;
    } else if (!AreaCasaArrl10(m_prefisso[r])) {
      molt = m_prefisso[r];
    } else {
      molt = CodiceCambio(c.g.contest, CercaCambio(c.g.contest, cambio));
    }
    m_marcatore->Applica(lm, r, molt, !molt.isEmpty());
  }

 private:
  std::optional<MarcaDupeArrl10> m_marcatore;
};

}  // namespace

void RicalcolaCQ160(ContestoRicalcolo& c) { RicalcolaCon<RegoleCQ160>(c); }

void RicalcolaArrl10(ContestoRicalcolo& c) { RicalcolaCon<RegoleArrl10>(c); }
