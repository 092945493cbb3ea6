// The field's life cycle and phase machine, driven headless with a fake clock.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "FieldTestKit.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameSelector.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"
#include "platform/Error.h"

using namespace fieldtest;

TEST(FieldLifeCycle, InitializeSetsTheDefaultsAndPreProcessMakesEveryObjectOnce) {
  HeadlessField run;
  GameField& f = run.Field();
  EXPECT_EQ(f.Phase(), GamePhaseCode::kLoading);
  EXPECT_EQ(f.LogoPosition(), 130);
  EXPECT_EQ(f.RefDifficultyLevel(), DifficultyLevelCode::kNormal);
  EXPECT_EQ(f.OpeningMode(), TitleSubPhaseCode::kOpening);
  EXPECT_TRUE(f.IsPanelInfoUpdated());
  ASSERT_NE(f.RefFadeMask(), nullptr) << "the dimming mask comes with the off-screen picture";

  // Counts the GetPrefs raises and records, at the moment of the raise, whether the fighter and
  // the selector already exist.
  int prefs = 0;
  bool objectsExisted = false;
  f.GetPrefs = [&] {
    ++prefs;
    objectsExisted = f.RefObjFighter() != nullptr && f.RefGameSelector() != nullptr;
  };
  run.Start();
  EXPECT_EQ(prefs, 1);
  EXPECT_TRUE(objectsExisted) << "GetPrefs is raised after every object exists";
  EXPECT_EQ(f.Phase(), GamePhaseCode::kStartUp);
  EXPECT_EQ(f.SubPhase(), 0);
  // -1 marks an enemy table with no slot in use.
  EXPECT_EQ(f.RefObjEnemyBound(), -1);
  EXPECT_EQ(f.RefObjBeamIndex(), 0);
  EXPECT_EQ(f.RefShellIndex(), 0);
  EXPECT_EQ(f.GetActiveShellCount(), 0);
  // kShellUpper is the ring's last index, so a non-null entry there shows that the whole ring was
  // made.
  EXPECT_NE(f.RefShell(GameField::kShellUpper), nullptr) << "the bullet ring holds 96 entries";
  EXPECT_NE(f.RefObjBeam(GameField::kBeamUpper), nullptr) << "the shot ring holds 10 entries";
  EXPECT_TRUE(f.RefObjGift()->IsObjReady());
  EXPECT_EQ(f.RefGameScenario(), nullptr);
}

struct StartupCase {
  double clockStepUs;  // how far the fake clock moves per step
  int stepsToTitle;    // the step of phase 0 that enters phase 1
};

void PrintTo(const StartupCase& c, std::ostream* os) {
  *os << "clock step " << c.clockStepUs << " us, title at step " << c.stepsToTitle;
}

class FieldStartupWait : public ::testing::TestWithParam<StartupCase> {};

// Each step first advances the fake clock, then steps the field; the count of steps until phase 0
// is left must match the case.
TEST_P(FieldStartupWait, EntersTheTitleAfterOneSecondWithinSixToThirtySteps) {
  ScopedScenario scenario(NoStage());
  HeadlessField run;
  GameField& f = run.Field();
  int statusChanged = 0, timerSync = 0;
  f.StatusChanged = [&] { ++statusChanged; };
  f.TimerSync = [&] {
    ++timerSync;
    EXPECT_EQ(statusChanged, 1) << "TimerSync follows the first StatusChanged";
  };
  run.Start();
  int steps = 0;
  // The cap of 100 steps ends the loop for a field stuck in phase 0, and the step count check then
  // fails.
  while (f.Phase() == GamePhaseCode::kStartUp && steps < 100) {
    run.Clock().Advance(GetParam().clockStepUs);
    f.GameStep();
    ++steps;
  }
  EXPECT_EQ(steps, GetParam().stepsToTitle);
  EXPECT_EQ(f.Phase(), GamePhaseCode::kTitle);
  EXPECT_EQ(statusChanged, 1);
  EXPECT_EQ(timerSync, 1);
  EXPECT_TRUE(f.IsGameReady());
}

