// Gunner variants on a real owner and field: a table of (variant, fighter
// distance, fighter visible) gives the gun steps on which it fires and the
// compass directions of its bullets; then the busy ring, the 120-pixel reach
// and the fire region.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"
#include "engine/TestKinds.h"
#include "kinds/Gunners.h"
#include "kinds/Registry.h"

using testkinds::TestEnemy;

namespace {

// Marks an expected bullet that may take any whole compass direction; the check only requires a
// recorded value of at least 0, so a kOffStep bullet still fails it.
constexpr int kAny = -1;      // a bullet in some whole compass direction (random)
// Recorded by Step when a bullet's angle is more than 1e-9 compass steps away from the nearest
// whole step.
constexpr int kOffStep = -2;  // an angle between two compass steps
// One compass step is (pi/2)/8 = pi/16, so 32 steps make a full turn; an angle of pi/2 reads as
// direction 8.
const double kStep = std::acos(0.0) / 8;

// The owner's centre stands at (200, 100) heading 8 (right); the fighter's
// centre stands dx, dy from it, held still (visible) or shot down there (not
// visible). Only the gunner is stepped.
class GunRig {
 public:
  // The order matters. The field starts first. The fighter is reset, activated and held before it
  // is locked. The gun is set up on the field, attached to the owner, and only then reset; the gun
  // steps in the tables are counted from that reset.
  GunRig(std::shared_ptr<GameGunner> (*make)(), double dx, double dy, bool visible) {
    hf.Start();
    GameField& f = hf.Field();
    GameObjFighter* fighter = f.RefObjFighter();
    fighter->GameReset();
    fighter->GameActive();
    fighter->BaseCommand(BaseCommandCode::kHold);
    // LockPosition takes the top-left corner, so half the fighter's size is subtracted to put its
    // centre at (200 + dx, 100 + dy).
    fighter->LockPosition(200 + dx - fighter->RefWidth() / 2, 100 + dy - fighter->RefHeight() / 2);
    if (!visible) fighter->GameHit(1000);  // shot down where it stands: not visible
    owner = std::make_shared<TestEnemy>();
    owner->GameSetup(&f);
    // Place also takes the top-left corner: (192, 92) gives the centre (200, 100). The fire-region
    // test uses the same 8-pixel offset with Place(410 - 8, 92).
    owner->Place(192, 92);
    owner->SetHeading(8);
    // make is one of the Make<T> instances, so each rig owns a fresh gunner.
    gun = make();
    gun->GameSetup(&f);
    owner->SetGunner(gun);
    gun->GameReset();
  }

  // One gun step; the directions of the bullets it released, in order. The
  // ring is emptied afterwards unless `keep`.
  std::vector<int> Step(bool keep = false) {
    // The ring index before the step marks the first slot this step can have filled.
    GameField& f = hf.Field();
    int slot = f.RefShellIndex();
    gun->GameStep();
    std::vector<int> dirs;
    // Every slot from the old index up to the new one, wrapping at kShellUpper + 1, holds a bullet
    // released by this step, in firing order.
    for (; slot != f.RefShellIndex(); slot = (slot + 1) % (GameField::kShellUpper + 1)) {
      GameShell* s = f.RefShell(slot);
      // The angle in compass steps; for example, pi/2 divided by pi/16 gives 8.
      const double q = s->Angle() / kStep;
      const double r = std::round(q);
      // A whole value is wrapped into 0..31 in two stages because % keeps the sign. For r = -1, -1
      // % 32 is -1, +32 gives 31, and % 32 leaves 31. For r = 32 the result is 0.
      dirs.push_back(std::abs(q - r) > 1e-9 ? kOffStep : ((static_cast<int>(r) % 32) + 32) % 32);
      // Resetting frees the slot, so later steps find the ring empty. With keep, the bullets stay
      // busy, and the caller then clears every slot itself.
      if (!keep) s->GameReset();
    }
    return dirs;
  }

  // Makes the ring slot `ahead` places after the current one busy (0: the next to be tried).
  void Block(int ahead) {
    // ShellRelease makes the slot busy. With ahead 0 it is the slot at RefShellIndex, the one the
    // gun tries next.
    GameField& f = hf.Field();
    f.RefShell((f.RefShellIndex() + ahead) % (GameField::kShellUpper + 1))->ShellRelease(0, 0, 0, 0);
  }
  // Frees the slot that Block made busy, counted from the current index; the index must not have
  // moved in between.
  void Unblock(int ahead) {
    GameField& f = hf.Field();
    f.RefShell((f.RefShellIndex() + ahead) % (GameField::kShellUpper + 1))->GameReset();
  }

