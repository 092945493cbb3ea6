// The field's fixed pools and the services dying enemies call.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FieldTestKit.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjGift.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

class FieldPools : public ::testing::Test {
 protected:
  void SetUp() override { run.Start(); }
  std::shared_ptr<TestTarget> Target(bool active) {
    auto t = std::make_shared<TestTarget>();
    t->GameSetup(&run.Field());
    if (active) t->GameActive();
    targets.push_back(t);
    return t;
  }

  // A stage whose only event is far away: play goes on.
  ScopedScenario scenario{{{100000, 200, 100, {}}}};
  HeadlessField run;
  std::vector<std::shared_ptr<TestTarget>> targets;
};

// Each of the kShellUpper + 1 releases fills the current slot and moves the index on by one; the
// test expects 96 of them to bring the index back to 0.
TEST_F(FieldPools, ABusyBulletSlotRefusesTheReleaseAndHoldsTheIndex) {
  GameField& f = run.Field();
  for (int i = 0; i <= GameField::kShellUpper; ++i) ASSERT_TRUE(f.ShellRelease(200, 100, 0.0, 0.0));
  EXPECT_EQ(f.RefShellIndex(), 0) << "96 releases bring the index round";
  EXPECT_EQ(f.GetActiveShellCount(), 96);
  // Slot 5 is freed, but the index still points at slot 0, which is busy, so the next release
  // fails.
  f.RefShell(5)->GameReset();
  EXPECT_FALSE(f.ShellRelease(200, 100, 0.0, 0.0)) << "slot 0 is busy; no other slot is searched";
  EXPECT_EQ(f.RefShellIndex(), 0);
  // With slot 0 free, the release succeeds and the index moves to 1. The count is 96 - 2 freed + 1
  // refilled = 95.
  f.RefShell(0)->GameReset();
  EXPECT_TRUE(f.ShellRelease(200, 100, 0.0, 0.0));
  EXPECT_EQ(f.RefShellIndex(), 1);
  EXPECT_EQ(f.GetActiveShellCount(), 95);
}

// AddEnemy answers the slot it filled; the kEnemyUpper + 1 = 32 calls fill slots 0 to 31 in order.
TEST_F(FieldPools, TheEnemyTableTakesThirtyTwoAndRefusesTheThirtyThird) {
  GameField& f = run.Field();
  auto enemy = Target(true);
  for (int i = 0; i <= GameField::kEnemyUpper; ++i) ASSERT_EQ(f.AddEnemy(enemy.get()), i);
  // With every slot taken, AddEnemy answers -1 and changes neither the bound nor the count.
  EXPECT_EQ(f.AddEnemy(enemy.get()), -1);
  EXPECT_EQ(f.RefObjEnemyBound(), 31);
  EXPECT_EQ(f.GetActiveEnemyCount(), 32) << "the same enemy may hold several slots";
  // Clearing drops the bound to -1, the value of an empty table.
  f.ClearEnemys();
  EXPECT_EQ(f.RefObjEnemyBound(), -1);
  EXPECT_EQ(f.GetActiveEnemyCount(), 0);
}

// kExplosionUpper + 2 = 33 explosions go in. The last one wraps onto slot 0 and leaves the write
// index at 1.
TEST_F(FieldPools, TheThirtyThirdExplosionWritesSlotZeroAgain) {
  GameField& f = run.Field();
  // Each explosion is held here, so the pointer comparisons below check identity while every
  // object is still alive.
  std::vector<GameExplosionPtr> owned;
  for (int i = 0; i <= GameField::kExplosionUpper + 1; ++i) {
    owned.push_back(std::make_shared<GameExplosion>());
    f.AddExplosion(owned.back());
  }
  EXPECT_EQ(f.RefExplosion(0), owned[32]);
  EXPECT_EQ(f.RefExplosion(31), owned[31]);
  EXPECT_EQ(f.RefExplosionIndex(), 1);
}

// Only one gift is in play at a time. While the first is active, the second throw changes neither
// its type nor its position.
TEST_F(FieldPools, AGiftInPlayIsNotReplaced) {
  GameField& f = run.Field();
  f.ThrowGift(GiftTypeCode::kBlueShield, 100, 100, 1.0, kSouth);
  GameObjGift* gift = f.RefObjGift();
  ASSERT_TRUE(gift->IsObjActive());
  f.ThrowGift(GiftTypeCode::kRepairGift, 300, 50, 2.0, kEast);
  EXPECT_EQ(gift->RefType(), GiftTypeCode::kBlueShield);
  EXPECT_DOUBLE_EQ(gift->RefCenterX(), 100.0);
}

