#pragma once
// One blocking job (keying a message, playing a recording) run on a thread of
// its own while the calling thread's event loop goes on: the window repaints
// and takes keys, and Esc reaches the keyer. Esegui returns when the job has
// ended, so its callers keep the order of a blocking call.
//
// Handlers that run inside the loop may call Interrompi to have the job stop
// and to wait until it has let go of what it used (a port about to close).
// Without an event loop to run (no application object, or another thread)
// Esegui simply waits.

#include <condition_variable>
#include <functional>
#include <mutex>

class QObject;

// An event loop run on the window's thread inside a handler: a keyer's job, a
// simulated station's wait. While one runs, the handler that started it is
// still on the stack, and what it uses (the logging window, its keyers) must
// not be deleted by a command given meanwhile.
class CicloAnnidato {
 public:
  CicloAnnidato();
  ~CicloAnnidato();
  CicloAnnidato(const CicloAnnidato&) = delete;
  CicloAnnidato& operator=(const CicloAnnidato&) = delete;
  // How many run now on the calling thread.
  static int Attivi();
};

// Deletes `oggetto` as deleteLater does, but only once the handlers that run
// the loops of CicloAnnidato open now have returned.
void EliminaDopoICicli(QObject* oggetto);

class LavoroParallelo {
 public:
  LavoroParallelo() = default;
  LavoroParallelo(const LavoroParallelo&) = delete;
  LavoroParallelo& operator=(const LavoroParallelo&) = delete;

  // `ferma` asks the job to end soon; it is called when the loop has to end
  // first (the application quits) and by Interrompi.
  void Esegui(const std::function<void()>& lavoro, std::function<void()> ferma = {});
  void Interrompi();
  bool InCorso() const;

 private:
  void Attendi();

  mutable std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_inCorso = false;
  std::function<void()> m_ferma;
};
