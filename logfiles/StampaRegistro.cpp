#include "logfiles/StampaRegistro.h"

#include <vector>

#include "core/base/ValoreNumerico.h"
#include "core/db/Database.h"
#include "core/riferimenti/TrattiContest.h"
#include "logfiles/FormatoTesto.h"
#include "logfiles/LettoreLog.h"

namespace {

enum class Valore { Data, Ora, Banda, Modo, Id, Call, RstS, RstR, Cambio, Molt, Punti, Quinto };

struct ColonnaStampa {
  Valore valore;
  const char* titolo;
  int xTitolo;
  int xValore;
};

// Positions in twips from the left margin.
const std::vector<ColonnaStampa> kNormale = {
    {Valore::Data, "DATE", 0, 0},           {Valore::Ora, "UTC", 1250, 1250},
    {Valore::Banda, "BAND", 2000, 2000},    {Valore::Modo, "MODE", 2800, 2800},
    {Valore::Id, "ID", 3650, 3600},         {Valore::Call, "CALL", 4300, 4300},
    {Valore::RstS, "RSTt", 5900, 5900},     {Valore::RstR, "RSTr", 6600, 6600},
    {Valore::Cambio, "CHANGE", 7300, 7300}, {Valore::Molt, "MULT", 8600, 8600},
    {Valore::Punti, "POINTS", 9900, 10300},
};
const std::vector<ColonnaStampa> kQuinto = {
    {Valore::Data, "DATE", 0, 0},           {Valore::Ora, "UTC", 1250, 1200},
    {Valore::Banda, "BAND", 1900, 1900},    {Valore::Modo, "MODE", 2700, 2700},
    {Valore::Id, "ID", 3550, 3500},         {Valore::Call, "CALL", 4200, 4200},
    {Valore::RstS, "RSTt", 5800, 5800},     {Valore::RstR, "RSTr", 6500, 6500},
    {Valore::Cambio, "CHANGE", 7200, 7200}, {Valore::Molt, "MULT", 8350, 8350},
    {Valore::Punti, "POINTS", 9100, 9400},  {Valore::Quinto, nullptr, 10100, 10300},
};

struct Impaginazione {
  const std::vector<ColonnaStampa>* colonne;
  QString titoloQuinto;  // "ZONE" or "PROV"; empty without a fifth field
  QString campoQuinto;   // "Zone" or "Prov"
};

Impaginazione ImpaginazioneDi(const QString& codice) {
  const QString campo = Tratti(codice).NomeSecondoCampo();
  if (campo.isEmpty()) return {&kNormale, {}, {}};
  return {&kQuinto, campo.toUpper(), campo};
}

QString Trattini(int n) { return QString(n, QLatin1Char('-')); }

struct StatoPagina {
  int righe = 0;
  int vuote = 0;
  qint64 punti = 0;
  qint64 molt = 0;
  qint64 quinto = 0;
};

void StampaPiede(ContestoStampa& c, const Impaginazione& imp, const StatoPagina& s) {
  IStampante& p = c.stampante;
  p.Stampa(Trattini(161));
  p.Stampa(QStringLiteral("Totale per la pagina ") + NumeroScritto(p.Pagina()), false);
  if (imp.titoloQuinto.isEmpty()) {
    p.ImpostaX(8600);
    p.Stampa(NumeroScritto(s.molt), false);
    p.ImpostaX(10250);
    p.Stampa(NumeroScritto(s.punti));
  } else {
    p.ImpostaX(8350);
    p.Stampa(NumeroScritto(s.molt), false);
    p.ImpostaX(9350);
    p.Stampa(NumeroScritto(s.punti), false);
    p.ImpostaX(10250);
    p.Stampa(NumeroScritto(s.quinto));
  }
  p.ImpostaDimensione(12);
  p.Stampa(QString());
  p.ImpostaX(200);
  p.Stampa(c.g.contest.NomeContest + QStringLiteral("   Call:   ") + c.g.stazione.MioNominativo);
}

// The text of one value of the current row; false when the column prints nothing.
bool TestoValore(const LettoreLog& r, Valore v, QString* testo) {
  const CampiLog& f = r.Campi();
  auto campo = [&](int indice, bool soloPieno) {
    if (r.Nullo(indice)) return false;
    *testo = r.Testo(indice);
    return !(soloPieno && testo->isEmpty());
  };
  // The numeric fields print as the printer prints numbers.
  auto numero = [&](int indice) {
    if (!campo(indice, false)) return false;
    bool ok = false;
    const qint64 n = testo->toLongLong(&ok);
    if (ok) *testo = NumeroScritto(n);
    return true;
  };
  switch (v) {
    case Valore::Data:
      return campo(f.date, false);
    case Valore::Ora:
      return campo(f.time, false);
    case Valore::Banda:
      return campo(f.band, false);
    case Valore::Modo:
      return campo(f.mode, false);
    case Valore::Id:
      return numero(f.id);
    case Valore::Call:
      return campo(f.call, false);
    case Valore::RstS:
      return numero(f.rsts);
    case Valore::RstR:
      return numero(f.rstr);
    case Valore::Cambio:
      return campo(f.change, false);
    case Valore::Molt:
      return campo(f.mult, true);
    case Valore::Punti:
      return campo(f.points, true);
    case Valore::Quinto:
      return campo(f.secondo, true);
  }
  return false;
}

void StampaRiga(IStampante& p, const Impaginazione& imp, const LettoreLog& r) {
  // The line ends after the last value printed.
  std::vector<std::pair<int, QString>> valori;
  for (const ColonnaStampa& col : *imp.colonne) {
    QString t;
    if (TestoValore(r, col.valore, &t)) valori.emplace_back(col.xValore, t);
  }
  if (valori.empty()) {
    p.Stampa(QString());
    return;
  }
  for (size_t i = 0; i < valori.size(); ++i) {
    p.ImpostaX(valori[i].first);
    p.Stampa(valori[i].second, i + 1 == valori.size());
  }
}

bool Pieno(const LettoreLog& r, int campo) { return !r.Nullo(campo) && !r.Utf8(campo).isEmpty(); }

// The selection and whether it has rows; nothing, with the reason, on a failure.
std::unique_ptr<LettoreLog> Selezione(ContestoStampa& c, FiltroLog filtro, const QString& chiave,
                                      OrdineLog ordine, bool* vuota, QString* errore) {
  const Impaginazione imp = ImpaginazioneDi(c.g.contest.CodiceContest);
  auto r = LettoreLog::Apri(c.dbLavoro, c.g.contest.TabellaCorrente, filtro, chiave, ordine, errore,
                            imp.campoQuinto);
  if (!r) return nullptr;
  *vuota = !r->Avanza();
  if (!r->Errore().isEmpty()) {
    if (errore) *errore = r->Errore();
    return nullptr;
  }
  r->Riavvolgi();
  return r;
}

void StampaCopie(ContestoStampa& c, LettoreLog& r) {
  for (int i = 0; i < c.stampante.Copie(); ++i) StampaRegistro(c, r);
}

bool StampaTutti(ContestoStampa& c, OrdineLog ordine, QString* errore) {
  bool vuota = true;
  auto r = Selezione(c, FiltroLog::Tutti, {}, ordine, &vuota, errore);
  if (!r) return false;
  if (c.stampante.MostraDialogoStampante()) return true;
  StampaCopie(c, *r);
  return true;
}

bool StampaPerChiave(ContestoStampa& c, FiltroLog filtro, const QStringList& chiavi,
                     QString* errore) {
  if (c.stampante.MostraDialogoStampante()) return true;
  for (const QString& chiave : chiavi) {
    bool vuota = true;
    auto r = Selezione(c, filtro, chiave, OrdineLog::Id, &vuota, errore);
    if (!r) return false;
    if (!vuota) StampaCopie(c, *r);
  }
  return true;
}

}  // namespace