  // Owns the field that the fighter, owner and gun all use, so it lives as long as the rig.
  HeadlessField hf;
  std::shared_ptr<TestEnemy> owner;
  std::shared_ptr<GameGunner> gun;
};

// Gives every gunner type a plain function pointer that fits the make fields.
template <class T>
std::shared_ptr<GameGunner> Make() {
  return std::make_shared<T>();
}

struct GunCase {
  const char* name;
  std::shared_ptr<GameGunner> (*make)();
  double distance;  // the fighter straight below the owner (aim: direction 16)
  bool visible;
  // How many gun steps the run makes, each through GunRig::Step.
  int gunSteps;
  std::vector<int> fires;  // the gun steps with at least one bullet
  std::vector<int> dirs;   // the bullets' directions in firing order (a prefix)
  // Counted over the whole run, so it can exceed dirs.size(); for example, 96 for three Nova
  // rings.
  int bullets;             // all bullets of the run
  // The gun's RefScore, expected both after construction and after a second reset.
  int bonus;
};

// Lets gtest print a failing parameter by its name.
std::ostream& operator<<(std::ostream& os, const GunCase& c) { return os << c.name; }

// Repeat(Ring(), 3) gives 96 entries: the directions 0..31 three times over.
std::vector<int> Repeat(const std::vector<int>& v, int times) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), v.begin(), v.end());
  return out;
}
// A whole ring in firing order, directions 0 to 31.
std::vector<int> Ring() {
  std::vector<int> v;
  for (int d = 0; d < 32; ++d) v.push_back(d);
  return v;
}
// Seventeen directions swinging two steps either side of 16 (the fighter below), in the order a
// shower burst fires them.
const std::vector<int> kSweep = {16, 17, 18, 17, 16, 15, 14, 15, 16, 17, 18, 17, 16, 15, 14, 15, 16};
// BurstSteps(4) gives 4, 6, ..., 36: seventeen gun steps, one bullet every other step.
std::vector<int> BurstSteps(int first) {
  std::vector<int> v;
  for (int i = 0; i < 17; ++i) v.push_back(first + 2 * i);
  return v;
}
// a is taken by value, so the caller's vector is left unchanged.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class GunnerVariant : public ::testing::TestWithParam<GunCase> {};

// Each gun step's bullets are taken out of the ring at once, so a pattern never meets a slot left
// busy by an earlier step.
TEST_P(GunnerVariant, FiresOnItsGunStepsInItsDirections) {
  const GunCase& c = GetParam();
  GunRig rig(c.make, 0, c.distance, c.visible);
  EXPECT_EQ(rig.gun->RefScore(), c.bonus);
  std::vector<int> fires, dirs;
  for (int step = 1; step <= c.gunSteps; ++step) {
    const std::vector<int> got = rig.Step();
    if (!got.empty()) fires.push_back(step);
    dirs.insert(dirs.end(), got.begin(), got.end());
  }
  EXPECT_EQ(fires, c.fires);
  EXPECT_EQ(static_cast<int>(dirs.size()), c.bullets);
  // ASSERT rather than EXPECT, so the loop below never indexes past the bullets actually fired.
  ASSERT_GE(dirs.size(), c.dirs.size());
  for (size_t i = 0; i < c.dirs.size(); ++i) {
    if (c.dirs[i] == kAny) {
      EXPECT_GE(dirs[i], 0) << "bullet " << i << " in a whole compass direction";
    } else {
      EXPECT_EQ(dirs[i], c.dirs[i]) << "bullet " << i;
    }
  }
  // A second reset must set the bonus again, not keep or add to it.
  rig.gun->GameReset();
  EXPECT_EQ(rig.gun->RefScore(), c.bonus) << "set again at every reset";
}

