#pragma once
// What the recalculation rules of the contests share: the look-up's data of
// every row (country prefix as the contest reads it, the name State gets,
// continent, call prefix) and the matched list code, the own station, the
// multiplier kept on the first row of its scope, and the write-back of Mult,
// Points, QTH and State. Each contest adds its checks and its points.

#include <QString>
#include <utility>
#include <vector>

#include "core/log/TabellaQso.h"
#include "scoring/AiutiPunti.h"
#include "scoring/Punti.h"
#include "scoring/Ricalcolo.h"

class RegolePaese : public RegoleRicalcolo {
 public:
  // `italiaUnica`: the contest reads "IT9" and "IG9" as "I", in the rows it
  // keeps (TieniPaese) and for the own station (CercaPropria).
  explicit RegolePaese(bool italiaUnica = true) : m_italiaUnica(italiaUnica) {}

  // The lists sized to the log.
  void Inizio(ContestoRicalcolo& c, int n) override;
  // Keeps every row's look-up with TieniPaese.
  void Ricerca(ContestoRicalcolo& c, int r, const QString& prefisso,
               const DatiPaese& paese) override;
  bool Utilizzabile(int r) const override { return !m_prefisso[r].isEmpty(); }
  // Mult (LogMemoria column 4), then what ScriviPunti writes.
  bool Scrivi(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) override;

 protected:
  // Keeps row r's look-up as it came, found or not: the country prefix ("IT9"
  // and "IG9" as "I" when the contest reads them so), name, continent and the
  // call's prefix.
  void TieniPaese(int r, const QString& prefisso, const DatiPaese& paese);
  // Points, QTH and State: the whole write-back of a contest without
  // multipliers.
  bool ScriviPunti(db::Recordset& rs, const StatoRicalcolo& s, int r, QString* errore) const;
  // The own station's look-up, made before the safety copy by the contests
  // that need it.
  void CercaPropria(ContestoRicalcolo& c);
  // Row r brings `molt`, counted once per `ambito` by the key `valore` (the
  // multiplier itself unless told otherwise; compared without regard to
  // case). Column 4 gets "Dupe" when an earlier row brought the same key,
  // else the multiplier, whose key then marks the later rows. An empty key
  // marks nothing.
  void Moltiplicatore(LogMemoria& lm, int r, const QString& molt, Ambito ambito);
  void Moltiplicatore(LogMemoria& lm, int r, const QString& molt, const QString& valore,
                      Ambito ambito);
  // The lines that begin with "QSO n° " in capitals.
  static void RigaQso(StatoRicalcolo& s, int r, const QString& testo);
  // Row r's Change as LogMemoria holds it ("" for none).
  static QString Cambio(const ContestoRicalcolo& c, int r);

  bool m_italiaUnica;
  StazionePropria m_mia;
  std::vector<QString> m_prefisso;    // QTH: the country prefix as the contest reads it
  std::vector<QString> m_nome;        // what State gets
  std::vector<QString> m_continente;  // the look-up's continent
  std::vector<QString> m_chiamata;    // the prefix CercaPrefisso returned for the call
  std::vector<QString> m_codice;      // the matched list code
  MoltiplicatoriVisti m_visti;        // the marks of Moltiplicatore
};

// Runs the recalculation with the rules `Regole` built from `argomenti`.
template <class Regole, class... Argomenti>
void RicalcolaCon(ContestoRicalcolo& c, Argomenti&&... argomenti) {
  Regole regole(std::forward<Argomenti>(argomenti)...);
  EseguiRicalcolo(c, regole);
}