void StampaIntestazione(ContestoStampa& c) {
  IStampante& p = c.stampante;
  const Impaginazione imp = ImpaginazioneDi(c.g.contest.CodiceContest);
  p.Stampa(QString());
  p.ImpostaCarattere(QStringLiteral("Arial"));
  p.ImpostaDimensione(18);
  p.ImpostaGrassetto(true);
  p.Stampa(QStringLiteral("Contest: ") + c.g.contest.NomeContest, false);
  p.ImpostaDimensione(11);
  p.ImpostaGrassetto(false);
  p.ImpostaX(9500);
  p.Stampa(QStringLiteral("Pagina ") + NumeroScritto(p.Pagina()));
  p.ImpostaGrassetto(true);
  p.Stampa(QString());
  p.ImpostaDimensione(13);
  p.Stampa(QStringLiteral("Call: ") + c.g.stazione.MioNominativo);
  p.ImpostaDimensione(11);
  p.Stampa(Trattini(151));
  const auto& colonne = *imp.colonne;
  for (size_t i = 0; i < colonne.size(); ++i) {
    p.ImpostaX(colonne[i].xTitolo);
    const QString titolo =
        colonne[i].titolo ? QString::fromLatin1(colonne[i].titolo) : imp.titoloQuinto;
    p.Stampa(titolo, i + 1 == colonne.size());
  }
  p.Stampa(Trattini(151));
  p.ImpostaDimensione(10);
  p.ImpostaGrassetto(false);
}

