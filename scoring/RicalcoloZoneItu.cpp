// Whole-log recalculation of the ITU-zone contests.

#include "core/base/ValoreNumerico.h"
#include "scoring/AiutiPunti.h"
#include "scoring/RegolePaese.h"
#include "scoring/ZoneItu.h"

namespace {

bool ZonaValida(double valore) { return valore >= 1 && valore <= 90; }

// Lz: points by the own continent; the stored exchange is the multiplier
// when it is a zone (abroad) or a listed district (LZ), once per band and mode.
class RegoleLz : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!Utilizzabile(r)) {
      s.errori.Aggiungi(r, kErrorePaese);
      return;
    }
    const auto& cambio = c.g.logMemoria.Cella(r, LogMemoria::Cambio);
    if (Bulgaro(r)) {
      if (CercaCambio(c.g.contest, cambio) < 0)
        s.errori.Aggiungi(
            r,
            QStringLiteral(" = Il cambio immesso non è una provincia valida per la stazione LZ"));
    } else if (!cambio || !LeggeComeNumero(*cambio)) {
      s.errori.Aggiungi(r, QStringLiteral(" = Il cambio immesso non è una zona ITU"));
    } else if (!ZonaValida(ValoreNumerico(*cambio))) {
      s.errori.Aggiungi(r, QStringLiteral(" = Il cambio immesso non è una zona ITU valida"));
    }
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    const bool bulgaro = Bulgaro(r);
    s.punti[r] = bulgaro                                          ? QStringLiteral("10")
                 : StessoTesto(m_continente[r], m_mia.continente) ? QStringLiteral("1")
                                                                  : QStringLiteral("3");

    LogMemoria& lm = c.g.logMemoria;
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    const auto& modo = lm.Cella(r, LogMemoria::Modo);
    const auto& cambio = lm.Cella(r, LogMemoria::Cambio);
    if (m_visti.Contiene(ChiaveDi({banda, modo, cambio}, false))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    const bool valido =
        cambio && (bulgaro ? CercaCambio(c.g.contest, cambio) >= 0
                           : LeggeComeNumero(*cambio) && ZonaValida(ValoreNumerico(*cambio)));
    const QString molt = valido ? *cambio : QString();
    lm.Imposta(r, LogMemoria::Molt, molt);
    if (!molt.isEmpty()) m_visti.Segna(ChiaveDi({banda, modo, molt}, false));
  }

 private:
  bool Bulgaro(int r) const { return StessoTesto(m_prefisso[r], QStringLiteral("LZ")); }
};

// Yu: points by the zone sent; the zone as stored, compared by value, or the
// call prefix of a YU station, once per band.
class RegoleYu : public RegolePaese {
 public:
  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    CercaPropria(c);
  }

  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!ZonaValida(ValoreNumerico(c.g.logMemoria.Cella(r, LogMemoria::Cambio))))
      s.errori.Aggiungi(
          r, QStringLiteral(" = La zona ITU inserite nel cambio e una zona ITU non consentita"));
    else if (m_nome[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    LogMemoria& lm = c.g.logMemoria;
    const auto& cambio = lm.Cella(r, LogMemoria::Cambio);
    if (ValoreNumerico(m_mia.zonaItu) != ValoreNumerico(cambio))
      s.punti[r] = StessoTesto(m_continente[r], m_mia.continente) ? QStringLiteral("3")
                                                                  : QStringLiteral("5");
    else
      s.punti[r] = QStringLiteral("1");

    // After a YU row the later rows are read by their call prefix; after
    // any other, the later rows abroad by the value of their zone.
    const bool jugoslavo = Jugoslavo(r);
    const auto& banda = lm.Cella(r, LogMemoria::Banda);
    auto perValore = [&](const std::optional<QString>& zona) {
      return zona ? ChiaveDi({banda, ChiaveNumero(ValoreNumerico(*zona))}, false) : std::nullopt;
    };
    if (m_perPrefisso.Contiene(ChiaveDi({banda, m_chiamata[r]}, false)) ||
        (!jugoslavo && m_perZona.Contiene(perValore(cambio)))) {
      lm.Imposta(r, LogMemoria::Molt, TestoDupe);
      return;
    }
    const QString molt = jugoslavo ? m_chiamata[r] : cambio.value_or(QString());
    lm.Imposta(r, LogMemoria::Molt, molt);
    if (molt.isEmpty()) return;
    if (jugoslavo)
      m_perPrefisso.Segna(ChiaveDi({banda, molt}, false));
    else
      m_perZona.Segna(perValore(molt));
  }

 private:
  bool Jugoslavo(int r) const { return StessoTesto(m_prefisso[r], QStringLiteral("YU")); }

  MoltiplicatoriVisti m_perPrefisso, m_perZona;
};

}  // namespace

void RicalcolaLz(ContestoRicalcolo& c) { RicalcolaCon<RegoleLz>(c); }

void RicalcolaYu(ContestoRicalcolo& c) { RicalcolaCon<RegoleYu>(c); }
