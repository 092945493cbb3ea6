// The jaws' lunge and turn rule and the edge wheel's edge, in play.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KindPlayKit.h"
#include "assets/GameSoundsModule.h"
#include "kinds/Kinds.h"

using kindplay::KindPlay;
using kindplay::NextCentreX;
using kindplay::NextCentreY;
using kindplay::One;

namespace {

// The test follows one whole lunge in order: armed, three 5-pixel steps (phases 1 and 2, then the
// snap), open while the fighter stays near, then four closing frames back to armed.
TEST(Jaws, LungesThreeStepsAtTheNearFighterSnapsStaysOpenAndClosesAfterItLeaves) {
  // The fighter stands still below; the jaw comes down at it on its chase.
  KindPlay play(One<GameObjJaws, GameBhvChaseL>(200, 60));
  ASSERT_TRUE(play.Start(200, 200));
  auto& jaws = play.Obj<GameObjJaws>(0);
  ASSERT_TRUE(play.StepUntilActive(jaws));
  // Steps until the jaw leaves the armed phase, giving up after 100 steps; its first lunge phase
  // is 1, with defense 1000 and column 1.
  ASSERT_TRUE(play.StepUntil([&] { return jaws.Phase() != GameObjJaws::kArmedPhase; }, 100)) << "the lunge";
  EXPECT_EQ(jaws.Phase(), 1);
  EXPECT_LT(jaws.GetDistance2(&play.Fighter()), GameObjJaws::kLungeReach2);
  EXPECT_EQ(jaws.Defense(), 1000);
  EXPECT_EQ(jaws.PictIndexX(), 1);
  const int heading = jaws.SpeedD();
  EXPECT_EQ(jaws.PictIndexY(), heading) << "its row is its heading";

  // Over the next three steps the phase and picture column advance together: phase 2 with column
  // 2, the snap with 3, open with 4.
  const std::vector<int> phases = {2, GameObjJaws::kSnapPhase, GameObjJaws::kOpenPhase};
  const std::vector<int> columns = {2, 3, 4};
  for (size_t i = 0; i < phases.size(); ++i) {
    const double x = jaws.PosX(), y = jaws.PosY();
    EXPECT_EQ(play.CountSounds(ObjJawsSound), 0);
    play.Step();
    // Each lunge step moves exactly 5 pixels along the held heading.
    EXPECT_NEAR(std::hypot(jaws.PosX() - x, jaws.PosY() - y), 5.0, 1e-9) << "a lunge move";
    EXPECT_EQ(jaws.Phase(), phases[i]);
    EXPECT_EQ(jaws.PictIndexX(), columns[i]);
    EXPECT_EQ(jaws.SpeedD(), heading) << "the heading is held through the lunge";
  }
  // The sound count is 0 before every step and 1 after the loop, so the snap sound plays only on
  // the third step.
  EXPECT_EQ(play.CountSounds(ObjJawsSound), 1) << "the snap on the third step";
  // After the lunge the defense falls to 5 and the speed returns to 2.
  EXPECT_EQ(jaws.Defense(), 5);
  EXPECT_DOUBLE_EQ(jaws.SpeedR(), 2.0);

  play.PinFighter(NextCentreX(jaws), NextCentreY(jaws) + 20);
  play.Step(3);
  EXPECT_EQ(jaws.Phase(), GameObjJaws::kOpenPhase) << "open while the fighter stays near";
  // Once the fighter is far off, the column closes one a step (3, 2, 1, 0), and the jaw is armed
  // again.
  play.PinFighter(60, 60);
  const std::vector<int> closing = {3, 2, 1, 0};
  for (int column : closing) {
    play.Step();
    EXPECT_EQ(jaws.PictIndexX(), column);
  }
  EXPECT_EQ(jaws.Phase(), GameObjJaws::kArmedPhase) << "armed again";
  EXPECT_EQ(play.CountSounds(ObjJawsSound), 1) << "once per lunge";
}

TEST(Jaws, HoldsItsHeadingUntilTheFighterIsMoreThan5UnitsOffThenTurnsOntoIt) {
  KindPlay play(One<GameObjJaws, GameBhvChaseL>(200, 40));
  ASSERT_TRUE(play.Start(200, 260));  // straight ahead: held
  auto& jaws = play.Obj<GameObjJaws>(0);
  ASSERT_TRUE(play.StepUntilActive(jaws));
  EXPECT_EQ(jaws.SpeedD(), kSouth);
  // The fighter 4 units off its heading: still held.
  play.Step();
  // Puts the fighter 120 below and 120·tan(4·kPi8) to the side, so it lies 4 heading units off the
  // jaw's path.
  const double aside4 = 120 * std::tan(4 * kPi8);
  play.PinFighter(NextCentreX(jaws) - aside4, NextCentreY(jaws) + 120);
  play.Step(3);
  EXPECT_EQ(jaws.SpeedD(), kSouth);
  EXPECT_EQ(jaws.RotationMoment(), GameObjJaws::kHeld);
  // Straight to its right (8): 8 units off; it turns one unit a step onto it.
  std::vector<int> headings;
  // With the fighter kept 150 to its right, the first sample is still 16. The turn shows from the
  // next step, at one unit a step down to 8, where it stays.
  for (int k = 0; k < 10; ++k) {
    play.PinFighter(NextCentreX(jaws) + 150, NextCentreY(jaws));
    play.Step();
    headings.push_back(jaws.SpeedD());
  }
  EXPECT_EQ(headings, (std::vector<int>{16, 15, 14, 13, 12, 11, 10, 9, 8, 8}));
  EXPECT_EQ(jaws.RotationMoment(), GameObjJaws::kHeld) << "held again once it points at the fighter";

  play.HideFighter();
  play.Step();
  // Once the fighter is hidden, the rotation moment leaves kHeld, so the path may turn the jaw
  // again.
  EXPECT_EQ(jaws.RotationMoment(), 1) << "a hidden fighter lets it turn with its path";
}

TEST(EdgeWheel, GrowsItsEdgeWhileTheFighterIsNearAndRetractsItWhenTheFighterHides) {
  KindPlay play(One<GameObjEdgeWheel, GameBhvBoss1>(200, 100));
  ASSERT_TRUE(play.Start());
  auto& wheel = play.Obj<GameObjEdgeWheel>(0);
  ASSERT_TRUE(play.StepUntilActive(wheel));
  EXPECT_EQ(wheel.EdgePhase(), 0) << "the launch step saw the fighter 100 pixels off";
  // With the fighter held 40 below, the edge grows one phase a step up to 14, min(k - 1, 14). For
  // k = 8: edge 7, outer bound 7/3 + 10 = 12 (whole division), attack 120, row 2, column 8 % 8 =
  // 0.
  for (int k = 2; k <= 18; ++k) {
    play.PinFighter(NextCentreX(wheel), NextCentreY(wheel) + 40);
    play.Step();
    const int edge = std::min(k - 1, 14);
    EXPECT_EQ(wheel.EdgeMode(), GameObjEdgeWheel::kEdgeGrowing);
    EXPECT_EQ(wheel.EdgePhase(), edge) << "step " << k;
    EXPECT_DOUBLE_EQ(wheel.RefBoundOut(), edge / 3 + 10) << "step " << k;
    EXPECT_DOUBLE_EQ(wheel.RefBoundIn(), 10.0);
    EXPECT_EQ(wheel.RefAttack(), edge * 10 + 50) << "step " << k;
    EXPECT_EQ(wheel.PictIndexY(), edge / 3) << "step " << k;
    EXPECT_EQ(wheel.PictIndexX(), k % 8) << "it spins one cell a step";
  }
  // With the fighter hidden, the edge shrinks by one a step from 14 to 0 and stays there, with
  // attack and outer bound back at 50 and 10.
  play.HideFighter();
  std::vector<int> edges;
  for (int k = 0; k < 16; ++k) {
    play.Step();
    edges.push_back(wheel.EdgePhase());
  }
  EXPECT_EQ(edges, (std::vector<int>{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
  EXPECT_EQ(wheel.RefAttack(), 50);
  EXPECT_DOUBLE_EQ(wheel.RefBoundOut(), 10.0);

  // At 81 pixels the mode switches to shrinking, even though the edge is already at 0.
  play.PinFighter(NextCentreX(wheel), NextCentreY(wheel) + 81);  // just beyond 80 pixels
  play.Step();
  EXPECT_EQ(wheel.EdgeMode(), GameObjEdgeWheel::kEdgeShrinking);
  EXPECT_EQ(wheel.EdgePhase(), 0);
}

}  // namespace
