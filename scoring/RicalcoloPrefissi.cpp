// Whole-log recalculation of the country and prefix contests.

#include "scoring/Prefissi.h"
#include "scoring/RegolePaese.h"

namespace {

const QString kErroreAsiatica =
    QStringLiteral(" = Stazione non Asiatica: Non consentita in questo contest");
const QString kErroreOceania =
    QStringLiteral(" = Stazione non dell'Oceania: Non consentita in questo contest");

enum class Codice { Marconi, Croatian, Wpx, Asian, VkZl };

// The five differ in their points, their multiplier, its scope and the
// area line; the look-up list is the same (continent, country prefix with
// the Italian regions as Italy but for Wpx, country name, the call's prefix,
// kept also for a call without a country).
class RegolePrefissi : public RegolePaese {
 public:
  explicit RegolePrefissi(Codice contest)
      : RegolePaese(contest != Codice::Wpx), m_contest(contest) {}

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    if (m_contest == Codice::Wpx) CercaPropria(c);
  }

  // The area line comes before the country line.
  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (m_contest == Codice::Asian && !ContaAsian(m_chiamata[r], m_continente[r]))
      s.errori.Aggiungi(r, kErroreAsiatica);
    else if (m_contest == Codice::VkZl && !Oceania(r))
      s.errori.Aggiungi(r, kErroreOceania);
    else if (m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const QString b = lm.Cella(r, LogMemoria::Banda).value_or(QString());
    QString molt = m_chiamata[r];
    Ambito ambito = Ambito::BandaModo;
    switch (m_contest) {
      case Codice::Marconi:
        s.punti[r] = QStringLiteral("1");
        molt = m_prefisso[r];
        break;
      case Codice::Croatian:
        s.punti[r] = PuntiCroatian(m_prefisso[r], m_continente[r], b);
        molt = m_prefisso[r];
        ambito = Ambito::Banda;
        break;
      case Codice::Wpx:
        // As live: a call without a prefix of its own brings nothing.
        if (!m_chiamata[r].isEmpty())
          s.punti[r] =
              PuntiWpx(m_prefisso[r], m_continente[r], b, m_mia.prefisso, m_mia.continente);
        ambito = Ambito::Modo;
        break;
      case Codice::Asian:
        if (!ContaAsian(m_chiamata[r], m_continente[r])) return FuoriArea(lm, r);
        s.punti[r] = PuntiAsian(b);
        break;
      case Codice::VkZl:
        if (!Oceania(r)) return FuoriArea(lm, r);
        s.punti[r] = PuntiVkZl(b);
        ambito = Ambito::Banda;
        break;
    }
    Moltiplicatore(lm, r, molt, ambito);
  }

 private:
  bool Oceania(int r) const { return StessoTesto(m_continente[r], QStringLiteral("OC")); }
  // A station outside the contest's area: no points, no multiplier.
  static void FuoriArea(LogMemoria& lm, int r) { lm.Imposta(r, LogMemoria::Molt, TestoDupe); }

  Codice m_contest;
};

}  // namespace

void RicalcolaMarconi(ContestoRicalcolo& c) { RicalcolaCon<RegolePrefissi>(c, Codice::Marconi); }
void RicalcolaCroatian(ContestoRicalcolo& c) { RicalcolaCon<RegolePrefissi>(c, Codice::Croatian); }
void RicalcolaWpx(ContestoRicalcolo& c) { RicalcolaCon<RegolePrefissi>(c, Codice::Wpx); }
void RicalcolaAsian(ContestoRicalcolo& c) { RicalcolaCon<RegolePrefissi>(c, Codice::Asian); }
void RicalcolaVkZl(ContestoRicalcolo& c) { RicalcolaCon<RegolePrefissi>(c, Codice::VkZl); }
