#pragma once
// The pieces of the whole-log recalculation that work on LogMemoria and the
// working lists only: the error list, the duplicate pass, and the hash keys
// that replace walking every later row.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/base/Globali.h"
#include "core/base/Interfacce.h"
#include "scoring/Ambito.h"

// The error list: room for n + 1 lines; one more ends the run.
class ListaErrori {
 public:
  explicit ListaErrori(int capienza) : m_capienza(capienza) {}
  // "Qso n° " + (riga + 1) + testo (which begins with " = ").
  void Aggiungi(int riga, const QString& testo);
  // A whole line, for the contests whose lines begin otherwise.
  void AggiungiRiga(const QString& riga);
  int Conteggio() const { return static_cast<int>(m_righe.size()); }
  bool Traboccata() const { return m_traboccata; }
  const QStringList& Righe() const { return m_righe; }

 private:
  int m_capienza;
  bool m_traboccata = false;
  QStringList m_righe;
};

// What the passes share.
struct StatoRicalcolo {
  int n = 0;
  std::vector<QString> punti;  // the points list
  ListaErrori errori{1};
  bool Speciale(int r) const;  // "Deleted QSO" or "No Assigned QRZ"
  const LogMemoria* lm = nullptr;
};

// Skeleton texts.
inline const QString kErroreCancellato = QStringLiteral(" = Qso cancellato dal contest in uso");
inline const QString kErroreRiservato =
    QStringLiteral(" = Nominativo inserito con il metodo AFTER. Nominativo inesistente");
inline const QString kErrorePaese =
    QStringLiteral(" = Non è stato possibile trovare il country per il nominativo");
inline const QString kErroreDoppio = QStringLiteral(" = Il Qso è un doppione di un qso precedente");

// A key of several texts for the hash sets; `conMaiuscole` false folds case.
// Empty optional when one of the parts holds no value (such a row equals
// nothing).
std::optional<QString> ChiaveDi(std::initializer_list<std::optional<QString>> parti,
                                bool conMaiuscole);
QString ChiaveNumero(double valore);
// The key of `valore` on row r within `ambito`: with the row's band and mode
// as the scope takes them, letter case folded.
std::optional<QString> ChiaveNelloScopo(const LogMemoria& lm, int r, Ambito ambito,
                                        const std::optional<QString>& valore);

// The marks of one multiplier scope: a row is a repeat when an earlier scored
// row brought the same key.
class MoltiplicatoriVisti {
 public:
  bool Contiene(const std::optional<QString>& chiave) const {
    return chiave && m_visti.contains(*chiave);
  }
  void Segna(const std::optional<QString>& chiave) {
    if (chiave) m_visti.insert(*chiave);
  }

 private:
  QSet<QString> m_visti;
};

// The duplicate pass: every later repeat of a row's call within `ambito` gets
// the points "Dupe" and one line; a row that is special, or whose points are
// already "Dupe", brings no repeats of its own. The lines come grouped by the
// first row of each key, in the order a walk from every row over the later
// ones gives them. `avanzamento`, when given, moves with the rows.
void PassoDoppi(const LogMemoria& lm, StatoRicalcolo& s, Ambito ambito,
                IAvanzamento* avanzamento = nullptr);
