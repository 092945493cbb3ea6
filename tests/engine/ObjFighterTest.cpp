// The fighter: keys, box, fire, shields, gifts, repair and alarm.
#include <gtest/gtest.h>

#include <ostream>

#include "FieldTestKit.h"
#include "engine/GameCodes.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjFighter.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

// Key codes pressed through run.Keys(); SetKeyCode can replace the ones the fighter reads.
constexpr int kLeft = 123, kRight = 124, kDown = 125, kUp = 126, kFire = 56;

// The fighter is reset and activated by hand without starting a game, so each test calls GameStep
// itself and no field step moves it.
class ObjFighter : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Start();
    fighter = run.Field().RefObjFighter();
    fighter->GameReset();
    fighter->GameActive();
  }
  // Held by the base, placed, then launched into free flight.
  void LaunchAt(double x, double y) {
    // Hold, LockPosition and Release leave the fighter in free flight at the given corner. The
    // ASSERT inside this helper ends only the helper, not the calling test.
    fighter->BaseCommand(BaseCommandCode::kHold);
    fighter->LockPosition(x, y);
    fighter->BaseCommand(BaseCommandCode::kRelease);
    ASSERT_TRUE(fighter->IsFighterActive());
  }
  // Free flight until the docking protection of the launch has run out.
  void OutlastDockingProtection() {
    while (fighter->ShieldBase() > 0) fighter->GameStep();
    // Where a loop of steps stops is decided by ShieldBase alone; one extra step then runs with no
    // docking protection.
    fighter->GameStep();
  }

  ScopedScenario scenario{NoStage()};
  ScopedRecordingPlayer sounds;
  HeadlessField run;
  GameObjFighter* fighter = nullptr;
};

struct KeyCase {
  bool left, right, down, up;
  int direction;  // -1: unchanged
  double speed;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "keys" << (c.left ? " left" : "") << (c.right ? " right" : "") << (c.down ? " down" : "")
      << (c.up ? " up" : "") << " -> direction " << c.direction << ", speed " << c.speed;
}

class ObjFighterKeys : public ObjFighter, public ::testing::WithParamInterface<KeyCase> {};

// Left and right together cancel, leaving up alone; all four held cancel both pairs, so speed
// drops to 0 and the heading stays as it was.
TEST_P(ObjFighterKeys, ChooseTheMotionByTheIndexOfTheHeldKeys) {
  const KeyCase c = GetParam();
  LaunchAt(100, 100);
  if (c.left) run.Keys().Press(kLeft);
  if (c.right) run.Keys().Press(kRight);
  if (c.down) run.Keys().Press(kDown);
  if (c.up) run.Keys().Press(kUp);
  fighter->GameStep();
  // A case direction of -1 expects kNorth, the heading the fighter keeps after the launch.
  EXPECT_EQ(fighter->RefSpeedD(), c.direction < 0 ? kNorth : c.direction);
  EXPECT_DOUBLE_EQ(fighter->SpeedR(), c.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ObjFighterKeys,
    ::testing::Values(
        KeyCase{true, false, false, true, kNorthWest, 3.0}, KeyCase{false, false, false, true, kNorth, 3.0},
        KeyCase{false, true, false, true, kNorthEast, 3.0}, KeyCase{true, false, false, false, kWest, 3.0},
        KeyCase{false, false, false, false, -1, 0.0}, KeyCase{false, true, false, false, kEast, 3.0},
        KeyCase{true, false, true, false, kSouthWest, 3.0}, KeyCase{false, false, true, false, kSouth, 3.0},
        KeyCase{false, true, true, false, kSouthEast, 3.0},
        KeyCase{true, true, false, true, kNorth, 3.0},  // left and right cancel
        KeyCase{true, true, true, true, -1, 0.0}));

// With right held, one step and one move take x from 100 to 103 at speed 3. After the key is
// released it coasts one step at 1.0, then stops still facing east.
TEST_F(ObjFighter, CoastsOneStepAtOneThenStopsInItsLastDirection) {
  LaunchAt(100, 100);
  run.Keys().Press(kRight);
  fighter->GameStep();
  fighter->GameMove();
  EXPECT_DOUBLE_EQ(fighter->RefPosX(), 103.0);
  run.Keys().Release(kRight);
  fighter->GameStep();
  EXPECT_DOUBLE_EQ(fighter->SpeedR(), 1.0);
  fighter->GameStep();
  EXPECT_DOUBLE_EQ(fighter->SpeedR(), 0.0);
  EXPECT_EQ(fighter->RefSpeedD(), kEast);
}

struct BoxCase {
  double x, y;
  int direction;  // -1: inside, the keys decide
};

void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << "at " << c.x << ", " << c.y << " -> direction " << c.direction;
}

class ObjFighterBox : public ObjFighter, public ::testing::WithParamInterface<BoxCase> {};

