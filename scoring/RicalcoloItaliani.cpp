// Whole-log recalculation of the Italian national contests.

#include "core/base/ValoreNumerico.h"
#include "scoring/Italiani.h"
#include "scoring/MarcaDupe.h"
#include "scoring/RegolePaese.h"

namespace {

const QString kErroreItaliana =
    QStringLiteral(" = Stazione Italiana: Non consentita in questo contest");
const QString kErroreStraniera =
    QStringLiteral(" = Stazione straniera: Non consentita in questo contest");
const QString kErroreNonItaliana =
    QStringLiteral(" = Stazione non Italiana: Non consentita in questo contest");
const QString kErroreProvincia =
    QStringLiteral(" = La provincia immessa è sbagliata per questo contest");
const QString kErroreSezione = QStringLiteral(" = Il numero di sezione immesso è sbagliato");

class RegoleAri : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    // The own prefix as the look-up gives it: an IT9 station is not "I" here.
    m_mia = CercaStazionePropria(c.ricerca, c.g);
    m_miaIniziale = c.g.stazione.MioNominativo.left(1);
    m_daItalia = StessoTesto(m_miaIniziale, QStringLiteral("I"));
    m_marca.emplace(c.g.logMemoria, m_prefisso);
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (ItalianaPerIniziale(r)) {
      if (m_daItalia) s.errori.Aggiungi(r, kErroreItaliana);
    } else if (m_nome[r].isEmpty()) {
      s.errori.Aggiungi(r, kErrorePaese);
    }
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (m_daItalia)
      DaItalia(c, s, r);
    else
      DallEstero(c, s, r);
  }

 private:
  bool IS0(int r) const { return StessoTesto(m_prefisso[r], QStringLiteral("IS0")); }
  // The checks and the points from Italy: Sardinia or the own call's letter.
  bool ItalianaPerIniziale(int r) const {
    return IS0(r) || StessoTesto(m_prefisso[r], m_miaIniziale);
  }

  void DaItalia(ContestoRicalcolo& c, StatoRicalcolo& s, int r) {
    LogMemoria& lm = c.g.logMemoria;
    if (StessoTesto(m_continente[r], QStringLiteral("EU")))
      s.punti[r] = QStringLiteral("1");
    else if (!m_continente[r].isEmpty())
      s.punti[r] = QStringLiteral("3");
    const auto chiave = ChiaveDi({lm.Cella(r, LogMemoria::Banda), m_prefisso[r]}, false);
    if (m_paesi.Contiene(chiave)) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
    } else if (ItalianaPerIniziale(r)) {
      // Italy worked from Italy: no points, no multiplier.
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      s.punti[r].clear();
    } else {
      lm.Imposta(r, LogMemoria::Molt, m_prefisso[r]);
      m_paesi.Segna(chiave);
    }
  }

  void DallEstero(ContestoRicalcolo& c, StatoRicalcolo& s, int r) {
    LogMemoria& lm = c.g.logMemoria;
    const bool italiana = StessoTesto(m_prefisso[r], QStringLiteral("I")) || IS0(r);
    if (StessoTesto(m_prefisso[r], m_mia.prefisso))
      s.punti[r].clear();
    else if (italiana)
      s.punti[r] = QStringLiteral("10");
    else if (m_continente[r].isEmpty())
      s.punti[r].clear();
    else
      s.punti[r] = StessoTesto(m_continente[r], m_mia.continente) ? QStringLiteral("1")
                                                                  : QStringLiteral("3");

    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    // Marked by an earlier country (exact, by this row's prefix) or an
    // earlier province (case ignored, by this row's stored exchange).
    if (m_marca->Marcata(r) ||
        m_province.Contiene(ChiaveDi({banda, lm.Cella(r, LogMemoria::Cambio)}, false))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
    } else if (!italiana) {
      lm.Imposta(r, LogMemoria::Molt, m_prefisso[r]);
      m_marca->Segna(r);
    } else {
      const QString provincia = CodiceCambio(c.g.contest, CercaCambio(c.g.contest, Cambio(c, r)));
      lm.Imposta(r, LogMemoria::Molt, provincia);
      m_province.Segna(ChiaveDi({banda, provincia}, false));
    }
  }

  QString m_miaIniziale;
  bool m_daItalia = false;
  std::optional<MarcaDupeAri> m_marca;
  MoltiplicatoriVisti m_paesi, m_province;
};