// Worked out from the rules: a single shot with threshold T and start s fires
// first on gun step T - s + 1, then every T + 1.
const GunCase kCases[] = {
    {"RndSlow", &Make<GameGunnerRndSlow>, 100, true, 100, {4, 35, 66, 97}, {kAny, kAny, kAny, kAny}, 4, 1},
    {"RndMid", &Make<GameGunnerRndMid>, 100, true, 40, {4, 20, 36}, {kAny, kAny, kAny}, 3, 2},
    {"RndFast", &Make<GameGunnerRndFast>, 100, true, 12, {3, 6, 9, 12}, {kAny, kAny, kAny, kAny}, 4, 3},
    {"SpotSlow", &Make<GameGunnerSpotSlow>, 100, true, 70, {4, 35, 66}, {16, 16, 16}, 3, 3},
    {"SpotSlowUnseenFiresAtRandom",
     &Make<GameGunnerSpotSlow>,
     100,
     false,
     70,
     {4, 35, 66},
     {kAny, kAny, kAny},
     3,
     3},
    {"SpotMid", &Make<GameGunnerSpotMid>, 100, true, 40, {4, 20, 36}, {16, 16, 16}, 3, 6},
    {"SpotFast", &Make<GameGunnerSpotFast>, 100, true, 20, {4, 10, 16}, {16, 16, 16}, 3, 9},
    {"FowerdSlowAlongTheHeading", &Make<GameGunnerFowerdSlow>, 100, true, 40, {4, 35}, {8, 8}, 2, 2},
    {"FowerdMid", &Make<GameGunnerFowerdMid>, 100, true, 40, {4, 20, 36}, {8, 8, 8}, 3, 4},
    {"FowerdFast", &Make<GameGunnerFowerdFast>, 100, true, 20, {4, 10, 16}, {8, 8, 8}, 3, 6},
    {"NovaEvery151", &Make<GameGunnerNova>, 100, true, 320, {5, 156, 307}, Repeat(Ring(), 3), 96, 5},
    {"S120NovaInReach", &Make<GameGunnerS120Nova>, 100, true, 160, {5, 156}, Repeat(Ring(), 2), 64, 10},
    {"S120NovaUnseenWaits", &Make<GameGunnerS120Nova>, 100, false, 160, {}, {}, 0, 10},
    {"S120NovaOutOfReachWaits", &Make<GameGunnerS120Nova>, 121, true, 160, {}, {}, 0, 10},
    {"ShowerSweepsTwice", &Make<GameGunnerShower>, 100, true, 80,
     Join(BurstSteps(4), {64, 66, 68, 70, 72, 74, 76, 78, 80}), kSweep, 26, 10},
    {"ShowerUnseenAtRandomOnTheSameSteps", &Make<GameGunnerShower>, 100, false, 40, BurstSteps(4),
     std::vector<int>(17, kAny), 17, 10},
    {"S120ShowerInReach", &Make<GameGunnerS120Shower>, 100, true, 40, BurstSteps(4), kSweep, 17, 20},
    {"S120ShowerUnseenWaits", &Make<GameGunnerS120Shower>, 100, false, 80, {}, {}, 0, 20},
    {"SpotVaryAt100Every14",
     &Make<GameGunnerSpotVary>,
     100,
     true,
     60,
     {12, 26, 40, 54},
     {16, 16, 16, 16},
     4,
     12},
    {"SpotVaryAt30Every6", &Make<GameGunnerSpotVary>, 30, true, 20, {4, 10, 16}, {16, 16, 16}, 3, 12},
    {"SpotVaryUnseenKeepsThePace", &Make<GameGunnerSpotVary>, 100, false, 30, {12, 26}, {kAny, kAny}, 2, 12},
    {"TurnRClockwise", &Make<GameGunnerTurnR>, 100, true, 20, {3, 8, 13, 18}, {0, 1, 2, 3}, 4, 5},
    {"TurnLCounterClockwise", &Make<GameGunnerTurnL>, 100, true, 20, {3, 8, 13, 18}, {0, 31, 30, 29}, 4, 5},
    {"S120FowerdInReach", &Make<GameGunnerS120Fowerd>, 100, true, 40, {4, 20, 36}, {8, 8, 8}, 3, 8},
    {"S120FowerdUnseenWaits", &Make<GameGunnerS120Fowerd>, 100, false, 40, {}, {}, 0, 8},
    {"S120SheetThreeFansPerCycle",
     &Make<GameGunnerS120Sheet>,
     100,
     true,
     60,
     {5, 10, 15, 45, 50, 55},
     Repeat({14, 15, 16, 17, 18}, 6),
     30,
     18},
    {"S120SheetUnseenWaits", &Make<GameGunnerS120Sheet>, 100, false, 60, {}, {}, 0, 18},
    {"S120SideSquareToTheHeading",
     &Make<GameGunnerS120Side>,
     100,
     true,
     12,
     {3, 7, 11},
     Repeat({16, 0}, 3),
     6,
     10},
    {"S120SideOutOfReachWaits", &Make<GameGunnerS120Side>, 121, true, 12, {}, {}, 0, 10},
    {"S120SpotInReach", &Make<GameGunnerS120Spot>, 100, true, 30, {4, 15, 26}, {16, 16, 16}, 3, 12},
    {"S120SpotUnseenWaits", &Make<GameGunnerS120Spot>, 100, false, 30, {}, {}, 0, 12},
};

