// The order of work within one step of play, seen through its results:
// moves, collisions, explosions, the objects' own steps, the base last.
#include <gtest/gtest.h>

#include <memory>

#include "FieldTestKit.h"
#include "engine/GameExplosion.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjFighter.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

constexpr int kFire = 56;

TEST(FieldStepOrder, AShotFiredInAStepIsFirstMovedAndTestedInTheNext) {
  ScopedScenario scenario(NoStage());
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  ASSERT_TRUE(run.StartGame());
  GameObjFighter* fighter = f.RefObjFighter();
  GameObjBase* base = f.RefObjBase();

  // While docked, the base's hold in its own step overrides the fighter's move.
  run.Step();
  run.Step();
  EXPECT_DOUBLE_EQ(fighter->RefPosY(), base->RefPosY() - 8.0);
  EXPECT_DOUBLE_EQ(fighter->RefPosX(), base->RefPosX());

  ASSERT_TRUE(run.StepUntil([&] { return fighter->IsFighterActive(); }, 200));
  run.Keys().Press(kFire);
  const int index = f.RefObjBeamIndex();
  ASSERT_TRUE(run.StepUntil([&] { return f.RefObjBeamIndex() != index; }, 10));
  run.Keys().Release(kFire);
  GameObjBeam* shot = f.RefObjBeam(index);
  EXPECT_EQ(shot->Energy(), 15) << "the shots step before the fighter fires";
  EXPECT_DOUBLE_EQ(shot->RefPosY(), fighter->RefPosY() - 8.0) << "not moved in the step it was fired";

  // A target where the shot will be after its next move, with life 1.
  auto target = std::make_shared<TestTarget>(TargetSpec{.size = 16, .life = 1, .score = 100});
  target->GameSetup(&f);
  target->GameActive();
  target->Place(shot->RefCenterX() - 8, shot->RefCenterY() - 10 - 8);
  ASSERT_EQ(f.AddEnemy(target.get()), 0);
  const double y = shot->RefPosY();
  run.Step();
  EXPECT_DOUBLE_EQ(shot->RefPosY(), y - 10);
  EXPECT_TRUE(target->IsObjDead()) << "tested after the moves";
  EXPECT_EQ(run.Score().Score, 100);
  ASSERT_NE(target->Explosion(), nullptr);
  EXPECT_EQ(target->Explosion()->Phase(), 0) << "triggered in the collisions, advanced in the same step";
  EXPECT_EQ(shot->Energy(), 6) << "halved by the contact (7), then its own step (6)";
  f.ClearEnemys();
}

}  // namespace
