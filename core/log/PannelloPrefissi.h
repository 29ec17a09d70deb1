#pragma once
// The worked and needed list panel LstPrefissi of the logging window: which of
// its five views shows, when, and with how many columns. The window gives it
// the list box (IListaPrefissi) and ticks the "Preferenze" items as told.
//
// Views: the worked multipliers (six columns), the zone view of the
// contests with the "Zone" button (two columns), what is still to be worked
// (the exchange list, the DXCC list or the ITU zones), the earlier QSOs of
// the call being typed, and the check-partial calls containing it (five
// columns, F12). While the check-partial view is on (ModoCheckPartial) the
// other refreshes leave it alone.

#include <QString>
#include <QStringList>

#include "core/base/Globali.h"
#include "core/riferimenti/TrattiContest.h"

namespace db {
class Recordset;
}
class CheckPartial;
class IAvanzamento;

// The list box as the panel fills it: each fill replaces every item.
class IListaPrefissi {
 public:
  virtual ~IListaPrefissi() = default;
  virtual void ImpostaColonne(int colonne) = 0;
  virtual void ImpostaVoci(const QStringList& voci) = 0;
};

enum class EsitoPannello {
  Invariato,  // nothing shown (view not allowed now, option off, no list for the contest)
  Mostrato,   // the list was filled
  Lavorati,   // the worked view was filled: tick "Country Lavorati", untick "Country da Lavorare"
};

class PannelloPrefissi {
 public:
  PannelloPrefissi(Globali& g, IListaPrefissi& lista) : m_g(g), m_lista(lista) {}

  // The open log's rows (the record count bounds every scan of LogMemoria)
  // and the check-partial database; either may be missing.
  void ImpostaLog(const db::Recordset* rsLog) { m_rsLog = rsLog; }
  void ImpostaCheckPartial(CheckPartial* check) { m_check = check; }

  // The standard refresh: the zone view while it is chosen, else the worked
  // multipliers; only while the worked list is kept (Opzioni 0) and never
  // over the check-partial view.
  EsitoPannello MostraMoltLavorati();
  EsitoPannello MostraCambiZone();

  // What is still to be worked of one list; `avanzamento` shows while the
  // rows are read (never for an empty log).
  EsitoPannello MostraDaLavorare(ListaDaLavorare lista, IAvanzamento* avanzamento);
  // "Country da Lavorare": the contest's own list; Invariato when it has none.
  EsitoPannello MostraDaLavorareDelContest(IAvanzamento* avanzamento);

  // F11: the earlier QSOs of the call box's text; ends the check-partial view.
  EsitoPannello MostraQsoPrecedenti(const QString& nominativo);
  // The check-partial calls containing the call box's text.
  bool MostraCheckPartial(const QString& testo, QString* errore);
  // F12: the check-partial view on (five columns and its calls) or off (six
  // columns and the standard refresh). Turning it on fails, with the view
  // left off, when the check-partial table cannot be read.
  bool CommutaCheckPartial(const QString& testo, EsitoPannello* esito, QString* errore);

 private:
  int Righe() const;
  bool CercaCheckPartial(const QString& testo, QStringList* trovati, QString* errore) const;

  Globali& m_g;
  IListaPrefissi& m_lista;
  const db::Recordset* m_rsLog = nullptr;
  CheckPartial* m_check = nullptr;
};
