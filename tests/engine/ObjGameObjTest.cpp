// The game object base: compass directions, the engine's rounding, hits and
// their hooks, the delayed self-destruct.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FieldTestKit.h"
#include "engine/GameExplosion.h"
#include "engine/GameObj.h"
#include "engine/Numeric.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

struct DirectionCase {
  double dx, dy;
  int direction;
};

void PrintTo(const DirectionCase& c, std::ostream* os) {
  *os << "vector " << c.dx << ", " << c.dy << " -> direction " << c.direction;
}

class ObjDirection : public ::testing::TestWithParam<DirectionCase> {};

// Directions count 32 steps of 11.25 degrees clockwise from up, with y growing downward. (1, -10)
// is about 5.7 degrees, 0.51 of a step, giving 1; (1, -11) is about 5.2, giving 0; (3, 4) is about
// 143.1, 12.7 steps, giving 13. A zero vector gives 0.
TEST_P(ObjDirection, IsTheNearestOfThirtyTwoClockwiseStepsFromUp) {
  const DirectionCase c = GetParam();
  EXPECT_EQ(DirectionOf(c.dx, c.dy), c.direction) << "(" << c.dx << ", " << c.dy << ")";
}

INSTANTIATE_TEST_SUITE_P(Compass, ObjDirection,
                         ::testing::Values(DirectionCase{0, -5, 0}, DirectionCase{5, 0, 8},
                                           DirectionCase{0, 5, 16}, DirectionCase{-5, 0, 24},
                                           DirectionCase{0, 0, 0}, DirectionCase{1, -1, 4},
                                           DirectionCase{1, 1, 12}, DirectionCase{-1, 1, 20},
                                           DirectionCase{-1, -1, 28}, DirectionCase{1, -10, 1},
                                           DirectionCase{1, -11, 0}, DirectionCase{-1, -10, 31},
                                           DirectionCase{3, 4, 13}));

// Halves round away from zero on both sides, unlike truncation toward zero.
TEST(ObjNumeric, ToIntRoundsHalfAwayFromZero) {
  EXPECT_EQ(ToInt(2.5), 3);
  EXPECT_EQ(ToInt(-2.5), -3);
  EXPECT_EQ(ToInt(0.49), 0);
  EXPECT_EQ(ToInt(-0.51), -1);
  EXPECT_EQ(ToInt(183.5), 184);
}

// Logs its hooks in order.
class HookProbe : public GameObj {
 public:
  // Writes the position fields directly, with no move.
  void Place(double x, double y) {
    CurrentPosX = x;
    CurrentPosY = y;
  }
  void SetCombat(int life, int defense) {
    ItsLife = life;
    ItsDefense = defense;
  }
  std::vector<std::string> log;

 protected:
  // A 15 x 15 cell and an explosion, so a destroyed probe has one to hand to the field.
  void ObjSetup() override {
    ItsWidth = 15;
    ItsHeight = 15;
    SetExplosion(std::make_shared<GameExplosion>());
  }
  // Each hook only logs its name, so the order of calls can be compared.
  void ObjStep() override { log.push_back("step"); }
  void ObjHit() override { log.push_back("hit"); }
  void ObjOut() override { log.push_back("out"); }
};

class ObjGameObj : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Start();
    probe.GameSetup(&run.Field());
    probe.GameActive();
  }
  ScopedScenario scenario{NoStage()};
  HeadlessField run;
  HookProbe probe;
};

// The inner radius is 15 / 2 = 7.5. Against defence 50 an attack of 30 does no damage, yet ObjHit
// still runs. With defence 0 an attack of 20 takes life 5 to 0, not -15, and ObjOut follows the
// hit.
TEST_F(ObjGameObj, AHitNeverLeavesTheLifeNegativeAndRunsItsHooksInOrder) {
  EXPECT_DOUBLE_EQ(probe.RefBoundIn(), 7.5) << "half the smaller side of a 15 x 15 cell";
  probe.SetCombat(5, 50);
  probe.GameHit(30);
  EXPECT_EQ(probe.Life(), 5) << "an attack below the defence does no damage";
  EXPECT_EQ(probe.log, (std::vector<std::string>{"hit"})) << "ObjHit runs on every hit";
  probe.SetCombat(5, 0);
  probe.GameHit(20);
  EXPECT_EQ(probe.Life(), 0);
  EXPECT_TRUE(probe.IsObjDead());
  EXPECT_EQ(probe.log, (std::vector<std::string>{"hit", "hit", "out"}));
  EXPECT_EQ(run.Field().RefExplosion(0), probe.Explosion()) << "the explosion is handed to the field";
  probe.GameActive();
  EXPECT_TRUE(probe.IsObjDead()) << "GameActive leaves a dead object dead";
}

// The first armed wait of 5 holds: five steps run ObjStep, and the sixth destroys the probe
// without ObjStep or ObjOut. A reset probe ignores the wait and keeps -1; an active one with wait
// 0 is destroyed at its next step.
TEST_F(ObjGameObj, AnArmedSelfDestructLetsTheStepRunNTimesThenExplodesWithoutObjOut) {
  probe.SetTerminateWait(5);
  probe.SetTerminateWait(2);  // a running countdown is never changed
  for (int i = 0; i < 5; ++i) probe.GameStep();
  EXPECT_TRUE(probe.IsObjActive());
  probe.GameStep();
  EXPECT_TRUE(probe.IsObjDead());
  EXPECT_EQ(probe.log, std::vector<std::string>(5, "step"));
  EXPECT_NE(run.Field().RefExplosion(0), nullptr);

  probe.GameReset();
  probe.SetTerminateWait(0);
  EXPECT_EQ(probe.TerminateWait(), -1) << "ignored on a ready object";
  probe.GameActive();
  probe.SetTerminateWait(0);
  probe.GameStep();
  EXPECT_TRUE(probe.IsObjDead()) << "a wait of 0 destroys it at its next step";
}

// With heading 8 (right), a target to the right gives 8 - 8 = 0 and one above gives 0 - 8, wrapped
// to 24. An inactive target gives 24 as well. The centre is 100.5 + 7, the integer half of 15.
TEST_F(ObjGameObj, GetDirectionIsRelativeToTheHeadingAndAnInactiveTargetCountsAsAbove) {
  HookProbe other;
  other.GameSetup(&run.Field());
  other.GameActive();
  probe.Place(100, 100);
  other.Place(150, 100);
  EXPECT_EQ(probe.GetDirection(&other, 8), 0) << "straight to the right, heading right";
  other.Place(100, 50);
  EXPECT_EQ(probe.GetDirection(&other, 8), 24) << "straight above";
  other.GameReset();
  EXPECT_EQ(probe.GetDirection(&other, 8), 24) << "not active";
  probe.Place(100.5, 0);
  EXPECT_DOUBLE_EQ(probe.RefCenterX(), 107.5) << "the integer half of 15 is 7";
}

}  // namespace