// BossDead arms only when play is running and only enemies that are active. The first active enemy
// gets a wait of 5, each later active one 2 more, and an inactive entry uses up no number.
TEST_F(FieldPools, ABossDeathArmsTheActiveEnemiesTwoStepsApartOnlyInPlay) {
  GameField& f = run.Field();
  auto early = Target(true);
  f.AddEnemy(early.get());
  // The game has not started yet, so the call must leave early's wait at -1, which means not
  // armed.
  f.BossDead();  // not in play: nothing at all
  EXPECT_EQ(early->TerminateWait(), -1);

  ASSERT_TRUE(run.StartGame());
  // Without this step the early target would still be in the table and would take the wait of 5.
  run.Step();  // the scenario's first step empties the table
  const bool active[] = {true, false, true, false, false, true};
  std::vector<std::shared_ptr<TestTarget>> table;
  for (bool a : active) {
    table.push_back(Target(a));
    f.AddEnemy(table.back().get());
  }
  f.BossDead();
  std::vector<int> waits;
  for (auto& t : table) waits.push_back(t->TerminateWait());
  EXPECT_EQ(waits, (std::vector<int>{5, -1, 7, -1, -1, 9})) << "inactive enemies use up no number";
}

// The explosion ring owns the explosion through a shared pointer. It stays alive after its enemy
// is gone, shows 8 frames, and is dropped on the step after the last one.
TEST_F(FieldPools, AnExplosionOutlivesTheEnemyThatOwnedItAndLeavesItsSlotWhenDone) {
  GameField& f = run.Field();
  ASSERT_TRUE(run.StartGame());
  auto enemy = Target(true);
  enemy->Place(100, 100);
  enemy->GameHit(1000);
  ASSERT_TRUE(enemy->IsObjDead());
  // (index + 31) % 32 is the slot just written. With the index at 0 it gives 31; with the index at
  // 5 it gives 4.
  const int slot = (f.RefExplosionIndex() + GameField::kExplosionUpper) % (GameField::kExplosionUpper + 1);
  std::weak_ptr<GameExplosion> explosion = f.RefExplosion(slot);
  ASSERT_FALSE(explosion.expired());
  // This drops the fixture's copy and then the local one, so the ring's pointer is the only owner
  // left.
  targets.clear();
  enemy.reset();  // the stage that owned it is gone
  ASSERT_FALSE(explosion.expired()) << "the ring keeps a running explosion alive";
  // Each of these 8 steps shows one frame, and the slot stays filled throughout.
  for (int i = 0; i < 8; ++i) {
    run.Step();
    EXPECT_NE(f.RefExplosion(slot), nullptr) << "frame " << i;
  }
  run.Step();
  EXPECT_EQ(f.RefExplosion(slot), nullptr) << "the step after its last frame empties the slot";
  EXPECT_TRUE(explosion.expired());
}

// An enemy of the scenario's own stage explodes in the last steps of a game;
// the tear-down ends the stage, and the explosion, still in the ring, plays
// its last frames in the next game (run under AddressSanitizer).
TEST(FieldPoolsAcrossGames, AnExplosionLeftInTheRingFinishesInTheNextGame) {
  // One target enters on step 1 at centre x 200 and stops at y 100 with life 50. The enemy hit
  // below is far larger, so it dies at once.
  ScopedScenario scenario({{1, 200, 100, {.size = 16, .life = 50, .attack = 10}}});
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  ASSERT_TRUE(run.StartGame());
  // The limit of 100 steps stops the test rather than waiting for ever if the target never comes
  // in.
  ASSERT_TRUE(run.StepUntil([&] { return f.GetActiveEnemyCount() == 1; }, 100));
  GameObjEnemy* enemy = f.RefObjEnemy(0);

  f.GameEnd(EndStatusCode::kGameOver);  // as the base would in the next step, E; phase 4 begins in step E+59
  // These are steps 0 to 56, so the kill below falls three steps before the end wait begins.
  for (int s = 0; s <= 56; ++s) run.Step();
  ASSERT_TRUE(enemy->IsObjActive());
  enemy->GameHit(100000);
  // The slot written by the death's explosion is found with the same (index + 31) % 32 wrap as in
  // the test above.
  const int slot = (f.RefExplosionIndex() + GameField::kExplosionUpper) % (GameField::kExplosionUpper + 1);
  ASSERT_NE(f.RefExplosion(slot), nullptr);
  for (int s = 57; s <= 59; ++s) run.Step();  // three frames
  ASSERT_EQ(f.Phase(), GamePhaseCode::kEndWait);

  // The tear-down runs between the end wait and the title.
  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kTitle; }, 100));
  ASSERT_NE(f.RefExplosion(slot), nullptr) << "the tear-down leaves the ring as it is";
  std::weak_ptr<GameExplosion> explosion = f.RefExplosion(slot);

  ASSERT_TRUE(run.StartGame());
  int playSteps = 0;
  // The cap of 20 steps ends the loop even if the slot were never emptied.
  while (f.RefExplosion(slot) != nullptr && playSteps < 20) {
    run.Step();
    ++playSteps;
  }
  // The expected 6 is the 5 frames left of the 8, plus the step that empties the slot.
  EXPECT_EQ(playSteps, 6) << "three frames were shown before the end wait, five remain, then its end";
  EXPECT_TRUE(explosion.expired()) << "nothing keeps a finished explosion of an ended stage";
}

}  // namespace
