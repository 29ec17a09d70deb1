#pragma once
// The CW pile-up simulator. After the user's CQ a station drawn from the
// reference table Calls calls at a speed and side-tone pitch of its own; it
// answers the user's exchange with its report and number, corrects a call
// copied wrong, and repeats itself, slower each time, when asked. It keys
// through the CW keyer (the CW port's lines and the side tone) with its own
// speed and tone for that one message, so the user's settings are never
// touched and need no restoring.
//
// The entry line and the function keys call it through ISimulatore. Before
// each of its messages the station waits 100 to 599 ms; the window's loop runs
// meanwhile and, as during a message, every keyer command is refused: Esc
// drops the station's message, an Enter sends nothing. Without a sound card
// the station is silent and the simulation goes on.

#include <QString>
#include <functional>
#include <memory>

#include "core/base/Globali.h"
#include "core/base/Percorsi.h"
#include "devices/GeneratoreCasuale.h"
#include "devices/ISimulatore.h"
#include "devices/ManipolatoreCw.h"

namespace db {
class Database;
class Recordset;
}  // namespace db

// The fifteen side tones a station may have, numbered 1 to 15.
inline constexpr int kToniSimulati = 15;
QString NomeTonoSimulato(int numero);  // "Basso 1" .. "Alto 5"; "" outside 1..15

// The number the station sends after "TU 5NN " in the contest `codice`, as
// text: drawn, fixed, or the zone of the call the user typed; "" for none.
QString NumeroSimulatoPerContest(const QString& codice, const DatiPaese& paese,
                                 GeneratoreCasuale& casuale);

// The speed of a repeat from the station's speed `velocita`: above 30 each
// repeat slows it by 10 more (`rallentamento` grows), the first one only from
// the second slow-down on; never below 30.
int VelocitaRipetizione(int velocita, int& rallentamento);

class Simulazione : public ISimulatore {
 public:
  Simulazione(Globali& g, const Percorsi& percorsi, ManipolatoreCw& cw);
  ~Simulazione() override;

  // RsCalls: the table Calls of the reference database, open while the
  // simulator is on. With it closed no station calls.
  bool ApriCalls(QString* errore);
  void ChiudiCalls();
  bool CallsAperta() const { return m_rsCalls != nullptr; }

  // The call box as the user typed it.
  void ImpostaNominativoDigitato(std::function<QString()> nominativo) {
    m_nominativoDigitato = std::move(nominativo);
  }
  // The station's wait before it sends (tests move a clock instead); the
  // default runs the window's loop for that long.
  void ImpostaAttesa(std::function<void(int ms)> attesa) { m_attesa = std::move(attesa); }
  GeneratoreCasuale& Casuale() { return m_casuale; }

  // ISimulatore: nothing while a message is being sent.
  void GeneraChiamante() override;
  void RispondiCambioSimulato() override;
  void ConfermaNominativoSimulato() override;
  void RipetiChiamante() override;
  void RipetiChiamanteF3() override;

  // The station of the moment: it lives from one GeneraChiamante to the next.
  const QString& NominativoSimulato() const { return m_nominativo; }
  int VelocitaSimulata() const { return m_velocita; }
  const QString& SuonoSimulato() const { return m_suono; }
  int RallentamentoSimulato() const { return m_rallentamento; }

 private:
  // The wait before the station's message; false when Esc came meanwhile.
  bool Attendi();
  // Steps of the above: the station sends `testo` (in Direct mode only, and
  // only when `invia`: Esc in the wait drops it) at a speed and tone drawn
  // now; the number appended to TestoDaTrasmettere as the serial-number
  // settings write the user's own, then converted.
  void TrasmettiChiamante(const QString& testo, bool invia);
  void ComponiNumeroSimulato(const QString& numero);
  // BufferMorse keyed as the station: its speed and tone, the rest the user's.
  EsitoCw TrasmettiStazione();
  QString Digitato() const;

  Globali& m_g;
  const Percorsi& m_percorsi;
  ManipolatoreCw& m_cw;
  GeneratoreCasuale m_casuale;
  std::function<QString()> m_nominativoDigitato;
  std::function<void(int)> m_attesa;
  std::unique_ptr<db::Database> m_dbLavoro;
  std::unique_ptr<db::Recordset> m_rsCalls;

  QString m_nominativo;  // NominativoSimulato
  int m_velocita = 0;    // VelocitaSimulata
  QString m_suono;       // SuonoSimulato
  int m_rallentamento = 0;
};
