// Scenarios: stages in order with the stage bonus and the jingles, the calm
// field and the end waits, the boss's stop, the end of a game.
#include <gtest/gtest.h>

#include <vector>

#include "TestKinds.h"
#include "assets/Sounds.h"
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"

using testkinds::TestEnemy;

namespace {

// One enemy, launched once at start step 0.
class OneEnemyStage : public GameStg {
 public:
  TestEnemy* Enemy() const { return static_cast<TestEnemy*>(ObjAt(0)); }

 protected:
  void EventsSetup() override {
    SetObjArrey(0, New<TestEnemy>(), New<testkinds::TestBhvDown>(), nullptr);
    SetEventArrey(0, 0, 0, 200, 20, false);
  }
};

// Two enemies: the first the boss, the second due much later.
class BossStage : public GameStg {
 protected:
  void EventsSetup() override {
    SetObjArrey(0, New<TestEnemy>(), New<testkinds::TestBhvDown>(), nullptr);
    SetObjArrey(1, New<TestEnemy>(), New<testkinds::TestBhvDown>(), nullptr);
    SetEventArrey(0, 0, 0, 200, 20, true);
    SetEventArrey(1, 500, 1, 100, 20, false);
  }
};

class Stages : public GameScenario {
 public:
  int count = 3;
  OneEnemyStage* Stage(int i) const { return static_cast<OneEnemyStage*>(StageAt(i)); }

 protected:
  void StagesSetup() override {
    ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
    RedimStageArrey(count - 1);
    for (int i = 0; i < count; ++i) SetStageArrey(i, New<OneEnemyStage>());
  }
};

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override { hf.Start(); }
  void TearDown() override { hf.Field().ClearEnemys(); }

  // Steps the scenario, taking each stage's enemy off the field (no score) as soon as it is in play,
  // until it has ended; answers the call of each stage's clear.
  std::vector<int> PlayThrough(Stages& s, int limit = 500) {
    std::vector<int> clearedOn;
    int stage = 0;
    for (int call = 1; call <= limit && !s.IsScenarioEnd(); ++call) {
      s.GameStep();
      OneEnemyStage* st = s.Stage(stage);
      if (st->Enemy() != nullptr && st->Enemy()->IsObjActive()) st->Enemy()->SetStatus(kObjDead);
      if (s.StageIndex() != stage) {
        clearedOn.push_back(call);
        stage = s.StageIndex();
      }
    }
    return clearedOn;
  }
  HeadlessField hf;
};

TEST_F(ScenarioTest, PlaysItsStagesInOrderWithTheIndexBonusAndTheJinglesOnTheDebugPlayer) {
  testkinds::ScopedRecordingPlayers players;
  auto s = MakeGameScenario<Stages>(&hf.Field());
  const int score = hf.Score().Score;
  // Call 1 starts the game, 2 resets stage 0, 3 builds it, 4 launches its
  // event (events done); the enemy leaves then, so 5 starts the 15-step wait
  // and the 15th test after it, call 20, clears the stage.
  const std::vector<int> clearedOn = PlayThrough(*s);
  EXPECT_EQ(clearedOn, (std::vector<int>{20, 39, 73})) << "the last stage waits 30 steps";
  EXPECT_TRUE(s->IsScenarioEnd());
  EXPECT_EQ(hf.Score().Score - score, 1 + 2) << "the second stage adds 1, the third 2";
  EXPECT_EQ(players.debug->played, (std::vector<SoundPtr>{NextStageSnd(), FinalStageSnd()}));
  EXPECT_TRUE(players.main->played.empty()) << "kept: the jingles go to the debug player";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(s->Stage(i)->StageEnded()) << "stage " << i << " cleared";
  EXPECT_EQ(hf.Field().RefObjEnemyBound(), -1) << "the field's table is emptied at every clear";
}

