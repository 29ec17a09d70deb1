// Whole-log recalculation of the national district-code contests.

#include "core/log/TabellaQso.h"
#include "scoring/AiutiPunti.h"
#include "scoring/Distretti.h"
#include "scoring/RegolePaese.h"

namespace {

// The prefix doubles as the row's accepted flag: Controlla empties it for a refused station, and
// DopoPunti skips rows without one. Controlla therefore has to run before the passes that read
// m_prefisso and m_codice.
class RegoleWag : public RegolePaese {
 public:
  void Controlla(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!StazioneTedesca(m_prefisso[r])) {
      s.errori.Aggiungi(
          r, QStringLiteral(" = Stazione non Tedesca: Non consentita in questo contest"));
      // Not scored, and its QTH written empty.
      m_prefisso[r].clear();
      return;
    }
    // The code is taken here and not in the look-up pass, so a refused row never gets one from
    // this class; DopoPunti reads it later.
    m_codice[r] = LetteraDok(Cambio(c, r));
    // A wrong DOK is only reported. The prefix stays, so DopoPunti still handles the row, with an
    // empty code.
    if (m_codice[r].isEmpty()) s.errori.Aggiungi(r, QStringLiteral(" = IL DOK immesso è errato"));
  }

  void PuntiRiga(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    s.punti[r] = QStringLiteral("3");
  }

  // The DOK letters in QSO order, dupes included.
  void DopoPunti(ContestoRicalcolo& c, StatoRicalcolo& s) override {
    LogMemoria& lm = c.g.logMemoria;
    for (int r = 0; r < s.n; ++r)
      if (!s.Speciale(r) && !m_prefisso[r].isEmpty())
        Moltiplicatore(lm, r, m_codice[r], Ambito::Banda);
  }
};

// How the five list contests differ.
struct Distretto {
  // Must cope with an empty prefix: Ricerca and PuntiRiga call it without first testing that a
  // country was found.
  bool (*organizzatore)(const QString& prefisso);
  // Goes to the RegolePaese constructor; false leaves the look-up's prefixes as they come.
  bool italiaUnica;
  // Whose Change is looked up: the scoring rows (Helv: its last two
  // characters), or every row (OkOm, whose State is the list name for all).
  enum { SoloOrganizzatore, UltimiDue, OgniRiga } ricerca;
  const char* punti;
  Ambito ambito;
  const char* rigaPaese;
  const char* rigaCambio;
  bool rigaCambioQso = false;        // the exchange line begins "QSO n° "
  bool rigaPaeseNonTrovato = false;  // a call without country gets the skeleton's line
  bool moltDalCambio = false;        // Pacc: the Change as logged is the multiplier
  bool puntiSeTrovato = false;       // Pacc: points only for a province of the list
  bool conDoppi = false;             // Helv: dupes bring districts; a foreign dupe is none
  bool statoVuotoDoppio = false;     // Sp: a foreign dupe gets an empty State
};

// One class serves five contests, with every difference held in m_d. Ricerca resolves the exchange
// once and stores the result per row; the checks, points and write-back then work from those
// lists.
class RegoleDistretto : public RegolePaese {
 public:
  explicit RegoleDistretto(const Distretto& d) : RegolePaese(d.italiaUnica), m_d(d) {}

  void Inizio(ContestoRicalcolo& c, int n) override {
    RegolePaese::Inizio(c, n);
    // Rows that Ricerca leaves early keep false, so "not found" also covers "not looked up".
    // Controlla must test the country before reading it.
    m_trovato.assign(n, false);
  }

  // State gets the district's name for the rows looked up in the list.
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override {
    TieniPaese(r, prefisso, paese);
    // A station outside the organising country keeps what TieniPaese stored, so its m_nome is not
    // replaced by a district name.
    if (m_d.ricerca != Distretto::OgniRiga && !m_d.organizzatore(m_prefisso[r])) return;
    const QString cambio = Cambio(c, r);
    const int i = CercaCambio(c.g.contest,
                              m_d.ricerca == Distretto::UltimiDue ? CantoneHelv(cambio) : cambio);
    // A negative index means the exchange is not in the list; it is still passed on to the code
    // and name helpers below.
    m_trovato[r] = i >= 0;
    m_codice[r] = CodiceCambio(c.g.contest, i);
    m_nome[r] = NomeCambio(c.g.contest, i);
  }

  // Gives a row at most one line, the country before the exchange. With the order reversed, a
  // foreign row, never looked up in most of these contests, would be reported for a wrong
  // district.
  void Controlla(ContestoRicalcolo&, StatoRicalcolo& s, int r) override {
    if (m_d.rigaPaeseNonTrovato && m_prefisso[r].isEmpty())
      s.errori.Aggiungi(r, kErrorePaese);
    else if (!m_d.organizzatore(m_prefisso[r]))
      s.errori.Aggiungi(r, QString::fromUtf8(m_d.rigaPaese));
    else if (!m_trovato[r] && m_d.rigaCambioQso)
      RigaQso(s, r, QString::fromUtf8(m_d.rigaCambio));
    else if (!m_trovato[r])
      s.errori.Aggiungi(r, QString::fromUtf8(m_d.rigaCambio));
  }

  void PuntiRiga(ContestoRicalcolo& c, StatoRicalcolo& s, int r) override {
    if (!m_d.organizzatore(m_prefisso[r])) return;
    // With an unlisted exchange, a Polish row in Sp still gets "3", while a Dutch row in Pacc gets
    // no points because puntiSeTrovato is set.
    if (!m_d.puntiSeTrovato || m_trovato[r]) s.punti[r] = QLatin1String(m_d.punti);
    // Helv waits for DopoPunti, which also walks the dupes; the other contests set the multiplier
    // here, row by row.
    if (!m_d.conDoppi) Moltiplica(c, r);
  }

