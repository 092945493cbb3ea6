// Stages: lazy set-up, one event per step in list order, an enemy in play
// holding the list, the boss flag, the end and the clear.
#include <gtest/gtest.h>

#include <vector>

#include "FixtureKit.h"
#include "TestKinds.h"
#include "engine/GameField.h"
#include "engine/Replay.h"

using testkinds::TestEnemy;

namespace {

// start is the stage step an event waits for, enemy is an index into the stage's object table, and
// boss marks that launch as the stage boss.
struct EventRow {
  int start;
  int enemy;
  bool boss = false;
};

// A stage whose script is the test's table: `enemies` plain enemies, then the rows.
class TableStage : public GameStg {
 public:
  // Number of TestEnemy objects built at set-up. setups counts the EventsSetup calls, so a test
  // can tell when enemies were made again.
  int enemies = 1;
  std::vector<EventRow> rows;
  int setups = 0;
  TestEnemy* Enemy(int i) const { return static_cast<TestEnemy*>(ObjAt(i)); }

 protected:
  void EventsSetup() override {
    ++setups;
    // RedimObjArrey takes the upper index, so 3 enemies give a bound of 2, as the clear test
    // checks.
    RedimObjArrey(enemies - 1);
    for (int i = 0; i < enemies; ++i)
      SetObjArrey(i, New<TestEnemy>(), New<testkinds::TestBhvDown>(), nullptr);
    RedimEventArrey(static_cast<int>(rows.size()) - 1);
    for (size_t k = 0; k < rows.size(); ++k) {
      // Event k is placed at x = 100 + 10k, y = 20, so event 1's x is 110.
      SetEventArrey(static_cast<int>(k), rows[k].start, rows[k].enemy, 100.0 + 10 * k, 20, rows[k].boss);
    }
  }
};

class StageTest : public fixturekit::StageOnFieldTest<TableStage> {
 protected:
  // Steps the stage `calls` times; answers, per event, the call on which it started (0 never).
  std::vector<int> Run(int calls) {
    // 0 means the event never started; calls count from 1.
    std::vector<int> startedOn(stage.rows.size(), 0);
    for (int call = 1; call <= calls; ++call) {
      stage.GameStep();
      for (size_t k = 0; k < stage.rows.size(); ++k) {
        const GameEvent* e = stage.EventAt(static_cast<int>(k));
        if (startedOn[k] == 0 && e != nullptr && e->Started()) startedOn[k] = call;
      }
    }
    return startedOn;
  }
};

// The first call only sets the stage up, so an event due at step s starts on call s + 2 at the
// earliest. Start 3 gives call 5 and start 10 gives call 12, while an event due earlier than its
// predecessor starts one call after it: 5 then 2 gives calls 7 and 8.
TEST_F(StageTest, EventsStartOnePerStepInListOrderAfterTheSetUpStep) {
  struct Case {
    const char* name;
    int enemies;
    std::vector<EventRow> rows;
    std::vector<int> startedOn;
  };
  const std::vector<Case> cases = {
      {"start 0 starts on the second step", 1, {{0, 0}}, {2}},
      {"equal start steps follow on consecutive steps", 2, {{0, 0}, {0, 1}}, {2, 3}},
      {"a list that falls back goes on at once", 2, {{5, 0}, {2, 1}}, {7, 8}},
      {"a later start step waits for its own step", 2, {{3, 0}, {10, 1}}, {5, 12}},
  };
  for (const auto& c : cases) {
    // The field's enemies and the stage's tables are cleared first, so GameReset makes the next
    // case's EventsSetup build a fresh table.
    hf.Field().ClearEnemys();
    stage.StageClear();
    stage.enemies = c.enemies;
    stage.rows = c.rows;
    stage.GameReset();
    EXPECT_EQ(Run(20), c.startedOn) << c.name;
    EXPECT_TRUE(stage.StageEnded()) << c.name;
  }
}

// Events 0 and 1 share enemy 0. Event 1 waits while that enemy is in play, and event 2 waits
// behind event 1, because events start strictly in list order.
TEST_F(StageTest, AnEnemyStillInPlayHoldsItsEventAndEveryEventBehindIt) {
  stage.enemies = 2;
  stage.rows = {{0, 0}, {0, 0}, {0, 1}};
  stage.GameReset();
  std::vector<bool> ends;
  for (int call = 1; call <= 6; ++call) ends.push_back(stage.GameStep());
  EXPECT_TRUE(stage.EventAt(0)->Started());
  EXPECT_FALSE(stage.EventAt(1)->Started()) << "enemy 0 is still in play";
  EXPECT_FALSE(stage.EventAt(2)->Started()) << "held behind event 1, though its enemy is free";
  // A life of 1 means this hit destroys the enemy, which frees it for event 1.
  stage.Enemy(0)->GameHit(100);  // destroyed: free again
  EXPECT_FALSE(stage.GameStep());
  EXPECT_TRUE(stage.EventAt(1)->Started()) << "relaunched once free";
  EXPECT_DOUBLE_EQ(stage.Enemy(0)->PosX(), 110.0 - 8) << "at event 1's offset";
  // GameStep answers true from the call on which the last event starts, and keeps answering true
  // after that.
  EXPECT_TRUE(stage.GameStep()) << "answers true on the step the last event starts";
  EXPECT_TRUE(stage.EventAt(2)->Started());
  EXPECT_TRUE(stage.GameStep());
  EXPECT_EQ(ends, (std::vector<bool>(6, false)));
}

// Both events launch enemy 0. The flag belongs to the launch, not to the enemy.
TEST_F(StageTest, TheBossFlagMarksOneLaunchOnly) {
  stage.rows = {{0, 0, true}, {0, 0, false}};
  stage.GameReset();
  Run(2);
  EXPECT_TRUE(stage.Enemy(0)->StageBoss());
  // Marking it dead frees the enemy for event 1 without a hit.
  stage.Enemy(0)->SetStatus(kObjDead);  // flew off the field
  Run(1);
  EXPECT_TRUE(stage.Enemy(0)->IsObjActive());
  EXPECT_FALSE(stage.Enemy(0)->StageBoss()) << "launched again without the flag";
}

TEST_F(StageTest, EnemiesAreMadeAndRegisteredAtTheSetUpStepAndClearedWithTheStage) {
  stage.enemies = 3;
  stage.rows = {{0, 2}};
  stage.GameReset();
  // Enemies are built lazily at the first step, not at the reset.
  EXPECT_EQ(stage.ObjAt(0), nullptr) << "nothing before the first step";
  stage.GameStep();
  EXPECT_EQ(stage.setups, 1);
  // The field's upper index: three enemies registered on an otherwise empty field.
  EXPECT_EQ(hf.Field().RefObjEnemyBound(), 2);
  EXPECT_EQ(hf.Field().RefObjEnemy(1), stage.ObjAt(1)) << "the field lists them in the stage's order";
  EXPECT_TRUE(stage.ObjAt(1)->IsObjReady());

  hf.Field().ClearEnemys();
  stage.StageClear();
  EXPECT_TRUE(stage.StageEnded());
  EXPECT_EQ(stage.ObjAt(0), nullptr);
  EXPECT_EQ(stage.EventAt(0), nullptr);
  // Clearing empties the entries but keeps the table bounds.
  EXPECT_EQ(stage.ObjUpperBound(), 2) << "the tables keep their size";
  stage.StageClear();  // twice in a row: nothing to touch
  EXPECT_TRUE(stage.GameStep()) << "a cleared stage stays ended until its reset";

  // A new reset and step run EventsSetup again, replacing the enemies the clear removed.
  stage.GameReset();
  stage.GameStep();
  EXPECT_EQ(stage.setups, 2) << "a stage played again builds new enemies";
  ASSERT_NE(stage.ObjAt(0), nullptr);
  EXPECT_NE(stage.ObjAt(0)->RefBihavior(), nullptr);
}

TEST_F(StageTest, AFullFieldTableBeepsAndKeepsTheEnemyInTheStage) {
  // The shared_ptrs keep the fillers alive, since the field is given raw pointers.
  std::vector<std::shared_ptr<TestEnemy>> fillers;
  // Fills the field's enemy table up to kEnemyUpper, so the stage's enemy cannot be registered.
  while (hf.Field().RefObjEnemyBound() < GameField::kEnemyUpper) {
    fillers.push_back(std::make_shared<TestEnemy>());
    hf.Field().AddEnemy(fillers.back().get());
  }
  stage.rows = {{0, 0}};
  stage.GameReset();
  stage.GameStep();
  // The stage still holds its enemy even though the field had no room for it.
  ASSERT_NE(stage.ObjAt(0), nullptr);
  EXPECT_EQ(hf.Field().RefObjEnemyBound(), GameField::kEnemyUpper);
}

}  // namespace
