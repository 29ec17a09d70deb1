// Whole-log recalculation of the zone contests.

#include "core/base/ValoreNumerico.h"
#include "scoring/RegolePaese.h"
#include "scoring/Zone.h"

namespace {

// Scores contests whose exchange is a zone, comparing each row with the own station that
// CercaPropria looks up in Inizio. RegoleZonaCq needs two passes: PuntiRiga sets points and the
// country multiplier, then DopoPunti goes over the log again and fills m_zona, which Scrivi saves
// beside the base's fields. RegoleIaru does it all in PuntiRiga, with the exchange itself as
// multiplier.
const QString kErroreZona =
    QStringLiteral(" = La zona CQ inserite nel cambio e una zona CQ non consentita");
const QString kErroreStessoPaese =
    QStringLiteral(" = Nessun punteggio assegnato a questo QSO, stazione stesso Country");

// Cqww and SAmerican (which counts the Italian regions as Italy).
class RegoleZonaCq : public RegolePaese {
 public:
  explicit RegoleZonaCq(bool sudamericano) : RegolePaese(sudamericano), m_sa(sudamericano) {}

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
    m_zona.assign(n, QString());
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    // One error per row, the zone first: a row with zone 41 from the own country is reported only
    // for its zone.
    const double zona = ValoreNumerico(c.g.logMemoria.Cella(r, LogMemoria::Cambio));
    if (zona < 1 || zona > 40)
      s.errori.Aggiungi(r, kErroreZona);
    else if (m_sa && StessoTesto(m_prefisso[r], m_mia.prefisso))
      s.errori.Aggiungi(r, kErroreStessoPaese);
    else if (m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    // From Europe, a South American station brings 5 in SAmerican and 3 in Cqww. The own continent
    // is tested first, so for an own station in SA the other SA countries bring 1. A row from the
    // own country is given no points here.
    if (!StessoTesto(m_continente[r], m_mia.continente))
      s.punti[r] = m_sa && StessoTesto(m_continente[r], QStringLiteral("SA")) ? QStringLiteral("5")
                                                                              : QStringLiteral("3");
    else if (!StessoTesto(m_prefisso[r], m_mia.prefisso))
      s.punti[r] = QStringLiteral("1");

    // The country counts once per band and mode (SAmerican: per band).
    Moltiplicatore(c.g.logMemoria, r, m_prefisso[r], m_sa ? Ambito::Banda : Ambito::BandaModo);
  }

  // Each zone text counts once per band and mode, duplicates included.
  void DopoPunti(ContestoRicalcolo& c, StatoRicalcolo& s) override {
    Didascalia(c, QStringLiteral("Ricalcolo zone"));
    const LogMemoria& lm = c.g.logMemoria;
    MoltiplicatoriVisti zone;
    for (int r = 0; r < s.n; ++r) {
      c.avanzamento.ImpostaValore(r);
      // Rows skipped here do not mark their zone, so a later row can still claim it.
      if (s.Speciale(r) || m_prefisso[r].isEmpty()) continue;
      const auto& cambio = lm.Cella(r, LogMemoria::Cambio);
      const auto chiave =
          ChiaveDi({lm.Cella(r, LogMemoria::Banda), lm.Cella(r, LogMemoria::Modo), cambio}, false);
      // The key holds the text, not the value: on one band and mode a second 14 is a repeat, while
      // 14 and 014 count apart.
      if (zone.Contiene(chiave)) {
        m_zona[r] = TestoDupe;
        continue;
      }
      const double valore = ValoreNumerico(cambio);
      if (valore >= 1 && valore <= 40) m_zona[r] = QStringLiteral("1");
      // Marked even when the zone is out of range: a first 41 stays empty, a second one gets the
      // duplicate text.
      zone.Segna(chiave);
    }
  }

  void AzzeraDupe(StatoRicalcolo&) override {
    // Only the duplicate marks are emptied; the zones counted with 1 stay.
    for (QString& z : m_zona)
      if (z == TestoDupe) z.clear();
  }

  bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) override {
    return RegolePaese::Scrivi(rs, s, r, errore) && ScriviCampo(rs, "Zone", m_zona[r], errore);
  }

 private:
  // Chooses the 5 points for SA, the same-country error and the scope of the country multiplier.
  bool m_sa;
  std::vector<QString> m_zona;
};

// "IT9" and "IG9" stay as the look-up gives them here.
class RegoleIaru : public RegolePaese {
 public:
  RegoleIaru() : RegolePaese(false) {}

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const auto& cambio = lm.Cella(r, LogMemoria::Cambio);
    // A missing exchange becomes empty text, which is no number, so the row still gets 1 point.
    const QString testo = cambio.value_or(QString());
    // The zone received, compared with the own as text.
    if (!LeggeComeNumero(testo) || StessoTesto(testo, m_mia.zonaItu))
      s.punti[r] = QStringLiteral("1");
    else if (StessoTesto(m_continente[r], m_mia.continente))
      s.punti[r] = QStringLiteral("3");
    else
      s.punti[r] = QStringLiteral("5");

    // The multiplier is the exchange as stored; repeats by numeric value, per band.
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    // Repeats go by value, so after 08 an 8 on the same band is a duplicate, while the first row
    // keeps 08 as its multiplier.
    const auto chiave = [&](double v) { return ChiaveDi({banda, ChiaveNumero(v)}, false); };
    if (cambio && m_zone.Contiene(chiave(ValoreNumerico(*cambio)))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    lm.Imposta(r, LogMemoria::Molt, testo);
    m_zone.Segna(chiave(ValoreNumerico(testo)));
  }

 private:
  MoltiplicatoriVisti m_zone;
};

}  // namespace

void RicalcolaCqww(ContestoRicalcolo& c) { RicalcolaCon<RegoleZonaCq>(c, false); }

void RicalcolaSAmerican(ContestoRicalcolo& c) { RicalcolaCon<RegoleZonaCq>(c, true); }

void RicalcolaIaru(ContestoRicalcolo& c) { RicalcolaCon<RegoleIaru>(c); }
