// A whole test scenario played in the field: a short stage, then escorts
// (one armed), and a carrier boss with a launcher; from the first event to
// the boss's death, the scenario's end and the game's clear.
#include <gtest/gtest.h>

#include <vector>

#include "TestKinds.h"
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameScenario.h"
#include "engine/GameSelector.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"

using testkinds::TestCarrier;

namespace {

// Object index of the carrier in TestStage's object table, where it is the fourth object.
constexpr int kBossEntry = 3;
// Event index of TestStage's sixth event, the one at step 2000, listed behind the boss.
constexpr int kLateEvent = 5;
// Bounds Play's loop and sets the number of key steps in the replay script, so both tests drive
// the same length of play.
constexpr int kStepLimit = 3000;

class StagePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only scenario index 1 is the test scenario; any other index gets a bare GameScenario with no
    // stages.
    RegisterScenarioFactory([](int index, GameField* field) -> std::shared_ptr<GameScenario> {
      if (index != 1) return std::make_shared<GameScenario>();
      return MakeGameScenario<testkinds::TestScenario>(field);
    });
  }
  // Clearing the factory keeps this fixture's scenario out of later tests.
  void TearDown() override { RegisterScenarioFactory(nullptr); }
};

// What the field showed while the game was played, step by step.
struct Seen {
  // Each step field stays at -1 until that event is first seen, so a comparison like bossDeath >
  // bossLaunch also fails when the later event never happened.
  int firstLaunch = -1;
  int bossLaunch = -1;
  int bossDeath = -1;
  int scenarioEnd = -1;
  int tornDown = -1;
  bool slaveLaunched = false;
  bool bulletInFlight = false;
  bool giftAtBossDeath = false;
  bool lateEventStarted = false;
  int stageStateAfterBossDeath = -1;
  int scoreBeforeBoss = 0;
  int scoreAfterBoss = 0;
};

// Steps the game until it returns to the title phase or the step limit is reached, noting the
// first step of each milestone. The fire key stays down for the whole run.
Seen Play(HeadlessField& hf) {
  Seen seen;
  GameField& f = hf.Field();
  hf.Keys().Press(f.RefObjFighter()->KeyCode(4));  // fire, all the way
  for (int step = 1; step <= kStepLimit && seen.tornDown < 0; ++step) {
    // Read before the step, so the step on which the boss dies can report its score gain as a
    // difference.
    const int scoreBefore = hf.Score().Score;
    hf.Step();
    if (f.Phase() == GamePhaseCode::kTitle) {
      seen.tornDown = step;
      break;
    }
    GameScenario* sc = f.RefGameScenario();
    // From the scenario's end on, no stage is inspected; the loop only waits for the title phase.
    if (sc->IsScenarioEnd()) {
      if (seen.scenarioEnd < 0) seen.scenarioEnd = step;
      continue;
    }
    GameStg* stage = sc->StageAt(sc->StageIndex());
    if (stage == nullptr) continue;
    if (seen.firstLaunch < 0 && stage->EventAt(0) != nullptr && stage->EventAt(0)->Started())
      seen.firstLaunch = step;
    // The boss checks run only on the second stage, and only once its objects exist, since they
    // are built at the stage's set-up step.
    if (sc->StageIndex() != 1 || stage->ObjAt(kBossEntry) == nullptr) continue;
    // The cast relies on TestStage putting a TestCarrier at kBossEntry.
    auto* boss = static_cast<TestCarrier*>(stage->ObjAt(kBossEntry));
    if (f.GetActiveShellCount() > 0) seen.bulletInFlight = true;
    if (boss->Launcher->SlaveEnemy()->IsObjActive()) seen.slaveLaunched = true;
    if (stage->EventAt(kLateEvent) != nullptr && stage->EventAt(kLateEvent)->Started())
      seen.lateEventStarted = true;
    if (seen.bossLaunch < 0 && boss->IsObjActive()) seen.bossLaunch = step;
    // A death counts only after the boss was seen active, and only once, so the gift, stage state
    // and scores come from the same step as the death.
    if (seen.bossLaunch >= 0 && seen.bossDeath < 0 && boss->IsObjDead()) {
      seen.bossDeath = step;
      seen.giftAtBossDeath = f.RefObjGift()->IsObjActive();
      seen.stageStateAfterBossDeath = sc->StageState();
      seen.scoreBeforeBoss = scoreBefore;
      seen.scoreAfterBoss = hf.Score().Score;
    }
  }
  hf.Keys().ReleaseAll();
  return seen;
}