// With the second passed from the start, six steps still go by before the seventh enters the
// title; a clock that never moves is outlasted after 30 steps; at 0.1 s per step the second has
// passed in step 11.
INSTANTIATE_TEST_SUITE_P(ClockSpeeds, FieldStartupWait,
                         ::testing::Values(StartupCase{2'000'000.0, 7},   // the second has passed at once
                                           StartupCase{0.0, 31},          // the clock never passes it
                                           StartupCase{100'000.0, 12}));  // passed in step 11, entered in 12

TEST(FieldTitle, TheLogoSlidesEightyTwoStepsThenKnocksAndShowsTheOpeningPage) {
  // Each mode gets a fresh field, scenario and recording player.
  for (int mode : {TitleSubPhaseCode::kOpening, TitleSubPhaseCode::kSelector}) {
    ScopedScenario scenario(NoStage());
    ScopedRecordingPlayer sounds;
    HeadlessField run;
    GameField& f = run.Field();
    f.SetOpeningMode(mode);
    run.Start();
    ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kTitle; }, 100));
    EXPECT_EQ(sounds->CountQueued("OpeningSnd"), 1);
    // The logo moves one pixel per step: from 130 to 48 in 82 steps.
    for (int i = 0; i < 82; ++i) run.Step();
    EXPECT_EQ(f.LogoPosition(), 48);
    EXPECT_EQ(f.SubPhase(), TitleSubPhaseCode::kLogo);
    EXPECT_EQ(sounds->CountQueued("KnockSnd"), 0);
    // The 83rd step plays the knock and switches to the page the opening mode names.
    run.Step();
    EXPECT_EQ(sounds->CountQueued("KnockSnd"), 1) << "mode " << mode;
    EXPECT_EQ(f.SubPhase(), mode) << "1 the story page, 2 the selector page";
  }
}

struct CommandCase {
  int subPhase;  // a title sub-phase
  int code;
  int expectedSubPhase;
  bool selectSound;
  bool startRequested;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << "sub-phase " << c.subPhase << ", code " << c.code << " -> sub-phase " << c.expectedSubPhase
      << (c.selectSound ? ", select sound" : "") << (c.startRequested ? ", start requested" : "");
}

class FieldCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(FieldCommand, ActsOnTheTitlePagesAsTheTableSays) {
  const CommandCase c = GetParam();
  ScopedScenario scenario(NoStage());
  ScopedRecordingPlayer sounds;
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kTitle; }, 100));
  // Right leads from the logo to the selector page, and Left from there back to the opening page.
  if (c.subPhase != TitleSubPhaseCode::kLogo) {
    f.GameCommand(GameCommandCode::kRight);
    if (c.subPhase == TitleSubPhaseCode::kOpening) f.GameCommand(GameCommandCode::kLeft);
    run.Step();
  }
  ASSERT_EQ(f.SubPhase(), c.subPhase);
  // Only sounds queued by the command under test are counted.
  sounds->played.clear();
  f.GameCommand(c.code);
  EXPECT_EQ(f.SubPhase(), c.expectedSubPhase);
  EXPECT_EQ(!sounds->played.empty(), c.selectSound);
  EXPECT_EQ(f.IsStartRequested(), c.startRequested);
  EXPECT_TRUE(f.IsDisplayUpdated()) << "every command in phase 1 asks for a repaint";
  // Right on the logo page cuts the slide short and puts the logo at its final position.
  if (c.subPhase == TitleSubPhaseCode::kLogo && c.code == GameCommandCode::kRight) {
    EXPECT_EQ(f.LogoPosition(), 48);
  }
}

