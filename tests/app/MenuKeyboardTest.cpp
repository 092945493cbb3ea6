// The keyboard after a menu of the game window was used: real key and mouse
// events, routed as the window system routes them, with the keyboard state
// the window layer keeps (the one the fighter polls).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/MainWindow.h"
#include "app/Menu.h"
#include "assets/Pictures.h"
#include "common/StateWait.h"
#include "engine/GameCodes.h"
#include "platform/qt/QtPlatform.h"
#include "support/KeyInput.h"

namespace {

// The shell on the selector page, with the real keyboard state in place of
// the harness's fake one.
class MenuKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    qApp->installEventFilter(&keys_);
    h_.Start();
    platform::SetKeyboard(&keys_);
    h_.RunToSelector();
    // The waits below run the event loop; a step taken there would take a
    // start request before the test sees it.
    h_.HoldWindowClock();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h_.Window(), kStateWaitMs)) << "the game window is not in front";
  }
  void TearDown() override {
    CloseEveryMenu();
    qApp->removeEventFilter(&keys_);
  }

  // Keys go where the window system sends them: to the open menu if there is
  // one, else to the game window's focus.
  QWindow* Target() { return h_.Window().windowHandle(); }
  void Click(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Target(), key, mods);
  }

  QMenu* GameMenu() { return h_.Bar().FindMenu("UntitledMenu1"); }
  // The menu is shown and is the open one the keys and the pointer go to.
  static bool IsOpenPopup(QMenu* menu) {
    QCoreApplication::processEvents();  // what the platform reports about the menu
    return QApplication::activePopupWidget() == menu && menu->isVisible();
  }
  static bool Opens(QMenu* menu) {
    return QTest::qWaitFor([menu] { return IsOpenPopup(menu); }, kStateWaitMs);
  }
  // Opens a menu of the bar with the pointer, as a player clicks its title.
  void OpenMenu(QMenu* menu) {
    Menu& bar = h_.Bar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(Opens(menu)) << menu->objectName().toStdString() << " did not open";
  }
  void OpenGameMenu() { OpenMenu(GameMenu()); }
  // Opens the "効果音" submenu with the pointer from the open Game menu.
  void OpenSoundMenu() {
    OpenGameMenu();
    QMenu* game = GameMenu();
    QMenu* sound = h_.Bar().FindMenu("GameMenuSound");
    QTest::mouseClick(game, Qt::LeftButton, {}, game->actionGeometry(sound->menuAction()).center());
    ASSERT_TRUE(Opens(sound)) << "the submenu did not open";
  }
  void ClickItem(const char* name, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMenu* game = GameMenu();
    QTest::mouseClick(game, Qt::LeftButton, mods, game->actionGeometry(h_.Item(name)).center());
  }
  void CloseEveryMenu() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      if (QApplication::activePopupWidget() == popup) break;
    }
  }
  static bool NoMenuOpen() { return QApplication::activePopupWidget() == nullptr; }
  // Waits until no menu is open. The offscreen platform makes an open menu
  // the active window and leaves it so after the menu closed, where a real
  // window system keeps the game window active all along: it is made active
  // again, as there.
  bool MenusClosed() {
    if (!QTest::qWaitFor(NoMenuOpen, kStateWaitMs)) return false;
    QCoreApplication::processEvents();  // the activation changes the platform reported meanwhile
    if (QApplication::activeWindow() == &h_.Window()) return true;
    h_.Window().activateWindow();
    return QTest::qWaitForWindowActive(&h_.Window(), kStateWaitMs);
  }
  // The game window holds the keyboard, and the bar takes no key of its own.
  bool KeyboardWithTheGame() {
    return QApplication::focusWidget() == &h_.Window() && h_.Bar().activeAction() == nullptr;
  }
  // The left arrow reaches the game both ways: as the typed command (the
  // selector page gives way to the story page) and as a held key for the
  // scanner the fighter polls.
  void ExpectLeftArrowReachesTheGame(const std::string& label) {
    ASSERT_TRUE(h_.Window().TheGameField().IsSelectorReady()) << label;
    QTest::keyPress(Target(), Qt::Key_Left);
    KeyScanner scanner;
    EXPECT_TRUE(scanner.TestKey(123)) << label << ": the fighter's poll sees the left arrow held";
    QTest::keyRelease(Target(), Qt::Key_Left);
    EXPECT_FALSE(scanner.TestKey(123)) << label;
    h_.Tick();
    EXPECT_FALSE(h_.Window().TheGameField().IsSelectorReady()) << label << ": the arrow was no game command";
    EXPECT_TRUE(h_.Window().TheGameField().IsGameReady()) << label;
    EXPECT_TRUE(NoMenuOpen()) << label << ": a menu opened";
    EXPECT_TRUE(KeyboardWithTheGame()) << label;
  }

  AppHarness h_;
  platform::QtKeyboard keys_;
};

TEST_F(MenuKeyboard, EveryWayAMenuClosesLeavesTheNextKeyToTheGame) {
  struct Way {
    const char* name;
    std::function<void()> close;
  };
  const std::vector<Way> ways = {
      {"Escape", [this] { Click(Qt::Key_Escape); }},
      {"an item chosen", [this] { ClickItem("GameMenuLoad"); }},
      {"a click on the field",
       [this] {
         QMenu* game = GameMenu();
         const QPoint field = h_.Window().centralWidget()->mapToGlobal(QPoint(300, 200));
         QTest::mouseClick(game, Qt::LeftButton, {}, game->mapFromGlobal(field));
       }},
  };
  for (const Way& way : ways) {
    OpenGameMenu();
    way.close();
    ASSERT_TRUE(MenusClosed()) << way.name << ": the menu stayed open";
    EXPECT_TRUE(KeyboardWithTheGame()) << way.name;
    ExpectLeftArrowReachesTheGame(way.name);
    Click(Qt::Key_Right);  // back to the selector page for the next way
    h_.Tick();
  }
}

