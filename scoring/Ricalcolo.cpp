#include "scoring/Ricalcolo.h"

#include <QHash>
#include <algorithm>

#include "core/base/Codifica.h"
#include "core/base/FileIntero.h"
#include "core/base/ValoreNumerico.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"
#include "core/log/CampiQso.h"
#include "core/log/TabellaQso.h"
#include "core/riferimenti/TrattiContest.h"
#include "scoring/CopiaSicurezza.h"
#include "scoring/Distretti.h"
#include "scoring/DistrettiNazionali.h"
#include "scoring/Italiani.h"
#include "scoring/Locator.h"
#include "scoring/MonoBanda.h"
#include "scoring/NordAmerica.h"
#include "scoring/Prefissi.h"
#include "scoring/Punti.h"
#include "scoring/SecondoMoltiplicatore.h"
#include "scoring/Seriali.h"
#include "scoring/Zone.h"
#include "scoring/ZoneItu.h"

namespace {

// The LogMemoria columns a run rewrites (the exchange, which Ref writes back
// normalised, column 4 and Uk's column 5) as they stood before it, put back
// when the run fails before its write-back is committed, so LogMemoria keeps
// matching the table.
struct ColonnaSalvata {
  int colonna;
  std::vector<std::optional<QString>> valori;
};
using ColonneSalvate = std::vector<ColonnaSalvata>;

ColonneSalvate SalvaColonne(const LogMemoria& lm, int n, bool conColonna5) {
  ColonneSalvate s;
  for (int colonna : {LogMemoria::Cambio, LogMemoria::Molt, LogMemoria::Molt2}) {
    if (colonna == LogMemoria::Molt2 && !conColonna5) continue;
    ColonnaSalvata& c = s.emplace_back(ColonnaSalvata{colonna, {}});
    c.valori.reserve(n);
    for (int r = 0; r < n; ++r) c.valori.push_back(lm.Cella(r, colonna));
  }
  return s;
}

void RipristinaColonne(LogMemoria& lm, const ColonneSalvate& s) {
  for (const ColonnaSalvata& c : s)
    for (int r = 0; r < static_cast<int>(c.valori.size()); ++r)
      lm.Imposta(r, c.colonna, c.valori[r]);
}

void TagliaAlCampo(LogMemoria& lm, int r, int colonna, int lunghezza) {
  const auto& v = lm.Cella(r, colonna);
  if (v && v->size() > lunghezza) lm.Imposta(r, colonna, v->left(lunghezza));
}

#define VOCE(codice, proc) \
  { codice, #proc, &proc }

// Read down the first column of the button's table, then the second, then
// the third.
// clang-format off
const std::vector<VoceRicalcolo> kTabellaRicalcoli = {
    VOCE("Ari", RicalcolaAri),
    VOCE("Cqww", RicalcolaCqww),
    VOCE("Ari4080", RicalcolaAri4080),
    VOCE("Arrl", RicalcolaArrl),
    VOCE("CQ160", RicalcolaCQ160),
    VOCE("Wpx", RicalcolaWpx),
    VOCE("Ja", RicalcolaJa),
    VOCE("Uba", RicalcolaUba),
    VOCE("Ha", RicalcolaHa),
    VOCE("Pacc", RicalcolaPacc),
    VOCE("Rus", RicalcolaRus),
    VOCE("Yu", RicalcolaYu),
    VOCE("Helv", RicalcolaHelv),
    VOCE("Asian", RicalcolaAsian),
    VOCE("SAmerican", RicalcolaSAmerican),
    VOCE("Sezioni", RicalcolaSezioni),
    VOCE("Marconi", RicalcolaMarconi),
    VOCE("Toec", RicalcolaToec),
    VOCE("Iaru", RicalcolaIaru),
    VOCE("Ukraina", RicalcolaUkraina),
    VOCE("Yv", RicalcolaYv),
    VOCE("Kcj", RicalcolaKcj),
    VOCE("VkZl", RicalcolaVkZl),
    VOCE("YO", RicalcolaYO),
    VOCE("Croatian", RicalcolaCroatian),
    VOCE("Arrl10", RicalcolaArrl10),
    VOCE("ScanActivity", RicalcolaScanActivity),
    VOCE("Lz", RicalcolaLz),
    VOCE("OkOm", RicalcolaOkOm),
    VOCE("Rac", RicalcolaRac),
    VOCE("Lazio", RicalcolaLazio),
    VOCE("Garg", RicalcolaGarg),
    VOCE("Lario", RicalcolaLario),
    VOCE("Romagna", RicalcolaRomagna),
    VOCE("Sicilia", RicalcolaSicilia),
    VOCE("WWLC", RicalcolaWWLC),
    VOCE("Ref", RicalcolaRef),
    VOCE("Sp", RicalcolaSp),
    VOCE("Wag", RicalcolaWag),
    VOCE("Uk", RicalcolaUk),
    VOCE("Prov", RicalcolaProv),
    VOCE("Rdac", RicalcolaRdac),
};
// clang-format on

#undef VOCE

bool ScriviFileErrori(const ContestoRicalcolo& c, const QStringList& righe, QString* errore) {
  const QString percorso =
      c.percorsi.Risolvi("\\Errori\\Errori Contest " + c.g.contest.CodiceContest + ".txt");
  QByteArray testo;
  for (const QString& r : righe) {
    testo += AWindows1252(r);
    testo += "\r\n";
  }
  return ScriviFileIntero(percorso, testo, errore);
}

}  // namespace

const std::vector<VoceRicalcolo>& TabellaRicalcoli() { return kTabellaRicalcoli; }

const VoceRicalcolo* CercaRicalcolo(const QString& codice) {
  for (const VoceRicalcolo& v : kTabellaRicalcoli)
    if (CodiceE(codice, v.codice)) return &v;
  return nullptr;
}

bool RicalcolaContest(ContestoRicalcolo& c) {
  const VoceRicalcolo* v = CercaRicalcolo(c.g.contest.CodiceContest);
  if (!v) return false;
  v->esegui(c);
  return true;
}

bool ScriviCampo(db::Recordset& rs, const char* campo, const QString& valore, QString* errore) {
  const int i = rs.IndiceCampo(QLatin1StringView(campo));
  if (i < 0) return rs.Imposta(QLatin1String(campo), valore, errore);  // says which is missing
  const int dim = rs.Campi()[i].dimensione;
  if (dim > 0 && valore.size() > dim) {
    QString v = valore.left(dim);
    if (v.back().isHighSurrogate()) v.chop(1);  // never half a character
    return rs.Imposta(i, v, errore);
  }
  return rs.Imposta(i, valore, errore);
}

void RegoleRicalcolo::ControllaRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) {
  const auto& nom = c.g.logMemoria.Cella(r, LogMemoria::Nominativo);
  if (QsoCancellato(nom)) {
    s.errori.Aggiungi(r, kErroreCancellato);
  } else if (QrzNonAssegnato(nom)) {
    s.errori.Aggiungi(r, kErroreRiservato);
  } else {
    Controlla(c, s, r);
  }
}