void StampaRegistro(ContestoStampa& c, LettoreLog& r) {
  IStampante& p = c.stampante;
  const Impaginazione imp = ImpaginazioneDi(c.g.contest.CodiceContest);
  const CampiLog& f = r.Campi();
  StatoPagina s;
  StampaIntestazione(c);
  r.Riavvolgi();
  p.Cedi();
  while (r.Avanza()) {
    if (!r.Qso()) continue;
    if (s.righe == kRigheQsoPagina) {
      p.NuovaPagina();
      s = StatoPagina{};
      StampaIntestazione(c);
    }
    StampaRiga(p, imp, r);
    ++s.righe;
    if (Pieno(r, f.points)) s.punti = SommaIntera(s.punti, ValoreNumerico(r.Testo(f.points)));
    if (Pieno(r, f.mult)) ++s.molt;
    if (Pieno(r, f.secondo)) ++s.quinto;
    if (s.righe == kRigheQsoPagina) StampaPiede(c, imp, s);
    if (s.vuote == 9) {
      p.Stampa(QString());
      s.vuote = 0;
    } else {
      ++s.vuote;
    }
  }
  if (s.righe != kRigheQsoPagina) StampaPiede(c, imp, s);
  p.FineDocumento();
}

bool StampaQsoDupe(ContestoStampa& c, QString* errore) {
  bool vuota = true;
  auto r = Selezione(c, FiltroLog::Dupe, {}, OrdineLog::Id, &vuota, errore);
  if (!r) return false;
  if (vuota) {
    c.messaggi.Mostra(TipoBox::InformazioneSistema, QStringLiteral("Quorvel"), TestoNessunDupe);
    return true;
  }
  if (c.stampante.MostraDialogoStampante()) return true;
  StampaCopie(c, *r);
  return true;
}

bool StampaPerBanda(ContestoStampa& c, QString* errore) {
  return StampaPerChiave(c, FiltroLog::Banda, ChiaviLista(c.g.contest.ListaBande, 16), errore);
}

// Only the first four mode slots have ever been printed.
bool StampaPerModo(ContestoStampa& c, QString* errore) {
  return StampaPerChiave(c, FiltroLog::Modo, ChiaviLista(c.g.contest.ListaModi, 4), errore);
}

bool StampaNaturale(ContestoStampa& c, QString* errore) {
  return StampaTutti(c, OrdineLog::Id, errore);
}

bool StampaAlfabetico(ContestoStampa& c, QString* errore) {
  return StampaTutti(c, OrdineLog::Nominativo, errore);
}

SelettoreStampa SelettoreDiStampa(int voce) {
  static const SelettoreStampa selettori[5] = {StampaQsoDupe, StampaPerBanda, StampaPerModo,
                                               StampaNaturale, StampaAlfabetico};
  return voce >= 0 && voce < 5 ? selettori[voce] : nullptr;
}
