// Test entry point: the Qt application object the tests under it need.
#include <gtest/gtest.h>

#ifdef QUORVEL_TEST_GUI
#include <QApplication>
using Applicazione = QApplication;
#else
#include <QCoreApplication>
using Applicazione = QCoreApplication;
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef QUORVEL_TEST_GUI
  // Headless unless told otherwise; test discovery at build time runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  Applicazione app(argc, argv);
  return RUN_ALL_TESTS();
}