void RegoleRicalcolo::Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) {
  if (!Utilizzabile(r)) s.errori.Aggiungi(r, kErrorePaese);
}

void Didascalia(ContestoRicalcolo& c, const QString& testo) {
  c.avanzamento.ImpostaEtichetta(testo);
  c.avanzamento.Cedi();
}

bool EseguiRicalcolo(ContestoRicalcolo& c, RegoleRicalcolo& regole) {
  Globali& g = c.g;
  LogMemoria& lm = g.logMemoria;
  const int n = c.rsLog.RecordCount();
  if (n == 0) return true;

  StatoRicalcolo s;
  s.n = n;
  s.lm = &lm;
  s.punti.assign(n, QString());
  s.errori = ListaErrori(n + 1);

  const TrattiContest& tratti = Tratti(g.contest.CodiceContest);
  const bool cinque = tratti.Ha(SenzaMoltiplicatori);
  const bool soloPunti = cinque || regole.SoloPunti();
  const QString copia = QLatin1String(tratti.tabellaSicurezza);
  bool copiaCreata = false;
  bool scritto = false;
  std::optional<ColonneSalvate> salvate;
  QString errore;

  c.avanzamento.ImpostaTitolo("Ricalcolo punteggi: " + g.contest.NomeContest);
  c.avanzamento.ImpostaIntervallo(0, n);
  c.avanzamento.ImpostaValore(0);
  c.avanzamento.Mostra();

  auto fallimento = [&]() {
    if (!scritto && salvate) RipristinaColonne(lm, *salvate);
    c.messaggi.MostraMessaggio(9, s.errori.Conteggio());
    if (copiaCreata) c.dbStazione.EliminaTabella(copia, nullptr);
    c.riga.MostraMoltLavorati();
    c.avanzamento.Chiudi();
    return false;
  };

  // Row r is the QSO numbered r + 1, in LogMemoria's 10001 rows: a log that
  // is not so would be written back onto the wrong rows.
  if (!LogMemoria::RigaValida(n - 1)) return fallimento();
  const int iId = c.rsLog.IndiceCampo(QStringLiteral("ID"));
  for (int r = 0; r < n; ++r)
    if (c.rsLog.ValoreRiga(r, iId).toInt() != r + 1) return fallimento();

  regole.Inizio(c, n);

  // Safety copy, made and filled in one transaction: a run ended
  // meanwhile leaves no half copy behind.
  Didascalia(c, QStringLiteral("Creazione tabella di sicurezza"));
  {
    db::Transazione t(c.dbStazione);
    if (!t.Valida()) return fallimento();
    if (!CreaCopiaSicurezza(c.dbStazione, copia, &errore)) {
      c.avanzamento.Chiudi();
      c.messaggi.MostraMessaggio(7);
      return false;
    }
    if (!CopiaRighe(c.dbStazione, c.rsLog, copia, &errore, &c.avanzamento)) return fallimento();
    if (!t.Conferma(&errore)) return fallimento();
    copiaCreata = true;
  }

  // Look-up pass.
  Didascalia(c, QStringLiteral("Sto caricando le informazioni della tabella"));
  DatiPaese vuoto;
  for (int r = 0; r < n; ++r) {
    c.avanzamento.ImpostaValore(r);
    if (s.Speciale(r)) {
      regole.Ricerca(c, r, lm.Cella(r, LogMemoria::Nominativo).value_or(QString()), vuoto);
      continue;
    }
    const QString prefisso =
        c.ricerca.CercaPrefisso(lm.Cella(r, LogMemoria::Nominativo).value_or(QString()), g.paese);
    regole.Ricerca(c, r, prefisso, g.paese);
  }

  // Checks.
  Didascalia(c, QStringLiteral("Controllo errori nella tabella"));
  for (int r = 0; r < n; ++r) {
    c.avanzamento.ImpostaValore(r);
    regole.ControllaRiga(c, s, r);
    if (s.errori.Traboccata()) return fallimento();
  }

  // Multipliers zeroed.
  salvate = SalvaColonne(lm, n, regole.UsaColonna5());
  if (!cinque) {
    Didascalia(c, QStringLiteral("Azzeramento punteggi e moltiplicatori"));
    for (int r = 0; r < n; ++r) {
      c.avanzamento.ImpostaValore(r);
      lm.Imposta(r, LogMemoria::Molt, QString());
      if (regole.UsaColonna5()) lm.Imposta(r, LogMemoria::Molt2, QString());
    }
  }

  // Duplicates.
  Didascalia(c, QStringLiteral("Controllo dei nominativi doppi"));
  PassoDoppi(lm, s, regole.Chiave(), &c.avanzamento);
  if (s.errori.Traboccata()) return fallimento();

  // Error report.
  if (s.errori.Conteggio() > 0 && !ScriviFileErrori(c, s.errori.Righe(), &errore))
    return fallimento();

  // Points and multipliers.
  Didascalia(c, QStringLiteral("Ricalcolo prefissi e punteggi"));
  for (int r = 0; r < n; ++r) {
    c.avanzamento.ImpostaValore(r);
    c.avanzamento.Cedi();
    if (s.Speciale(r) || !regole.Utilizzabile(r) || s.punti[r] == TestoDupe) continue;
    regole.PuntiRiga(c, s, r);
  }
  regole.DopoPunti(c, s);

  // Working marks emptied.
  if (!cinque) {
    Didascalia(c, QStringLiteral("Azzeramento moltiplicatori Dupe nella tabella"));
    for (int r = 0; r < n; ++r) {
      c.avanzamento.ImpostaValore(r);
      if (lm.UgualeEsatto(r, LogMemoria::Molt, TestoDupe))
        lm.Imposta(r, LogMemoria::Molt, QString());
      if (regole.UsaColonna5() && lm.UgualeEsatto(r, LogMemoria::Molt2, TestoDupe))
        lm.Imposta(r, LogMemoria::Molt2, QString());
      // A multiplier longer than its field (only a grid edit or an import can
      // bring one: the save refuses it) has counted once in full; it is
      // written cut, and LogMemoria keeps what the table holds.
      TagliaAlCampo(lm, r, LogMemoria::Molt, kLunghezzaMult);
      if (regole.UsaColonna5()) TagliaAlCampo(lm, r, LogMemoria::Molt2, kLunghezzaSecondo);
    }
    regole.AzzeraDupe(s);
  }

  // The write-back is one transaction: the log is either rewritten whole
  // or left as it was.
  Didascalia(c, QStringLiteral("Scrittura dei punti e moltiplicatori nella tabella"));
  c.riga.ChiudiGriglia();
  {
    db::Transazione t(c.dbStazione);
    bool ok = t.Valida();
    c.rsLog.MoveFirst();
    for (int r = 0; ok && r < n && !c.rsLog.Eof(); ++r) {
      c.avanzamento.ImpostaValore(r);
      ok =
          c.rsLog.Edit(&errore) && regole.Scrivi(c.rsLog, s, r, &errore) && c.rsLog.Update(&errore);
      if (!ok) c.rsLog.CancelUpdate();
      c.rsLog.MoveNext();
    }
    if (ok) ok = t.Conferma(&errore);
    scritto = ok;
  }  // not committed: rolled back here
  c.riga.RiapriGriglia();
  if (!scritto) return fallimento();

  // Totals.
  Didascalia(c, soloPunti ? QStringLiteral("Sto sommando i punti")
                          : QStringLiteral("Sto sommando punti e moltiplicatori"));
  CalcolaTotali(g, c.rsLog, c.riga, &c.avanzamento);

  // The safety copy goes.
  if (!c.dbStazione.EliminaTabella(copia, &errore)) return fallimento();
  copiaCreata = false;

  if (!soloPunti) {
    const auto opzione = g.configurazione.Opzioni[0];
    g.configurazione.Opzioni[0] = 1;
    c.riga.MostraMoltLavorati();
    g.configurazione.Opzioni[0] = opzione;
  }
  c.avanzamento.Chiudi();
  if (s.errori.Conteggio() > 0)
    c.messaggi.MostraMessaggio(8, s.errori.Conteggio());
  else
    c.messaggi.MostraMessaggio(19);
  return true;
}

