#include "scoring/DistrettiNazionali.h"

#include "scoring/AiutiPunti.h"

namespace {

using Casella = IRigaImmissione::Casella;

// The three that share one shape: the district from the list at home, a
// serial from everyone else.
struct RegoleCasa {
  ContestNazionale contest;
  bool cambioDallaLista;  // the box gets the list's spelling of the district
  void (*azzera)(ContestoPunti&);
};

bool CalcolaPuntiCasa(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const RegoleCasa& regole) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  const auto [mia, prefisso] = CercaStazioni(c, nominativo, /*italiaUnica=*/true);
  // A call that is not found is accepted with nothing.
  if (!ChiamataTrovata(prefisso, paese)) return false;

  const bool casa = StazioneDiCasa(regole.contest, paese.PrefissoPaese);
  if (casa) {
    const int i = CercaCambio(c.g.contest, cambio);
    if (i < 0) return RifiutaCambio(c, Casella5::Mantieni);
    r.MoltQso = CodiceCambio(c.g.contest, i);
    if (regole.cambioDallaLista) c.riga.ImpostaTesto(Casella::Cambio, r.MoltQso);
  } else {
    const QString seriale = LeggiSeriale(cambio);
    if (seriale == kNonSeriale) return RifiutaCambio(c, Casella5::Mantieni);
    c.riga.ImpostaTesto(Casella::Cambio, seriale);
    r.MoltQso = paese.PrefissoPaese;
  }

  r.PuntiQso = PuntiNazionali(
      regole.contest,
      DistanzaDa(casa, paese.PrefissoPaese, paese.Continente, mia.prefisso, mia.continente));

  if (!r.MoltQso.isEmpty()) regole.azzera(c);
  return false;
}

}  // namespace

bool StazioneDiCasa(ContestNazionale contest, const QString& prefissoPaese) {
  switch (contest) {
    case ContestNazionale::YO:
      return UnoDi(prefissoPaese, {"YO"});
    case ContestNazionale::Ukraina:
      return UnoDi(prefissoPaese, {"UR"});
    case ContestNazionale::Rus:
      return UnoDi(prefissoPaese, {"UA", "UA2", "UA9", "UW9"});
    case ContestNazionale::Yv:
      return UnoDi(prefissoPaese, {"YV", "YV0"});
  }
  return false;
}

Distanza DistanzaDa(bool casa, const QString& prefissoPaese, const QString& continente,
                    const QString& mioPrefisso, const QString& mioContinente) {
  if (casa) return Distanza::Casa;
  if (StessoTesto(prefissoPaese, mioPrefisso)) return Distanza::StessoPaese;
  if (StessoTesto(continente, mioContinente)) return Distanza::StessoContinente;
  return Distanza::AltroContinente;
}

QString PuntiNazionali(ContestNazionale contest, Distanza distanza) {
  static const char* const kPunti[][4] = {
      {"8", "", "2", "4"},    // YO
      {"10", "1", "2", "3"},  // Ukraina
      {"10", "2", "3", "5"},  // Rus
      {"", "1", "3", "5"},    // Yv
  };
  return QLatin1String(kPunti[static_cast<int>(contest)][static_cast<int>(distanza)]);
}

bool CalcolaPuntiYO(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                    const QString&) {
  return CalcolaPuntiCasa(c, nominativo, cambio, {ContestNazionale::YO, false, AzzeraMoltBandaYO});
}

bool CalcolaPuntiUkraina(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                         const QString&) {
  return CalcolaPuntiCasa(c, nominativo, cambio,
                          {ContestNazionale::Ukraina, true, AzzeraMoltBandaNonNullo});
}

bool CalcolaPuntiRus(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                     const QString&) {
  return CalcolaPuntiCasa(c, nominativo, cambio,
                          {ContestNazionale::Rus, true, AzzeraMoltBandaNonNullo});
}

bool CalcolaPuntiYv(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                    const QString&) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  const auto [mia, prefisso] = CercaStazioni(c, nominativo, /*italiaUnica=*/true);

  // Everyone sends a serial, also a call that is not found.
  const QString seriale = LeggiSeriale(cambio);
  if (seriale == kNonSeriale) return RifiutaCambio(c, Casella5::Mantieni);
  c.riga.ImpostaTesto(Casella::Cambio, seriale);
  if (!ChiamataTrovata(prefisso, paese)) return false;

  // A Venezuelan station counts its call area: YV5ABC and YW5XYZ are both YV5.
  r.MoltQso = paese.PrefissoPaese;
  if (StazioneDiCasa(ContestNazionale::Yv, paese.PrefissoPaese)) r.MoltQso += prefisso.right(1);
  r.PuntiQso = PuntiNazionali(
      ContestNazionale::Yv,
      DistanzaDa(false, paese.PrefissoPaese, paese.Continente, mia.prefisso, mia.continente));

  SvuotaSeGiaNelLog(c, Ambito::Banda);
  return false;
}
