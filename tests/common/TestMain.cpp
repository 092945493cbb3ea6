// The one main of every test program: an offscreen QApplication (pictures,
// fonts and widgets need one), FatalError that throws instead of exiting, and
// a fixed seed for Rnd().
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/Error.h"
#include "platform/Random.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  platform::SetFatalErrorThrows(true);
  platform::SeedRandom(12345);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
