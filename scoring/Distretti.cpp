#include "scoring/Distretti.h"

#include "scoring/AiutiPunti.h"

namespace {

// How the five list contests differ.
struct RegoleDistretto {
  bool (*organizzatore)(const QString& prefisso);
  bool italiaUnica;
  bool ultimiDue;         // Helv looks up the exchange's last two characters
  bool moltComeDigitato;  // Sp keeps the exchange as typed as multiplier
  const char* punti;
  Ambito ambito;
  Casella5 casella;
};

bool CalcolaPuntiDistretto(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                           const RegoleDistretto& regole) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  CercaLavorata(c, nominativo, regole.italiaUnica);
  if (!regole.organizzatore(paese.PrefissoPaese)) return false;

  const int i = CercaCambio(c.g.contest, regole.ultimiDue ? CantoneHelv(cambio) : cambio);
  if (i < 0) return RifiutaCambio(c, regole.casella);
  r.MoltQso = regole.moltComeDigitato ? cambio : CodiceCambio(c.g.contest, i);
  paese.NomePaese = NomeCambio(c.g.contest, i);
  r.PuntiQso = QLatin1String(regole.punti);
  SvuotaSeGiaNelLog(c, regole.ambito);
  return false;
}

}  // namespace

QString LetteraDok(const QString& cambio) {
  for (const QChar ch : cambio)
    if (ch < u'0' || ch > u'9') return QString(ch);
  return QString();
}

QString CantoneHelv(const QString& cambio) { return cambio.size() < 2 ? cambio : cambio.right(2); }

bool StazioneTedesca(const QString& prefisso) { return UnoDi(prefisso, {"DL"}); }
bool StazionePolacca(const QString& prefisso) { return UnoDi(prefisso, {"SP"}); }
bool StazioneSvizzera(const QString& prefisso) { return UnoDi(prefisso, {"HB"}); }
bool StazioneCecaSlovacca(const QString& prefisso) { return UnoDi(prefisso, {"OK", "OM"}); }
bool StazioneGiapponese(const QString& prefisso) { return UnoDi(prefisso, {"JA", "JD/m"}); }
bool StazioneOlandese(const QString& prefisso) { return UnoDi(prefisso, {"PA"}); }

bool CalcolaPuntiWag(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                     const QString&) {
  RisultatoPunti& r = c.g.punti;
  r.Svuota();
  DatiPaese& paese = c.g.paese;
  // IT9 and IG9 stay countries of their own here.
  CercaLavorata(c, nominativo, /*italiaUnica=*/false);
  if (!StazioneTedesca(paese.PrefissoPaese)) return false;
  r.MoltQso = LetteraDok(cambio);
  if (r.MoltQso.isEmpty()) return RifiutaCambio(c, Casella5::Svuota);
  r.PuntiQso = QStringLiteral("3");
  SvuotaSeGiaNelLog(c, Ambito::Banda);
  return false;
}

bool CalcolaPuntiSp(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                    const QString&) {
  return CalcolaPuntiDistretto(
      c, nominativo, cambio,
      {StazionePolacca, false, false, true, "3", Ambito::Banda, Casella5::Svuota});
}

bool CalcolaPuntiHelv(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString&) {
  return CalcolaPuntiDistretto(
      c, nominativo, cambio,
      {StazioneSvizzera, true, true, false, "3", Ambito::Banda, Casella5::Mantieni});
}

bool CalcolaPuntiOkOm(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString&) {
  return CalcolaPuntiDistretto(
      c, nominativo, cambio,
      {StazioneCecaSlovacca, true, false, false, "1", Ambito::Banda, Casella5::Mantieni});
}

bool CalcolaPuntiKcj(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                     const QString&) {
  return CalcolaPuntiDistretto(
      c, nominativo, cambio,
      {StazioneGiapponese, true, false, false, "1", Ambito::Banda, Casella5::Seleziona30});
}

bool CalcolaPuntiPacc(ContestoPunti& c, const QString& nominativo, const QString& cambio,
                      const QString&) {
  return CalcolaPuntiDistretto(
      c, nominativo, cambio,
      {StazioneOlandese, true, false, false, "1", Ambito::BandaModo, Casella5::Mantieni});
}
