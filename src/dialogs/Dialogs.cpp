#include "dialogs/Dialogs.h"

#include <QAction>
#include <memory>

#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/KeyConfigWindow.h"

void ShowAboutWindow() {
  if (AboutWindow* open = AboutWindow::Instance()) {
    open->raise();
    open->activateWindow();
    return;
  }
  // Each opening builds a new box; it goes when it has closed.
  auto box = std::make_unique<AboutWindow>();
  box->exec();
}

void ShowHelpWindow() {
  HelpWindow* help = HelpWindow::Instance();
  if (!help) help = new HelpWindow;  // deletes itself on close
  help->setWindowState(help->windowState() & ~Qt::WindowMinimized);
  help->show();
  help->raise();
  help->activateWindow();
}

void SetSharedMenuBar(QMenuBar* bar) { HelpWindow::SetSharedMenuBar(bar); }

void HelpWindowEnableMenuItems(QAction* fileClose) {
  if (!fileClose) return;
  HelpWindow::SetFileCloseItem(fileClose);
  // Nobody else enables "閉じる": it is on only while the help window is in front.
  fileClose->setEnabled(false);
  if (HelpWindow* help = HelpWindow::Instance()) help->Event_EnableMenuItems(fileClose);
}

bool HelpWindowFileClose() {
  HelpWindow* help = HelpWindow::Instance();
  if (!help || !help->IsFront()) return false;
  help->_FileClose_Action();
  return true;
}

void ShowKeyConfigWindow(std::function<void()> setupKeyCode) {
  if (KeyConfigWindow* open = KeyConfigWindow::Instance()) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto window = std::make_unique<KeyConfigWindow>();
  window->GameWindowSetupKeyCode = std::move(setupKeyCode);
  window->exec();
}
