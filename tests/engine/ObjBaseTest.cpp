// The supply base: rise and repair, launch, catch, dock, repair count and the
// three ways it ends a game.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "FieldTestKit.h"
#include "engine/GameCodes.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjFighter.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

// Key code pressed through run.Keys() so the free fighter flies downward onto the base in
// DockByFlyingDown.
constexpr int kDown = 125;

// Each test gets a freshly started game: SetUp requires StartGame to succeed and only then takes
// the base and fighter from the field, so no test body runs with null pointers.
class ObjBase : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Start();
    ASSERT_TRUE(run.StartGame());
    base = run.Field().RefObjBase();
    fighter = run.Field().RefObjFighter();
  }
  // Advances whole field steps, at most 300, until the base reports kFighterFree and the fighter
  // is in free flight; false means the limit ran out, which callers turn into an assertion
  // failure.
  bool UntilFighterFree() {
    return run.StepUntil(
        [&] { return base->Status() == GameObjBase::kFighterFree && fighter->IsFighterActive(); }, 300);
  }
  // Flies the free fighter down onto the base until it is docked again.
  bool DockByFlyingDown() {
    run.Keys().Press(kDown);
    const bool docked = run.StepUntil(
        [&] {
          // Any status at or above kLeavingEnd also ends the wait, because a docking with no
          // repair left sends the base straight to leaving rather than kRepairing.
          return base->Status() == GameObjBase::kRepairing || base->Status() >= GameObjBase::kLeavingEnd;
        },
        300);
    // The key is released whether or not the fighter docked, so later steps start with no key
    // held.
    run.Keys().Release(kDown);
    return docked;
  }
  // Puts the free fighter's centre at (dx, dy) from the base's centre.
  void PlaceFighterFromBase(double dx, double dy) {
    // Hold puts the fighter under the base's command for LockPosition; Release hands it back to
    // free flight. The 16 subtracted on each axis turns the wanted centre into the corner
    // LockPosition takes.
    fighter->BaseCommand(BaseCommandCode::kHold);
    fighter->LockPosition(base->RefCenterX() + dx - 16, base->RefCenterY() + dy - 16);
    fighter->BaseCommand(BaseCommandCode::kRelease);
  }

  // A stage whose only event is far away: the scenario does not end.
  ScopedScenario scenario{{{100000, 200, 100, {}}}};
  // Records each queued sound by name, so tests can count them with CountQueued.
  ScopedRecordingPlayer sounds;
  HeadlessField run;
  // Taken from the field in SetUp; the fixture never deletes them.
  GameObjBase* base = nullptr;
  GameObjFighter* fighter = nullptr;
};

TEST_F(ObjBase, RisesWithTheNewFighterRepairsItInFiftyStepsAndLaunchesIt) {
  // Steps are counted from here, so the 51 below counts play steps only.
  const int playStart = run.Steps();
  run.Step();
  EXPECT_EQ(fighter->Status(), FighterStatusCode::kDocked) << "held from the base's first active step";
  // With step 1 above, 33 steps in all; 32 of them rising at 1.0 end at 284, so the base began at
  // 316.
  for (int step = 2; step <= 33; ++step) run.Step();
  EXPECT_DOUBLE_EQ(base->RefPosY(), 284.0) << "32 steps of rising at 1.0";
  EXPECT_EQ(base->RefSpeedD(), kEast);
  EXPECT_DOUBLE_EQ(base->SpeedR(), 0.5);
  // After the rise the base drifts east at 0.5 while repairing; the launch must begin within 100
  // steps.
  ASSERT_TRUE(run.StepUntil([&] { return base->Status() == GameObjBase::kLaunching; }, 100));
  EXPECT_EQ(run.Steps() - playStart, 51) << "held in step 1, repaired in steps 2 to 51";
  // One repair sound per repair step, steps 2 to 51, and the fighter leaves at full life.
  EXPECT_EQ(sounds->CountQueued("RepairSnd"), 50);
  EXPECT_EQ(sounds->CountQueued("BaseOutSnd"), 1);
  EXPECT_EQ(fighter->Life(), 100);

  // The launch: 5.0 while above 260, 3.0 from there, released at 250 or less.
  while (base->Status() == GameObjBase::kLaunching) {
    run.Step();
    const double y = fighter->RefPosY();
    // Checked only while the base is still launching after the step, because the releasing step
    // leaves the fighter at 250 or less.
    if (base->Status() == GameObjBase::kLaunching) {
      EXPECT_GT(y, 250.0);
      EXPECT_DOUBLE_EQ(fighter->SpeedR(), y > 260 ? 5.0 : 3.0) << "at y " << y;
    }
  }
  EXPECT_EQ(base->Status(), GameObjBase::kFighterFree);
  EXPECT_LE(fighter->RefPosY(), 250.0);
  EXPECT_TRUE(fighter->IsFighterActive());
}

struct CatchCase {
  double distance;
  bool caught;
};

void PrintTo(const CatchCase& c, std::ostream* os) {
  *os << "distance " << c.distance << (c.caught ? ", caught" : ", not caught");
}

class ObjBaseCatch : public ObjBase, public ::testing::WithParamInterface<CatchCase> {};