// The title's pages by the commands; the last code is a digit.
std::vector<CommandCase> PageCases() {
  using namespace TitleSubPhaseCode;
  using namespace GameCommandCode;
  // clang-format off
  return {
      // sub-phase  code      -> sub-phase  sound  start
      {kLogo,       kRight,   kSelector,    true,  false},
      {kLogo,       kLeft,    kLogo,        false, false},
      {kLogo,       kConfirm, kLogo,        false, false},
      {kOpening,    kRight,   kSelector,    true,  false},
      {kOpening,    kConfirm, kOpening,     false, false},
      {kSelector,   kLeft,    kOpening,     true,  false},
      {kSelector,   kConfirm, kSelector,    true,  true},
      {kSelector,   0,        kSelector,    false, false},
  };
  // clang-format on
}

INSTANTIATE_TEST_SUITE_P(Pages, FieldCommand, ::testing::ValuesIn(PageCases()));

TEST(FieldCommand, IsIgnoredOutsideTheTitlePhaseWithoutEvenARepaint) {
  ScopedScenario scenario(NoStage());
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  // The step's paint clears the repaint flag, so the commands below could only set it again.
  run.Step();  // phase 0 paints once
  ASSERT_FALSE(f.IsDisplayUpdated());
  f.GameCommand(GameCommandCode::kRight);
  f.GameCommand(GameCommandCode::kConfirm);
  EXPECT_EQ(f.Phase(), GamePhaseCode::kStartUp);
  EXPECT_FALSE(f.IsDisplayUpdated());
  EXPECT_FALSE(f.IsStartRequested());
}

TEST(FieldOptions, SettersActOnlyInTheirPhasesAndRanges) {
  ScopedScenario scenario(NoStage());
  HeadlessField run;
  GameField& f = run.Field();
  // 0, 3 and -2 are rejected and leave the default kOpening; 1 is kOpening itself, so only the
  // value 2 below shows a change.
  for (int mode : {0, 1, 3, -2}) {
    f.SetOpeningMode(mode);
    EXPECT_EQ(f.OpeningMode(), TitleSubPhaseCode::kOpening) << "mode " << mode;
  }
  f.SetOpeningMode(TitleSubPhaseCode::kSelector);
  EXPECT_EQ(f.OpeningMode(), TitleSubPhaseCode::kSelector);

  run.Start();
  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kTitle; }, 100));
  // Levels 3 and -1 are out of range and ignored, so the default kNormal stays.
  f.SetDifficultyLevel(3);
  f.SetDifficultyLevel(-1);
  EXPECT_EQ(f.RefDifficultyLevel(), DifficultyLevelCode::kNormal);
  f.SetDifficultyLevel(DifficultyLevelCode::kEasy);
  EXPECT_EQ(f.RefDifficultyLevel(), DifficultyLevelCode::kEasy);
  f.SetLuckyMode(true);
  EXPECT_TRUE(f.IsLuckyMode());

  ASSERT_TRUE(run.StartGame());
  f.SetDifficultyLevel(DifficultyLevelCode::kVeryEasy);
  f.SetLuckyMode(false);
  // Once a game has started, both setters are ignored.
  EXPECT_EQ(f.RefDifficultyLevel(), DifficultyLevelCode::kEasy) << "the level stays fixed for a whole game";
  EXPECT_TRUE(f.IsLuckyMode());
  EXPECT_EQ(f.RefShell(0)->RefAttack(), 4) << "level 1 in lucky mode gives bullets attack 4";
}

