// Launchers: placement at the owner's centre, one launch at a time, the boss
// flag, and a full enemy table.
#include <gtest/gtest.h>

#include "TestKinds.h"
#include "engine/GameField.h"
#include "engine/Replay.h"

using testkinds::TestCarrier;
using testkinds::TestEnemy;

namespace {

class SlaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hf.Start();
    owner = std::make_shared<TestCarrier>();
    owner->GameSetup(&hf.Field());
  }
  HeadlessField hf;
  std::shared_ptr<TestCarrier> owner;
};

TEST_F(SlaveTest, TheSlaveStandsInTheFieldTableBeforeItsOwnerAndComesInAtItsCentre) {
  ASSERT_NE(owner->Launcher->SlaveEnemy(), nullptr);
  EXPECT_EQ(hf.Field().RefObjEnemyBound(), 0);
  EXPECT_EQ(hf.Field().RefObjEnemy(0), owner->Launcher->SlaveEnemy());
  EXPECT_EQ(owner->Launcher->Owner(), owner.get());

  owner->Place(100, 60);  // a 32 x 32 owner: centre (116, 76)
  owner->Launcher->ReleaseSlave(false);
  auto* slave = static_cast<TestEnemy*>(owner->Launcher->SlaveEnemy());
  EXPECT_TRUE(slave->IsObjActive());
  EXPECT_EQ(slave->EnemySteps, 1) << "the release takes the first step at once";
  // Its behaviour starts at the offset heading down at speed 2: one step's
  // steering but no move yet (the field moves it).
  EXPECT_DOUBLE_EQ(slave->PosX(), 108.0);
  EXPECT_DOUBLE_EQ(slave->PosY(), 68.0);
  EXPECT_EQ(slave->SpeedD(), kSouth);

  owner->Place(0, 0);
  owner->Launcher->ReleaseSlave(true);
  EXPECT_DOUBLE_EQ(slave->PosX(), 108.0) << "a second release while it is in play does nothing";
  EXPECT_FALSE(slave->StageBoss());
  EXPECT_EQ(slave->EnemySteps, 1);
}

TEST_F(SlaveTest, TheBossFlagHoldsForOneLaunchOnly) {
  auto* slave = owner->Launcher->SlaveEnemy();
  owner->Launcher->ReleaseSlave(true);
  EXPECT_TRUE(slave->StageBoss());
  slave->GameHit(100);
  ASSERT_TRUE(slave->IsObjDead());
  owner->Launcher->ReleaseSlave(false);
  EXPECT_TRUE(slave->IsObjActive()) << "a gone slave can be launched again";
  EXPECT_FALSE(slave->StageBoss()) << "the reset clears the earlier mark";
}

TEST_F(SlaveTest, AFullEnemyTableLeavesTheLauncherEmpty) {
  std::vector<std::shared_ptr<TestEnemy>> fillers;
  while (hf.Field().RefObjEnemyBound() < GameField::kEnemyUpper) {
    fillers.push_back(std::make_shared<TestEnemy>());
    hf.Field().AddEnemy(fillers.back().get());
  }
  auto late = std::make_shared<TestCarrier>();
  late->GameSetup(&hf.Field());
  EXPECT_EQ(late->Launcher->SlaveEnemy(), nullptr);
  late->Launcher->ReleaseSlave(true);  // does nothing, and does not fail
  hf.Field().ClearEnemys();
}

}  // namespace