// The boundary is strict: at exactly 23 the fighter stays free, at 22.9 the base pulls it in.
TEST_P(ObjBaseCatch, TakesTheFighterWhenTheCentresComeWithinTwentyThreePixels) {
  ASSERT_TRUE(UntilFighterFree());
  // A negative dy puts the fighter straight above the base.
  PlaceFighterFromBase(0, -GetParam().distance);
  // Only the base's own step runs, so the fighter cannot move between being placed and the check.
  base->GameStep();
  EXPECT_EQ(base->Status() == GameObjBase::kPullingIn, GetParam().caught) << "at " << GetParam().distance;
  EXPECT_EQ(fighter->Status() == FighterStatusCode::kDocked, GetParam().caught);
}

INSTANTIATE_TEST_SUITE_P(Distances, ObjBaseCatch,
                         ::testing::Values(CatchCase{23.0, false}, CatchCase{22.9, true},
                                           CatchCase{40.0, false}));

// The stock starts at 3 and each docking spends one, so the panel shows 2, 1 and 0; the fourth
// docking finds none and the base leaves carrying the fighter, ending with kGameEnd.
TEST_F(ObjBase, EachDockingSpendsARepairAndWithNoneLeftCarriesTheFighterOff) {
  // Points put in beforehand show whether the game end adds or takes any.
  run.Score().CounterIncrease(700);
  std::vector<int> repairsShown;
  for (int docking = 1; docking <= 3; ++docking) {
    ASSERT_TRUE(UntilFighterFree()) << "docking " << docking;
    ASSERT_TRUE(DockByFlyingDown()) << "docking " << docking;
    // One more field step so the panel shows the count after this docking.
    run.Step();
    repairsShown.push_back(run.Panel().Repairs);
    EXPECT_EQ(sounds->CountQueued("BaseInSnd"), docking);
  }
  EXPECT_EQ(repairsShown, (std::vector<int>{2, 1, 0}));
  ASSERT_TRUE(UntilFighterFree());
  ASSERT_TRUE(DockByFlyingDown());
  EXPECT_EQ(base->Status(), GameObjBase::kLeavingEnd) << "no repair left: it leaves with the fighter";
  ASSERT_TRUE(run.StepUntil([&] { return run.Field().IsEndRequested(); }, 100));
  // Below 316, the y it began its rise from.
  EXPECT_GT(base->RefPosY(), 316.0);
  EXPECT_EQ(run.Field().RefEndStatus(), EndStatusCode::kGameEnd);
  EXPECT_EQ(run.Score().Score, 700) << "a game end gives no points and takes none";
}

// Each docking brings two carried gifts and spends one repair: 3 + 2 - 1 gives 4, rising by one up
// to 19; then 19 + 2 is capped at 20, less one gives 19 again.
TEST_F(ObjBase, CarriedRepairGiftsJoinTheStockAtMostTwenty) {
  std::vector<int> stock;
  for (int docking = 0; docking < 18; ++docking) {
    ASSERT_TRUE(UntilFighterFree());
    fighter->PickupGift(GiftTypeCode::kRepairGift);
    fighter->PickupGift(GiftTypeCode::kRepairGift);
    ASSERT_TRUE(DockByFlyingDown());
    stock.push_back(base->RefRepairRemain());
    EXPECT_EQ(fighter->RepairGift(), 0) << "the gifts are handed over";
  }
  // 3 + 2 - 1 per docking, until the stock of 20 caps it: 19 + 2 gives 20, less one.
  std::vector<int> expected;
  // Sixteen values, 4 to 19, then two more 19s make the 18 dockings.
  for (int n = 4; n <= 19; ++n) expected.push_back(n);
  expected.push_back(19);
  expected.push_back(19);
  EXPECT_EQ(stock, expected);
  run.Step();
  EXPECT_EQ(run.Panel().Repairs, 19);
  EXPECT_EQ(run.Panel().Gifts, 0);
}

TEST_F(ObjBase, WaitsThirtyStepsAfterTheFighterIsDestroyedThenSinksAndReportsAGameOver) {
  ASSERT_TRUE(UntilFighterFree());
  // A score that is not zero, so the reset at game over can be seen.
  run.Score().CounterIncrease(400);
  fighter->GameHit(100000);  // through any protection
  ASSERT_TRUE(fighter->IsObjDead());
  EXPECT_NE(run.Field().RefExplosion(0), nullptr) << "the fighter's explosion is in the ring";
  // Exactly 30 steps: the base still waits; the 31st sends it away south alone.
  for (int i = 0; i < 30; ++i) run.Step();
  EXPECT_EQ(base->Status(), GameObjBase::kFighterFree);
  run.Step();
  EXPECT_EQ(base->Status(), GameObjBase::kLeavingOver) << "leaving alone";
  EXPECT_EQ(base->RefSpeedD(), kSouth);
  ASSERT_TRUE(run.StepUntil([&] { return run.Field().IsEndRequested(); }, 100));
  EXPECT_EQ(run.Field().RefEndStatus(), EndStatusCode::kGameOver);
  EXPECT_EQ(run.Score().Score, 0) << "a game over resets the score";
}

}  // namespace
