// Whole-log recalculation of the contests with home districts.

#include <memory>

#include "scoring/AiutiPunti.h"
#include "scoring/DistrettiNazionali.h"
#include "scoring/MarcaDupe.h"
#include "scoring/RegolePaese.h"

namespace {

class RegoleDistrettiNazionali : public RegolePaese {
 public:
  explicit RegoleDistrettiNazionali(ContestNazionale contest) : m_contest(contest) {}

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
    const LogMemoria& lm = c.g.logMemoria;
    if (m_contest == ContestNazionale::Ukraina)
      m_marcatore = std::make_unique<MarcaDupeUkraina>(lm, m_prefisso);
    else if (m_contest == ContestNazionale::Rus)
      m_marcatore = std::make_unique<MarcaDupeRus>(lm, m_prefisso);
    else if (m_contest == ContestNazionale::YO)
      m_marcatore = std::make_unique<MarcaDupeYO>(lm, m_prefisso);
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!Utilizzabile(r)) {
      s.errori.Aggiungi(r, kErrorePaese);
      return;
    }
    // Serials are not examined, nor are Yv's call areas.
    if (m_contest == ContestNazionale::Yv || !Casa(r)) return;
    if (Distretto(c, r) < 0)
      s.errori.Aggiungi(
          r, m_contest == ContestNazionale::YO
                 ? QStringLiteral(" = Il cambio immesso non appartiene ad una provincia Rumena")
                 : QStringLiteral(" = Il cambio immesso non è un Oblast valido"));
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const bool casa = Casa(r);
    const int distretto = casa ? Distretto(c, r) : -1;
    const QString listato = CodiceCambio(c.g.contest, distretto);
    s.punti[r] = Punti(r, casa, distretto >= 0);

    if (m_contest == ContestNazionale::Yv) {
      PuntiYv(lm, r);
      return;
    }
    const QString molt = casa ? listato : m_prefisso[r];
    if (m_contest != ContestNazionale::YO) {
      m_marcatore->Applica(lm, r, molt, !molt.isEmpty());
      return;
    }
    // YO: the stations abroad mark by MarcaDupeYO, the counties by the
    // exchange of the later rows.
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    if (m_marcatore->Marcata(r) ||
        m_contee.Contiene(ChiaveDi({banda, lm.Cella(r, LogMemoria::Cambio)}, false))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    lm.Imposta(r, LogMemoria::Molt, molt);
    if (molt.isEmpty()) return;
    if (casa)
      m_contee.Segna(ChiaveDi({banda, molt}, false));
    else
      m_marcatore->Segna(r);
  }

 private:
  bool Casa(int r) const {
    // The recalculation of Yv counts a "YV0" station as a country of its own.
    if (m_contest == ContestNazionale::Yv) return StessoTesto(m_prefisso[r], QStringLiteral("YV"));
    return StazioneDiCasa(m_contest, m_prefisso[r]);
  }

  int Distretto(const ContestoRicalcolo& c, int r) const {
    return CercaCambio(c.g.contest, c.g.logMemoria.Cella(r, LogMemoria::Cambio));
  }

  QString Punti(int r, bool casa, bool listato) const {
    // Yv's stations score by continent like everyone.
    if (m_contest == ContestNazionale::Yv) casa = false;
    // Ukraina and Rus give nothing to a district outside the list.
    if (casa && !listato && m_contest != ContestNazionale::YO) return QString();
    return PuntiNazionali(m_contest, DistanzaDa(casa, m_prefisso[r], m_continente[r],
                                                m_mia.prefisso, m_mia.continente));
  }

  // The key of a later row b as row a of each kind builds it: a "YV" row
  // reads b's prefix and the last character of b's call prefix, any other
  // row b's prefix alone.
  void PuntiYv(LogMemoria& lm, int r) {
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    const QString area = m_prefisso[r] + m_chiamata[r].right(1);
    if (m_perArea.Contiene(ChiaveDi({banda, area}, false)) ||
        m_perPaese.Contiene(ChiaveDi({banda, m_prefisso[r]}, false))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    const bool casa = Casa(r);
    const QString molt = casa ? QStringLiteral("YV") + m_chiamata[r].right(1) : m_prefisso[r];
    lm.Imposta(r, LogMemoria::Molt, molt);
    (casa ? m_perArea : m_perPaese).Segna(ChiaveDi({banda, molt}, false));
  }

  ContestNazionale m_contest;
  std::unique_ptr<MarcaDupe> m_marcatore;
  MoltiplicatoriVisti m_contee, m_perArea, m_perPaese;
};

}  // namespace

void RicalcolaYO(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistrettiNazionali>(c, ContestNazionale::YO);
}
void RicalcolaUkraina(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistrettiNazionali>(c, ContestNazionale::Ukraina);
}
void RicalcolaRus(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistrettiNazionali>(c, ContestNazionale::Rus);
}
void RicalcolaYv(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistrettiNazionali>(c, ContestNazionale::Yv);
}