// One whole cycle: title, selector, a game of a scenario without stages that
// the base ends by fetching the fighter, the end waits, the tear-down, and
// back on the selector page.
TEST(FieldPhases, RunAWholeCycleFromTheTitleBackToTheSelector) {
  ScopedScenario scenario(NoStage());
  ScopedRecordingPlayer sounds;
  HeadlessField run;
  GameField& f = run.Field();
  int statusChanged = 0;
  int recordUpdated = 0;
  f.StatusChanged = [&] { ++statusChanged; };
  f.RecordUpdated = [&] { ++recordUpdated; };
  run.Start();

  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kTitle; }, 100));
  EXPECT_EQ(statusChanged, 1);
  // Before any game has changed the records, PostProcess raises no RecordUpdated.
  f.PostProcess();
  EXPECT_EQ(recordUpdated, 0) << "no game has changed the records yet";
  f.GameCommand(GameCommandCode::kRight);
  EXPECT_TRUE(f.IsSelectorReady());
  // The start is requested on the confirm; the phase only changes in the next step.
  f.GameCommand(GameCommandCode::kConfirm);  // start from the selector page
  EXPECT_FALSE(f.IsGameReady()) << "a pending start closes the field to commands";
  run.Step();
  EXPECT_EQ(f.Phase(), GamePhaseCode::kGameStart);
  EXPECT_EQ(statusChanged, 2);
  EXPECT_EQ(run.Score().Status, GamePhaseCode::kGameStart) << "the score is shown during a game";

  run.Step();  // the set-up step
  ASSERT_NE(f.RefGameScenario(), nullptr);
  EXPECT_EQ(f.SubPhase(), 1);
  const int setupStep = run.Steps();
  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kPlaying; }, 60));
  // Counted from the set-up step to the first step in kPlaying.
  EXPECT_EQ(run.Steps() - setupStep, 31) << "play begins on the first step more than one second later";
  EXPECT_TRUE(f.RefObjFighter()->IsObjActive());
  EXPECT_TRUE(f.RefObjBase()->IsObjActive());

  // No stage: the scenario ends at once; the base launches the fighter, then
  // fetches it 300 steps later and carries it off as a game clear.
  ASSERT_TRUE(run.StepUntil([&] { return f.IsEndRequested(); }, 1000));
  EXPECT_EQ(f.RefEndStatus(), EndStatusCode::kGameClear);
  EXPECT_EQ(run.Score().Score, 1500) << "500 points for each of the 3 repairs left";
  EXPECT_EQ(sounds->CountQueued("AutoDockingSnd"), 1);
  EXPECT_GT(sounds->CountQueued("TractorSnd"), 0);
  EXPECT_EQ(sounds->CountQueued("GameClearSnd"), 1);

  const int endStep = run.Steps();
  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kEndWait; }, 100));
  // The end request is followed by 59 steps before phase 4, and 16 more before the title is back;
  // FieldGameEnd traces the same counts step by step.
  EXPECT_EQ(run.Steps() - endStep, 59);
  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kTitle; }, 100));
  EXPECT_EQ(run.Steps() - endStep, 75);
  EXPECT_EQ(f.SubPhase(), TitleSubPhaseCode::kSelector) << "back on the selector page";
  EXPECT_EQ(statusChanged, 3);
  EXPECT_EQ(run.Score().Status, GamePhaseCode::kTitle);
  EXPECT_EQ(run.Score().Score, 1500) << "the score stays until the next game starts";
  EXPECT_EQ(f.RefGameScenario(), nullptr);
  EXPECT_TRUE(f.RefObjFighter()->IsObjReady());
  EXPECT_TRUE(f.RefObjBase()->IsObjReady());
  EXPECT_TRUE(f.IsGameReady());

  EXPECT_TRUE(f.IsRecordUpdated()) << "a first clear sets the area's record";
  f.PostProcess();
  f.PostProcess();
  // The PostProcess before any game raised nothing; both calls after the clear raised it.
  EXPECT_EQ(recordUpdated, 2) << "raised on every call once a game changed the records";

  // A second game runs from the same pools.
  ASSERT_TRUE(run.StartGame());
  EXPECT_EQ(run.Score().Score, 0);
  EXPECT_EQ(f.RefEndStatus(), EndStatusCode::kNotEnded);
}

struct EndLevelCase {
  int level;
  int scoreAfterMultiplication;
};

void PrintTo(const EndLevelCase& c, std::ostream* os) {
  *os << "level " << c.level << ", score after multiplication " << c.scoreAfterMultiplication;
}