TEST_F(StagePlayTest, TheTestScenarioPlaysFromItsFirstEventToTheBossAndTheClear) {
  HeadlessField hf;
  hf.Start();
  ASSERT_TRUE(hf.StartGame());
  const Seen seen = Play(hf);

  EXPECT_GT(seen.firstLaunch, 0) << "the first stage's first event started";
  ASSERT_GT(seen.bossLaunch, seen.firstLaunch) << "the boss stage was reached and its boss launched";
  EXPECT_TRUE(seen.bulletInFlight) << "the armed escort fired";
  EXPECT_TRUE(seen.slaveLaunched) << "the carrier's launcher released its enemy";
  ASSERT_GT(seen.bossDeath, seen.bossLaunch) << "the boss was shot down";
  // 50 is the carrier's score in its spec, and 5 is kBhvShadow's score.
  EXPECT_GE(seen.scoreAfterBoss - seen.scoreBeforeBoss, 50 + 5)
      << "the boss's score with its behaviour's bonus";
  EXPECT_TRUE(seen.giftAtBossDeath) << "a gift rate of 100 drops the gift";
  EXPECT_EQ(seen.stageStateAfterBossDeath, GameScenario::kStageEventsDone)
      << "the boss's death stops the stage at once";
  EXPECT_FALSE(seen.lateEventStarted) << "events behind the boss never start";
  // ASSERTs here stop the test early, because the later record and clear checks mean nothing if
  // the play stopped short.
  ASSERT_GT(seen.scenarioEnd, seen.bossDeath) << "the scenario ended after the calm and the wait";
  ASSERT_GT(seen.tornDown, seen.scenarioEnd) << "the base took the fighter home";

  EXPECT_EQ(hf.Field().RefEndStatus(), EndStatusCode::kGameClear) << "a game clear";
  GameSelector* selector = hf.Field().RefGameSelector();
  EXPECT_EQ(selector->GetRecord(1), hf.Score().Score) << "the clear set the area's record";
  EXPECT_EQ(selector->GetRecord(11), 9) << "and its clear mark at level 2";
  EXPECT_GE(hf.Score().Score, 1 + 55) << "the second stage's bonus and the boss at least";
}

TEST_F(StagePlayTest, TheReplayOfTheSameKeysEndsInTheSameStateEveryTime) {
  HeadlessField hf;
  hf.Start();
  ASSERT_TRUE(hf.StartGame());
  // A live run with the fire key held gives the score the replay must reproduce.
  Play(hf);
  const int score = hf.Score().Score;

  ReplayScript script;
  // One fire entry per step for kStepLimit steps, the same keys Play holds down.
  script.keys.assign(kStepLimit, kReplayFire);
  const ReplayResult first = RunReplay(script);
  const ReplayResult second = RunReplay(script);
  ASSERT_TRUE(first.finished);
  EXPECT_EQ(first.endStatus, EndStatusCode::kGameClear);
  EXPECT_EQ(first.score, score) << "the harness plays the game the step loop played";
  EXPECT_EQ(second.score, first.score);
  EXPECT_EQ(second.playSteps, first.playSteps);
  // Equal checksums on every recorded step show that two runs of the same script are
  // deterministic, not only equal in their final score.
  EXPECT_EQ(second.checksums, first.checksums);
  EXPECT_FALSE(first.checksums.empty());
}

}  // namespace
