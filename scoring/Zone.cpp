#include "scoring/Zone.h"

#include "core/base/ValoreNumerico.h"
#include "scoring/AiutiPunti.h"

namespace {

using Casella = IRigaImmissione::Casella;

// Cqww and SAmerican differ in three places only.
struct RegoleZona {
  bool italiaUnica;  // SAmerican counts the Italian regions as Italy
  bool continenteSaVale5;
  Ambito ambitoZonaLive;
};

bool CalcolaPuntiZonaCq(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                        const RegoleZona& regole) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  const auto [mia, prefisso] = CercaStazioni(c, nominativo, regole.italiaUnica);

  const QString zona = LeggiSeriale(cambio);
  if (zona == kNonSeriale || ValoreNumerico(zona) > 40) return RifiutaCambio(c, Casella5::Svuota);
  c.riga.ImpostaTesto(Casella::Cambio, zona);

  r.MoltQso = paese.PrefissoPaese;
  r.MoltQso2 = QStringLiteral("1");
  if (!StessoTesto(paese.Continente, mia.continente)) {
    r.PuntiQso = regole.continenteSaVale5 && StessoTesto(paese.Continente, QStringLiteral("SA"))
                     ? QStringLiteral("5")
                     : QStringLiteral("3");
  } else if (!StessoTesto(paese.PrefissoPaese, mia.prefisso)) {
    r.PuntiQso = QStringLiteral("1");
  }
  // A portable call of an unknown country must not score.
  if (!ChiamataTrovata(prefisso, paese)) {
    r.MoltQso2.clear();
    r.PuntiQso.clear();
  }
  SvuotaSeGiaNelLog(c, Ambito::BandaModo);

  const double valoreZona = ValoreNumerico(c.riga.Testo(Casella::Cambio));
  const LogMemoria& lm = c.g.logMemoria;
  for (int i = 0; i < c.righeLog; ++i) {
    if (!lm.Uguale(i, LogMemoria::Banda, c.g.log.BandaCorrente)) continue;
    if (regole.ambitoZonaLive == Ambito::BandaModo &&
        !lm.Uguale(i, LogMemoria::Modo, c.g.log.ModoCorrente))
      continue;
    const auto& cambioRiga = lm.Cella(i, LogMemoria::Cambio);
    if (!cambioRiga || ValoreNumerico(*cambioRiga) != valoreZona) continue;
    r.MoltQso2.clear();
    break;
  }
  return false;
}

}  // namespace

bool CalcolaPuntiCqww(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString&) {
  return CalcolaPuntiZonaCq(c, nominativo, cambio, {false, false, Ambito::BandaModo});
}

bool CalcolaPuntiSAmerican(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                           const QString&) {
  return CalcolaPuntiZonaCq(c, nominativo, cambio, {true, true, Ambito::Banda});
}

bool CalcolaPuntiIaru(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString&) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  const auto [mia, prefisso] = CercaStazioni(c, nominativo, /*italiaUnica=*/false);

  r.MoltQso = TestoNumero(ValoreNumerico(cambio));
  // Zones from the look-up compare by value: the reference table and the
  // KG4 rule write them with and without a leading zero.
  if (LeggeComeNumero(cambio) && ValoreNumerico(paese.ZonaItu) != ValoreNumerico(mia.zonaItu))
    r.PuntiQso =
        StessoTesto(paese.Continente, mia.continente) ? QStringLiteral("3") : QStringLiteral("5");
  else
    r.PuntiQso = QStringLiteral("1");
  if (!ChiamataTrovata(prefisso, paese)) {
    r.PuntiQso.clear();
    r.MoltQso.clear();
  }
  if (r.MoltQso.isEmpty()) return false;

  const double valore = ValoreNumerico(r.MoltQso);
  const LogMemoria& lm = c.g.logMemoria;
  for (int i = 0; i < c.righeLog; ++i) {
    if (!lm.Uguale(i, LogMemoria::Banda, c.g.log.BandaCorrente)) continue;
    const auto& molt = lm.Cella(i, LogMemoria::Molt);
    if (molt && ValoreNumerico(*molt) == valore) {
      r.MoltQso.clear();
      break;
    }
  }
  return false;
}