class FieldGameEnd : public ::testing::TestWithParam<EndLevelCase> {};

TEST_P(FieldGameEnd, CountsDownMultipliesTheScoreAtEasyLevelsAndTearsDown) {
  ScopedScenario scenario({{100000, 200, 100, {}}});  // a stage that never launches
  ScopedRecordingPlayer sounds;
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  ASSERT_TRUE(run.StepUntil([&] { return f.IsGameReady(); }, 100));
  f.SetDifficultyLevel(GetParam().level);
  ASSERT_TRUE(run.StartGame());
  run.Step();
  // An odd score shows the rounding at the easy levels: 1235 halved is 617.5, kept as 617, and
  // very easy leaves 0.
  f.ScoreIncrese(1235);

  f.GameEnd(EndStatusCode::kGameOver);   // as the base would within step E
  f.GameEnd(EndStatusCode::kGameClear);  // a second end is ignored
  EXPECT_EQ(f.RefEndStatus(), EndStatusCode::kGameOver);
  EXPECT_EQ(sounds->CountQueued("GameOverSnd"), 1);
  EXPECT_EQ(sounds->CountQueued("GameClearSnd"), 0);
  run.Step();  // step E
  // Steps E+1 to E+13 leave the score alone.
  for (int s = 1; s < 14; ++s) run.Step();
  EXPECT_EQ(run.Score().Score, 1235) << "unchanged until step E+14";
  // Step E+14 applies the level's multiplication.
  run.Step();
  EXPECT_EQ(run.Score().Score, GetParam().scoreAfterMultiplication);
  // Steps E+15 to E+58 stay in the playing phase.
  for (int s = 15; s < 59; ++s) run.Step();
  EXPECT_EQ(f.Phase(), GamePhaseCode::kPlaying);
  run.Step();
  EXPECT_EQ(f.Phase(), GamePhaseCode::kEndWait) << "phase 4 begins in step E+59";
  EXPECT_FALSE(f.IsEndRequested());
  // Steps E+60 to E+74 pass in the end wait, the last of them entering the tear-down.
  for (int s = 60; s < 75; ++s) run.Step();
  EXPECT_EQ(f.Phase(), GamePhaseCode::kTearDown);
  run.Step();
  EXPECT_EQ(f.Phase(), GamePhaseCode::kTitle) << "the tear-down runs in step E+75";
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldGameEnd,
                         ::testing::Values(EndLevelCase{DifficultyLevelCode::kNormal, 1235},
                                           EndLevelCase{DifficultyLevelCode::kEasy, 617},
                                           EndLevelCase{DifficultyLevelCode::kVeryEasy, 0}));

TEST(FieldPanel, SendsItsDataOnceAtTheEndOfAStepWhateverTheNumberOfChanges) {
  ScopedScenario scenario(NoStage());
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  ASSERT_TRUE(run.StartGame());
  run.Step();
  const int before = run.Panel().Sends;
  // Three changes, one a repeat of the same life value, still lead to a single send at the end of
  // the next step.
  f.SetInfoLife(50);
  f.SetInfoLife(50);
  f.SetInfoGift(2);
  run.Step();
  EXPECT_EQ(run.Panel().Sends, before + 1);
  // The panel reports the game-start phase, one step after StartGame.
  EXPECT_EQ(run.Panel().Status, GamePhaseCode::kGameStart);
  EXPECT_EQ(run.Panel().Gifts, 2);
}

TEST(FieldLifeCycle, AStepWithoutThePanelEndsInTheNilObjectError) {
  ScopedScenario scenario(NoStage());
  HeadlessField run;
  run.Start();
  // With the panel removed, the next step raises the fatal error rather than running on.
  run.Field().SetGamePanel(nullptr, nullptr);
  EXPECT_THROW(run.Field().GameStep(), platform::FatalErrorRaised);
}
