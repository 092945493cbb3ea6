/*
 * Checks the main window through the harness. The open state must follow the default or stored
 * preferences. The start-up timer loads the key codes and records and starts the clock in timer or
 * thread mode. Each tick must feed the gauge, step the field once, then flush the main player
 * before the debug player. Further tests cover key handling on the title, the selector and in a
 * game (also through real Qt events and Ctrl shortcuts), redrawing only what a step changed, lucky
 * dates, closing, records kept across a restart, and bad preference files.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/Appl.h"
#include "app/GameLoad.h"
#include "app/MainWindow.h"
#include "app/PreferenceString.h"
#include "common/StateWait.h"
#include "engine/GameCodes.h"
#include "engine/GameObjFighter.h"
#include "engine/GameSelector.h"
#include "platform/Sound.h"
#include "platform/qt/QtPlatform.h"
#include "support/ApplPreferences.h"
#include "support/PeriodicTimer.h"

namespace {

std::string Key(int code) { return std::string(1, static_cast<char>(code)); }

// The open writes '1' at position 5, as StoredOptionsAreAppliedAtOpen shows for a stored '0'.
std::string DefaultAfterOpen() {
  std::string s = prefs::kDefaultString;
  s[5] = '1';
  return s;
}

TEST(MainWindow, FirstRunOpensWithTheDefaultString) {
  AppHarness h;
  h.Start();
  EXPECT_EQ(h.Prefs(), DefaultAfterOpen());
  EXPECT_EQ(h.Window().windowTitle().toStdString(), "Skerrivan");
  EXPECT_EQ(h.Window().centralWidget()->size(), QSize(400, 320));
  EXPECT_FALSE(h.Window().IsKeydownAvail);
  EXPECT_FALSE(h.Window().TheGameLoad().RefEnable());
  EXPECT_EQ(h.Window().TheGameField().OpeningMode(), TitleSubPhaseCode::kOpening);
  EXPECT_EQ(h.Window().TheGameField().RefDifficultyLevel(), DifficultyLevelCode::kNormal);
  EXPECT_EQ(h.App().ItsSoundPlayer->RefVolume(), 0);
  EXPECT_FALSE(h.App().ItsDebugSoundPlayer->RefEnable());
  // The clock stays stopped until the start-up timer fires; the open only arms that single-shot
  // timer.
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kStopped)
      << "no clock before the start-up timer";
  EXPECT_EQ(h.Window().StartupDelay().Mode(), TimerControl::ModeSingle);
  ASSERT_TRUE(h.Window().TheGamePanel().RefOffscreenPicture());
  EXPECT_EQ(h.Window().TheGamePanel().RefOffscreenPicture()->Depth(), 8);
  ASSERT_TRUE(h.Window().TheGameField().RefOffscreenPicture());
  EXPECT_EQ(h.Window().TheGameField().RefOffscreenPicture()->Depth(), 32);
}

TEST(MainWindow, StoredOptionsAreAppliedAtOpen) {
  AppHarness h;
  std::string s = prefs::kDefaultString;
  // Only the first six characters are replaced, so 'C' gives volume step 2 and the rest stays at
  // the default.
  s.replace(0, 6,
            "C3121"
            "0");
  h.WritePreferenceFile(s);
  h.Start();
  EXPECT_EQ(h.App().ItsSoundPlayer->RefVolume(), 2);
  EXPECT_TRUE(h.Window().TheGameLoad().RefEnable());
  EXPECT_EQ(h.Window().TheGameLoad().RefDisplayStatus(), GameLoad::kGaugeBand)
      << "the gauge band is drawn before the clock runs";
  EXPECT_EQ(h.Window().TheGameField().OpeningMode(), TitleSubPhaseCode::kSelector);
  EXPECT_EQ(h.Window().TheGameField().RefDifficultyLevel(), DifficultyLevelCode::kEasy);
  EXPECT_EQ(h.Prefs().substr(5, 1), "1") << "clock mode 0 becomes 1";
}

TEST(MainWindow, StartupDelayLoadsTheGameAndStartsTheClock) {
  AppHarness h;
  std::string s = prefs::kDefaultString;
  // Positions 10 to 27 hold six three-digit key codes, which the fighter reads into slots 0 to 5.
  s.replace(10, 18, "000001002003004005");
  s.replace(40, 7, "3000123");  // area limit 3, area 0 record 123
  h.WritePreferenceFile(s);
  h.Start();
  h.FireStartupDelay();
  GameObjFighter* fighter = h.Window().TheGameField().RefObjFighter();
  ASSERT_NE(fighter, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fighter->KeyCode(i), i) << "key slot " << i;
  EXPECT_EQ(h.Window().TheGameField().RefGameSelector()->GetRecord(0), 123);
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kTimerRunning) << "timer mode";
  // 33 matches the 33000-microsecond step that Tick moves the fake clock.
  EXPECT_EQ(h.Window().GameHeltz().RefInterval(), 33);
  EXPECT_EQ(h.Window().StartupDelay().Mode(), TimerControl::ModeOff);
}

TEST(MainWindow, ClockTickFeedsTheGaugeThenStepsThenFlushesMainBeforeDebug) {
  AppHarness h;
  h.Start();
  h.FireStartupDelay();
  h.Window().TheGameLoad().SetEnable(true);
  h.App().ItsDebugSoundPlayer->SetEnable(true);
  auto& starts = TestSoundBackend().starts;
  // Cleared so that only sounds started during this tick are counted.
  starts.clear();
  h.App().ItsDebugSoundPlayer->PushQueue(Sound::Named("debug"), 5);
  // Both sounds have the same priority but sit in different players, so their order shows which
  // player is flushed first.
  h.App().ItsSoundPlayer->PushQueue(Sound::Named("main"), 5);
  const int subPhase = h.Window().TheGameField().SubPhase();
  h.Tick(-120);
  EXPECT_EQ(h.Window().TheGameLoad().RefValue(), -120);
  EXPECT_EQ(h.Window().TheGameField().SubPhase(), subPhase + 1) << "one field step per tick";
  std::vector<std::string> names;
  for (const auto& s : starts) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"main", "debug"}));
}

TEST(MainWindow, ClockModeTwoStartsInThreadMode) {
  AppHarness h;
  std::string s = prefs::kDefaultString;
  // Clock mode 2 at position 5 makes the start-up timer start the clock in thread mode.
  s[5] = '2';
  h.WritePreferenceFile(s);
  h.Start();
  h.FireStartupDelay();
  EXPECT_TRUE(h.Window().GameHeltz().RefThreadMode());
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kThreadRunning);
}

TEST(MainWindow, KeysDoNothingBeforeTheTitle) {
  AppHarness h;
  h.Start();
  h.FireStartupDelay();
  // Before the title, 'T' must not request a start and '?' must not turn on the debug player.
  h.Window().Event_KeyDown("T");
  h.Window().Event_KeyDown("?");
  h.Tick();
  EXPECT_FALSE(h.Window().TheGameField().IsStartRequested());
  EXPECT_FALSE(h.App().ItsDebugSoundPlayer->RefEnable());
}

TEST(MainWindow, TitleTakesKeysUntilAGameStarts) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  EXPECT_TRUE(h.Window().IsKeydownAvail);
  // These control codes are all ignored on the title.
  for (int special : {27, 9, 1, 4, 11, 12, 5, 8, 127}) h.Window().Event_KeyDown(Key(special));
  h.Window().Event_KeyDown(Key(13));  // Return on the logo page: nothing
  h.Tick();
  EXPECT_FALSE(h.Window().TheGameField().IsSelectorReady());
  EXPECT_FALSE(h.Window().TheGameField().IsStartRequested());
  // '?' turns on the debug player, 't' requests a start, and one tick later the game has begun
  // with keys off.
  h.Window().Event_KeyDown("?");
  EXPECT_TRUE(h.App().ItsDebugSoundPlayer->RefEnable());
  h.Window().Event_KeyDown("t");
  EXPECT_TRUE(h.Window().TheGameField().IsStartRequested()) << "t starts from the sliding logo";
  h.Tick();
  EXPECT_EQ(h.Window().TheGameField().Phase(), GamePhaseCode::kGameStart);
  EXPECT_FALSE(h.Window().IsKeydownAvail) << "keys are off during a game";
}

TEST(MainWindow, ReturnAndEnterConfirmOnTheSelectorPage) {
  // Both Return (13) and Enter (3) must confirm.
  for (int confirm : {13, 3}) {
    AppHarness h;
    h.Start();
    h.RunToSelector();
    h.Window().Event_KeyDown(Key(confirm));
    EXPECT_TRUE(h.Window().TheGameField().IsStartRequested()) << "key " << confirm;
  }
}

TEST(MainWindow, ArrowsReachTheFieldThroughRealKeyEvents) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  // Sent through Qt, so the window's own key translation turns the arrow into the field's command.
  QApplication::sendEvent(&h.Window(), &right);
  h.Tick();
  EXPECT_TRUE(h.Window().TheGameField().IsSelectorReady());
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(&h.Window(), &left);  // command 13: the story page
  h.Tick();
  EXPECT_FALSE(h.Window().TheGameField().IsSelectorReady());
  EXPECT_TRUE(h.Window().TheGameField().IsGameReady());
}

TEST(MainWindow, CtrlLettersAreShortcutsNotTypedKeys) {
  // Ctrl+C (the disabled copy item) types character 3 and Ctrl+M character
  // 13: neither may pass for Enter or Return and start a game.
  AppHarness h;
  h.Start();
  h.RunToSelector();
  for (const auto& [key, text] : {std::pair{Qt::Key_C, "\x03"}, std::pair{Qt::Key_M, "\r"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString::fromLatin1(text));
    QApplication::sendEvent(&h.Window(), &press);
    EXPECT_FALSE(h.Window().TheGameField().IsStartRequested()) << "Ctrl with key " << key;
  }
  // Enter carries the same text as Ctrl+C, so the window must tell them apart by key and modifier,
  // not by text.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QString::fromLatin1("\x03"));
  QApplication::sendEvent(&h.Window(), &enter);
  EXPECT_TRUE(h.Window().TheGameField().IsStartRequested()) << "the Enter key itself still confirms";
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // The filter returns false, so counting never stops the widget from painting.
  explicit PaintCounter(QObject* target) { target->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Finds the widget that shows the given canvas; nullptr when none does.
QWidget* CanvasWidgetOf(MainWindow& w, const OffscreenCanvas& canvas) {
  for (QWidget* child : w.findChildren<QWidget*>()) {
    auto* c = dynamic_cast<platform::CanvasWidget*>(child);
    if (c && &c->Control() == &canvas) return c;
  }
  return nullptr;
}

TEST(MainWindow, TickDrawsWhatTheStepChangedAtOnceAndNothingElse) {
  AppHarness h;
  h.Start();
  h.FireStartupDelay();
  h.Window().TheGameLoad().SetEnable(true);
  // The window must be exposed and its first paint done before the counters start.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.Window(), kStateWaitMs));
  QCoreApplication::processEvents();  // everything drawn once
  QWidget* gauge = CanvasWidgetOf(h.Window(), h.Window().TheGameLoad());
  QWidget* score = CanvasWidgetOf(h.Window(), h.Window().TheGameScore());
  ASSERT_TRUE(gauge && score);
  PaintCounter gaugePaints(gauge);
  PaintCounter scorePaints(score);
  PaintCounter barPaints(h.Window().menuBar());
  h.Tick(40);  // no event loop runs: the tick itself must bring the gauge's new line to the screen
  EXPECT_GE(gaugePaints.paints, 1) << "the gauge changed in the step and is drawn within the tick";
  EXPECT_EQ(scorePaints.paints, 0) << "the unchanged score box is not drawn again";
  EXPECT_EQ(barPaints.paints, 0) << "the menu bar is not drawn again at every step";
}

TEST(MainWindow, DigitsStayDigitsNotArrows) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  h.Window().Event_KeyDown("6");  // with the keypad option an arrow right; here a digit
  h.Tick();
  EXPECT_FALSE(h.Window().TheGameField().IsSelectorReady());
}

TEST(MainWindow, LuckyModeFollowsTheDateOfTheOpen) {
  // 2/14 and 11/11 give lucky mode; 11/10 does not.
  const std::vector<std::pair<std::pair<int, int>, bool>> cases = {
      {{2, 14}, true}, {{11, 11}, true}, {{11, 10}, false}};
  for (const auto& [date, lucky] : cases) {
    AppHarness h;
    h.Start(date.first, date.second);
    EXPECT_EQ(h.Window().TheGameField().IsLuckyMode(), lucky) << date.first << "/" << date.second;
  }
}

TEST(MainWindow, CloseStopsTheClockAndSavesTheString) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  h.Finish();
  // Finish saves, so the file must hold the two leading bytes plus the string as it was after the
  // open.
  ASSERT_TRUE(h.PreferenceFileExists());
  EXPECT_EQ(h.ReadPreferenceFile(), "00" + DefaultAfterOpen());
}

TEST(MainWindow, ClosingTheGameWindowClosesEveryOtherWindow) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  // Three other windows, as the help window and others would be.
  std::vector<std::unique_ptr<QWidget>> others;
  for (int i = 0; i < 3; ++i) {
    others.push_back(std::make_unique<QWidget>());
    others.back()->show();
  }
  // A plain close of the game window must also hide every other window and stop the clock.
  h.Window().close();
  EXPECT_TRUE(h.Window().IsClosed());
  EXPECT_EQ(h.Window().GameHeltz().RefStatus(), PeriodicTimer::kStopped) << "the clock stops with the window";
  for (size_t i = 0; i < others.size(); ++i) EXPECT_FALSE(others[i]->isVisible()) << "window " << i;
}

TEST(MainWindow, QuittingLeavesOtherWindowsToTheFramework) {
  AppHarness h;
  h.Start();
  QWidget other;
  other.show();
  // Passing true closes while quitting, and the other windows are left open.
  h.Window().CloseWindow(true);
  EXPECT_TRUE(h.Window().IsClosed());
  EXPECT_TRUE(other.isVisible()) << "the game window's close does not touch them while quitting";
}

TEST(MainWindow, RecordsWrittenBackSurviveARestart) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  GameSelector* selector = h.Window().TheGameField().RefGameSelector();
  selector->SetRecord(1, 4321);
  selector->SetRecord(11, 9);
  // The selector's records are written into the string before Finish saves it.
  h.Window().UpdateRecord();
  h.Finish();
  AppHarness again;
  // The two leading bytes are stripped because WritePreferenceFile adds them again.
  again.WritePreferenceFile(h.ReadPreferenceFile().substr(2));
  again.Start();
  again.FireStartupDelay();
  GameSelector* restored = again.Window().TheGameField().RefGameSelector();
  EXPECT_EQ(restored->GetRecord(1), 4321);
  EXPECT_EQ(restored->GetRecord(11), 9);
}

TEST(MainWindow, BadPreferenceFilesNeverStopTheStart) {
  // Empty, short, binary, oversized and malformed strings must all reach the title and run several
  // ticks.
  const std::vector<std::string> files = {
      "",
      "x",
      "\xff\xfe garbage \x01",
      std::string(300, '9'),
      "A9999999999999999999999999999999",
      "1"
      "9"
      "9"
      "9"
      "9"
      "9"
      "****"
      "999abc-12345678901234567890",
  };
  for (const std::string& data : files) {
    AppHarness h;
    h.WritePreferenceFile(data);
    h.Start();
    h.RunToTitle();
    // Whatever was read, the string in memory is padded to at least 111 characters.
    EXPECT_GE(h.Prefs().size(), 111u);
    for (int i = 0; i < 5; ++i) h.Tick();
    h.Finish();
  }
}

}  // namespace
