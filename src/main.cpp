// Skerrivan: a real-time 2-D shooting game.
#include <QApplication>

#include "app/Startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return RunApplication(app);
}
