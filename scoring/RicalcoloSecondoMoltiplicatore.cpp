// Whole-log recalculation of the contests with a district second multiplier.

#include "core/db/Recordset.h"
#include "scoring/AiutiPunti.h"
#include "scoring/RegolePaese.h"
#include "scoring/SecondoMoltiplicatore.h"

namespace {

const QString kErroreProvincia =
    QStringLiteral(" = La provincia immessa non è consentita nel contest");

// Uba: the country or call prefix once per band, the province once per band.
class RegoleUba : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    m_provincia.assign(n, QString());
  }

  // The province is only reported: the row is still scored.
  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!Belga(r)) {
      if (m_nome[r].isEmpty()) s.errori.Aggiungi(r, kErrorePaese);
      return;
    }
    const auto& cambio = c.g.logMemoria.Cella(r, LogMemoria::Cambio);
    if (!cambio || !ProvinciaBelga(cambio->right(2))) s.errori.Aggiungi(r, kErroreProvincia);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    const bool belga = Belga(r);
    const bool elencato = !belga && CercaCambio(c.g.contest, m_prefisso[r]) >= 0;
    s.punti[r] = belga      ? QStringLiteral("10")
                 : elencato ? QStringLiteral("3")
                            : QStringLiteral("1");

    // A Belgian row marks the later rows by their call prefix, a listed
    // country by their country prefix, both on its band.
    LogMemoria& lm = c.g.logMemoria;
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    if (m_perChiamata.Contiene(ChiaveDi({banda, m_chiamata[r]}, false)) ||
        m_perPaese.Contiene(ChiaveDi({banda, m_prefisso[r]}, false))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    const QString molt = belga ? m_chiamata[r] : elencato ? m_prefisso[r] : QString();
    lm.Imposta(r, LogMemoria::Molt, molt);
    if (molt.isEmpty()) return;
    (belga ? m_perChiamata : m_perPaese).Segna(ChiaveDi({banda, molt}, false));
  }

  // Every Belgian row counts here, duplicates included: its province is the
  // last two characters of its exchange, once per band.
  void DopoPunti(ContestoRicalcolo& c, StatoRicalcolo& s) override {
    Didascalia(c, QStringLiteral("Ricalcolo le province"));
    const LogMemoria& lm = c.g.logMemoria;
    MoltiplicatoriVisti viste;
    for (int r = 0; r < s.n; ++r) {
      c.avanzamento.ImpostaValore(r);
      if (s.Speciale(r) || !Belga(r)) continue;
      const auto& cambio = lm.Cella(r, LogMemoria::Cambio);
      if (!cambio) continue;
      const QString ultime = cambio->right(2);
      const auto chiave = ChiaveDi({lm.Cella(r, LogMemoria::Banda), ultime}, false);
      if (!viste.Contiene(chiave) && ProvinciaBelga(ultime)) m_provincia[r] = ultime;
      viste.Segna(chiave);
    }
  }

  bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) override {
    return RegolePaese::Scrivi(rs, s, r, errore) && ScriviCampo(rs, "Prov", m_provincia[r], errore);
  }

 private:
  bool Belga(int r) const { return StessoTesto(m_prefisso[r], QStringLiteral("ON")); }

  std::vector<QString> m_provincia;
  MoltiplicatoriVisti m_perChiamata, m_perPaese;
};

// Uk: both multipliers once per mode, whatever the band.
class RegoleUk : public RegolePaese {
 public:
  bool UsaColonna5() const override { return true; }

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
    // The exchanges as the district pass reads them: a row whose stored
    // district is refused gives none, while its Change stays as it is.
    m_cambio.assign(n, std::nullopt);
    for (int r = 0; r < n; ++r) m_cambio[r] = c.g.logMemoria.Cella(r, LogMemoria::Cambio);
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!Inglese(r)) {
      if (m_nome[r].isEmpty()) s.errori.Aggiungi(r, kErrorePaese);
      return;
    }
    const auto& distretto = c.g.logMemoria.Cella(r, LogMemoria::Molt2);
    if (distretto && !distretto->isEmpty() && CercaCambio(c.g.contest, *distretto) < 0) {
      s.errori.Aggiungi(r, kErroreProvincia);
      m_cambio[r] = QString();
    }
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (StessoTesto(m_prefisso[r], m_mia.prefisso))
      s.punti[r] = QStringLiteral("1");
    else if (StessoTesto(m_continente[r], m_mia.continente))
      s.punti[r] = QStringLiteral("2");
    else
      s.punti[r] = QStringLiteral("3");
    if (Inglese(r) && !StazioneInglese(m_mia.prefisso)) s.punti[r] = QStringLiteral("5");

    Moltiplicatore(c.g.logMemoria, r, m_prefisso[r], Ambito::Modo);
  }

  // Every UK row counts here, duplicates included: its district once per mode.
  void DopoPunti(ContestoRicalcolo& c, StatoRicalcolo& s) override {
    Didascalia(c, QStringLiteral("Ricalcolo le province"));
    LogMemoria& lm = c.g.logMemoria;
    MoltiplicatoriVisti distretti;
    for (int r = 0; r < s.n; ++r) {
      c.avanzamento.ImpostaValore(r);
      if (s.Speciale(r) || !Inglese(r)) continue;
      const auto chiave = ChiaveDi({lm.Cella(r, LogMemoria::Modo), m_cambio[r]}, false);
      const int i = CercaCambio(c.g.contest, m_cambio[r]);
      if (!distretti.Contiene(chiave) && i >= 0)
        lm.Imposta(r, LogMemoria::Molt2, CodiceCambio(c.g.contest, i));
      distretti.Segna(chiave);
    }
  }

  bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) override {
    return RegolePaese::Scrivi(rs, s, r, errore) &&
           ScriviCampo(rs, "Prov", s.lm->Cella(r, LogMemoria::Molt2).value_or(QString()), errore);
  }

 private:
  bool Inglese(int r) const { return StazioneInglese(m_prefisso[r]); }

  std::vector<std::optional<QString>> m_cambio;
};

}  // namespace

void RicalcolaUba(ContestoRicalcolo& c) { RicalcolaCon<RegoleUba>(c); }

void RicalcolaUk(ContestoRicalcolo& c) { RicalcolaCon<RegoleUk>(c); }