// Ari4080 and Prov: a province from the list, Italian stations only; the
// look-up's prefixes as it gives them.
class RegoleProvince : public RegolePaese {
 public:
  // `prov`: the province is the exchange's last two characters and counts
  // once in the contest; else (Ari4080) the whole exchange, once per band
  // and mode.
  explicit RegoleProvince(bool prov) : RegolePaese(false), m_prov(prov) {}

  Ambito Chiave() const override { return m_prov ? Ambito::Contest : Ambito::BandaModo; }

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
    m_nomePaese.assign(n, QString());
  }

  // State gets the province's name; a foreign row's country name is kept apart.
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    // What a second look-up of a foreign row gives, kept at once.
    m_nomePaese[r] = paese.NomePaese;
    const QString cambio = Cambio(c, r);
    const int i = CercaCambio(c.g.contest, m_prov ? cambio.right(2) : cambio);
    m_codice[r] = CodiceCambio(c.g.contest, i);
    m_nome[r] = NomeCambio(c.g.contest, i);
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (Straniera(r))
      s.errori.Aggiungi(r, kErroreStraniera);
    else if (m_codice[r].isEmpty())
      RigaQso(s, r, kErroreProvincia);
    else if (m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    if (Straniera(r)) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      m_nome[r] = m_nomePaese[r];
      return;
    }
    s.punti[r] = m_prov ? QStringLiteral("1")
                        : PuntiAri4080(lm.Cella(r, LogMemoria::Modo).value_or(QString()));
    // Prov: once in the contest; Ari4080: once per band and mode.
    Moltiplicatore(lm, r, m_codice[r], m_prov ? Ambito::Contest : Ambito::BandaModo);
  }

 private:
  // Foreign: the country prefix begins otherwise than the own one.
  bool Straniera(int r) const { return !StessaIniziale(m_prefisso[r], m_mia.prefisso); }

  bool m_prov;
  std::vector<QString> m_nomePaese;
};

class RegoleSezioni : public RegolePaese {
 public:
  // State gets the section's name for an Italian row.
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    if (!Italiana(r)) return;
    const int i = CercaCambioPerValore(c.g.contest,
                                       ValoreNumerico(c.g.logMemoria.Cella(r, LogMemoria::Cambio)));
    m_codice[r] = CodiceCambio(c.g.contest, i);
    m_nome[r] = NomeCambio(c.g.contest, i);
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (!Italiana(r))
      s.errori.Aggiungi(r, kErroreNonItaliana);
    else if (m_codice[r].isEmpty())
      RigaQso(s, r, kErroreSezione);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    if (!Italiana(r)) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    s.punti[r] = PuntiSezioni(banda.value_or(QString()));
    Moltiplicatore(lm, r, m_codice[r], Ambito::BandaModo);
  }

 private:
  bool Italiana(int r) const { return IniziaCon(m_prefisso[r], QStringLiteral("I")); }
};

}  // namespace

void RicalcolaAri(ContestoRicalcolo& c) { RicalcolaCon<RegoleAri>(c); }

void RicalcolaAri4080(ContestoRicalcolo& c) { RicalcolaCon<RegoleProvince>(c, false); }

void RicalcolaSezioni(ContestoRicalcolo& c) { RicalcolaCon<RegoleSezioni>(c); }

void RicalcolaProv(ContestoRicalcolo& c) { RicalcolaCon<RegoleProvince>(c, true); }
