// The area boss: the first part's arrival and escorts, and the three parts
// releasing each other in a stage of our own until the last ends it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/GameSoundsModule.h"
#include "engine/FixtureKit.h"
#include "engine/GameField.h"
#include "engine/GameScenario.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"
#include "engine/SoundPriority.h"
#include "engine/TestKinds.h"
#include "engine/TypeName.h"
#include "kinds/Kinds.h"

namespace {

// Enough damage to destroy any part in one hit.
constexpr int kKill = 1'000'000;

class AreaBoss : public fixturekit::EmptyFieldTest {
 protected:
  // Builds a first part on the fixture's field with its own behaviour, offset to 200, 100, then
  // resets and activates it. The returned pointer owns the part.
  std::shared_ptr<GameObjBigBoss1> Launch(const GameOption& option, const GameGunnerPtr& gunner = nullptr) {
    auto boss = std::make_shared<GameObjBigBoss1>();
    SetUpEnemy(boss.get(), &hf.Field(), std::make_shared<GameBhvBoss1>(), gunner, option);
    boss->RefBihavior()->SetOffset(200, 100);
    boss->GameReset();
    boss->GameActive();
    return boss;
  }

  // Swaps in recording sound players for the fixture's lifetime, so pushed sounds can be counted
  // and checked.
  testkinds::ScopedRecordingPlayers sounds;
};

TEST_F(AreaBoss, ArrivesSilentForTwentyFourStepsWithItsSoundOnTheEighth) {
  auto gunner = std::make_shared<testkinds::TestGunner>();
  auto boss = Launch(GameOption{0}, gunner);
  // Before the first step the picture column is 15.
  EXPECT_EQ(boss->PictIndexX(), 15);
  EXPECT_EQ(boss->PictIndexY(), 0);
  for (int step = 1; step <= 24; ++step) {
    boss->GameStep();
    SCOPED_TRACE(testing::Message() << "step " << step);
    const bool fighting = step == 24;
    // During arrival, step s shows column 8 + s in row 0 with attack 3, silent. On step 24 it
    // switches to column 0 in row 1, attack 200 and sound on.
    EXPECT_EQ(boss->PictIndexX(), fighting ? 0 : 8 + step);
    EXPECT_EQ(boss->PictIndexY(), fighting ? 1 : 0);
    EXPECT_EQ(boss->RefAttack(), fighting ? 200 : 3);
    EXPECT_EQ(boss->SilentMode(), !fighting);
    EXPECT_EQ(gunner->GunSteps, fighting ? 1 : 0) << "the gun's first step comes with the fight";
    // One sound is pushed on step 8 and no more through step 24.
    const size_t sounds_by_now = step >= 8 ? 1 : 0;
    EXPECT_EQ(sounds.main->pushed.size(), sounds_by_now);
  }
  ASSERT_EQ(sounds.main->pushed.size(), 1u);
  EXPECT_EQ(sounds.main->pushed[0].sound, ObjBigBossSound);
  EXPECT_EQ(sounds.main->pushed[0].priority, sound_priority::kEvent);
}

TEST_F(AreaBoss, OnlyTheIntegerOptionOneSendsEscorts) {
  struct Case {
    const char* what;
    GameOption option;
    int interval;
  };
  // Only the whole number 1 gives the 90-step escort interval; the text "1" counts as no escorts.
  const Case cases[] = {
      {"integer 1", GameOption{1}, 90},
      {"integer 0", GameOption{0}, 0},
      {"integer 2", GameOption{2}, 0},
      {"no option", GameOption{}, 0},
      {"the text \"1\"", GameOption{std::string("1")}, 0},
  };
  for (const Case& c : cases) {
    auto boss = Launch(c.option);
    EXPECT_EQ(boss->SlaveInterval(), c.interval) << c.what;
    for (int step = 0; step < 120; ++step) boss->GameStep();
    // After 120 steps the first escort launcher has released its enemy only when the interval is
    // set.
    EXPECT_EQ(boss->Launchers()[1]->SlaveEnemy()->IsObjActive(), c.interval > 0) << c.what;
    // Each Launch registers new enemies on the field, so the table is emptied between cases.
    hf.Field().ClearEnemys();
  }
}

TEST_F(AreaBoss, SendsItsEscortsInTurnFromStep115Every91Steps) {
  auto boss = Launch(GameOption{1});
  GameObjEnemy* downRight = boss->Launchers()[1]->SlaveEnemy();
  GameObjEnemy* downLeft = boss->Launchers()[2]->SlaveEnemy();
  const GameBhv* rightPath = downRight->RefBihavior();
  const GameBhv* leftPath = downLeft->RefBihavior();
  EXPECT_EQ(TypeName(typeid(*rightPath)), "GameBhvDownRightChaseL");
  EXPECT_EQ(TypeName(typeid(*leftPath)), "GameBhvDownLeftChaseL");
  std::vector<std::string> launches;
  for (int step = 1; step <= 400; ++step) {
    // Killing the down-left escort at 300 frees it before its turn at 388.
    if (step == 300) downLeft->GameHit(kKill);
    // Sampled before the step, so a launch shows up as a change from inactive to active on that
    // step.
    const bool dr = downRight->IsObjActive();
    const bool dl = downLeft->IsObjActive();
    boss->GameStep();
    if (!dr && downRight->IsObjActive()) launches.push_back("DR@" + std::to_string(step));
    if (!dl && downLeft->IsObjActive()) launches.push_back("DL@" + std::to_string(step));
    // Escorts start at the boss's centre.
    if (step == 115) {
      EXPECT_DOUBLE_EQ(downRight->RefCenterX(), boss->RefCenterX()) << "at the boss's centre";
      EXPECT_DOUBLE_EQ(downRight->RefCenterY(), boss->RefCenterY());
    }
  }
  // 297: the down-right escort still flies, so its turn passes.
  EXPECT_EQ(launches, (std::vector<std::string>{"DR@115", "DL@206", "DL@388"}));
  // Escorts never carry the boss flag.
  EXPECT_FALSE(downRight->StageBoss());
}

// The area boss alone, as the test stage places it; a second event that is
// never due keeps the stage open, so only the boss's death can end it.
class BossStage : public GameStg {
 protected:
  // Event 0 places the first part at 200, 100 with option 0 at step 5. Event 1 is due at step
  // 100000, so it keeps the stage open.
  void EventsSetup() override {
    Objects({{0, New<GameObjBigBoss1>, New<GameBhvBoss1>, nullptr, 0},
             {1, New<testkinds::TestEnemy>, New<testkinds::TestBhvDown>}});
    Events({{5, 0, 200, 100}, {100'000, 1, 100, -10}});
  }
};

using AreaBossInPlay = fixturekit::OneStageInPlayTest<BossStage>;

TEST_F(AreaBossInPlay, ThePartsReleaseEachOtherAndOnlyTheLastEndsTheStage) {
  GameField& f = hf.Field();
  GameScenario* scenario = f.RefGameScenario();
  GameStg* stage = fixturekit::StepUntilFirstObjectActive(hf);
  ASSERT_NE(stage, nullptr);

  // The whole chain stands in the table before the first part.
  std::vector<std::string> table;
  // The bound is the upper index, so the loop includes it.
  for (int i = 0; i <= f.RefObjEnemyBound(); ++i) {
    const GameObjEnemy* enemy = f.RefObjEnemy(i);
    table.push_back(TypeName(typeid(*enemy)));
  }
  EXPECT_EQ(table, (std::vector<std::string>{"GameObjBigBoss3", "GameObjBigBoss2", "GameObjStealth",
                                             "GameObjStealth", "GameObjBigBoss1", "testkinds::TestEnemy"}));

  GameObjEnemy* first = stage->ObjAt(0);
  // Each part reaches the next through its first launcher's slave.
  GameObjEnemy* second = first->Launchers().at(0)->SlaveEnemy();
  GameObjEnemy* third = second->Launchers().at(0)->SlaveEnemy();
  // Thirty steps is more than the 24 arrival steps, so the first part is fighting when it is hit.
  for (int i = 0; i < 30; ++i) hf.Step();

  int score = hf.Score().Score;
  first->GameHit(kKill);
  // The first part's score is 200.
  EXPECT_EQ(hf.Score().Score, score + 200);
  ASSERT_TRUE(second->IsObjActive()) << "the first part releases the second";
  EXPECT_FALSE(second->StageBoss());
  EXPECT_DOUBLE_EQ(second->RefCenterX(), first->RefCenterX());
  EXPECT_DOUBLE_EQ(second->RefCenterY(), first->RefCenterY());
  for (int i = 0; i < 5; ++i) hf.Step();
  EXPECT_FALSE(scenario->IsScenarioEnd());
  EXPECT_EQ(scenario->StageState(), GameScenario::kStageRunning)
      << "the first part's death does not end the stage";

  score = hf.Score().Score;
  second->GameHit(kKill);
  EXPECT_EQ(hf.Score().Score, score + 300 + 6) << "its score and its gunner's bonus";
  ASSERT_TRUE(third->IsObjActive()) << "the second part releases the third";
  // Only the third part carries the boss flag, so only its death stops the stage.
  EXPECT_TRUE(third->StageBoss());
  EXPECT_DOUBLE_EQ(third->RefCenterX(), second->RefCenterX());
  EXPECT_DOUBLE_EQ(third->RefCenterY(), second->RefCenterY());
  for (int i = 0; i < 5; ++i) hf.Step();
  EXPECT_EQ(scenario->StageState(), GameScenario::kStageRunning) << "nor does the second's";

  third->GameHit(kKill);
  EXPECT_NE(scenario->StageState(), GameScenario::kStageRunning) << "the third part's death ends the stage";
  // After the stage stops, the scenario must reach its end within 300 steps.
  EXPECT_TRUE(hf.StepUntil([&] { return scenario->IsScenarioEnd(); }, 300));
}

}  // namespace
