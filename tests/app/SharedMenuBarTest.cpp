/*
 * Checks that the help window's menu bar carries the game window's own menus above a 400 by 370
 * client area. Choosing the File menu's close action from that bar closes only the help window,
 * and the bar is left empty once the harness finishes. Each test starts an AppHarness, brings the
 * help window to the front with OpenHelpInFront, and ends by closing it and flushing deferred
 * deletions. HelpWindow::Instance() is null only after that flush, so the next test opens a fresh
 * window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "AppTestSupport.h"
#include "app/MainWindow.h"
#include "app/Menu.h"
#include "common/StateWait.h"
#include "dialogs/Dialogs.h"
#include "dialogs/HelpWindow.h"

namespace {

// Runs pending deleteLater deletions. A closed help window disappears from HelpWindow::Instance()
// only once this has run.
void LetClosedWindowsGo() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

HelpWindow* OpenHelpInFront() {
  LetClosedWindowsGo();  // a help window closed by an earlier test
  ShowHelpWindow();
  HelpWindow* help = HelpWindow::Instance();
  if (help) {
    // The checks that follow need the help window to be the active window, such as FileClose being
    // enabled and activeWindow() being the help window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(help, kStateWaitMs)) << "the help window never came to the front";
  }
  return help;
}

TEST(SharedMenuBar, HelpWindowShowsTheGameWindowsVeryMenus) {
  AppHarness h;
  h.Start();
  HelpWindow* help = OpenHelpInFront();
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->MenuBar(), nullptr) << "the help window has no menu bar";
  // QAction lists compare by pointer, so equality means the help window's bar holds the very same
  // menu actions.
  EXPECT_EQ(help->MenuBar()->actions(), h.Bar().actions()) << "the same four menus, not copies";
  EXPECT_EQ(help->ClientArea()->size(), QSize(400, 370));
  EXPECT_EQ(help->height(), 370 + help->MenuBar()->height()) << "the bar goes above the client area";
  help->close();
  LetClosedWindowsGo();
}

TEST(SharedMenuBar, CloseChosenFromTheHelpWindowsBarClosesIt) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  HelpWindow* help = OpenHelpInFront();
  ASSERT_NE(help, nullptr);
  QMenuBar* bar = help->MenuBar();
  ASSERT_NE(bar, nullptr);
  QMenu* file = h.Bar().FindMenu("UntitledMenu5");
  // The File menu is taken from the game window's bar because the menus are shared, but the click
  // lands on its title inside the help window's bar.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, kStateWaitMs)) << "File did not open";
  EXPECT_EQ(QApplication::activeWindow(), help) << "opening the menu keeps the help window in front";
  ASSERT_TRUE(FileClose()->isEnabled()) << "閉じる is enabled while the help window is in front";
  // Choosing close while the help window is active closes the help window, not the game window.
  // FileClose is then disabled again.
  QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(FileClose()).center());
  LetClosedWindowsGo();
  EXPECT_EQ(HelpWindow::Instance(), nullptr) << "閉じる closed the help window";
  EXPECT_FALSE(h.Window().IsClosed()) << "the game window stays";
  EXPECT_FALSE(FileClose()->isEnabled());
}

TEST(SharedMenuBar, HelpWindowOutlivingTheBarKeepsNoStaleMenus) {
  AppHarness h;
  h.Start();
  HelpWindow* help = OpenHelpInFront();
  ASSERT_NE(help, nullptr);
  // After Finish, the help window is still the same instance, but its bar must hold no actions,
  // because the menus it showed have been released.
  h.Finish();  // the window, the bar and the application go; the help window stays open
  ASSERT_EQ(HelpWindow::Instance(), help);
  EXPECT_TRUE(help->MenuBar()->actions().isEmpty()) << "the released menus left the help window's bar";
  help->activateWindow();
  help->close();
  LetClosedWindowsGo();
  EXPECT_EQ(HelpWindow::Instance(), nullptr);
}

}  // namespace
