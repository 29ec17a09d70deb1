#pragma once
// What the benchmarks share besides the fakes: their scratch folder, the
// system's real country file and check-partial list (the data packages the
// build names), and the main of those that need a Qt application.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/riferimenti/FilePaesi.h"
#include "core/riferimenti/TabelleRiferimento.h"

// "bench-<nome>-XXXXXX" in the current folder, or in QUORVEL_BENCH_DIR: the
// files of a benchmark that syncs must reach a real disk, not a RAM folder.
inline QString CartellaBench(const char* nome) {
  const QString d = qEnvironmentVariable("QUORVEL_BENCH_DIR");
  return (d.isEmpty() ? QDir::currentPath() : d) + QStringLiteral("/bench-") + QLatin1String(nome) +
         QStringLiteral("-XXXXXX");
}

// The look-up tables read from the real country file.
inline std::shared_ptr<TabelleRiferimento> TabellePaesi() {
  RiferimentiCompilati r;
  QString errore;
  if (!LeggiFilePaesi(QStringLiteral(QUORVEL_FILE_PAESI), {}, &r, &errore))
    qFatal("%s", qPrintable(errore));
  auto t = std::make_shared<TabelleRiferimento>();
  t->Imposta(r.prefissi, r.generale, r.puntatori);
  return t;
}

// Every call of the check-partial list, in its order (comments left out).
inline QStringList NominativiScp() {
  QFile scp(QStringLiteral(QUORVEL_MASTER_SCP));
  if (!scp.open(QIODevice::ReadOnly)) qFatal("MASTER.SCP");
  QStringList calls;
  for (const QByteArray& riga : scp.readAll().split('\n')) {
    const QString n = QString::fromLatin1(riga).trimmed();
    if (!n.isEmpty() && !n.startsWith('#')) calls << n;
  }
  return calls;
}

// The benchmarks inside an application of the kind given, offscreen and with
// SDL's silent driver unless the environment names others.
template <typename Applicazione>
int EseguiBenchmark(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  Applicazione app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