TEST_F(MenuKeyboard, ItsShortcutClosesTheMenuAndTheFighterHasTheKeys) {
  OpenGameMenu();
  Click(Qt::Key_T, Qt::ControlModifier);  // 開始
  ASSERT_TRUE(MenusClosed()) << "the menu stayed open";
  EXPECT_TRUE(h_.Window().TheGameField().IsStartRequested()) << "the shortcut started a game";
  EXPECT_TRUE(KeyboardWithTheGame());
  QTest::keyPress(Target(), Qt::Key_Up);
  EXPECT_TRUE(KeyScanner().TestKey(126)) << "the fighter's poll sees the up arrow";
  EXPECT_TRUE(NoMenuOpen());
  EXPECT_TRUE(KeyboardWithTheGame()) << "no menu title took the arrow";
  QTest::keyRelease(Target(), Qt::Key_Up);
}

TEST_F(MenuKeyboard, AltOrAFlightKeyAloneNeverMovesTheKeyboardIntoTheBar) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  const std::vector<Case> cases = {
      {"Shift", Qt::Key_Shift, Qt::ShiftModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier},
      {"up", Qt::Key_Up, Qt::NoModifier},          {"down", Qt::Key_Down, Qt::NoModifier},
      {"Alt", Qt::Key_Alt, Qt::AltModifier},       {"Alt again", Qt::Key_Alt, Qt::AltModifier},
  };
  for (const Case& c : cases) {
    Click(c.key, c.mods);
    EXPECT_TRUE(KeyboardWithTheGame()) << c.name;
    ExpectLeftArrowReachesTheGame(c.name);
    Click(Qt::Key_Right);
    h_.Tick();
  }
}

TEST_F(MenuKeyboard, MenusStillOpenWithThePointerAndRunTheirShortcuts) {
  OpenGameMenu();
  Click(Qt::Key_Escape);
  ASSERT_TRUE(MenusClosed());
  Click(Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(h_.Window().TheGameField().IsStartRequested()) << "Ctrl+T starts a game with the menus closed";
}

// Alt pressed and released inside an open menu leaves it open, so that an
// item can be chosen with Alt held after the menu opened.
TEST_F(MenuKeyboard, AltPressedAndReleasedLeavesEveryMenuOpen) {
  // The four menus of the bar, then the submenu inside the Game menu.
  for (const char* name :
       {"UntitledMenu5", "UntitledMenu3", "UntitledMenu1", "UntitledMenu0", "GameMenuSound"}) {
    const std::string label = name;
    QMenu* menu = h_.Bar().FindMenu(name);
    ASSERT_NE(menu, nullptr) << label;
    if (label == "GameMenuSound") {
      OpenSoundMenu();
    } else {
      OpenMenu(menu);
    }
    ASSERT_TRUE(IsOpenPopup(menu)) << label;
    QTest::keyPress(Target(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(IsOpenPopup(menu)) << label << ": Alt pressed closed the menu";
    QTest::keyRelease(Target(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(IsOpenPopup(menu)) << label << ": Alt released closed the menu";
    CloseEveryMenu();
    ASSERT_TRUE(MenusClosed()) << label;
    ExpectLeftArrowReachesTheGame(label);
    Click(Qt::Key_Right);
    h_.Tick();
  }
}

TEST_F(MenuKeyboard, AltHeldWhileChoosingEasyModeGivesVeryEasy) {
  OpenGameMenu();
  QTest::keyPress(Target(), Qt::Key_Alt, Qt::AltModifier);
  ASSERT_TRUE(IsOpenPopup(GameMenu())) << "Alt pressed closed the menu";
  ClickItem("GameMenuEasy", Qt::AltModifier);
  ASSERT_TRUE(MenusClosed()) << "the chosen item left its menu open";
  QTest::keyRelease(Target(), Qt::Key_Alt, Qt::AltModifier);
  EXPECT_EQ(h_.Window().TheGameField().RefDifficultyLevel(), DifficultyLevelCode::kVeryEasy);
  h_.Bar().EnableMenuItems();
  EXPECT_EQ(h_.Item("GameMenuEasy")->text().toStdString(), "超弱虫モード");
  EXPECT_TRUE(h_.Item("GameMenuEasy")->isChecked());
  EXPECT_TRUE(KeyboardWithTheGame()) << "Alt released after the choice leaves the keyboard with the game";
  // The selector names the level with row 0 of its difficulty picture.
  h_.Tick();
  const Picture& field = *h_.Window().TheGameField().RefOffscreenPicture();
  int differences = 0;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (field.Pixel(150 + x, 93 + y) != DifficultyPict()->Pixel(x, y)) ++differences;
    }
  }
  EXPECT_EQ(differences, 0) << "the selector's difficulty row";
}

TEST_F(MenuKeyboard, AKeyReleasedWhileAMenuIsOpenIsNotLeftHeld) {
  QTest::keyPress(Target(), Qt::Key_Left);
  ASSERT_TRUE(KeyScanner().TestKey(123));
  OpenGameMenu();
  QTest::keyRelease(Target(), Qt::Key_Left);
  Click(Qt::Key_Escape);
  ASSERT_TRUE(MenusClosed());
  EXPECT_FALSE(KeyScanner().TestKey(123));
}

}  // namespace
