/*
 * Drives the game's menu commands through a running application harness and checks their effects.
 * The checks cover which items the enabling pass turns on in each game phase, which items carry
 * check marks, and how the easy, opening, load, thread and volume items change the game, the
 * clock, the sound player and the stored preference string. Each option lives at a fixed character
 * position of that string, read back with Pos. The final test stores all options, restarts the
 * same harness and reads them back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/Appl.h"
#include "app/GameLoad.h"
#include "app/MainWindow.h"
#include "app/Menu.h"
#include "engine/GameCodes.h"
#include "support/ApplPreferences.h"
#include "support/PeriodicTimer.h"

namespace {

// Returns the single preference character at a 1-based position, so Pos(h, 5) reads index 4 of the
// string. A position past the end makes substr throw std::out_of_range.
std::string Pos(AppHarness& h, int pos) { return h.Prefs().substr(static_cast<size_t>(pos - 1), 1); }

// One expected row: an item's object name and whether it should be enabled.
struct ItemState {
  const char* name;
  bool enabled;
};

// The enabled state of the items the pass decides, for one phase of the game.
void ExpectEnabled(AppHarness& h, const std::vector<ItemState>& expected, const std::string& phase) {
  // Runs the enabling pass before reading, so the states compared are the ones the pass decides
  // for the current phase. The phase text only labels a failure.
  h.Bar().EnableMenuItems();
  for (const ItemState& e : expected) {
    EXPECT_EQ(h.Item(e.name)->isEnabled(), e.enabled) << e.name << " in " << phase;
  }
}

TEST(MenuCommands, EnablingFollowsTheGamePhase) {
  AppHarness h;
  h.Start();
  // Items whatever the phase.
  const std::vector<ItemState> always = {
      {"FileClose", false},   {"FileQuit", true},   {"EditUndo", false},  {"EditCut", false},
      {"EditCopy", false},    {"EditPaste", false}, {"EditClear", false}, {"GameMenuThread", true},
      {"GameMenuLoad", true}, {"AppleAbout", true}, {"HelpApp", true}};
  // Builds the Game menu expectations: start governs GameMenuStart alone, while rest governs the
  // easy, configuration and opening items together.
  auto game = [](bool start, bool rest) {
    return std::vector<ItemState>{{"GameMenuStart", start},
                                  {"GameMenuEasy", rest},
                                  {"GameMenuConfig", rest},
                                  {"GameMenuOpening", rest}};
  };
  ExpectEnabled(h, always, "the start-up delay");
  ExpectEnabled(h, game(false, false), "the start-up delay");
  // Firing the delay and taking one tick still leaves all four game items disabled.
  h.FireStartupDelay();
  h.Tick();
  ExpectEnabled(h, game(false, false), "the start-up wait");
  h.RunToTitle();
  ExpectEnabled(h, game(false, true), "the title logo");
  h.Window().Event_KeyDown(std::string(1, char(29)));
  h.Tick();
  ExpectEnabled(h, game(true, true), "the selector page");
  h.Window().Event_KeyDown(std::string(1, char(28)));
  h.Tick();
  ExpectEnabled(h, game(false, true), "the story page");
  // The key request is checked before any tick, so the pending start already disables every game
  // item.
  h.Window().Event_KeyDown("T");
  ExpectEnabled(h, game(false, false), "a pending start");
  h.Tick();
  ExpectEnabled(h, game(false, false), "the start of a game");
  ExpectEnabled(h, always, "the start of a game");
}

TEST(MenuCommands, StatusChangeRefreshesItemsWithoutOpeningAMenu) {
  AppHarness h;
  h.Start();
  h.RunToSelector();
  // No enabling pass is run here; the tick alone has put the item in step with the selector page.
  ASSERT_TRUE(h.Item("GameMenuStart")->isEnabled()) << "the tick keeps items in step with the page";
  h.Window().Event_KeyDown("T");
  h.Tick();
  EXPECT_FALSE(h.Item("GameMenuStart")->isEnabled()) << "refreshed by StatusChanged";
  EXPECT_FALSE(h.Item("GameMenuEasy")->isEnabled());
}

TEST(MenuCommands, StaleStartShortcutOnTheStoryPageDoesNothing) {
  AppHarness h;
  h.Start();
  h.RunToSelector();
  // The command moves to the story page without a tick, so the menu item still shows the
  // selector's enabled state.
  h.Window().TheGameField().GameCommand(GameCommandCode::kLeft);  // the story page, no step yet
  ASSERT_TRUE(h.Item("GameMenuStart")->isEnabled()) << "the item still shows the selector's state";
  // Triggering the item by hand must not request a start, even though it looks enabled.
  h.Item("GameMenuStart")->trigger();
  EXPECT_FALSE(h.Window().TheGameField().IsStartRequested());
}

TEST(MenuCommands, StartFromTheMenuOnTheSelectorPage) {
  AppHarness h;
  h.Start();
  h.RunToSelector();
  h.Item("GameMenuStart")->trigger();
  EXPECT_TRUE(h.Window().TheGameField().IsStartRequested());
}

TEST(MenuCommands, OnlyItemsThatCarryAMarkCanBeChecked) {
  // A checkable item flips its own mark when chosen; on an item that the
  // enabling pass never marks, that mark would stay.
  AppHarness h;
  h.Start();
  const std::vector<std::string> marked = {"GameMenuEasy", "GameMenuOpening", "GameMenuThread",
                                           "GameMenuLoad", "GameMenuSoundVol"};
  // Walks every item of the bar. An item is checkable exactly when its name appears in the marked
  // list.
  for (QAction* a : h.Bar().AllItems()) {
    const std::string name = a->objectName().toStdString();
    const bool expected = std::find(marked.begin(), marked.end(), name) != marked.end();
    EXPECT_EQ(a->isCheckable(), expected) << name;
  }
  h.RunToSelector();
  h.Item("GameMenuStart")->trigger();
  ASSERT_TRUE(h.Window().TheGameField().IsStartRequested());
  EXPECT_FALSE(h.Item("GameMenuStart")->isChecked()) << "開始 shows no check mark after it was chosen";
}

TEST(MenuCommands, EasyModeCyclesWithTheOptionKey) {
  struct Case {
    int from;
    bool option;
    int level;
    const char* stored;
    bool checked;
    const char* text;
  };
  using namespace DifficultyLevelCode;
  // From normal, the item gives easy, or very easy with the option key held. From easy or very
  // easy it always returns to normal, option or not. Position 5 stores "1" for either easy level
  // and "2" for normal.
  const std::vector<Case> cases = {
      {kNormal, false, kEasy, "1", true, "弱虫モード"},
      {kNormal, true, kVeryEasy, "1", true, "超弱虫モード"},
      {kEasy, false, kNormal, "2", false, "弱虫モード"},
      {kEasy, true, kNormal, "2", false, "弱虫モード"},
      {kVeryEasy, false, kNormal, "2", false, "弱虫モード"},
  };
  for (const Case& c : cases) {
    // Each case uses a fresh harness, so the level and preferences left by one case never reach
    // the next.
    AppHarness h;
    h.Start();
    h.RunToTitle();
    h.Window().TheGameField().SetDifficultyLevel(c.from);
    h.keyboard.option = c.option;
    h.Item("GameMenuEasy")->trigger();
    const std::string label = "from " + std::to_string(c.from) + (c.option ? " with option" : "");
    EXPECT_EQ(h.Window().TheGameField().RefDifficultyLevel(), c.level) << label;
    EXPECT_EQ(Pos(h, 5), c.stored) << label;
    // The mark and the label are read after an enabling pass, which is where the label switches
    // between the two mode names.
    h.Bar().EnableMenuItems();
    EXPECT_EQ(h.Item("GameMenuEasy")->isChecked(), c.checked) << label;
    EXPECT_EQ(h.Item("GameMenuEasy")->text().toStdString(), c.text) << label;
  }
}

TEST(MenuCommands, OpeningTogglesPositionFourAndItsMark) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  // Starting from the marked state, the first choice stores "2" and removes the mark. The game's
  // opening mode is left unchanged.
  h.Item("GameMenuOpening")->trigger();
  EXPECT_EQ(Pos(h, 4), "2");
  EXPECT_FALSE(h.Item("GameMenuOpening")->isChecked());
  EXPECT_EQ(h.Window().TheGameField().OpeningMode(), TitleSubPhaseCode::kOpening)
      << "acts only from the next start";
  h.Item("GameMenuOpening")->trigger();
  EXPECT_EQ(Pos(h, 4), "1");
  EXPECT_TRUE(h.Item("GameMenuOpening")->isChecked());
  // Stores a character that is neither "1" nor "2" at position 4 before choosing again.
  h.App().ItsPrefs->SetPartData("x", 4);
  h.Item("GameMenuOpening")->trigger();
  EXPECT_EQ(Pos(h, 4), "2") << "any other character: the first choice writes 2";
}

TEST(MenuCommands, LoadDisplayTogglesTheGaugeAtOnce) {
  AppHarness h;
  h.Start();
  // The load display acts at once, with no game phase needed: it enables the gauge in band mode
  // and stores "1" at position 3. A second choice disables it and stores "0".
  h.Item("GameMenuLoad")->trigger();
  EXPECT_TRUE(h.Window().TheGameLoad().RefEnable());
  EXPECT_EQ(h.Window().TheGameLoad().RefDisplayStatus(), GameLoad::kGaugeBand);
  EXPECT_EQ(Pos(h, 3), "1");
  EXPECT_TRUE(h.Item("GameMenuLoad")->isChecked());
  h.Item("GameMenuLoad")->trigger();
  EXPECT_FALSE(h.Window().TheGameLoad().RefEnable());
  EXPECT_EQ(Pos(h, 3), "0");
}

TEST(MenuCommands, ThreadModeRestartsARunningClock) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  // The clock must already run, so that the toggle can be seen restarting it in the other mode.
  ASSERT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kTimerRunning);
  h.Item("GameMenuThread")->trigger();
  EXPECT_TRUE(h.Window().GameHeltz().RefThreadMode());
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kThreadRunning);
  EXPECT_EQ(Pos(h, 6), "2");
  EXPECT_TRUE(h.Item("GameMenuThread")->isChecked());
  h.Item("GameMenuThread")->trigger();
  EXPECT_FALSE(h.Window().GameHeltz().RefThreadMode());
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kTimerRunning);
  EXPECT_EQ(Pos(h, 6), "1");
}

TEST(MenuCommands, ThreadModeBeforeTheClockStartsOnlyStoresTheMode) {
  AppHarness h;
  h.Start();
  // Before the start-up delay fires, the clock stays stopped and only position 6 records the mode.
  h.Item("GameMenuThread")->trigger();
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kStopped);
  EXPECT_EQ(Pos(h, 6), "2");
  h.FireStartupDelay();
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kThreadRunning)
      << "started in the stored mode";
}

TEST(MenuCommands, VolumeItemsSetStoreAndMarkTheStep) {
  AppHarness h;
  h.Start();
  // Records the sounds started by the test backend, so that the sample played by a volume choice
  // can be counted.
  auto& starts = TestSoundBackend().starts;
  starts.clear();
  // Item 9 is the last of the ten volume steps.
  h.Bar().Choose(h.Item("GameMenuSoundVol", 9));
  EXPECT_EQ(Pos(h, 1), "0");
  EXPECT_TRUE(starts.empty()) << "nothing is heard when the sound goes off";
  h.Bar().EnableMenuItems();
  // After the pass, only the chosen step is marked, and it is the one step disabled, so it cannot
  // be chosen again.
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(h.Item("GameMenuSoundVol", i)->isChecked(), i == 9) << "item " << i;
    EXPECT_EQ(h.Item("GameMenuSoundVol", i)->isEnabled(), i != 9) << "item " << i;
  }
  // Choosing step 3 stores a new character at position 1, sets the player's volume and plays one
  // sample.
  h.Bar().Choose(h.Item("GameMenuSoundVol", 3));
  EXPECT_EQ(Pos(h, 1), "D");
  EXPECT_EQ(h.App().ItsSoundPlayer->RefVolume(), 3);
  ASSERT_EQ(starts.size(), 1u) << "the sample sounds at once";
  EXPECT_EQ(starts[0].name, "SoundVolSnd");
  EXPECT_EQ(starts[0].volume, 35);
}

TEST(MenuCommands, OptionsSurviveARestart) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  // Sets all five stored options in one run. Finish writes the preference file that the next Start
  // reads.
  h.Bar().Choose(h.Item("GameMenuSoundVol", 5));
  h.Item("GameMenuLoad")->trigger();
  h.Item("GameMenuEasy")->trigger();
  h.Item("GameMenuOpening")->trigger();
  h.Item("GameMenuThread")->trigger();
  h.Finish();
  const std::string file = h.ReadPreferenceFile();
  ASSERT_EQ(file.size(), 113u);
  EXPECT_EQ(file.substr(0, 8), "00F31212");

  h.Start();
  EXPECT_EQ(h.App().ItsSoundPlayer->RefVolume(), 5);
  EXPECT_TRUE(h.Window().TheGameLoad().RefEnable());
  EXPECT_EQ(h.Window().TheGameField().RefDifficultyLevel(), DifficultyLevelCode::kEasy);
  // The opening choice is applied on restart, so the game starts at the selector rather than the
  // opening.
  EXPECT_EQ(h.Window().TheGameField().OpeningMode(), TitleSubPhaseCode::kSelector);
  // Thread mode only shows once the clock has started, so the start-up delay is fired first.
  h.FireStartupDelay();
  EXPECT_TRUE(h.Window().GameHeltz().RefThreadMode());
}

}  // namespace
