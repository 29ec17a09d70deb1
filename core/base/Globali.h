#pragma once
// The shared state of a run: settings, station data, the open contest and its
// log, the last look-up and the QSO being scored. One instance lives for the
// program's run (owned by the application); each test makes its own.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TabelleRiferimento;

// All settings, in the order of "\InitConfig.Ini" (253 values) and "\Record.Ini".
struct Configurazione {
  std::array<QString, 26> ParametriGenerali;
  std::array<QString, 11> ColoriGriglia;
  std::array<std::uint8_t, 31> Opzioni{};
  QString TestiTasti[2][14];  // [0] = SSB recording name, [1] = CW text; [i][0..6] F2..F8,
                              // [i][7..13] Shift
  std::array<std::int16_t, 19> ParametriCw{};
  std::array<std::uint8_t, 29> ParametriSeriale{};
  std::array<QString, 18> FrequenzeEasyLog;
  std::array<QString, 18> FrequenzeCabrillo;
  std::array<QString, 21> ColoriFinestre;
  std::array<std::uint8_t, 31> FiltriCluster{};
  std::array<std::uint8_t, 21> ParametriSsb{};
  std::array<std::int32_t, 11> PuntatoriPrefissi{};  // from "\Record.Ini"
};

// The ten station items of "\InitContest.Ini", in file order.
struct DatiStazione {
  QString MioCognome;
  QString MioNome;
  QString MioNominativo;
  QString MioCap;
  QString MiaCitta;
  QString MiaNazione;
  QString MioIndirizzo;
  QString MioLocator;
  QString MiaEmail;
  QString MioBbs;
};

// The open contest's definition.
struct ParametriContest {
  QString CodiceContest;
  QString TipoContest;  // "HF", "50", "VH", "DX", "ALL" or "" (no log open)
  QString NomeContest;
  QString TabellaCorrente;
  QStringList ListaBande;  // 16 entries once loaded: band keys, an empty entry ends the list
  QStringList ListaModi;   // 6 entries once loaded: mode keys, likewise
  bool UsaItu = false;
  bool UsaCq = false;
  bool UsaDxcc = false;
  bool UsaPrefisso = false;
  bool UsaNominativo = false;
  QStringList ListaCambi;      // exchange list; the last entry is empty
  QStringList ListaNomiCambi;  // names of the entries of ListaCambi
  int NumeroCambi = 0;         // upper bound of ListaCambi
  QStringList ListaDxcc;
  int NumeroDxcc = 0;
  QStringList ListaZoneItu;  // entries 1..90 are "1".."90" (entry 0 empty)
  QStringList ListaZoneCq;   // entries 1..40 are "1".."40" (entry 0 empty)
};

// The in-memory copy of the open log: row r is the QSO whose ID is r + 1.
// A cell that nothing wrote holds no value and equals nothing.
class LogMemoria {
 public:
  static constexpr int Righe = 10001;
  static constexpr int Colonne = 6;
  enum Colonna { Banda = 0, Modo = 1, Nominativo = 2, Cambio = 3, Molt = 4, Molt2 = 5 };

  LogMemoria() : m_celle(Righe), m_versione(++s_versioni) {}

  static bool RigaValida(int riga) { return riga >= 0 && riga < Righe; }
  // Every cell back to no value.
  void Svuota() {
    for (auto& riga : m_celle) riga.fill(std::nullopt);
    m_versione = ++s_versioni;
  }

  // Reading outside the rows gives no value; writing outside them does nothing.
  const std::optional<QString>& Cella(int riga, int colonna) const {
    static const std::optional<QString> nessuno;
    if (!RigaValida(riga) || colonna < 0 || colonna >= Colonne) return nessuno;
    return m_celle[riga][colonna];
  }
  bool Imposta(int riga, int colonna, std::optional<QString> valore) {
    if (!RigaValida(riga) || colonna < 0 || colonna >= Colonne) return false;
    m_celle[riga][colonna] = std::move(valore);
    m_versione = ++s_versioni;
    return true;
  }
  // Different after every write (and for every instance), so that a reader
  // can keep what it derived from the cells until they change.
  std::uint64_t Versione() const { return m_versione; }
  // Case-insensitive comparison of a cell with a text; false for an empty cell.
  // Case folding maps one code unit to one, so texts of different lengths
  // never compare equal: the cheap test goes first in the log-wide scans.
  bool Uguale(int riga, int colonna, const QString& testo) const {
    const auto& c = Cella(riga, colonna);
    return c.has_value() && UgualeSenzaMaiuscole(*c, testo);
  }
  // The same comparison for any two texts. Bands, modes, calls and
  // multipliers are ASCII: those compare here a unit at a time, anything
  // else goes through Qt's case folding.
  static bool UgualeSenzaMaiuscole(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
      const char16_t p = x[i], q = y[i];
      if (p == q) continue;
      if (p >= 0x80 || q >= 0x80) return a.mid(i).compare(b.mid(i), Qt::CaseInsensitive) == 0;
      const char16_t pm = (p >= u'a' && p <= u'z') ? p - 32 : p;
      const char16_t qm = (q >= u'a' && q <= u'z') ? q - 32 : q;
      if (pm != qm) return false;
    }
    return true;
  }
  // Exact comparison, for the few procedures that compare with case.
  bool UgualeEsatto(int riga, int colonna, const QString& testo) const {
    const auto& c = Cella(riga, colonna);
    return c.has_value() && *c == testo;
  }

 private:
  static inline std::atomic<std::uint64_t> s_versioni{0};
  std::vector<std::array<std::optional<QString>, Colonne>> m_celle;
  std::uint64_t m_versione;
};

