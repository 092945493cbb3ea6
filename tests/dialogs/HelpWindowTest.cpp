/*
 * Checks the help window: a fixed-size, non-modal window with seven read-only tabs, of which at
 * most one exists at a time, reached through HelpWindow::Instance. It also checks the 閉じる action,
 * whose enabled state follows whether that window is active. Windows are opened through
 * ShowHelpWindow and waited on until active. Closing is completed by flushing deferred deletes,
 * after which Instance is expected to be null. TearDown closes any window left open and clears the
 * shared menu bar, so each test starts with neither.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "common/StateWait.h"
#include "dialogs/Dialogs.h"
#include "dialogs/HelpWindow.h"

namespace {
// Closes any help window left open and lets it go.
void CloseHelp() {
  // Deleting the window is deferred. Sending the pending DeferredDelete events destroys it now,
  // before the next test calls Instance.
  if (HelpWindow* h = HelpWindow::Instance()) h->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns null if ShowHelpWindow made no window, and callers ASSERT on it. The wait is needed
// because several tests depend on which window is active.
HelpWindow* OpenHelp() {
  ShowHelpWindow();
  HelpWindow* h = HelpWindow::Instance();
  if (h) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(h, kStateWaitMs));
  }
  return h;
}

class HelpWindowTest : public testing::Test {
 protected:
  void TearDown() override {
    CloseHelp();
    // ShowsTheSharedMenusAboveItsClientArea hands over a local QMenuBar, so the pointer must not
    // outlive that test.
    SetSharedMenuBar(nullptr);
  }
};
}  // namespace

TEST_F(HelpWindowTest, IsAFixedWindowThatIsNotModal) {
  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->size(), QSize(400, 370));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(h->minimumSize(), h->maximumSize());
  EXPECT_EQ(h->windowTitle(), QString::fromUtf8("Skerrivanの説明"));
  EXPECT_EQ(h->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(h->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(h->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(h->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The edit fields are numbered from 1, so tab i holds EditField(i + 1).
TEST_F(HelpWindowTest, HasSevenTabsInOrderAndOpensOnTheFirst) {
  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  const char* titles[] = {"目的", "操作", "解説", "履歴", "使用条件", "感謝", "大感謝"};
  QTabWidget* tabs = h->TabPanel1();
  ASSERT_EQ(tabs->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(titles[i])) << "tab " << i + 1;
    EXPECT_EQ(tabs->widget(i), h->EditField(i + 1)) << "EditField" << i + 1 << " sits on tab " << i + 1;
  }
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// Each tab is made current before typing so its edit receives the key events. Read-only means the
// text is unchanged after typing, Backspace and Return.
TEST_F(HelpWindowTest, TextsAreReadOnlyAndTypingChangesNothing) {
  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  for (int n = 1; n <= 7; ++n) {
    QPlainTextEdit* edit = h->EditField(n);
    h->TabPanel1()->setCurrentIndex(n - 1);
    const QString before = edit->toPlainText();
    EXPECT_FALSE(before.isEmpty()) << "tab " << n;
    EXPECT_TRUE(edit->isReadOnly()) << "tab " << n;
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->toPlainText(), before) << "tab " << n;
  }
}

TEST_F(HelpWindowTest, TheGoalTabHoldsTheGiftTableAndTheControlsNameCtrlAndShift) {
  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  const QString goal = h->EditField(1)->toPlainText();
  for (const char* gift : {"赤シールド", "黄シールド", "青シールド", "即時修理", "修理回数", "エリアキー"}) {
    EXPECT_TRUE(goal.contains(QString::fromUtf8(gift))) << gift;
  }
  const QString ops = h->EditField(2)->toPlainText();
  EXPECT_TRUE(ops.contains("Shift"));
  EXPECT_TRUE(ops.contains("Ctrl+W"));
  EXPECT_FALSE(ops.contains("Cmd") || ops.contains(QString::fromUtf8("⌘")));
  // Paragraphs begin with an ideographic space.
  EXPECT_TRUE(goal.startsWith(QString::fromUtf8("　")));
  EXPECT_TRUE(ops.startsWith(QString::fromUtf8("　")));
}

// A second ShowHelpWindow brings back the same window on the tab it was left on (index 3), and it
// must be the only HelpWindow among the top-level widgets. Only a window created after a close
// starts again on tab 0.
TEST_F(HelpWindowTest, ThereIsOnlyOneHelpWindowAndANewOneOpensOnTheFirstTab) {
  HelpWindow* first = OpenHelp();
  ASSERT_TRUE(first);
  first->TabPanel1()->setCurrentIndex(3);
  ShowHelpWindow();
  EXPECT_EQ(HelpWindow::Instance(), first);
  int helpWindows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) helpWindows += dynamic_cast<HelpWindow*>(w) ? 1 : 0;
  EXPECT_EQ(helpWindows, 1);
  EXPECT_EQ(first->TabPanel1()->currentIndex(), 3) << "the same window, as it was";

  CloseHelp();
  EXPECT_EQ(HelpWindow::Instance(), nullptr);
  HelpWindow* second = OpenHelp();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->TabPanel1()->currentIndex(), 0);
}

// HelpWindowEnableMenuItems enables the action only while the help window is the active one.
// HelpWindowFileClose returns false and leaves the window open otherwise, and returns true and
// closes it when it is in front.
TEST_F(HelpWindowTest, CloseIsEnabledOnlyWhileTheHelpWindowIsInFront) {
  QAction fileClose(QString::fromUtf8("閉じる"));
  fileClose.setEnabled(false);
  HelpWindowEnableMenuItems(&fileClose);
  EXPECT_FALSE(fileClose.isEnabled()) << "no help window";
  EXPECT_FALSE(HelpWindowFileClose());

  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  HelpWindowEnableMenuItems(&fileClose);
  EXPECT_TRUE(fileClose.isEnabled()) << "help window in front";

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kStateWaitMs));
  HelpWindowEnableMenuItems(&fileClose);
  EXPECT_FALSE(fileClose.isEnabled()) << "another window in front";
  EXPECT_FALSE(HelpWindowFileClose());
  EXPECT_EQ(HelpWindow::Instance(), h) << "the help window stays";

  h->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(h, kStateWaitMs));
  EXPECT_TRUE(HelpWindowFileClose());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(HelpWindow::Instance(), nullptr) << "閉じる closed it";
}

// After a single HelpWindowEnableMenuItems call, the action is updated on each activation change
// and on close, with no further calls.
TEST_F(HelpWindowTest, TheCloseItemFollowsTheHelpWindowBetweenMenuPasses) {
  // Its Ctrl+W must work as soon as the help window comes to the front, and
  // stop when it leaves, without waiting for the menus to be opened.
  QAction fileClose(QString::fromUtf8("閉じる"));
  HelpWindowEnableMenuItems(&fileClose);
  ASSERT_FALSE(fileClose.isEnabled());

  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  EXPECT_TRUE(fileClose.isEnabled()) << "came to the front";

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kStateWaitMs));
  EXPECT_FALSE(fileClose.isEnabled()) << "left the front";

  h->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(h, kStateWaitMs));
  EXPECT_TRUE(fileClose.isEnabled());
  h->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(fileClose.isEnabled()) << "closed";
}

// The window shows the shared bar's own actions, not copies. The client area keeps 400x370, and
// the window grows by the bar's height while staying fixed.
TEST_F(HelpWindowTest, ShowsTheSharedMenusAboveItsClientArea) {
  QMenuBar shared;
  QMenu* file = shared.addMenu(QString::fromUtf8("ファイル"));
  QAction* fileClose = file->addAction(QString::fromUtf8("閉じる"));
  SetSharedMenuBar(&shared);
  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  ASSERT_TRUE(h->MenuBar());
  EXPECT_EQ(h->MenuBar()->actions(), shared.actions()) << "the very menus of the shared bar";
  EXPECT_EQ(h->MenuBar()->actions().at(0)->menu()->actions().at(0), fileClose);
  EXPECT_EQ(h->ClientArea()->size(), QSize(400, 370));
  EXPECT_EQ(h->size(), QSize(400, 370 + h->MenuBar()->height())) << "the window grows by the bar";
  EXPECT_EQ(h->minimumSize(), h->maximumSize()) << "still fixed";
  EXPECT_TRUE(h->ClientArea()->isAncestorOf(h->TabPanel1()));
}

// The action is deleted while still registered with the open window. The later activation change
// and the window's destructor must run without touching it.
TEST_F(HelpWindowTest, ACloseItemDeletedBeforeTheWindowIsNeverTouched) {
  // The menu bar goes before the help window at the end of a run.
  auto* fileClose = new QAction(QString::fromUtf8("閉じる"));
  HelpWindowEnableMenuItems(fileClose);
  HelpWindow* h = OpenHelp();
  ASSERT_TRUE(h);
  ASSERT_TRUE(fileClose->isEnabled());
  delete fileClose;
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kStateWaitMs));  // the help window's activation change
  h->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // its destructor
  EXPECT_EQ(HelpWindow::Instance(), nullptr);
}
