// Behaviours: directions, end tests, time limits, links, the start direction
// and the fighter-relative targets.
#include <gtest/gtest.h>

#include "TestKinds.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "engine/Replay.h"

using testkinds::TestBhv;

namespace {

// One fixed-point action at (100, 100) relative to the offset.
constexpr GameActionRow Fixed(int end, int limit = 0) {
  // A limit of 0, the default, never ends the action by time. The time-limit test shows the same
  // for negative limits.
  return {.type = kFixed, .x = 100, .y = 100, .endDistance = end, .timeLimit = limit};
}

// GameSetup gets a null field unless the test needs a fighter.
std::shared_ptr<TestBhv> Make(const GameBhvRow& row, GameField* field = nullptr) {
  auto b = std::make_shared<TestBhv>(row);
  b->GameSetup(field);
  return b;
}

// Directions are 32 compass steps counted clockwise from 0 = up: 8 is right, 16 is down, 24 is
// left. Standing on the target answers 16. The loop checks that any offset answers a step in
// 0..31.
TEST(Bhv, AnswersTheNearestCompassStepTowardTheTarget) {
  struct Case {
    double x, y;
    int dir;
  };
  const Case cases[] = {
      {100, 100, 16},  // on the target
      {100, 150, 0},  {100, 50, 16}, {50, 100, 8}, {150, 100, 24}, {0, 200, 4},
      {200, 200, 28}, {200, 0, 20},  {0, 0, 12},   {99.6, 150, 0},  // a fraction off the axis still rounds to
                                                                    // the axis
  };
  for (const auto& c : cases) {
    auto b = Make({.initialSpeedD = kNorth, .actions = {{Fixed(0)}}});
    EXPECT_EQ(b->GameStep(c.x, c.y), c.dir) << "from " << c.x << ", " << c.y;
  }
  for (int i = 0; i < 64; ++i) {
    auto b = Make({.initialSpeedD = kNorth, .actions = {{Fixed(0)}}});
    const int d = b->GameStep(100 + 37 * std::sin(i * 0.3), 100 - 41 * std::cos(i * 0.7));
    EXPECT_GE(d, 0);
    EXPECT_LE(d, 31);
  }
}

// The target is the action's (0, 110) plus the offset (100, 50), giving (100, 160). The start
// position is the offset itself.
TEST(Bhv, AFixedPointIsPlacedRelativeToTheOffset) {
  auto b =
      Make({.initialSpeedD = kSouth, .actions = {{{.type = kFixed, .x = 0, .y = 110, .endDistance = 10}}}});
  b->SetOffset(100, 50);
  EXPECT_EQ(b->ActionAt(0)->TargetX(), 100);
  EXPECT_EQ(b->ActionAt(0)->TargetY(), 160);
  EXPECT_DOUBLE_EQ(b->RefInitialPosX(), 100.0);
  EXPECT_DOUBLE_EQ(b->RefInitialPosY(), 50.0);
}

// An action ends once dx² + dy² ≤ endDistance². The next step turns toward (100, 0), answering 0
// from (100, 50), and answers 16 on that target. Because its end distance is 0, it then ends, and
// every later step answers kBehaviourEnded.
TEST(Bhv, AnActionEndsAtTheSquaredEndDistanceAndHandsOverOnTheNextStep) {
  // Distance 15 from (100, 100): (9, 12) gives 225, (9, 13) gives 250.
  auto b = Make({.initialSpeedD = kNorth,
                 .actions = {{Fixed(15), {.type = kFixed, .x = 100, .y = 0, .endDistance = 0}}}});
  EXPECT_EQ(b->GameStep(109, 113), 29);
  EXPECT_EQ(b->CurrentIndex(), 0) << "250 > 225: not yet";
  EXPECT_EQ(b->GameStep(109, 112), 29) << "the ending step still aims at the finished action's target";
  EXPECT_EQ(b->CurrentIndex(), 1);
  EXPECT_EQ(b->GameStep(100, 50), 0) << "the next action's target one step later";
  EXPECT_EQ(b->GameStep(100, 0), 16) << "the last action ends on its target";
  EXPECT_EQ(b->GameStep(100, 0), kBehaviourEnded) << "then the list has ended";
  EXPECT_EQ(b->GameStep(100, 0), kBehaviourEnded);
}

// The step count is checked after each step, so with limit L the index first moves on step L + 1.
// A limit of 0 or below never ends the action.
TEST(Bhv, ATimeLimitOfLEndsTheActionOnStepLPlusOne) {
  struct Case {
    int limit;
    int endsOn;  // 0: not within 50 steps
  };
  const Case cases[] = {{1, 2}, {2, 3}, {5, 6}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) {
    auto b = Make({.initialSpeedD = kNorth, .actions = {{Fixed(1, c.limit)}}});
    int endedOn = 0;
    for (int step = 1; step <= 50 && endedOn == 0; ++step) {
      b->GameStep(300, 300);  // far from the target
      if (b->CurrentIndex() > 0) endedOn = step;
    }
    EXPECT_EQ(endedOn, c.endsOn) << "limit " << c.limit;
  }
}

// Action 0 is entered at step 0 and ends on step 3. Action 1 then ends on its 2nd step, step 5,
// and the link returns to action 0. Because its counter restarts, action 0 ends again on step 8:
// its 3rd step after re-entry, not its 1st.
TEST(Bhv, ALinkBackLoopsForEverAndRestartsTheCounterOfTheActionItEnters) {
  auto b =
      Make({.initialSpeedD = kNorth,
            .actions = {{Fixed(0, 2), {.type = kFixed, .x = 0, .y = 0, .endDistance = 0, .timeLimit = 1}}},
            .linkFrom = 1,
            .linkTo = 0});
  std::vector<int> indices;
  for (int i = 0; i < 10; ++i) {
    EXPECT_GE(b->GameStep(300, 300), 0) << "a looping list never ends";
    indices.push_back(b->CurrentIndex());
  }
  // Action 0 ends on its 3rd step, action 1 on its 2nd; every entry starts over.
  EXPECT_EQ(indices, (std::vector<int>{0, 0, 1, 1, 0, 0, 0, 1, 1, 0}));
}

// With no actions there is no first target, so kTowardFirstTarget falls back to kSouth. The score
// is 0.
TEST(Bhv, AnEmptyListEndsAtOnceAndStartsHeadingDown) {
  auto b = Make({.initialSpeedD = kTowardFirstTarget});
  EXPECT_EQ(b->GameStep(10, 10), kBehaviourEnded);
  EXPECT_DOUBLE_EQ(b->RefInitialSpeedD(), kSouth);
  EXPECT_EQ(b->RefScore(), 0);
}

// kBhvHover's bonus of 5 is set again by GameReset, along with zeroing the list index and the
// first action's step count.
TEST(Bhv, TheBonusIsSetAgainAtEveryReset) {
  auto b = Make(testkinds::kBhvHover);
  EXPECT_EQ(b->RefScore(), 5);
  b->GameStep(0, 0);
  b->GameReset();
  EXPECT_EQ(b->RefScore(), 5);
  EXPECT_EQ(b->CurrentIndex(), 0);
  EXPECT_EQ(b->ActionAt(0)->StepCount(), 0);
}

// Start() makes a field without a game, so the fighter is not visible until StartGame.
class BhvFighterTest : public ::testing::Test {
 protected:
  void SetUp() override { hf.Start(); }
  HeadlessField hf;
};

// With no visible fighter, kTowardFirstTarget starts at kNorth, each step answers 0 and distance
// never ends the action. A time limit of 2 still ends the flee after 3 steps.
TEST_F(BhvFighterTest, AChaseWhileTheFighterIsNotVisibleAimsUpAndWaits) {
  ASSERT_FALSE(hf.Field().RefObjFighter()->IsFighterVisible()) << "no game yet: the fighter is not in play";
  auto b = Make({.initialSpeedD = kTowardFirstTarget, .actions = {{{.type = kApproach, .endDistance = 500}}}},
                &hf.Field());
  EXPECT_DOUBLE_EQ(b->RefInitialSpeedD(), kNorth);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b->GameStep(100, 100), 0);
  EXPECT_EQ(b->CurrentIndex(), 0) << "an unseen target never ends the action";
  auto limited = Make(
      {.initialSpeedD = kTowardFirstTarget, .actions = {{{.type = kFlee, .endDistance = 0, .timeLimit = 2}}}},
      &hf.Field());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(limited->GameStep(100, 100), 0) << "no reversal without a target";
  EXPECT_EQ(limited->CurrentIndex(), 1) << "but the time limit still ends it";
}