// Result of the last callsign look-up.
struct DatiPaese {
  QString PrefissoPaese;  // empty when the country is not found
  QString ZonaCq;
  QString ZonaItu;
  QString Continente;
  QString NomePaese;
  void Svuota() { *this = DatiPaese{}; }
};

// State of the open log.
struct StatoLog {
  int UltimoIdQso = 0;  // the next QSO number is UltimoIdQso + 1
  double TotalePunti = 0;
  double TotaleMoltiplicatori = 0;
  QString BandaCorrente;
  QString ModoCorrente;
  QString ModoImmissione = "Direct";  // "Direct", "Pounce", "After", "Edit", "Ricalc"
  QString VistaGriglia = "Normal";    // "Normal" or "Group"
  bool ModoDxpedition = false;
  bool DxpeditionNormale = false;
  bool VistaZone = false;         // the list panel shows the zone view
  bool ModoCheckPartial = false;  // the list panel shows the check-partial calls
  // QSOs of the current hour: the count and the date ("dd/mm/yyyy") and hour
  // ("hh") it belongs to.
  int QsoOra = 0;
  QString DataUltimoQso;
  QString OraUltimoQso;
  int RigaDupe = -1;  // LogMemoria row of the dupe found by the last dupe check
};

// Results of the live scoring of the QSO being saved ("" for none).
struct RisultatoPunti {
  QString PuntiQso;
  QString MoltQso;
  QString MoltQso2;
  void Svuota() { *this = RisultatoPunti{}; }
};

// A flag one thread sets and another reads: Esc is taken on the window's
// thread, the keying thread looks at it after every character. Reads and
// writes like a bool.
class BandieraCondivisa {
 public:
  BandieraCondivisa() = default;
  BandieraCondivisa(const BandieraCondivisa& altra) : m_valore(altra.Valore()) {}
  BandieraCondivisa& operator=(const BandieraCondivisa& altra) {
    m_valore.store(altra.Valore());
    return *this;
  }
  BandieraCondivisa& operator=(bool valore) {
    m_valore.store(valore);
    return *this;
  }
  operator bool() const { return Valore(); }
  bool Valore() const { return m_valore.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> m_valore{false};
};

// Shared by the logging window, the keyers, the simulator and the trainer.
struct StatoTrasmissione {
  static constexpr int ElementiMorse = 251;
  QString TestoDaTrasmettere;
  // The Morse pattern of character i + 1 of the text at index i; the first
  // empty element ends the message; all empty between messages.
  std::array<QString, ElementiMorse> BufferMorse;
  bool InTrasmissione = false;
  BandieraCondivisa InterrompiTrasmissione;
};

// Mode of the table chooser, set by whoever shows it; no flag set: open a log.
// Cleared on every way of closing the chooser.
struct ModoApri {
  bool ApriPerCopia = false;
  bool CopiaSuFloppy = false;
  bool ApriPerElimina = false;
  bool ApriPerUnione = false;
  bool ApriPerEasyLog = false;
  bool ApriPerLogTavrel = false;
  void Azzera() { *this = ModoApri{}; }
};

struct Globali {
  Configurazione configurazione;
  DatiStazione stazione;
  ParametriContest contest;
  LogMemoria logMemoria;
  DatiPaese paese;
  StatoLog log;
  RisultatoPunti punti;
  StatoTrasmissione trasmissione;
  ModoApri apri;
  // In-memory copy of "Prefissi" and "Generale" while a log is open (the look-up's tables).
  std::shared_ptr<const TabelleRiferimento> riferimenti;
  QString firmaRiferimenti;  // which file and pointers `riferimenti` was read from
};