// The case name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Table, GunnerVariant, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GunnerVariants, EveryVariantIsInTheRegistryOnce) {
  const auto makers = GunnerMakers();
  // The gun table above uses exactly 20 distinct gunner types, so this count keeps the two in
  // step.
  ASSERT_EQ(makers.size(), 20u);
  std::vector<std::string> names;
  for (const auto& m : makers) names.emplace_back(m.name);
  std::sort(names.begin(), names.end());
  // After sorting, any duplicate name sits next to its twin, where adjacent_find stops.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name appears twice";
}

// The reach of the holding variants is squared and inclusive: (0, 120) is
// 14400, (1, 120) is 14401.
TEST(GunnerVariants, TheHoldingVariantsFireAt14400AndWaitAt14401) {
  struct Case {
    const char* name;
    std::shared_ptr<GameGunner> (*make)();
  };
  const Case cases[] = {
      {"S120Nova", &Make<GameGunnerS120Nova>},     {"S120Shower", &Make<GameGunnerS120Shower>},
      {"S120Fowerd", &Make<GameGunnerS120Fowerd>}, {"S120Sheet", &Make<GameGunnerS120Sheet>},
      {"S120Side", &Make<GameGunnerS120Side>},     {"S120Spot", &Make<GameGunnerS120Spot>}};
  for (const auto& c : cases) {
    for (const double dx : {0.0, 1.0}) {
      // The fighter stands 120 below and dx to the side, so the squared distance is 14400 + dx *
      // dx, which equals 14400 + dx for dx of 0 or 1.
      GunRig rig(c.make, dx, 120, true);
      // Checks the rig's geometry before the firing result is trusted.
      ASSERT_DOUBLE_EQ(rig.owner->GetDistance2(rig.hf.Field().RefObjFighter()), 14400 + dx);
      int bullets = 0;
      // Twenty gun steps cover the first firing step of every variant here; the table puts each
      // between 3 and 5.
      for (int step = 0; step < 20; ++step) bullets += static_cast<int>(rig.Step().size());
      EXPECT_EQ(bullets > 0, dx == 0.0) << c.name << " at " << 14400 + dx;
    }
  }
}

// The hold only decides when a pattern starts: a ring, burst or cycle let go
// while the fighter was in reach runs to its end after the fighter is hidden
// (shot down here), aimed bullets then going in random whole directions.
TEST(GunnerVariants, APatternLetGoRunsOnWhenTheFighterHidesAndTheNextWaits) {
  struct Case {
    const char* name;
    std::shared_ptr<GameGunner> (*make)();
    int hideAfter;           // the gun step that let the pattern go
    std::vector<int> fires;  // gun steps with bullets in the first 120
    int bullets;
  };
  const Case cases[] = {
      {"S120Nova", &Make<GameGunnerS120Nova>, 4, {5}, 32},
      {"S120Shower", &Make<GameGunnerS120Shower>, 3, BurstSteps(4), 17},
      {"S120Sheet", &Make<GameGunnerS120Sheet>, 3, {5, 10, 15}, 15},
  };
  for (const auto& c : cases) {
    GunRig rig(c.make, 0, 100, true);
    std::vector<int> fires;
    int bullets = 0;
    for (int step = 1; step <= 120; ++step) {
      // The fighter is shot down before gun step hideAfter + 1, so it is already hidden when the
      // pattern's bullets come out; for S120Nova that is the whole ring on step 5.
      if (step == c.hideAfter + 1) rig.hf.Field().RefObjFighter()->GameHit(1000);
      const auto got = rig.Step();
      if (!got.empty()) fires.push_back(step);
      // Every bullet must still lie on a whole compass direction, including aimed ones fired after
      // the fighter is gone.
      for (const int d : got) EXPECT_GE(d, 0) << c.name << " step " << step;
      bullets += static_cast<int>(got.size());
    }
    // Over 120 steps a visible fighter would have drawn a second shower burst (from 64) and a
    // second sheet cycle (from 45), as the main table shows, so their absence here shows the next
    // pattern waits.
    EXPECT_EQ(fires, c.fires) << c.name;
    EXPECT_EQ(bullets, c.bullets) << c.name;
  }
}