TEST_F(ScenarioTest, AOneStageScenarioGetsNoBonusAndEndsThirtyStepsAfterTheCalmWithBulletsInFlight) {
  testkinds::ScopedRecordingPlayers players;
  auto s = std::make_shared<Stages>();
  s->count = 1;
  s->Constructor(&hf.Field());
  const int score = hf.Score().Score;
  ASSERT_TRUE(hf.Field().ShellRelease(200, 150, 0, 0));  // never moved here: stays in flight
  EXPECT_EQ(PlayThrough(*s), (std::vector<int>{35}));
  EXPECT_EQ(hf.Score().Score, score);
  EXPECT_TRUE(players.debug->played.empty());
  for (int i = 0; i <= GameField::kShellUpper; ++i) hf.Field().RefShell(i)->GameReset();
}

TEST_F(ScenarioTest, BulletsInFlightHoldTheWaitBeforeAStageThatIsNotTheLast) {
  auto s = MakeGameScenario<Stages>(&hf.Field());
  ASSERT_TRUE(hf.Field().ShellRelease(200, 150, 0, 0));
  for (int call = 1; call <= 4; ++call) s->GameStep();
  s->Stage(0)->Enemy()->GameHit(100);
  for (int call = 0; call < 40; ++call) s->GameStep();
  EXPECT_EQ(s->StageState(), GameScenario::kStageEventsDone) << "still waiting for the bullet";
  for (int i = 0; i <= GameField::kShellUpper; ++i) hf.Field().RefShell(i)->GameReset();
  s->GameStep();
  EXPECT_EQ(s->StageState(), GameScenario::kStageEndWait) << "the end wait begins once the field is calm";
}

TEST_F(ScenarioTest, AnEmptyListEndsOnTheFirstStep) {
  GameScenario s;
  s.Constructor(&hf.Field());
  EXPECT_FALSE(s.IsScenarioEnd());
  s.GameStep();
  EXPECT_TRUE(s.IsScenarioEnd());
  EXPECT_EQ(s.RefScenarioCondition(), ScenarioConditionCode::kNeverOffered);
}

class BossScenario : public GameScenario {
 protected:
  void StagesSetup() override { SetStageArrey(0, New<BossStage>()); }
};

TEST_F(ScenarioTest, AStageEndStopsTheRunningStageAndTheRemainingEventsNeverStart) {
  auto s = MakeGameScenario<BossScenario>(&hf.Field());
  for (int call = 1; call <= 4; ++call) s->GameStep();
  ASSERT_EQ(s->StageState(), GameScenario::kStageRunning);
  s->StageEnd();  // the field's BossDead
  EXPECT_EQ(s->StageState(), GameScenario::kStageEventsDone);
  s->StageEnd();
  EXPECT_EQ(s->StageState(), GameScenario::kStageEventsDone) << "outside the running state it does nothing";
  hf.Field().RefObjEnemy(0)->GameHit(100);
  for (int call = 0; call < 40; ++call) s->GameStep();
  EXPECT_TRUE(s->IsScenarioEnd());
  EXPECT_FALSE(s->StageAt(0)->EventAt(1) != nullptr && s->StageAt(0)->EventAt(1)->Started());
}

TEST_F(ScenarioTest, GameEndEndsARunningScenarioAndTheNextResetStartsOver) {
  auto s = MakeGameScenario<Stages>(&hf.Field());
  s->GameEnd();
  EXPECT_FALSE(s->IsScenarioEnd()) << "not running: nothing";
  for (int call = 1; call <= 3; ++call) s->GameStep();
  ASSERT_NE(s->Stage(0)->Enemy(), nullptr);
  s->GameEnd();
  EXPECT_TRUE(s->IsScenarioEnd());
  EXPECT_TRUE(s->Stage(0)->StageEnded());
  EXPECT_EQ(s->Stage(0)->Enemy(), nullptr) << "its enemies are cleared";
  EXPECT_EQ(hf.Field().RefObjEnemyBound(), -1);
  s->GameReset();
  EXPECT_EQ(s->StageIndex(), 0);
  EXPECT_FALSE(s->IsScenarioEnd());
  EXPECT_EQ(PlayThrough(*s).size(), 3u);
}

}  // namespace
