#include "scoring/SecondoMoltiplicatore.h"

#include "scoring/AiutiPunti.h"

namespace {

using Casella = IRigaImmissione::Casella;

}  // namespace

bool ProvinciaBelga(const QString& codice) {
  return UnoDi(codice, {"BR", "AN", "BW", "HT", "LB", "LG", "NM", "LU", "OV", "VB", "WV"});
}

bool StazioneInglese(const QString& prefissoPaese) {
  return prefissoPaese.startsWith(u'G', Qt::CaseInsensitive);
}

bool CalcolaPuntiUba(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                     const QString&) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  const QString prefisso = CercaLavorata(c, nominativo, /*italiaUnica=*/true);

  // A call that is not found keeps its exchange as typed and scores nothing.
  if (ChiamataTrovata(prefisso, paese)) {
    const bool belga = StessoTesto(paese.PrefissoPaese, QStringLiteral("ON"));
    QString seriale = cambio;
    QString provincia;
    if (belga) {
      // The serial, then the two letters of the province.
      if (cambio.size() < 2) return RifiutaCambio(c, Casella5::Mantieni);
      provincia = cambio.right(2);
      seriale.chop(2);
    }
    seriale = LeggiSeriale(seriale);
    if (seriale == kNonSeriale) return RifiutaCambio(c, Casella5::Mantieni);
    if (!belga) {
      if (CercaCambio(c.g.contest, paese.PrefissoPaese) >= 0) {
        r.MoltQso = paese.PrefissoPaese;
        r.PuntiQso = QStringLiteral("3");
      } else {
        r.PuntiQso = QStringLiteral("1");
      }
      c.riga.ImpostaTesto(Casella::Cambio, seriale);
    } else {
      if (!ProvinciaBelga(provincia)) return RifiutaCambio(c, Casella5::Mantieni);
      c.riga.ImpostaTesto(Casella::Cambio, seriale + provincia);
      r.MoltQso2 = provincia;
      r.MoltQso = prefisso;
      r.PuntiQso = QStringLiteral("10");
    }
  }
  SvuotaSeGiaNelLog(c, Ambito::Banda);
  if (r.MoltQso2.isEmpty()) return false;
  // The province is read from the end of the exchanges already logged.
  const LogMemoria& lm = c.g.logMemoria;
  for (int i = 0; i < c.righeLog; ++i) {
    const auto& cambioRiga = lm.Cella(i, LogMemoria::Cambio);
    if (cambioRiga && lm.Uguale(i, LogMemoria::Banda, c.g.log.BandaCorrente) &&
        StessoTesto(cambioRiga->right(2), r.MoltQso2)) {
      r.MoltQso2.clear();
      break;
    }
  }
  return false;
}

bool CalcolaPuntiUk(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                    const QString&) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  const auto [mia, prefisso] = CercaStazioni(c, nominativo, /*italiaUnica=*/true);

  if (ChiamataTrovata(prefisso, paese)) {
    const bool inglese = StazioneInglese(paese.PrefissoPaese);
    if (!inglese) {
      const QString seriale = LeggiSeriale(cambio);
      if (seriale == kNonSeriale) return RifiutaCambio(c, Casella5::Mantieni);
      c.riga.ImpostaTesto(Casella::Cambio, seriale);
    } else {
      const int i = CercaCambio(c.g.contest, cambio);
      if (i < 0) return RifiutaCambio(c, Casella5::Mantieni);
      r.MoltQso2 = CodiceCambio(c.g.contest, i);
      c.riga.ImpostaTesto(Casella::Cambio, r.MoltQso2);
    }
    r.MoltQso = paese.PrefissoPaese;

    if (StessoTesto(paese.PrefissoPaese, mia.prefisso))
      r.PuntiQso = QStringLiteral("1");
    else if (StessoTesto(paese.Continente, mia.continente))
      r.PuntiQso = QStringLiteral("2");
    else
      r.PuntiQso = QStringLiteral("3");
    if (inglese && !StazioneInglese(mia.prefisso)) r.PuntiQso = QStringLiteral("5");
  }
  SvuotaSeGiaNelLog(c, Ambito::Banda);
  SvuotaSeGiaNelLog(c, LogMemoria::Molt2, r.MoltQso2, Ambito::Banda);
  return false;
}