TEST(GunnerVariants, ARefusedSingleShotIsRetriedAndTheIntervalCountsFromTheBulletTaken) {
  GunRig rig(&Make<GameGunnerSpotMid>, 0, 100, true);
  // SpotMid fires first on gun step 4 (table: 4, 20, 36), so steps 1 to 3 are empty.
  for (int step = 1; step <= 3; ++step) EXPECT_TRUE(rig.Step().empty());
  rig.Block(0);
  EXPECT_TRUE(rig.Step().empty()) << "gun step 4 refused";
  rig.Unblock(0);
  // The refused shot comes one step late, and the next one comes 16 steps after it, on 21 rather
  // than 20.
  EXPECT_EQ(rig.Step(), std::vector<int>{16}) << "gun step 5 taken";
  for (int step = 6; step <= 20; ++step) EXPECT_TRUE(rig.Step().empty()) << step;
  EXPECT_EQ(rig.Step(), std::vector<int>{16}) << "gun step 21";
}

TEST(GunnerVariants, ARingStopsAtTheFirstBusySlotAndIsNotRetried) {
  GunRig rig(&Make<GameGunnerNova>, 0, 100, true);
  // The Nova's first ring comes on gun step 5, so four steps leave it due on the next one.
  for (int step = 1; step <= 4; ++step) rig.Step();
  rig.Block(10);  // the ring's eleventh slot
  EXPECT_EQ(rig.Step(true), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // keep left ten bullets busy, and the blocked slot is busy too, so every slot is freed before
  // the next ring.
  for (int slot = 0; slot <= GameField::kShellUpper; ++slot) rig.hf.Field().RefShell(slot)->GameReset();
  for (int step = 6; step <= 155; ++step) EXPECT_TRUE(rig.Step().empty()) << step;
  // Steps 6 to 155 stay empty, and the ring on 156 is whole: the cut-short ring neither moved the
  // timing nor came back.
  EXPECT_EQ(rig.Step().size(), 32u) << "the next ring 151 gun steps later, whole";
}

TEST(GunnerVariants, ABurstRetriesARefusedBulletUntilTheIntervalRestartsIt) {
  GunRig rig(&Make<GameGunnerShower>, 0, 100, true);
  for (int step = 1; step <= 3; ++step) rig.Step();
  // The slot the burst tries first stays busy from gun step 4 through 31, so its first bullet is
  // refused 28 times.
  rig.Block(0);
  for (int step = 4; step <= 31; ++step) EXPECT_TRUE(rig.Step().empty()) << step;
  rig.Unblock(0);
  std::vector<int> fires, dirs;
  for (int step = 32; step <= 66; ++step) {
    const auto got = rig.Step();
    if (!got.empty()) fires.push_back(step);
    dirs.insert(dirs.end(), got.begin(), got.end());
  }
  std::vector<int> expected;
  // The refused first bullet is taken on 32, and the burst then runs every other step to 62: 16
  // bullets.
  for (int step = 32; step <= 62; step += 2) expected.push_back(step);
  // The interval restarts the next burst on 64, as in the unblocked table, so the first burst's
  // seventeenth bullet is never fired.
  expected.push_back(64);
  expected.push_back(66);
  EXPECT_EQ(fires, expected) << "16 of the first burst, then the next burst from 64";
  // The retried bullet keeps its place in the sweep, so the 16 bullets follow kSweep from its
  // start.
  EXPECT_EQ(std::vector<int>(dirs.begin(), dirs.begin() + 16),
            std::vector<int>(kSweep.begin(), kSweep.begin() + 16));
  EXPECT_EQ(dirs[16], 16) << "the new burst starts at offset 0";
}

TEST(GunnerVariants, ATurnRetriesTheSameDirectionAndTurnsOnlyWithABulletTaken) {
  GunRig rig(&Make<GameGunnerTurnR>, 0, 100, true);
  EXPECT_TRUE(rig.Step().empty());
  EXPECT_TRUE(rig.Step().empty());
  // TurnR fires first on gun step 3, in direction 0, then every 5 steps.
  EXPECT_EQ(rig.Step(), std::vector<int>{0});
  for (int step = 4; step <= 7; ++step) rig.Step();
  rig.Block(0);
  EXPECT_TRUE(rig.Step().empty()) << "gun step 8 refused";
  EXPECT_TRUE(rig.Step().empty()) << "and 9";
  rig.Unblock(0);
  // Both refused tries left the direction at 1, and the interval then counts from step 10, so
  // direction 2 comes on 15.
  EXPECT_EQ(rig.Step(), std::vector<int>{1}) << "gun step 10: the same direction";
  for (int step = 11; step <= 14; ++step) EXPECT_TRUE(rig.Step().empty());
  EXPECT_EQ(rig.Step(), std::vector<int>{2});
}

TEST(GunnerVariants, ASheetFanLosesItsBulletsFromTheBusySlotOnAndRunsOn) {
  GunRig rig(&Make<GameGunnerS120Sheet>, 0, 100, true);
  // The sheet's first fan comes on gun step 5 (table: 5, 10, 15).
  for (int step = 1; step <= 4; ++step) rig.Step();
  rig.Block(2);  // the third bullet of the first fan
  // Bullets from the busy slot on are dropped, not retried, so only 14 and 15 leave.
  EXPECT_EQ(rig.Step(true), (std::vector<int>{14, 15})) << "the rest of the fan is lost";
  for (int slot = 0; slot <= GameField::kShellUpper; ++slot) rig.hf.Field().RefShell(slot)->GameReset();
  for (int step = 6; step <= 9; ++step) EXPECT_TRUE(rig.Step().empty());
  // The fan on 10 is whole and on the table's time, so the loss did not shift the cycle.
  EXPECT_EQ(rig.Step(), (std::vector<int>{14, 15, 16, 17, 18})) << "the second fan on time";
}

TEST(GunnerVariants, ASidePairMeetingABusySlotIsLostAndTheNextComesFourStepsLater) {
  GunRig rig(&Make<GameGunnerS120Side>, 0, 100, true);
  rig.Step();
  rig.Step();
  rig.Block(0);
  // With the first slot busy, neither bullet of the pair leaves.
  EXPECT_TRUE(rig.Step().empty()) << "gun step 3: the pair is lost";
  rig.Unblock(0);
  for (int step = 4; step <= 6; ++step) EXPECT_TRUE(rig.Step().empty());
  // The pair on 7 keeps the table's pace of 3, 7, 11, so the lost pair did not change it.
  EXPECT_EQ(rig.Step(), (std::vector<int>{16, 0})) << "gun step 7";
}

TEST(GunnerVariants, AForwardShotFollowsTheOwnersHeadingOfTheMoment) {
  GunRig rig(&Make<GameGunnerFowerdFast>, 0, 100, true);
  for (int step = 1; step <= 3; ++step) rig.Step();
  // FowerdFast fires on 4, 10 and 16, each along the owner's heading; here 8.
  EXPECT_EQ(rig.Step(), std::vector<int>{8});
  rig.owner->SetHeading(20);
  for (int step = 5; step <= 9; ++step) rig.Step();
  // The heading is read when the bullet leaves: 20 after the owner turned.
  EXPECT_EQ(rig.Step(), std::vector<int>{20});
}

TEST(GunnerVariants, SpotVaryShortensItsWaitAtOnceWhenTheFighterComesClose) {
  GunRig rig(&Make<GameGunnerSpotVary>, 0, 100, true);  // limit 12
  for (int step = 1; step <= 5; ++step) EXPECT_TRUE(rig.Step().empty());
  GameObjFighter* f = rig.hf.Field().RefObjFighter();
  // The centre is moved to (200, 130), 30 pixels below the owner's centre (200, 100).
  f->LockPosition(200 - f->RefWidth() / 2, 130 - f->RefHeight() / 2);  // 30 pixels: limit 4
  // The shot comes on the sixth gun step instead of the twelfth, so the nearer fighter takes
  // effect on the very next step.
  EXPECT_EQ(rig.Step(), std::vector<int>{16}) << "the counter (7) is past the new limit";
}

TEST(GunnerVariants, OutsideTheFireRegionTheCountersStandStill) {
  GunRig rig(&Make<GameGunnerSpotSlow>, 0, 100, true);
  rig.owner->Place(410 - 8, 92);  // centre x 410: outside
  // The variant normally fires on step 4, so 100 empty steps here show nothing fires outside.
  for (int step = 0; step < 100; ++step) EXPECT_TRUE(rig.Step().empty());
  rig.owner->Place(192, 92);
  for (int step = 1; step <= 3; ++step) EXPECT_TRUE(rig.Step().empty());
  // The shot comes on the fourth step back, as it does after a reset, so the 100 steps outside did
  // not bring it any closer.
  EXPECT_EQ(rig.Step(), std::vector<int>{16}) << "the fourth gun step, as after a reset";
}

}  // namespace
