// The one main of every test program: an offscreen QApplication (pictures,
// fonts and widgets need one; a QGuiApplication for the programs of the
// layers without widgets), FatalError that throws instead of exiting, and a
// fixed seed for Rnd().
#include <gtest/gtest.h>

#include <cstdlib>
#ifdef SKR_TEST_MAIN_GUI_ONLY
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

#include "platform/Error.h"
#include "platform/Random.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TestApplication app(argc, argv);
  platform::SetFatalErrorThrows(true);
  platform::SeedRandom(12345);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
