#pragma once
// What the program knows of each contest code besides its scoring rules: one
// row per code, asked by the save, the entry line, the logging window, the
// toolbar and the recalculation, so that no caller keeps a list of codes.
// A new contest is one row here plus its scoring unit.

#include <QString>
#include <vector>

// The log table's field after Points (the second multiplier or WAE's pair).
enum class SecondoCampo { Nessuno, Zone, Prov, Wae };

// What the exchange box is pre-filled with once the call is looked up.
enum class PresetCambio {
  Nessuno,
  ZonaCq,   // the CQ zone
  ZonaItu,  // the ITU zone, unless the worked prefix is "LZ"
};

// What a cluster spot is looked for in the multiplier column of the open log
// before the new-multiplier alert sounds.
enum class ChiaveAvvisoCluster {
  Nessuna,   // no alert for this contest
  Paese,     // the country (PrefissoPaese of the look-up)
  Prefisso,  // the WPX-style prefix
  ZonaItu,   // the ITU zone
};

// Flags of a contest, or-ed together in a row.
enum TrattoContest : unsigned {
  ConLocator = 1u << 0,           // the serial-and-locator contests: the locator box
  SenzaMoltiplicatori = 1u << 1,  // the score is the plain sum of points
  DupeSoloBanda = 1u << 2,        // a dupe is the same call on the same band
  SenzaSimulatore = 1u << 3,      // no pile-up simulator for its logs
  SenzaListaPaesi = 1u << 4,      // the list panel has no worked/needed countries
  Molt2InMemoria = 1u << 5,       // opening a log loads the second field into LogMemoria
  ZonaModificabile = 1u << 6,     // the Zone column can be edited in Edit mode
  BottoneZone = 1u << 8,          // the toolbar has the DXCC-zone view button "Zone"
  PuntiDaDistanza = 1u << 9,      // points from the distance to the own locator
  SezioniCabrillo = 1u << 10,     // an Italian station's Cabrillo header names its section
};

// What a Cabrillo "QSO:" line carries after the received report.
enum class CambioCabrillo {
  TalQuale,           // the exchange as stored
  UltimeDueSeNumero,  // a numeric exchange by its last two characters, any other as stored
  UltimeDue,          // the last two characters
  NumeroSenzaZeri,    // a numeric exchange as a plain number, any other as stored
  Nessuno,            // nothing
};

// Which rows of the log a list-panel view takes: those on the current band and
// of the current mode, on the band only, of the mode only, or every row.
enum class AmbitoLista { BandaModo, Banda, Modo, Tutto };

// The list the preference "Country da Lavorare" shows what is still to work of.
enum class ListaDaLavorare { Nessuna, Cambi, Dxcc, ZoneItu };

// How an exchange corrected in the grid is checked (the worked prefix is the
// country prefix of the row's call).
enum class ControlloCambio {
  Nessuno,
  Seriale,      // a serial number; G stations from the exchange list, ON stations as typed
  SerialeLz,    // the same, and LZ stations from the exchange list
  Continente,   // NA, SA, AF, EU, AS or OC
  SerialeUa,    // UA, UA2, UA9, UW9 from the exchange list; others a serial number
  SerialeUaUr,  // the same, and UR from the exchange list
  ListaUaKVe,   // UA, UA2, UA9, UW9, K and VE from the exchange list; others as typed
};

// The number a simulated station of the pile-up simulator sends after its
// report.
struct NumeroSimulato {
  enum class Tipo {
    Nessuno,  // the report alone
    Casuale,  // 1 to `valore`, drawn
    Fisso,    // `valore`
    ZonaCq,   // the CQ zone of the call the user typed
    ZonaItu,  // its ITU zone
  };
  Tipo tipo = Tipo::Nessuno;
  int valore = 0;
};

struct TrattiContest {
  const char* codice;
  const char* famiglia;  // "HF", "50" or "DX"
  SecondoCampo secondo;
  const char* tabellaSicurezza;  // the recalculation's safety copy; "" when unscored
  const char* layout;            // grid layout of its logs (a DXpedition log chooses its own)
  PresetCambio preset;
  unsigned tratti;
  ChiaveAvvisoCluster avvisoCluster = ChiaveAvvisoCluster::Nessuna;
  const char* continenteAvviso = "";  // the alert only for stations of this continent; "" any
  CambioCabrillo cabrillo = CambioCabrillo::TalQuale;
  ControlloCambio cambioGriglia = ControlloCambio::Nessuno;
  AmbitoLista ambitoLavorati = AmbitoLista::BandaModo;  // the worked-multiplier view
  ListaDaLavorare daLavorare = ListaDaLavorare::Nessuna;
  // The scope of each to-be-worked view: exchange list, DXCC list, ITU zones.
  AmbitoLista ambitoCambi = AmbitoLista::BandaModo;
  AmbitoLista ambitoDxcc = AmbitoLista::BandaModo;
  AmbitoLista ambitoItu = AmbitoLista::BandaModo;
  NumeroSimulato numeroSimulato = {};

  bool Ha(TrattoContest t) const { return (tratti & t) != 0; }
  // The name of the second field in the log table, "" when it has none
  // (WAE's two fields are written on their own).
  QString NomeSecondoCampo() const;
};

// Every code the program knows (the 42 scored ones, WAE, Inorc, DXpedition).
const std::vector<TrattiContest>& TabellaTratti();
// The row of `codice` compared without regard to case; nullptr for an unknown code.
const TrattiContest* CercaTratti(const QString& codice);
// The same, with a row of no traits for an unknown code.
const TrattiContest& Tratti(const QString& codice);