void CalcolaTotali(Globali& g, db::Recordset& rsLog, IRigaImmissione& riga,
                   IAvanzamento* avanzamento) {
  const int n = rsLog.RecordCount();
  if (n == 0) return;
  const QString& codice = g.contest.CodiceContest;
  const int iPunti = rsLog.IndiceCampo(QStringLiteral("Points"));
  const int iMolt = rsLog.IndiceCampo(QStringLiteral("Mult"));
  const TrattiContest& tratti = Tratti(codice);
  const QString secondo = tratti.NomeSecondoCampo();
  const int iSecondo = secondo.isEmpty() ? -1 : rsLog.IndiceCampo(secondo);
  auto pieno = [&](int pos, int campo) {
    if (campo < 0) return false;
    const QVariant v = rsLog.ValoreRiga(pos, campo);
    return v.isValid() && !v.isNull() && !v.toString().isEmpty();
  };

  double punti = 0;
  int molt = 0;
  for (int pos = 0; pos < n; ++pos) {
    if (avanzamento) avanzamento->ImpostaValore(pos);
    if (iPunti >= 0) {
      const QVariant v = rsLog.ValoreRiga(pos, iPunti);
      if (v.isValid() && !v.isNull()) punti += ValoreNumerico(v.toString());
    }
    if (pieno(pos, iMolt)) ++molt;
    if (pieno(pos, iSecondo)) ++molt;
  }
  riga.ImpostaTotaleMoltiplicatori(QString::number(molt));
  if (tratti.Ha(SenzaMoltiplicatori))
    riga.ImpostaTotalePunti(TestoNumero(punti));
  else
    riga.ImpostaTotalePunti(TestoNumero(punti * molt));
  g.log.TotaleMoltiplicatori = molt;
  g.log.TotalePunti = punti;
}
