// Whole-log recalculation of the national serial-number contests.

#include "core/base/ValoreNumerico.h"
#include "core/db/Recordset.h"
#include "core/log/TabellaQso.h"
#include "core/riferimenti/CercaPrefisso.h"
#include "scoring/AiutiPunti.h"
#include "scoring/Distretti.h"
#include "scoring/RegolePaese.h"
#include "scoring/Seriali.h"

namespace {

// Holds the rules of five national contests, each a class that overrides steps of the shared
// recalculation. Where Ricerca is overridden, it turns the exchange or prefix into a code in
// m_codice, which Controlla and PuntiRiga read later by the same row index, so the look-up must
// come first. Controlla only reports; PuntiRiga sets the points and passes on the multiplier, and
// repeats the area test itself. RegoleRef stands apart: it works on the exchange directly, keeps
// its own sets of multipliers already seen and rewrites stored exchanges when the rows are saved.
class RegoleJa : public RegolePaese {
 public:
  // State gets the prefecture's name for a Japanese row.
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    // A row from elsewhere keeps the country name. The prefix tested here is the one TieniPaese
    // has just stored.
    if (!StazioneGiapponese(m_prefisso[r])) return;
    // Prefectures are matched by value, not by text, so 5 and 05 find the same entry.
    const int i = CercaCambioPerValore(c.g.contest, ValoreNumerico(Cambio(c, r)));
    m_codice[r] = CodiceCambio(c.g.contest, i);
    m_nome[r] = NomeCambio(c.g.contest, i);
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (!StazioneGiapponese(m_prefisso[r]))
      s.errori.Aggiungi(
          r, QStringLiteral(" = Stazione non Giapponese: Non consentita in questo contest"));
    else if (m_codice[r].isEmpty())
      RigaQso(s, r, QStringLiteral(" = Il numero di prefettura immesso è sbagliato"));
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    // Leaves before anything is written, so a foreign row gets neither points nor a multiplier
    // here.
    if (!StazioneGiapponese(m_prefisso[r])) return;
    LogMemoria& lm = c.g.logMemoria;
    s.punti[r] = PuntiJa(lm.Cella(r, LogMemoria::Banda).value_or(QString()));
    Moltiplicatore(lm, r, m_codice[r], Ambito::BandaModo);
  }
};

class RegoleRef : public RegolePaese {
 public:
  // Duplicates are judged by band alone: the same call in another mode on that band is still a
  // duplicate.
  Ambito Chiave() const override { return Ambito::Banda; }

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
    m_cambio.assign(n, std::nullopt);
    // Scrivi is not handed the context, so the log is remembered here. The pointer does not own
    // it, and the log must stay alive until the rows are written.
    m_lm = &c.g.logMemoria;
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (!StazioneFrancese(m_prefisso[r]))
      s.errori.Aggiungi(r, QStringLiteral(" = Stazione non consentita in questo contest"));
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const bool francese = StazioneFrancese(m_prefisso[r]);
    if (francese)
      s.punti[r] = StessoTesto(m_continente[r], m_mia.continente) ? QStringLiteral("1")
                                                                  : QStringLiteral("3");
    // Department numbers stored as sent (5, 05) become three digits (005).
    QString cambio = Cambio(c, r);
    // Runs before the French test below, so the exchanges of other stations are rewritten too.
    if (LeggeComeNumero(cambio)) {
      // Going through the number drops the spelling: 05 becomes 5, then 005. A stored 005 comes
      // back unchanged, so m_cambio stays unset and Scrivi leaves that Change alone.
      const QString nuovo = NormalizzaSeriale(TestoNumero(ValoreNumerico(cambio)));
      // A number that is no serial (12.5, -3) stays as it is.
      if (nuovo != kNonSeriale && nuovo != cambio) {
        // The log still holds the old text until Scrivi. The local copy is changed as well, so
        // that the multiplier below uses the new form.
        m_cambio[r] = nuovo;
        cambio = nuovo;
      }
    }
    if (!francese) return;

    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    const bool numero = LeggeComeNumero(cambio);
    const auto chiaveNumero = [&](const QString& t) {
      return ChiaveDi({banda, ChiaveNumero(ValoreNumerico(t))}, false);
    };
    const auto chiaveTesto = [&](const QString& t) { return ChiaveDi({banda, t}, false); };
    // One hit in the three sets is enough to make the row a repeat. If 75 came first on a band,
    // its value was marked, and a later 075 on that band gets the duplicate text; on another band
    // it counts again.
    if (m_numeri.Contiene(chiaveNumero(cambio)) || m_testi.Contiene(chiaveTesto(cambio)) ||
        m_prefissiMolt.Contiene(chiaveTesto(m_prefisso[r]))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    lm.Imposta(r, LogMemoria::Molt, cambio);
    // An empty exchange is not marked, so it cannot turn later rows into repeats.
    if (cambio.isEmpty()) return;
    // A number repeats by value, any other text as it is written; either
    // also marks a later row whose country prefix it spells.
    if (numero)
      m_numeri.Segna(chiaveNumero(cambio));
    else
      m_testi.Segna(chiaveTesto(cambio));
    m_prefissiMolt.Segna(chiaveTesto(cambio));
  }

  bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) override {
    if (m_cambio[r]) {
      // The field is written before the log in memory: if it fails, the method stops and the log
      // keeps its old exchange.
      if (!ScriviCampo(rs, "Change", *m_cambio[r], errore)) return false;
      m_lm->Imposta(r, LogMemoria::Cambio, m_cambio[r]);
    }
    return RegolePaese::Scrivi(rs, s, r, errore);
  }

 private:
  std::vector<std::optional<QString>> m_cambio;  // the Change rewritten, where it is
  LogMemoria* m_lm = nullptr;
  // Every key starts with the band. The sets fill as PuntiRiga goes along, so the order of the
  // rows decides which one gets the multiplier.
  MoltiplicatoriVisti m_numeri, m_testi, m_prefissiMolt;
};

class RegoleRdac : public RegolePaese {
 public:
  // State gets the district's name for a Russian row.
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    // Past this point m_nome no longer holds the country but the district, and Controlla takes an
    // empty name as a wrong exchange.
    if (!StazioneRussa(m_prefisso[r])) return;
    const int i = CercaCambio(c.g.contest, Cambio(c, r));
    m_codice[r] = CodiceCambio(c.g.contest, i);
    m_nome[r] = NomeCambio(c.g.contest, i);
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (StazioneRussa(m_prefisso[r]) && m_nome[r].isEmpty())
      RigaQso(s, r, QStringLiteral(" = Il cambio immesso è sbagliato per questo Qso"));
    else if (m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!StazioneRussa(m_prefisso[r])) return;
    s.punti[r] = QStringLiteral("10");
    // The scope is the whole contest: a district worked on one band brings nothing new on another.
    Moltiplicatore(c.g.logMemoria, r, m_codice[r], Ambito::Contest);
  }
};

class RegoleHa : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
  }

  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    const QString cambio = Cambio(c, r);
    // A number is also accepted from a Hungarian station, so it is not looked up. Its empty code
    // is no error, which is why Controlla tests for a number again.
    if (Ungherese(r) && !LeggeComeNumero(cambio))
      m_codice[r] = CodiceCambio(c.g.contest, CercaCambio(c.g.contest, cambio));
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
    else if (Ungherese(r) && !LeggeComeNumero(Cambio(c, r)) && m_codice[r].isEmpty())
      s.errori.Aggiungi(r, QStringLiteral(" = Il cambio immesso non è una provincia Ungherese"));
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!Ungherese(r)) {
      // Needs the own prefix and continent that CercaPropria looks up in Inizio. These rows bring
      // points but no multiplier.
      s.punti[r] = PuntiHa(m_prefisso[r], m_continente[r], m_mia.prefisso, m_mia.continente);
      return;
    }
    // Every HA row is worth 6, with a valid county or not.
    s.punti[r] = QStringLiteral("6");
    LogMemoria& lm = c.g.logMemoria;
    // The letter in the key keeps the two kinds apart: 12 goes in as 12 with the key N12, a county
    // code with a C before it. Text that is neither a number nor a known county brings no
    // multiplier.
    const QString cambio = Cambio(c, r);
    // A number sent in place of a county counts apart from the counties.
    if (LeggeComeNumero(cambio))
      Moltiplicatore(lm, r, cambio, QStringLiteral("N") + cambio, Ambito::Banda);
    else if (!m_codice[r].isEmpty())
      Moltiplicatore(lm, r, m_codice[r], QStringLiteral("C") + m_codice[r], Ambito::Banda);
  }

 private:
  bool Ungherese(int r) const { return UnoDi(m_prefisso[r], {"HA"}); }
};

class RegoleScanActivity : public RegolePaese {
 public:
  void Ricerca(ContestoRicalcolo&, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    // Takes both the prefix as kept for the row and the one the look-up gave, since the two can
    // differ. An empty result means outside the area, and PuntiRiga then gives nothing.
    m_codice[r] = AreaScandinava(m_prefisso[r], prefisso);
  }

  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
    else if (m_codice[r].isEmpty())
      s.errori.Aggiungi(
          r, QStringLiteral(" = Il nominativo immesso non è un paese della Scandinavia"));
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (m_codice[r].isEmpty()) return;
    s.punti[r] = QStringLiteral("1");
    Moltiplicatore(c.g.logMemoria, r, m_codice[r], Ambito::BandaModo);
  }
};

}  // namespace

void RicalcolaJa(ContestoRicalcolo& c) { RicalcolaCon<RegoleJa>(c); }

void RicalcolaRef(ContestoRicalcolo& c) { RicalcolaCon<RegoleRef>(c); }

void RicalcolaRdac(ContestoRicalcolo& c) { RicalcolaCon<RegoleRdac>(c); }

void RicalcolaHa(ContestoRicalcolo& c) { RicalcolaCon<RegoleHa>(c); }

void RicalcolaScanActivity(ContestoRicalcolo& c) { RicalcolaCon<RegoleScanActivity>(c); }