// The start point is 60 left of and 80 above the fighter, 100 pixels away. The chase ends at once
// because 100 ≤ 100. The flee ends only after a step 5 further left, where 65² + 80² = 10625
// exceeds 101² = 10201. For the third behaviour the target is the fighter's centre plus (30, 0),
// so from the centre the answer is 8, whatever the offset.
TEST_F(BhvFighterTest, ApproachAndFleeAimAtTheFightersCentre) {
  ASSERT_TRUE(hf.StartGame());
  GameObjFighter* f = hf.Field().RefObjFighter();
  ASSERT_TRUE(f->IsFighterVisible());
  const int fx = ToInt(f->RefCenterX());
  const int fy = ToInt(f->RefCenterY());
  const double sx = fx - 60.0, sy = fy - 80.0;  // 100 pixels up-left of the fighter

  auto chase =
      Make({.initialSpeedD = kTowardFirstTarget, .actions = {{{.type = kApproach, .endDistance = 100}}}},
           &hf.Field());
  chase->SetOffset(sx, sy);
  EXPECT_DOUBLE_EQ(chase->RefInitialSpeedD(), DirectionOf(60, 80))
      << "heads at the fighter from the start point";
  EXPECT_EQ(chase->GameStep(sx, sy), DirectionOf(60, 80));
  EXPECT_EQ(chase->CurrentIndex(), 1) << "100 pixels: within the end distance, inclusive";

  auto flee = Make({.initialSpeedD = kTowardFirstTarget, .actions = {{{.type = kFlee, .endDistance = 101}}}},
                   &hf.Field());
  flee->SetOffset(sx, sy);
  EXPECT_DOUBLE_EQ(flee->RefInitialSpeedD(), Turned(DirectionOf(60, 80), kSouth)) << "away from the fighter";
  flee->GameStep(sx, sy);
  EXPECT_EQ(flee->CurrentIndex(), 0) << "a flee ends only at the distance or beyond";
  flee->GameStep(sx - 5, sy);  // 65, 80 from the fighter: beyond 101
  EXPECT_EQ(flee->CurrentIndex(), 1);

  auto beside =
      Make({.initialSpeedD = kNorth, .actions = {{{.type = kApproach, .x = 30, .y = 0, .endDistance = 0}}}},
           &hf.Field());
  beside->SetOffset(500, 500);  // ignored by a point near the fighter
  EXPECT_EQ(beside->GameStep(fx, fy), 8) << "30 pixels right of the fighter";
}

}  // namespace
