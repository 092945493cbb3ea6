// Gunners: the fire region, the muzzle, aimed, directed and random bullets,
// a firing pattern's steps; and the step countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestKinds.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"
#include "engine/WaitingCounter.h"

using testkinds::TestEnemy;
using testkinds::TestGunner;

namespace {

// Exposes the protected fire operations.
class OpenGunner : public GameGunner {
 public:
  using GameGunner::FireAim;
  using GameGunner::FireDirection;
  // Counts GunnerStep calls, which happen only while the owner is inside the fire region.
  int Steps = 0;

 protected:
  void GunnerStep() override { ++Steps; }
};

class GunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hf.Start();
    owner = std::make_shared<TestEnemy>();
    owner->GameSetup(&hf.Field());
  }

  // Arms the owner with g, puts its centre at (cx, cy) and steps the gun once.
  template <class G>
  std::shared_ptr<G> Arm(double cx, double cy) {
    // Each call makes a new gunner and replaces the owner's previous one.
    auto g = std::make_shared<G>();
    g->GameSetup(&hf.Field());
    owner->SetGunner(g);
    // Subtracting 8 from each coordinate puts the owner's centre on (cx, cy).
    owner->Place(cx - 8, cy - 8);
    return g;
  }

  // The bullet most recently released by the field's ring.
  GameShell* LastShell() {
    // The slot just before the current index, wrapped: with the index at 0 it gives 95.
    return hf.Field().RefShell((hf.Field().RefShellIndex() + GameField::kShellUpper) %
                               (GameField::kShellUpper + 1));
  }

  HeadlessField hf;
  std::shared_ptr<TestEnemy> owner;
};

// The fire region is the 400 by 300 field widened by 10 on each side, with open bounds. A centre
// at -10 or 410 does not fire, while -9.5 or 409.5 does. The muzzle is still updated outside the
// region.
TEST_F(GunnerTest, ThePatternRunsOnlyWhileTheOwnersCentreIsStrictlyInsideTheFireRegion) {
  struct Case {
    double cx, cy;
    bool runs;
  };
  const Case cases[] = {{-10, 100, false}, {-9.5, 100, true}, {410, 100, false}, {409.5, 100, true},
                        {100, -10, false}, {100, -9.5, true}, {100, 310, false}, {100, 309.5, true}};
  for (const auto& c : cases) {
    auto g = Arm<OpenGunner>(c.cx, c.cy);
    g->GameStep();
    EXPECT_EQ(g->Steps, c.runs ? 1 : 0) << "centre " << c.cx << ", " << c.cy;
    EXPECT_DOUBLE_EQ(g->MuzzleX(), c.cx) << "the muzzle follows the owner wherever it is";
  }
}

// The advance is the inner radius plus one, 12 + 1 = 13, so a southward bullet starts at centre y
// 100 + 13.
TEST_F(GunnerTest, ABulletStartsOneInnerRadiusPlusOneOutFromTheMuzzle) {
  auto g = Arm<OpenGunner>(100, 100);
  owner->SetBoundIn(12);
  g->GameStep();
  EXPECT_EQ(g->FireAdvance(), 13);
  ASSERT_TRUE(g->FireDirection(16));
  EXPECT_NEAR(LastShell()->RefCenterX(), 100.0, 1e-9);
  EXPECT_NEAR(LastShell()->RefCenterY(), 113.0, 1e-9);
  // Headings wrap modulo the 32-step compass, so 40 lands on 8. The test expects sin of the angle
  // to be 1 and cos to be 0 there, with angles measured clockwise from north.
  ASSERT_TRUE(g->FireDirection(40));
  EXPECT_NEAR(std::sin(LastShell()->Angle()), 1.0, 1e-12) << "40 flies as 8 does: right";
  EXPECT_NEAR(std::cos(LastShell()->Angle()), 0.0, 1e-12);
}

