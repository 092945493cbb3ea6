// Skerrivan: a real-time 2-D shooting game.
#include <QApplication>

#include "app/Startup.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
  // Without a display the start ends here with one line and status 1.
  platform::DisplayStartCheck displayCheck(argc, argv);
  QApplication app(argc, argv);
  displayCheck.Passed();
  return RunApplication(app);
}