  // Helv: districts in QSO order, dupes included; a dupe of another country
  // keeps no "Dupe" mark.
  void DopoPunti(ContestoRicalcolo& c, StatoRicalcolo& s) override {
    if (!m_d.conDoppi) return;
    for (int r = 0; r < s.n; ++r) {
      if (s.Speciale(r) || m_prefisso[r].isEmpty()) continue;
      // A home dupe keeps its mark in s.punti and still goes through Moltiplica; only the mark of
      // a foreign dupe is emptied.
      if (m_d.organizzatore(m_prefisso[r]))
        Moltiplica(c, r);
      else if (s.punti[r] == TestoDupe)
        s.punti[r].clear();
    }
  }

  bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) override {
    // Relies on the dupe mark still being in s.punti at write-back, and has to empty the name
    // before the base class writes the row.
    if (m_d.statoVuotoDoppio && s.punti[r] == TestoDupe && !m_d.organizzatore(m_prefisso[r]))
      m_nome[r].clear();
    return RegolePaese::Scrivi(rs, s, r, errore);
  }

 private:
  void Moltiplica(ContestoRicalcolo& c, int r) {
    LogMemoria& lm = c.g.logMemoria;
    // Pacc passes the exchange as typed, the others the code found in the list. With Pacc's
    // BandaModo scope a province can count again on the same band in another mode; with Banda it
    // cannot.
    Moltiplicatore(lm, r, m_d.moltDalCambio ? Cambio(c, r) : m_codice[r], m_d.ambito);
  }

  // Held by value, so the callers can pass a temporary. The texts inside are bare pointers and
  // must outlive the run, as string literals do.
  Distretto m_d;
  std::vector<bool> m_trovato;
};

const char* const kRigaProvincia = " = La provincia immessa è sbagliata per questo contest";

}  // namespace

void RicalcolaWag(ContestoRicalcolo& c) { RicalcolaCon<RegoleWag>(c); }

// The initialisers must follow the declaration order of Distretto, and flags left out keep their
// false default. Only Sp sets statoVuotoDoppio.
void RicalcolaSp(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistretto>(
      c, Distretto{.organizzatore = StazionePolacca,
                   .italiaUnica = false,
                   .ricerca = Distretto::SoloOrganizzatore,
                   .punti = "3",
                   .ambito = Ambito::Banda,
                   .rigaPaese = " = Non è una stazione polacca. Non consentita in questo contest",
                   .rigaCambio = kRigaProvincia,
                   .rigaCambioQso = true,
                   .rigaPaeseNonTrovato = true,
                   .statoVuotoDoppio = true});
}

// The only contest that cuts the exchange before the look-up and takes multipliers from dupes, so
// its multipliers come from DopoPunti and not from PuntiRiga.
void RicalcolaHelv(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistretto>(
      c, Distretto{.organizzatore = StazioneSvizzera,
                   .italiaUnica = true,
                   .ricerca = Distretto::UltimiDue,
                   .punti = "3",
                   .ambito = Ambito::Banda,
                   .rigaPaese = " = Stazione non Helvetica: Non consentita in questo contest",
                   .rigaCambio = " = La provincia helvetica immessa nel cambio è sbagliata",
                   .rigaCambioQso = true,
                   .conDoppi = true});
}

// Every row is looked up, but PuntiRiga still gives points and multipliers only to rows that
// StazioneCecaSlovacca accepts.
void RicalcolaOkOm(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistretto>(
      c, Distretto{.organizzatore = StazioneCecaSlovacca,
                   .italiaUnica = true,
                   .ricerca = Distretto::OgniRiga,
                   .punti = "1",
                   .ambito = Ambito::Banda,
                   .rigaPaese = " = Stazione non consentita in questo contest",
                   .rigaCambio = kRigaProvincia,
                   .rigaCambioQso = true});
}

// The plain case: apart from the "QSO n° " line no flag is set, so a home row scores "1" even when
// its prefecture is not in the list.
void RicalcolaKcj(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistretto>(
      c, Distretto{.organizzatore = StazioneGiapponese,
                   .italiaUnica = true,
                   .ricerca = Distretto::SoloOrganizzatore,
                   .punti = "1",
                   .ambito = Ambito::Banda,
                   .rigaPaese = " = Stazione non Giapponese: Non consentita in questo contest",
                   .rigaCambio = " = La prefettura immessa è sbagliata per questo contest",
                   .rigaCambioQso = true});
}

// rigaCambioQso stays false, so a wrong province is reported through s.errori directly, without
// the "QSO n° " opening.
void RicalcolaPacc(ContestoRicalcolo& c) {
  RicalcolaCon<RegoleDistretto>(
      c, Distretto{
             .organizzatore = StazioneOlandese,
             .italiaUnica = true,
             .ricerca = Distretto::SoloOrganizzatore,
             .punti = "1",
             .ambito = Ambito::BandaModo,
             .rigaPaese = " = Stazione non Olandese: Nessun punteggio assegnato a questo QSO",
             .rigaCambio = " = La provincia immessa nel cambio non è una provincia Olandese valida",
             .rigaPaeseNonTrovato = true,
             .moltDalCambio = true,
             .puntiSeTrovato = true});
}
