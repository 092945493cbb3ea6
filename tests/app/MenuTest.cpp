/*
 * Builds the menu bar singleton and checks it against a full table of its menus, items, shortcuts,
 * index and auto-enable properties. The tests also cover name lookups, the counts in each menu,
 * the enabling pass, and how a chosen item is dispatched: window handlers run before application
 * handlers, and items the pass leaves disabled are refused. The recursive Walk flattens the tree
 * so that a single ordered table can compare it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "app/Menu.h"

namespace {

// One flattened entry of the bar. Separators get "-" as their text. Submenu entries follow their
// submenu item and name that item as their menu.
struct Row {
  std::string menu;  // the title's name, or "" for a title
  std::string name;
  std::string text;
  std::string shortcut;
  // Read from the "itemIndex" property. An item without the property gets -1.
  int index;  // -1 none
  // Read from the "autoEnable" property. An absent property reads as false.
  bool autoEnable;
};

std::string Text(const QAction* a) { return a->text().toStdString(); }

// The bar walked in order: titles, then their entries (submenu entries after
// the submenu item), as one table.
std::vector<Row> Walk(const QWidget* menu, const std::string& title) {
  // The walk is depth first, so a submenu's entries come right after its item, before the next
  // sibling.
  std::vector<Row> rows;
  for (QAction* a : menu->actions()) {
    Row r{title,
          a->objectName().toStdString(),
          a->isSeparator() ? "-" : Text(a),
          a->shortcut().toString().toStdString(),
          a->property("itemIndex").isValid() ? a->property("itemIndex").toInt() : -1,
          a->property("autoEnable").toBool()};
    rows.push_back(r);
    if (a->menu()) {
      // The submenu item's object name becomes the title of its entries.
      std::vector<Row> sub = Walk(a->menu(), r.name);
      rows.insert(rows.end(), sub.begin(), sub.end());
    }
  }
  return rows;
}

class MenuBar : public ::testing::Test {
 protected:
  // Releases the singleton so that each test builds a new bar, with no handlers, hooks or enabled
  // states left by an earlier test.
  void TearDown() override { Menu::ReleaseInstance(); }
};

TEST_F(MenuBar, TreeMatchesTheMenuTable) {
  const std::vector<Row> expected = {
      {"Menu", "UntitledMenu5", "ファイル", "", -1, true},
      {"UntitledMenu5", "FileClose", "閉じる", "Ctrl+W", -1, false},
      {"UntitledMenu5", "UntitledMenu6", "-", "", -1, true},
      {"UntitledMenu5", "FileQuit", "終了", "Ctrl+Q", -1, true},
      {"Menu", "UntitledMenu3", "編集", "", -1, true},
      {"UntitledMenu3", "EditUndo", "取り消し", "Ctrl+Z", -1, false},
      {"UntitledMenu3", "UntitledMenu4", "-", "", -1, true},
      {"UntitledMenu3", "EditCut", "カット", "Ctrl+X", -1, false},
      {"UntitledMenu3", "EditCopy", "コピー", "Ctrl+C", -1, false},
      {"UntitledMenu3", "EditPaste", "ペースト", "Ctrl+V", -1, false},
      {"UntitledMenu3", "EditClear", "消去", "", -1, false},
      {"Menu", "UntitledMenu1", "ゲーム", "", -1, true},
      {"UntitledMenu1", "GameMenuStart", "開始", "Ctrl+T", -1, false},
      {"UntitledMenu1", "GameMenuEasy", "弱虫モード", "", -1, false},
      {"UntitledMenu1", "UntitledMenu2", "-", "", -1, true},
      {"UntitledMenu1", "GameMenuConfig", "操作キーの設定...", "", -1, false},
      {"UntitledMenu1", "GameMenuOpening", "オープニング", "", -1, false},
      {"UntitledMenu1", "GameMenuSound", "効果音", "", -1, true},
      {"GameMenuSound", "GameMenuSoundVol", "■■■■■■■■■", "", 0, false},
      {"GameMenuSound", "GameMenuSoundVol", "■■■■■■■■", "", 1, false},
      {"GameMenuSound", "GameMenuSoundVol", "■■■■■■■", "", 2, false},
      {"GameMenuSound", "GameMenuSoundVol", "■■■■■■", "", 3, false},
      {"GameMenuSound", "GameMenuSoundVol", "■■■■■", "", 4, false},
      {"GameMenuSound", "GameMenuSoundVol", "■■■■", "", 5, false},
      {"GameMenuSound", "GameMenuSoundVol", "■■■", "", 6, false},
      {"GameMenuSound", "GameMenuSoundVol", "■■", "", 7, false},
      {"GameMenuSound", "GameMenuSoundVol", "■", "", 8, false},
      {"GameMenuSound", "GameMenuSoundVol", "消音", "", 9, false},
      {"UntitledMenu1", "UntitledSeparator", "-", "", -1, true},
      {"UntitledMenu1", "GameMenuThread", "高速処理", "", -1, false},
      {"UntitledMenu1", "GameMenuLoad", "負荷表示", "", -1, false},
      {"Menu", "UntitledMenu0", "help", "", -1, true},
      {"UntitledMenu0", "AppleAbout", "Skerrivanについて...", "", -1, true},
      {"UntitledMenu0", "HelpApp", "Skerrivanの説明...", "", -1, true},
  };
  // The walk starts at the bar itself, so the four top-level menus list "Menu" as their parent.
  const std::vector<Row> actual = Walk(Menu::Instance(), "Menu");
  // The sizes are asserted first, so indexing actual below stays in range.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Row& e = expected[i];
    const Row& a = actual[i];
    // Names the row in any failure from the checks that follow.
    SCOPED_TRACE("row " + std::to_string(i) + " " + e.name);
    EXPECT_EQ(a.menu, e.menu);
    EXPECT_EQ(a.name, e.name);
    EXPECT_EQ(a.text, e.text);
    EXPECT_EQ(a.shortcut, e.shortcut);
    EXPECT_EQ(a.index, e.index);
    EXPECT_EQ(a.autoEnable, e.autoEnable);
  }
}

TEST_F(MenuBar, SecondRequestAnswersTheSameBar) {
  Menu* first = Menu::Instance();
  // A second call must return the same bar, still holding the four top-level menus.
  EXPECT_EQ(Menu::Instance(), first);
  EXPECT_EQ(first->actions().size(), 4) << "no menu may exist twice";
}

TEST_F(MenuBar, LookupsFindItemsAnywhereByNameAndIndex) {
  Menu* bar = Menu::Instance();
  EXPECT_EQ(Text(bar->FindItem("GameMenuSoundVol", 0)), "■■■■■■■■■");
  EXPECT_EQ(Text(bar->FindItem("GameMenuSoundVol", 8)), "■");
  EXPECT_EQ(Text(bar->FindItem("GameMenuSoundVol", 9)), "消音");
  // GameMenuSoundVol(n) is the nth action of the sound submenu. Index 10 is past the ten steps and
  // gives null.
  EXPECT_EQ(GameMenuSoundVol(3), bar->FindMenu("GameMenuSound")->actions().at(3));
  EXPECT_EQ(GameMenuSoundVol(10), nullptr);
  EXPECT_EQ(FileClose(), bar->FindMenu("UntitledMenu5")->actions().at(0));
  // FindItem searches nested menus, not just the bar's own actions.
  EXPECT_EQ(bar->FindItem("GameMenuLoad"), bar->FindMenu("UntitledMenu1")->actions().last())
      << "found from the bar though not a direct child";
  EXPECT_EQ(bar->FindItem("NoSuchItem"), nullptr);
}

// The counts include separators. For the Game menu: start, easy, separator, configuration,
// opening, the sound submenu item, separator, thread and load make nine.
TEST_F(MenuBar, MenusHoldThreeSixNineAndTwoEntries) {
  Menu* bar = Menu::Instance();
  EXPECT_EQ(bar->FindMenu("UntitledMenu5")->actions().size(), 3);
  EXPECT_EQ(bar->FindMenu("UntitledMenu3")->actions().size(), 6);
  EXPECT_EQ(bar->FindMenu("UntitledMenu1")->actions().size(), 9);
  EXPECT_EQ(bar->FindMenu("UntitledMenu0")->actions().size(), 2);
  EXPECT_EQ(bar->FindMenu("GameMenuSound")->actions().size(), 10);
}

TEST_F(MenuBar, PassEnablesAutoItemsOnlyWithAHandler) {
  Menu* bar = Menu::Instance();
  bar->AddHandler(Menu::Scope::Application, "HelpApp", [](int) { return true; });
  // The item is enabled by hand before the pass runs, to show the pass overrides that state.
  bar->FindItem("EditCopy")->setEnabled(true);  // left over from earlier
  // An auto-enable item is turned on only when a handler exists for it. An item without the flag
  // is turned off unless a hook turns it on.
  bar->EnableMenuItems();
  EXPECT_TRUE(bar->FindItem("HelpApp")->isEnabled());
  EXPECT_FALSE(bar->FindItem("AppleAbout")->isEnabled()) << "auto-enable without a handler";
  EXPECT_FALSE(bar->FindItem("EditCopy")->isEnabled()) << "flag off: disabled unless a hook enables it";
}

TEST_F(MenuBar, ChosenItemGoesToTheWindowBeforeTheApplication) {
  Menu* bar = Menu::Instance();
  std::vector<std::string> calls;
  bar->AddHandler(Menu::Scope::Application, "GameMenuSoundVol", [&](int i) {
    calls.push_back("app " + std::to_string(i));
    return true;
  });
  // The window handler reports the item as unhandled, so Choose passes it on to the application
  // handler.
  bar->AddHandler(Menu::Scope::Window, "GameMenuSoundVol", [&](int i) {
    calls.push_back("window " + std::to_string(i));
    return false;  // not handled: the application gets it
  });
  // Choose judges the item by the enabling pass, not by its current state. This hook is what lets
  // step 4 through.
  bar->AddEnablingHook(Menu::Scope::Application, [] { GameMenuSoundVol(4)->setEnabled(true); });
  EXPECT_TRUE(bar->Choose(GameMenuSoundVol(4)));
  EXPECT_EQ(calls, (std::vector<std::string>{"window 4", "app 4"}));
}

TEST_F(MenuBar, ChoosingADisabledItemDoesNothingEvenIfItLooksEnabled) {
  Menu* bar = Menu::Instance();
  int calls = 0;
  // Counts calls and reports the item as handled once it is called.
  bar->AddHandler(Menu::Scope::Window, "GameMenuStart", [&](int) { return ++calls > 0; });
  QAction* start = bar->FindItem("GameMenuStart");
  // An enabled look is not enough: with no hook, the pass disables the item, so Choose refuses it
  // and the handler never runs.
  start->setEnabled(true);  // a stale state: no hook enables it now
  EXPECT_FALSE(bar->Choose(start));
  EXPECT_EQ(calls, 0);
}

}  // namespace
