// Whole-log recalculation of the locator contests.

#include "core/riferimenti/Qrb.h"
#include "scoring/Locator.h"
#include "scoring/RegolePaese.h"

namespace {

const QString kErroreLocator = QStringLiteral(" = Il locator immesso nel qso è errato");
const QString kErroreQuadrato =
    QStringLiteral(" = Il cambio inserito del Locator non è formato da 4 digit");

// What the locator contests share: the locator each row sent, checked after
// its country; "IT9" and "IG9" stay as the look-up gives them.
class RegoleLocator : public RegolePaese {
 public:
  RegoleLocator() : RegolePaese(false) {}

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    m_locator.assign(n, QString());
  }

  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    m_locator[r] = Locator(Cambio(c, r));
  }

  // A refused locator brings no points.
  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (m_nome[r].isEmpty()) {
      s.errori.Aggiungi(r, kErrorePaese);
    } else if (!VerificaLocator(m_locator[r])) {
      s.errori.Aggiungi(r, kErroreLocator);
      m_locator[r].clear();
    }
  }

 protected:
  // The locator a stored exchange holds.
  virtual QString Locator(const QString& cambio) const = 0;

  std::vector<QString> m_locator;
};

// Lazio, Romagna, Lario, Garg, Sicilia: distance points, no multiplier.
class RegoleDistanza : public RegoleLocator {
 public:
  // `conSeriale`: the stored exchange is the serial number followed by the locator.
  explicit RegoleDistanza(bool conSeriale) : m_conSeriale(conSeriale) {}

  Ambito Chiave() const override { return Ambito::Contest; }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!m_locator[r].isEmpty()) s.punti[r] = PuntiDistanza(c.g, m_locator[r]);
  }

  // Mult stays as the log holds it.
  bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) override {
    return ScriviPunti(rs, s, r, errore);
  }

 private:
  // A serial of three digits and a 6-character locator make nine
  // characters; any other length leaves four, which no locator check passes.
  QString Locator(const QString& cambio) const override {
    if (!m_conSeriale) return cambio;
    return cambio.size() == 9 ? cambio.right(6) : cambio.right(4);
  }

  bool m_conSeriale;
};

class RegoleWwlc : public RegoleLocator {
 public:
  Ambito Chiave() const override { return Ambito::Banda; }
  bool SoloPunti() const override { return true; }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    if (!m_locator[r].isEmpty())
      s.punti[r] = PuntiWwlc(PuntiDistanza(c.g, m_locator[r]), banda.value_or(QString()));
    // The field counts once per band; a refused locator brings none.
    Moltiplicatore(lm, r, m_locator[r].left(2), Ambito::Banda);
  }

 private:
  // A square alone stands for the centre of subsquare MM.
  QString Locator(const QString& cambio) const override {
    return cambio.size() == 4 ? cambio + QStringLiteral("MM") : cambio;
  }
};

class RegoleToec : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (m_prefisso[r].isEmpty()) {
      s.errori.Aggiungi(r, kErrorePaese);
    } else if (Cambio(c, r).size() != 4) {
      s.errori.Aggiungi(r, kErroreQuadrato);
      m_prefisso[r].clear();
    }
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const QString call = lm.Cella(r, LogMemoria::Nominativo).value_or(QString());
    s.punti[r] = MarittimoMobile(call) || !StessoTesto(m_continente[r], m_mia.continente)
                     ? QStringLiteral("3")
                     : QStringLiteral("1");
    // The square is stored; its field counts once per band and mode.
    const QString quadrato = Cambio(c, r);
    Moltiplicatore(lm, r, quadrato, quadrato.left(2), Ambito::BandaModo);
  }
};

}  // namespace

void RicalcolaLazio(ContestoRicalcolo& c) { RicalcolaCon<RegoleDistanza>(c, false); }
void RicalcolaRomagna(ContestoRicalcolo& c) { RicalcolaCon<RegoleDistanza>(c, true); }
void RicalcolaLario(ContestoRicalcolo& c) { RicalcolaCon<RegoleDistanza>(c, true); }
void RicalcolaGarg(ContestoRicalcolo& c) { RicalcolaCon<RegoleDistanza>(c, true); }
void RicalcolaSicilia(ContestoRicalcolo& c) { RicalcolaCon<RegoleDistanza>(c, true); }
void RicalcolaWWLC(ContestoRicalcolo& c) { RicalcolaCon<RegoleWwlc>(c); }
void RicalcolaToec(ContestoRicalcolo& c) { RicalcolaCon<RegoleToec>(c); }
