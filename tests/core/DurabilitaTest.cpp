// A QSO is on disk when Update returns: a child process appends it, says so,
// and is killed with SIGKILL before it can close anything.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <thread>

#include "tests/core/AiutiDb.h"

namespace {
constexpr char kVariabile[] = "QUORVEL_DB_FIGLIO";
constexpr char kPronto[] = "QSO-SCRITTO";
constexpr int kQso = 3;
}  // namespace

// Run only as the child of the test below.
TEST(Durabilita, DISABLED_Figlio) {
  const QString file = qEnvironmentVariable(kVariabile);
  if (file.isEmpty()) GTEST_SKIP();
  QString e;
  auto db = db::Database::Apri(file, &e);
  ASSERT_TRUE(db) << S(e);
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  ASSERT_TRUE(rs) << S(e);
  for (int id = 1; id <= kQso; ++id) ASSERT_TRUE(AggiungiQso(*rs, id, QString("IK%1XYZ").arg(id)));
  std::printf("\n%s\n", kPronto);
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST(Durabilita, QsoScrittoSopravviveAUnProcessoUcciso) {
  CartellaProva c;
  const QString file = c.Percorso() + "/IK0XYZ.mdb";
  {
    auto db = NuovoDb(c, "IK0XYZ");
    ASSERT_FALSE(CreaTabellaQso(*db, "TEST2005_Cqww_HF"));
  }
  QProcess figlio;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kVariabile, file);
  figlio.setProcessEnvironment(env);
  figlio.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=Durabilita.DISABLED_Figlio", "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(figlio.waitForStarted(10000));
  QByteArray uscita;
  while (!uscita.contains(kPronto) && figlio.state() == QProcess::Running)
    if (figlio.waitForReadyRead(20000))
      uscita += figlio.readAllStandardOutput();
    else
      break;
  ASSERT_TRUE(uscita.contains(kPronto)) << uscita.toStdString();
  ::kill(static_cast<pid_t>(figlio.processId()), SIGKILL);
  ASSERT_TRUE(figlio.waitForFinished(10000));
  EXPECT_EQ(figlio.exitStatus(), QProcess::CrashExit);
  // The child never closed the file: its writes sit in the write-ahead log.
  EXPECT_TRUE(QFileInfo::exists(file + "-wal"));

  QString e;
  auto db = db::Database::Apri(file, &e);
  ASSERT_TRUE(db) << S(e);
  auto rs = db->ApriTabella("TEST2005_Cqww_HF", &e);
  ASSERT_TRUE(rs) << S(e);
  ASSERT_EQ(rs->RecordCount(), kQso);
  ASSERT_TRUE(rs->Seek(kQso));
  EXPECT_EQ(rs->Valore("Call").toString(), QString("IK%1XYZ").arg(kQso));
  EXPECT_EQ(rs->Valore("RSTs").toInt(), 599);
}