// The box runs from -16 to 384 across and from -16 to 284 down. A fighter past an edge is pushed
// back toward it whatever the keys say; with both axes out, the x correction wins.
TEST_P(ObjFighterBox, PushesAFighterOutsideBackAlongOneAxisAndKeepsFiring) {
  const BoxCase c = GetParam();
  LaunchAt(c.x, c.y);
  run.Keys().Press(kUp);
  run.Keys().Press(kFire);
  for (int i = 0; i < 4; ++i) fighter->GameStep();  // the fourth step may fire
  const int expected = c.direction < 0 ? kNorth : c.direction;
  EXPECT_EQ(fighter->RefSpeedD(), expected) << "at " << c.x << ", " << c.y;
  EXPECT_DOUBLE_EQ(fighter->SpeedR(), 3.0);
  // A ring index of 1 means one shot was released, into slot 0.
  EXPECT_EQ(run.Field().RefObjBeamIndex(), 1) << "a pushed fighter can still fire";
}

INSTANTIATE_TEST_SUITE_P(Edges, ObjFighterBox,
                         ::testing::Values(BoxCase{384.0, 100, -1}, BoxCase{384.1, 100, kWest},
                                           BoxCase{-16.0, 100, -1}, BoxCase{-16.1, 100, kEast},
                                           BoxCase{100, -16.1, kSouth}, BoxCase{100, 284.1, kNorth},
                                           BoxCase{-17, 290, kEast}));  // x is corrected first

// With fire held from the launch, shots leave at steps 4, 7 and 10.
TEST_F(ObjFighter, HoldingFireShootsOnTheFourthStepAfterTheLaunchThenEveryThird) {
  LaunchAt(100, 200);
  run.Keys().Press(kFire);
  std::vector<int> firingSteps;
  for (int step = 1; step <= 12; ++step) {
    // A change of the ring index marks a step that fired.
    const int before = run.Field().RefObjBeamIndex();
    fighter->GameStep();
    if (run.Field().RefObjBeamIndex() != before) firingSteps.push_back(step);
  }
  EXPECT_EQ(firingSteps, (std::vector<int>{4, 7, 10}));
  GameObjBeam* shot = run.Field().RefObjBeam(0);
  EXPECT_TRUE(shot->IsObjActive());
  EXPECT_DOUBLE_EQ(shot->RefPosX(), 100.0) << "the shot leaves from the fighter's cell";
  EXPECT_DOUBLE_EQ(shot->RefPosY(), 192.0) << "8 pixels above it";
}

// After docking protection the attack is 100. The red shield makes it 0 and the defence 10000 from
// the next step; it holds for 300 steps and ends on the 301st, giving attack 100 and defence 0
// again.
TEST_F(ObjFighter, ARedShieldCancelsAttackAndDefenceForThreeHundredStepsOfFreeFlight) {
  LaunchAt(100, 100);
  OutlastDockingProtection();
  EXPECT_EQ(fighter->RefAttack(), 100);
  ASSERT_TRUE(fighter->PickupGift(GiftTypeCode::kRedShield));
  fighter->GameStep();
  EXPECT_EQ(fighter->RefAttack(), 0);
  EXPECT_EQ(fighter->Defense(), 10000);
  // Steps 2 to 300, with the one above.
  for (int i = 1; i < 300; ++i) fighter->GameStep();
  EXPECT_EQ(fighter->ShieldType(), GiftTypeCode::kRedShield) << "still on after 300 steps";
  fighter->GameStep();
  EXPECT_EQ(fighter->ShieldType(), GiftTypeCode::kNoShield);
  EXPECT_EQ(fighter->RefAttack(), 100) << "ends with attack 100 in the same step";
  EXPECT_EQ(run.Field().RefObjFighter()->Defense(), 0);
}

// The blue shield is picked up during docking protection, and the fighter is hidden only once that
// protection has run out; the attack stays 100.
TEST_F(ObjFighter, TheBlueShieldHidesTheFighterOnlyWithoutDockingProtection) {
  LaunchAt(100, 100);
  ASSERT_TRUE(fighter->PickupGift(GiftTypeCode::kBlueShield));
  EXPECT_TRUE(fighter->IsFighterVisible()) << "docking protection keeps it visible";
  OutlastDockingProtection();
  EXPECT_FALSE(fighter->IsFighterVisible());
  EXPECT_EQ(fighter->RefAttack(), 100);
}

struct GiftCase {
  int type;
  int repairGiftsBefore;
  bool fullLife;
  int points;
  int shieldType;
  int repairGiftsAfter;
};

void PrintTo(const GiftCase& c, std::ostream* os) {
  *os << "gift " << c.type << ", " << c.repairGiftsBefore << " repair gifts"
      << (c.fullLife ? ", full life" : "") << " -> " << c.points << " points, shield " << c.shieldType << ", "
      << c.repairGiftsAfter << " repair gifts";
}

class ObjFighterGifts : public ObjFighter, public ::testing::WithParamInterface<GiftCase> {};

