#include "devices/LavoroParallelo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <thread>

namespace {

thread_local int t_cicliAttivi = 0;

// The loop level at which it is safe again, polled: the loops to wait for
// are nested inside handlers, so no event of theirs can say when they end.
void EliminaAlLivello(QPointer<QObject> oggetto, int livello) {
  if (!oggetto) return;
  if (QThread::currentThread()->loopLevel() <= livello) {
    oggetto->deleteLater();
    return;
  }
  constexpr int kRiprovaMs = 50;
  QTimer::singleShot(kRiprovaMs, oggetto,
                     [oggetto, livello] { EliminaAlLivello(oggetto, livello); });
}

}  // namespace

CicloAnnidato::CicloAnnidato() { ++t_cicliAttivi; }
CicloAnnidato::~CicloAnnidato() { --t_cicliAttivi; }
int CicloAnnidato::Attivi() { return t_cicliAttivi; }

void EliminaDopoICicli(QObject* oggetto) {
  // Each loop of ours adds one level: the handler that opened the outermost
  // one runs one level per loop further out.
  const int livello = QThread::currentThread()->loopLevel() - CicloAnnidato::Attivi();
  EliminaAlLivello(oggetto, livello);
}

void LavoroParallelo::Esegui(const std::function<void()>& lavoro, std::function<void()> ferma) {
  {
    std::lock_guard<std::mutex> blocco(m_mutex);
    m_inCorso = true;
    m_ferma = std::move(ferma);
  }
  auto* app = QCoreApplication::instance();
  const bool conCiclo = app && QThread::currentThread() == app->thread();
  QEventLoop ciclo;
  std::thread esecutore([&] {
    lavoro();
    {
      std::lock_guard<std::mutex> blocco(m_mutex);
      m_inCorso = false;
    }
    m_cv.notify_all();
    // Posted, so it is seen once the loop runs even when the job ended first;
    // a loop already gone drops it with the object.
    if (conCiclo) QMetaObject::invokeMethod(&ciclo, "quit", Qt::QueuedConnection);
  });
  if (conCiclo) {
    const CicloAnnidato annidato;
    ciclo.exec();
  }
  // The loop may have ended before the job: the application is quitting.
  if (InCorso()) Interrompi();
  esecutore.join();
  std::lock_guard<std::mutex> blocco(m_mutex);
  m_ferma = nullptr;
}

void LavoroParallelo::Interrompi() {
  std::function<void()> ferma;
  {
    std::lock_guard<std::mutex> blocco(m_mutex);
    if (!m_inCorso) return;
    ferma = m_ferma;
  }
  if (ferma) ferma();
  Attendi();
}

void LavoroParallelo::Attendi() {
  std::unique_lock<std::mutex> blocco(m_mutex);
  m_cv.wait(blocco, [this] { return !m_inCorso; });
}

bool LavoroParallelo::InCorso() const {
  std::lock_guard<std::mutex> blocco(m_mutex);
  return m_inCorso;
}
