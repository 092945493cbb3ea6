/*
 * Tests the modal key-configuration dialog around the grid. It loads six three-digit codes from
 * the preference string, runs a clock that ticks the grid, and has three buttons. 設定 stores the
 * codes, then calls GameWindowSetupKeyCode. 取消 stores nothing. 標準 loads the default codes and
 * beeps. Each test starts from kStored and a freshly shown dialog whose grid uses the fake host,
 * so the pointer is where the test puts it. Ticks are given by calling the clock's PeriodicAction
 * directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "DialogTestSupport.h"
#include "common/StateWait.h"
#include "dialogs/Dialogs.h"
#include "dialogs/KeyConfigWindow.h"
#include "platform/Keyboard.h"
#include "platform/qt/QtPlatform.h"
#include "support/App.h"

using namespace dialogs_test;

namespace {
// Six three-digit fields, 012 to 017, so slot i loads 12 + i.
const std::string kStored = "012013014015016017";

class KeyConfigWindowTest : public testing::Test {
 protected:
  // The preferences are written before the dialog is built, because opening it loads the codes.
  // The callback snapshots the stored keys at the moment it is called, which lets a test check
  // that storing comes first. The host is set after show().
  void SetUp() override {
    platform::SetKeyboard(&keyboard);
    App()->ItsPrefs->SetData(PrefsWithKeys(kStored));
    window = std::make_unique<KeyConfigWindow>();
    window->GameWindowSetupKeyCode = [this] {
      ++setupCalls;
      keysSeenBySetup = Keys();
    };
    window->show();
    // The pointer is put by the test, not by the desktop.
    window->TheKeyConfig().SetHost(&host);
  }
  void TearDown() override {
    // The dialog is destroyed while the fake keyboard is still installed, and only then is the
    // keyboard cleared.
    window.reset();
    platform::SetKeyboard(nullptr);
  }

  // The 18 key digits, read from position 11 of the preference string.
  static std::string Keys() { return App()->ItsPrefs->GetPartData(11, 18); }

  // An offset of 10 instead of 16 still falls inside the cell. Column 3, row 2 gives (108, 76).
  void PointAtCell(int column, int row) {
    host.mouseX = 2 + 32 * column + 10;
    host.mouseY = 2 + 32 * row + 10;
  }
  // One tick of the dialog's clock, through the clock's own event.
  void Tick() { window->RefConfigHeltz().PeriodicAction(0); }
  void TapKey(int code) {
    keyboard.Press(code);
    Tick();
    keyboard.Release(code);
    Tick();
  }

  platform::FakeKeyboard keyboard;
  FakeHost host;
  std::unique_ptr<KeyConfigWindow> window;
  int setupCalls = 0;
  std::string keysSeenBySetup;
};
}  // namespace

// No button is default or takes focus, so Return, Enter or Space can never press one.
TEST_F(KeyConfigWindowTest, IsAFixedModalWindowWithTitleAndThreeButtons) {
  EXPECT_EQ(window->size(), QSize(228, 196));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("操作キー設定"));
  EXPECT_TRUE(window->isModal());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
  EXPECT_EQ(window->DefaultButton()->text(), QString::fromUtf8("標準"));
  EXPECT_EQ(window->CancelButton()->text(), QString::fromUtf8("取消"));
  EXPECT_EQ(window->OkButton()->text(), QString::fromUtf8("設定"));
  EXPECT_EQ(window->DefaultButton()->geometry(), QRect(10, 168, 64, 20));
  EXPECT_EQ(window->CancelButton()->geometry(), QRect(82, 168, 64, 20));
  EXPECT_EQ(window->OkButton()->geometry(), QRect(154, 168, 64, 20));
  for (QPushButton* b : {window->OkButton(), window->CancelButton(), window->DefaultButton()}) {
    EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->text().toStdString();
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->text().toStdString();
  }
}

// Period and interval are read back as the dialog set them, and the clock must not be off.
TEST_F(KeyConfigWindowTest, OpeningLoadsTheStoredCodesAndStartsTheClock) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(window->TheKeyConfig().GetKeyCode(i), 12 + i) << "slot " << i;
  EXPECT_EQ(window->RefConfigHeltz().RefPeriod(), 20);
  EXPECT_EQ(window->RefConfigHeltz().RefInterval(), 100);
  EXPECT_NE(window->RefConfigHeltz().Mode(), TimerControl::ModeOff) << "the clock runs";
  EXPECT_TRUE(window->TheKeyConfig().RefOffscreenPicture()) << "the grid got its picture";
}

// Slot 0 gets code 0 and slot 4 gets 49, so those fields become "000" and "049" while the rest
// keep kStored. The preference string outside the 18 key digits must be unchanged.
TEST_F(KeyConfigWindowTest, ConfirmStoresTheAssignedCodesThenCallsTheGameWindow) {
  const std::string before = App()->ItsPrefs->GetData();
  PointAtCell(3, 2);  // left
  TapKey(0);
  PointAtCell(1, 3);  // fire
  TapKey(49);
  window->OkButton()->click();

  EXPECT_EQ(Keys(), "000013014015049017");
  EXPECT_EQ(setupCalls, 1);
  EXPECT_EQ(keysSeenBySetup, "000013014015049017") << "the codes are stored before the fighter reads them";
  const std::string after = App()->ItsPrefs->GetData();
  EXPECT_EQ(after.substr(0, 10) + after.substr(28), before.substr(0, 10) + before.substr(28))
      << "nothing else of the preference string changes";
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

// 標準 changes only the grid, and 取消 afterwards drops that change. The callback is never called.
TEST_F(KeyConfigWindowTest, CancelKeepsTheStoredCodes) {
  PointAtCell(4, 3);  // down
  TapKey(36);
  window->DefaultButton()->click();
  window->CancelButton()->click();
  EXPECT_EQ(Keys(), kStored);
  EXPECT_EQ(setupCalls, 0);
  EXPECT_FALSE(window->isVisible());
}

// Each press of 標準 beeps, so two clicks give two beeps. Codes below 100 are zero-padded, so 56 is
// stored as "056".
TEST_F(KeyConfigWindowTest, DefaultSetsTheDefaultKeysWithABeepEachTimeAndStoresNothing) {
  const int beeps = BeepCount();
  window->DefaultButton()->click();
  window->DefaultButton()->click();
  const int defaults[] = {123, 124, 125, 126, 56, 53};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(window->TheKeyConfig().GetKeyCode(i), defaults[i]) << "slot " << i;
  EXPECT_EQ(BeepCount() - beeps, 2);
  EXPECT_EQ(Keys(), kStored) << "nothing stored yet";
  EXPECT_TRUE(window->isVisible());

  window->OkButton()->click();
  EXPECT_EQ(Keys(), "123124125126056053");
}

// The dialog is rebuilt so it loads the odd fields. Confirming writes back what was loaded: "1x3"
// becomes 001 and " 99" becomes 099.
TEST_F(KeyConfigWindowTest, ConfirmWithoutChangeWritesTheSameDigits) {
  App()->ItsPrefs->SetPartData("1x3abc-07 99  4004", 11);
  window.reset();
  window = std::make_unique<KeyConfigWindow>();
  window->show();
  window->OkButton()->click();
  // Fields that form no number load as 0; a negative one is kept within its
  // three places.
  EXPECT_EQ(Keys(), "001000000099004004");
}

// Keys sent to the dialog as Qt events neither close it nor press a button. The grid codes stay
// 12..17.
TEST_F(KeyConfigWindowTest, KeysPressNoButtonAndCloseNothing) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space}) {
    QTest::keyClick(window.get(), key);
    EXPECT_TRUE(window->isVisible()) << "key " << key;
  }
  EXPECT_EQ(setupCalls, 0);
  EXPECT_EQ(Keys(), kStored);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(window->TheKeyConfig().GetKeyCode(i), 12 + i) << "no button acted";
}

// Codes 53 and 36 from the keyboard are assigned to slots like any other code and do not close the
// dialog.
TEST_F(KeyConfigWindowTest, EscapeAndReturnOverASlotAreAssigned) {
  PointAtCell(4, 1);  // up
  TapKey(53);
  EXPECT_EQ(window->TheKeyConfig().GetKeyCode(GameKeyConfig::SlotUp), 53);
  PointAtCell(1, 1);  // sixth key
  TapKey(36);
  EXPECT_EQ(window->TheKeyConfig().GetKeyCode(GameKeyConfig::SlotSixth), 36);
  EXPECT_TRUE(window->isVisible());
}

// Uses the real chain instead of the fakes: a QtKeyboard filtering application events, and the
// dialog's own widget as host, so the pointer comes from QCursor. The filter is removed and the
// fake keyboard restored before the local QtKeyboard goes out of scope.
TEST_F(KeyConfigWindowTest, ARealEscapeKeyReachesTheSlotUnderTheRealPointer) {
  // The window's own keyboard state and pointer, as in the program.
  platform::QtKeyboard keys;
  qApp->installEventFilter(&keys);
  platform::SetKeyboard(&keys);
  window->TheKeyConfig().SetHost(window->KeyConfigWidget());
  // The global cursor is placed over column 4, row 1 of the grid, mapped from dialog coordinates.
  QCursor::setPos(window->mapToGlobal(QPoint(2 + 32 * 4 + 10, 2 + 32 * 1 + 10)));  // up

  QTest::keyPress(window.get(), Qt::Key_Escape);
  Tick();
  QTest::keyRelease(window.get(), Qt::Key_Escape);
  Tick();
  qApp->removeEventFilter(&keys);
  platform::SetKeyboard(&keyboard);

  EXPECT_EQ(window->TheKeyConfig().GetKeyCode(GameKeyConfig::SlotUp), 53);
  EXPECT_TRUE(window->isVisible()) << "Escape did not close the dialog";
  EXPECT_EQ(window->result(), 0);
}

// Each way of closing the dialog must switch the clock off. Every case builds a new dialog, whose
// clock must be running before it is closed.
TEST_F(KeyConfigWindowTest, TheClockStopsWhenTheDialogCloses) {
  struct Case {
    const char* how;
    void (*close)(KeyConfigWindow&);
  };
  const Case cases[] = {
      {"取消", [](KeyConfigWindow& w) { w.CancelButton()->click(); }},
      {"設定", [](KeyConfigWindow& w) { w.OkButton()->click(); }},
      {"closed by the desktop", [](KeyConfigWindow& w) { w.close(); }},
  };
  for (const Case& c : cases) {
    window = std::make_unique<KeyConfigWindow>();
    window->show();
    ASSERT_NE(window->RefConfigHeltz().Mode(), TimerControl::ModeOff) << c.how;
    c.close(*window);
    EXPECT_FALSE(window->isVisible()) << c.how;
    EXPECT_EQ(window->RefConfigHeltz().Mode(), TimerControl::ModeOff) << c.how;
  }
}

// Hiding switches the clock off. Showing again must restart it at the same interval and keep the
// loaded codes.
TEST_F(KeyConfigWindowTest, AHiddenDialogShownAgainRunsItsClockAgain) {
  window->hide();
  ASSERT_EQ(window->RefConfigHeltz().Mode(), TimerControl::ModeOff) << "no tick while hidden";
  window->show();
  EXPECT_NE(window->RefConfigHeltz().Mode(), TimerControl::ModeOff) << "the grid would stay dead";
  EXPECT_EQ(window->RefConfigHeltz().RefInterval(), 100);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(window->TheKeyConfig().GetKeyCode(i), 12 + i) << "codes kept";
}

// ShowKeyConfigWindow blocks in the dialog's modal loop. The zero-delay timer fires inside that
// loop, checks that the dialog is the active modal widget, clicks 標準, then 設定.
TEST(ShowKeyConfigWindow, RunsTheDialogModallyAndConfirmCallsBack) {
  App()->ItsPrefs->SetData(PrefsWithKeys(kStored));
  bool seenModal = false;
  QTimer::singleShot(0, [&] {
    KeyConfigWindow* w = KeyConfigWindow::Instance();
    if (!w) return;
    seenModal = QApplication::activeModalWidget() == w;
    w->DefaultButton()->click();
    w->OkButton()->click();
  });
  // Never hang the run, whatever happened above; the guard goes with the test.
  QTimer guard;
  // If the clicks never close the dialog, the guard rejects it after kStateWaitMs, so
  // ShowKeyConfigWindow returns and the expectations below fail instead of hanging.
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (KeyConfigWindow* w = KeyConfigWindow::Instance()) w->reject();
  });
  guard.start(kStateWaitMs);
  int calls = 0;
  ShowKeyConfigWindow([&] { ++calls; });
  EXPECT_TRUE(seenModal);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(App()->ItsPrefs->GetPartData(11, 18), "123124125126056053");
  EXPECT_EQ(KeyConfigWindow::Instance(), nullptr) << "the dialog goes when it closes";
}