// An aimed angle is atan2(dx, -dy) plus k compass steps of pi/16, so k = 2 adds 2 * pi/16. When
// the muzzle sits exactly on the fighter's centre, the expected heading is south, 16 steps.
TEST_F(GunnerTest, AnAimedBulletFliesAtTheFightersExactCentreTurnedByK) {
  ASSERT_TRUE(hf.StartGame());
  GameObjFighter* f = hf.Field().RefObjFighter();
  ASSERT_TRUE(f->IsFighterVisible());
  const double fx = f->RefCenterX(), fy = f->RefCenterY();
  // acos(0) is pi/2, so this is pi/16, one compass step.
  const double pi8 = std::acos(0.0) / 8;
  struct Case {
    double dx, dy;  // fighter centre minus muzzle
    int k;
    double angle;
  };
  const Case cases[] = {
      {0, -50, 0, 0.0},    {0, 50, 0, 16 * pi8}, {50, 0, 0, 8 * pi8},    {-50, 0, 0, 24 * pi8},
      {0, 0, 0, 16 * pi8}, {0, 50, 2, 18 * pi8}, {0, -50, -2, -2 * pi8}, {30, -40, 0, std::atan2(30.0, 40.0)},
  };
  for (const auto& c : cases) {
    auto g = Arm<OpenGunner>(fx - c.dx, fy - c.dy);
    g->GameStep();
    ASSERT_TRUE(g->FireAim(c.k));
    EXPECT_NEAR(LastShell()->Angle(), c.angle, 1e-12) << "dx " << c.dx << " dy " << c.dy << " k " << c.k;
  }
}

// No game is started, so no fighter is visible. Each aimed shot must then be a whole compass step
// from 0 to 31.
TEST_F(GunnerTest, WithoutAVisibleFighterAimedBulletsGoInACompassDirection) {
  auto g = Arm<OpenGunner>(200, 150);
  g->GameStep();
  const double pi8 = std::acos(0.0) / 8;
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(g->FireAim(5));
    const double steps = LastShell()->Angle() / pi8;
    EXPECT_NEAR(steps, std::round(steps), 1e-9);
    EXPECT_GE(steps, 0);
    EXPECT_LE(steps, 31);
  }
}

TEST_F(GunnerTest, TheRingRefusesWhileItsCurrentSlotIsFlying) {
  auto g = Arm<OpenGunner>(200, 150);
  g->GameStep();
  // The kShellUpper + 1 = 96 shots fill every slot and bring the index back round onto a flying
  // bullet.
  for (int i = 0; i <= GameField::kShellUpper; ++i) ASSERT_TRUE(g->FireDirection(0));
  const int index = hf.Field().RefShellIndex();
  EXPECT_FALSE(g->FireDirection(0)) << "kept: only the current slot is tried";
  EXPECT_FALSE(g->FireRandom());
  EXPECT_EQ(hf.Field().RefShellIndex(), index);
}

// The test pattern fires on every 4th gun step; its score is 3.
TEST_F(GunnerTest, APatternFiresOnItsStepsAndRetriesARefusedBullet) {
  auto g = Arm<TestGunner>(200, 150);
  owner->GameReset();  // resets the gunner with the enemy
  owner->Place(192, 142);
  EXPECT_EQ(g->RefScore(), 3);
  for (int i = 0; i < 12; ++i) g->GameStep();
  EXPECT_EQ(g->FiredOn, (std::vector<int>{4, 8, 12}));
  // Fill the ring so that the next due bullet is refused.
  OpenGunner filler;
  filler.GameSetup(&hf.Field());
  filler.SetOwner(owner.get());
  filler.GameStep();
  while (filler.FireDirection(0)) {
  }
  for (int i = 0; i < 4; ++i) g->GameStep();
  EXPECT_EQ(g->FiredOn.size(), 3u) << "step 16 was refused";
  // Freeing the current slot is enough, because only that slot is tried on the next release.
  hf.Field().RefShell(hf.Field().RefShellIndex())->GameReset();  // the slot comes free
  g->GameStep();
  EXPECT_EQ(g->FiredOn.back(), 17) << "retried on the next gun step";
  owner->GameReset();
  EXPECT_TRUE(g->FiredOn.empty()) << "the pattern starts afresh at the owner's reset";
}

// CounterTest answers true once it has been called start times. Any start of 1 or less answers
// true from the first call, except negative starts, which stay false in these cases. Calling
// CounterStart again starts the count over.
TEST(WaitingCounter, AnswersTrueOnTheNthTestAndAfter) {
  struct Case {
    int start;
    std::vector<bool> tests;
  };
  const Case cases[] = {
      {3, {false, false, true, true}},
      {1, {true, true}},
      {0, {true}},
      {-2, {false, false, false}},
  };
  for (const auto& c : cases) {
    WaitingCounter w;
    w.CounterStart(c.start);
    std::vector<bool> got;
    for (size_t i = 0; i < c.tests.size(); ++i) got.push_back(w.CounterTest());
    EXPECT_EQ(got, c.tests) << "start " << c.start;
  }
  WaitingCounter w;
  w.CounterStart(3);
  w.CounterTest();
  w.CounterStart(2);
  EXPECT_FALSE(w.CounterTest()) << "a new start counts over";
  EXPECT_TRUE(w.CounterTest());
}

}  // namespace
