#include "scoring/AiutiPunti.h"

#include <algorithm>

#include "core/base/ValoreNumerico.h"
#include "core/riferimenti/CercaPrefisso.h"
#include "core/riferimenti/CodiciContest.h"

namespace {

int Ultimo(const ParametriContest& p) {
  return std::min<int>(p.NumeroCambi, static_cast<int>(p.ListaCambi.size()) - 1);
}

}  // namespace

bool StessoTesto(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool UnoDi(const QString& testo, std::initializer_list<const char*> elenco) {
  return CodiceTra(testo, elenco);
}

bool IniziaCon(const QString& testo, const QString& inizio) {
  return !inizio.isEmpty() && testo.startsWith(inizio, Qt::CaseInsensitive);
}

bool FinisceCon(const QString& nominativo, const char* suffisso) {
  return nominativo.endsWith(QLatin1String(suffisso), Qt::CaseInsensitive);
}

bool StessaIniziale(const QString& a, const QString& b) {
  return StessoTesto(a.left(1), b.left(1));
}

void ItaliaUnica(QString& prefisso) {
  if (UnoDi(prefisso, {"IT9", "IG9"})) prefisso = QStringLiteral("I");
}

bool ChiamataTrovata(const QString& prefisso, const DatiPaese& paese) {
  return !prefisso.isEmpty() && !paese.PrefissoPaese.isEmpty();
}

StazionePropria CercaStazionePropria(IRicerca& ricerca, Globali& g) {
  ricerca.CercaPrefisso(g.stazione.MioNominativo, g.paese);
  return {g.paese.PrefissoPaese, g.paese.Continente, g.paese.ZonaItu};
}

QString CercaLavorata(ContestoPunti& c, const QString& nominativo, bool italiaUnica) {
  const QString prefisso = c.ricerca.CercaPrefisso(nominativo, c.g.paese);
  if (italiaUnica) ItaliaUnica(c.g.paese.PrefissoPaese);
  return prefisso;
}

Stazioni CercaStazioni(ContestoPunti& c, const QString& nominativo, bool italiaUnica) {
  Stazioni s;
  s.mia = CercaStazionePropria(c.ricerca, c.g);
  if (italiaUnica) ItaliaUnica(s.mia.prefisso);
  s.prefisso = CercaLavorata(c, nominativo, italiaUnica);
  return s;
}

int CercaCambio(const ParametriContest& p, const QString& testo) {
  if (testo.isEmpty()) return -1;
  const int ultimo = Ultimo(p);
  for (int i = 0; i <= ultimo; ++i) {
    const QString& voce = p.ListaCambi[i];
    if (voce.size() == testo.size() && StessoTesto(voce, testo)) return i;
  }
  return -1;
}

int CercaCambio(const ParametriContest& p, const std::optional<QString>& testo) {
  return testo ? CercaCambio(p, *testo) : -1;
}

int CercaCambioPerValore(const ParametriContest& p, double valore) {
  const int ultimo = Ultimo(p);
  for (int i = 0; i <= ultimo; ++i) {
    const QString& voce = p.ListaCambi[i];
    if (!voce.isEmpty() && ValoreNumerico(voce) == valore) return i;
  }
  return -1;
}

QString CodiceCambio(const ParametriContest& p, int i) {
  return i >= 0 && i < p.ListaCambi.size() ? p.ListaCambi[i] : QString();
}

QString NomeCambio(const ParametriContest& p, int i) {
  return i >= 0 && i < p.ListaNomiCambi.size() ? p.ListaNomiCambi[i] : QString();
}

QString LeggiSeriale(const QString& cambio) {
  return NormalizzaSeriale(SenzaSpaziIniziali(cambio));
}

bool RifiutaCambio(ContestoPunti& c, Casella5 trattamento) {
  using Casella = IRigaImmissione::Casella;
  c.messaggi.MostraMessaggio(5);
  switch (trattamento) {
    case Casella5::Svuota:
      c.riga.ImpostaTesto(Casella::Cambio, QString());
      break;
    case Casella5::Mantieni:
      break;
    case Casella5::Seleziona20:
      c.riga.Seleziona(Casella::Cambio, 0, 20);
      break;
    case Casella5::Seleziona30:
      c.riga.Seleziona(Casella::Cambio, 0, 30);
      break;
  }
  c.riga.Fuoco(Casella::Cambio);
  return true;
}