// Shields give 10 points, the area key 100. Instant repair gives 5, or 100 at full life. A first
// repair gift gives 5 and is carried; with two already carried it gives 300 and the count stays 2.
TEST_P(ObjFighterGifts, TakeEffectAndScoreAsTheTableSays) {
  const GiftCase c = GetParam();
  LaunchAt(100, 100);
  for (int i = 0; i < c.repairGiftsBefore; ++i) fighter->PickupGift(GiftTypeCode::kRepairGift);
  // A reset fighter starts at life 1, so a repair of 100 fills it.
  if (c.fullLife) fighter->FighterRepair(100);
  const int before = run.Score().Score;
  EXPECT_TRUE(fighter->PickupGift(c.type));
  EXPECT_EQ(run.Score().Score - before, c.points) << "gift " << c.type;
  EXPECT_EQ(fighter->ShieldType(), c.shieldType);
  EXPECT_EQ(fighter->RepairGift(), c.repairGiftsAfter);
  if (c.type == GiftTypeCode::kInstantRepair) {
    EXPECT_EQ(fighter->Life(), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, ObjFighterGifts,
    ::testing::Values(GiftCase{GiftTypeCode::kRedShield, 0, false, 10, GiftTypeCode::kRedShield, 0},
                      GiftCase{GiftTypeCode::kYellowShield, 0, false, 10, GiftTypeCode::kYellowShield, 0},
                      GiftCase{GiftTypeCode::kBlueShield, 0, false, 10, GiftTypeCode::kBlueShield, 0},
                      GiftCase{GiftTypeCode::kInstantRepair, 0, false, 5, GiftTypeCode::kNoShield, 0},
                      GiftCase{GiftTypeCode::kInstantRepair, 0, true, 100, GiftTypeCode::kNoShield, 0},
                      GiftCase{GiftTypeCode::kRepairGift, 0, false, 5, GiftTypeCode::kNoShield, 1},
                      GiftCase{GiftTypeCode::kRepairGift, 2, false, 300, GiftTypeCode::kNoShield, 2},
                      GiftCase{GiftTypeCode::kAreaKey, 0, false, 100, GiftTypeCode::kNoShield, 0},
                      // 7 is no gift kind: taken, but with no effect.
                      GiftCase{7, 0, false, 0, GiftTypeCode::kNoShield, 0}));

// A held fighter refuses a gift: PickupGift returns false and no shield is set.
TEST_F(ObjFighter, RefusesGiftsWhileHeldByTheBase) {
  fighter->BaseCommand(BaseCommandCode::kHold);
  EXPECT_FALSE(fighter->PickupGift(GiftTypeCode::kRedShield));
  EXPECT_EQ(fighter->ShieldType(), GiftTypeCode::kNoShield);
}

// From life 1, each call adds 2: 49 calls reach 99, and the 50th reaches 101, reports completion
// and leaves life at 100.
TEST_F(ObjFighter, ARepairByTwoFromLifeOneIsCompleteOnTheFiftiethCall) {
  for (int call = 1; call < 50; ++call) ASSERT_FALSE(fighter->FighterRepair(2)) << "call " << call;
  EXPECT_TRUE(fighter->FighterRepair(2));
  EXPECT_EQ(fighter->Life(), 100);
  EXPECT_EQ(sounds->CountQueued("RepairSnd"), 50);
  EXPECT_EQ(run.Panel().Life, 0) << "the panel hears of it only at the end of a field step";
  run.Step();
  // The panel receives the sum 101 reported at the end of the field step.
  EXPECT_EQ(run.Panel().Life, 101) << "the last sum reported is kept unclamped";
}

// Life is 1 + 32 = 33. Free of protection, 32 steps give two alarms, one per 16 steps.
TEST_F(ObjFighter, SoundsTheAlarmEverySixteenStepsAtLowLifeWithoutProtection) {
  LaunchAt(100, 100);
  fighter->FighterRepair(32);  // life 33
  for (int i = 0; i < 32; ++i) fighter->GameStep();
  EXPECT_EQ(sounds->CountQueued("AlartSnd"), 0) << "no alarm under docking protection";
  OutlastDockingProtection();
  // Cleared, so only the alarms of the steps below are counted.
  sounds->queued.clear();
  for (int i = 0; i < 32; ++i) fighter->GameStep();
  EXPECT_EQ(sounds->CountQueued("AlartSnd"), 2);
}

// After SetKeyCode, code 13 alone moves the fighter north at 3.0 even with kUp held, and code 1
// turns it east.
TEST_F(ObjFighter, TakesItsKeyCodesFromSetKeyCodeAndIgnoresTheDefaults) {
  fighter->SetKeyCode(0, 1, 2, 13, 49, 53);  // A, S, D, W, Space, Escape
  LaunchAt(100, 100);
  run.Keys().Press(kUp);
  run.Keys().Press(13);
  fighter->GameStep();
  EXPECT_EQ(fighter->RefSpeedD(), kNorth);
  EXPECT_DOUBLE_EQ(fighter->SpeedR(), 3.0);
  run.Keys().ReleaseAll();
  run.Keys().Press(1);
  fighter->GameStep();
  EXPECT_EQ(fighter->RefSpeedD(), kEast);
}

}  // namespace
