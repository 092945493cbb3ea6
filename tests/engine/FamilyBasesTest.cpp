// The family bases the kinds and stage scripts are written on: a kind made
// from its row, a stage's object and event tables, a launcher's option and
// the single-shot gunner's rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "FixtureKit.h"
#include "TestKinds.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosions.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"
#include "platform/Error.h"

using testkinds::TestBhvDown;
using testkinds::TestBlock;
using testkinds::TestEnemy;

namespace {

// ---- GameEnemyOf ----

TEST(EnemyOf, TakesSheetCellAndExplosionOnceAndItsConstantsAtEveryReset) {
  // TestBlock takes its sheet cell and explosion at set-up and its constants at every reset, as
  // the checks below show.
  HeadlessField hf;
  hf.Start();
  auto block = std::make_shared<TestBlock>();
  block->GameSetup(&hf.Field());
  EXPECT_EQ(block->KindSetups, 1);
  EXPECT_EQ(block->RefWidth(), 16);
  EXPECT_EQ(block->RefHeight(), 16);
  // The explosion comes from the row and is made at set-up; for this block it is a
  // GameExplosion32.
  ASSERT_NE(dynamic_cast<GameExplosion32*>(block->Explosion().get()), nullptr) << "the row's explosion kind";
  const GameExplosion* explosion = block->Explosion().get();

  // Each round damages the block and then resets it, and every reset restores life 6, the other
  // constants and the first cell.
  for (int round = 0; round < 2; ++round) {
    block->Damage(1, 0);
    block->GameReset();
    EXPECT_EQ(block->Life(), 6);
    EXPECT_EQ(block->RefAttack(), 4);
    EXPECT_EQ(block->Defense(), 1);
    EXPECT_EQ(block->Score(), 20);
    EXPECT_DOUBLE_EQ(block->RefBoundOut(), 9.0);
    EXPECT_DOUBLE_EQ(block->RefBoundIn(), 7.0);
    EXPECT_DOUBLE_EQ(block->SpeedR(), 1.25);
    EXPECT_EQ(block->RotationMoment(), 2);
    EXPECT_EQ(block->PictIndexX(), 1) << "the first cell comes back at every reset";
  }
  EXPECT_EQ(block->KindSetups, 1) << "set-up is done once, not at a reset";
  EXPECT_EQ(block->Explosion().get(), explosion) << "no new explosion at a reset";
  // Checked with GE, counting on only the two resets in the loop.
  EXPECT_GE(block->KindResets, 2) << "the kind's own reset follows the row's";
}

// ---- GameStg::Objects and Events ----

using fixturekit::ScriptStage;

// Runs a ScriptStage on a started field; SetUpStage runs the stage's first step, which is where
// the script's tables are built.
class StageTablesTest : public fixturekit::StageOnFieldTest<ScriptStage> {
 protected:
  // Runs the set-up step; answers the fatal error's message, or "" without one.
  std::string SetUpStage() {
    // The first step runs the script; a fatal error is caught here so the test can check its
    // message.
    try {
      stage.GameStep();
    } catch (const platform::FatalErrorRaised& e) {
      return e.what;
    }
    return "";
  }
};

// A row's gift is a GiftType, then a rate in percent: a numeric kind, as in
// Gift(4, 50), or swapped arguments, as in Gift(50, kRepairGift), do not compile.
template <class Kind, class Rate>
concept GiftRowOf = requires(Kind kind, Rate rate) {
  // The concept holds only when Gift accepts this pair of argument types.
  Gift(kind, rate);
};
static_assert(GiftRowOf<GiftType, int>);
static_assert(!GiftRowOf<int, int>, "a numeric kind");
static_assert(!GiftRowOf<int, GiftType>, "swapped arguments");

TEST_F(StageTablesTest, ARunMakesAnObjectPerIndexWithItsOptionAndGift) {
  // Row {0, ...} makes one object, and {{1, 3}, ...} makes a run of indices 1 to 3, each with
  // option "R" and a 30 percent repair gift; each event row starts with a start time and an object
  // index.
  stage.script = [](ScriptStage& s) {
    s.Objects(
        {{0, New<TestEnemy>, New<TestBhvDown>},
         {{1, 3}, New<TestBlock>, New<TestBhvDown>, nullptr, Text("R"), Gift(GiftType::kRepairGift, 30)}});
    s.Events({{0, 0, 10, -10}, {5, 3, 50, -10, kBoss}});
  };
  ASSERT_EQ(SetUpStage(), "");
  // The upper bound is inclusive: four objects, 0 to 3.
  ASSERT_EQ(stage.ObjUpperBound(), 3);
  // A row with no gift leaves kRedShield as the type.
  EXPECT_EQ(stage.ObjAt(0)->GiftType(), GiftTypeCode::kRedShield) << "no gift on a row without one";
  for (int i = 1; i <= 3; ++i) {
    auto* block = dynamic_cast<TestBlock*>(stage.ObjAt(i));
    ASSERT_NE(block, nullptr) << "object " << i;
    EXPECT_EQ(block->Option(), GameOption{std::string("R")}) << "object " << i;
    EXPECT_EQ(block->GiftType(), GiftTypeCode::kRepairGift) << "object " << i;
    EXPECT_EQ(block->GiftRate(), 30) << "object " << i;
    // Each index of a run gets an object of its own, never one shared.
    for (int j = 1; j < i; ++j) EXPECT_NE(stage.ObjAt(j), stage.ObjAt(i)) << "objects " << j << " and " << i;
  }
  ASSERT_EQ(stage.EventUpperBound(), 1);
  EXPECT_EQ(stage.EventAt(0)->Enemy(), stage.ObjAt(0));
  // Event 1 starts at time 5 and names object 3.
  EXPECT_EQ(stage.EventAt(1)->StartTime(), 5);
  EXPECT_EQ(stage.EventAt(1)->Enemy(), stage.ObjAt(3));
}

TEST_F(StageTablesTest, ARepeatedOrMissingObjectIndexIsAFatalErrorNamingTheStageAndIndex) {
  struct Case {
    const char* name;
    std::function<void(ScriptStage&)> script;
    const char* index;
  };
  // Each message must name the stage class and the index; the trailing space or comma keeps
  // "object 1" from matching a longer number such as 10.
  const Case cases[] = {
      {"repeated in a run",
       [](ScriptStage& s) {
         s.Objects({{{0, 1}, New<TestEnemy>, New<TestBhvDown>}, {1, New<TestEnemy>, New<TestBhvDown>}});
       },
       "object 1 "},
      {"missing between rows",
       [](ScriptStage& s) {
         s.Objects({{0, New<TestEnemy>, New<TestBhvDown>}, {2, New<TestEnemy>, New<TestBhvDown>}});
       },
       "object 1 "},
      {"event naming no object",
       [](ScriptStage& s) {
         s.Objects({{0, New<TestEnemy>, New<TestBhvDown>}});
         s.Events({{0, 0, 10, 10}, {0, 4, 10, 10}});
       },
       "object 4,"},
  };
  for (const Case& c : cases) {
    // Each case builds its own stage, so one case's tables and error leave the next case
    // unaffected.
    ScriptStage s;
    s.script = c.script;
    s.GameSetup(&hf.Field());
    std::string what;
    try {
      s.GameStep();
    } catch (const platform::FatalErrorRaised& e) {
      what = e.what;
    }
    EXPECT_NE(what.find("ScriptStage"), std::string::npos) << c.name << ": " << what;
    EXPECT_NE(what.find(c.index), std::string::npos) << c.name << ": " << what;
    // The field's enemies and the stage's tables are cleared so that the next case starts without
    // this case's objects.
    hf.Field().ClearEnemys();
    s.StageClear();
  }
}

// ---- GameSlaveOf ----

TEST(SlaveOf, ItsOptionReachesTheEnemyAndItsReset) {
  HeadlessField hf;
  hf.Start();
  auto owner = std::make_shared<TestEnemy>();
  owner->GameSetup(&hf.Field());
  owner->Place(100, 100);
  // TestSlaveBlock3 launches a TestBlock with option 3.
  testkinds::TestSlaveBlock3 launcher;
  launcher.GameSetup(&hf.Field());
  // Setting the owner makes the slave enemy, which already carries the option before any reset.
  launcher.SetOwner(owner.get());
  auto* block = dynamic_cast<TestBlock*>(launcher.SlaveEnemy());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Option(), GameOption{3});
  // Releasing the slave resets it, and that reset read option 3 and took cell 3.
  launcher.ReleaseSlave(false);
  EXPECT_EQ(block->OptionAtReset, GameOption{3});
  EXPECT_EQ(block->PictIndexX(), 3) << "the kind's reset read its option";
  hf.Field().ClearEnemys();
}

// ---- GameGunnerSingleShotOf ----

class SingleShotTest : public fixturekit::GameStartedTest {
 protected:
  void SetUp() override {
    GameStartedTest::SetUp();
    // Returns early if the base set-up failed fatally, so nothing is built on a field that did not
    // start.
    if (HasFatalFailure()) return;
    owner = std::make_shared<TestEnemy>();
    owner->GameSetup(&hf.Field());
    gunner = std::make_shared<testkinds::TestGunnerAimedHold>();
    gunner->GameSetup(&hf.Field());
    owner->SetGunner(gunner);
    // The owner is reset after its gunner is attached.
    owner->GameReset();
  }
  // Puts the owner's centre (dx, dy) from the fighter's centre.
  void PlaceOwner(double dx, double dy) {
    // Subtracting 8 moves from the wanted centre to the owner's corner.
    owner->Place(fighter->RefCenterX() + dx - 8, fighter->RefCenterY() + dy - 8);
  }
  int ShellIndex() { return hf.Field().RefShellIndex(); }

  std::shared_ptr<TestEnemy> owner;
  std::shared_ptr<testkinds::TestGunnerAimedHold> gunner;
};

TEST_F(SingleShotTest, CountsFromItsStartValueAndFiresAtTheThreshold) {
  EXPECT_EQ(gunner->RefScore(), 4);
  // The counter starts at 2; three steps take it to 5 without a shot, and the fourth step fires
  // and sets it to 0.
  EXPECT_EQ(gunner->IntervalCounter(), 2);
  PlaceOwner(0, -100);
  const int before = ShellIndex();
  for (int i = 0; i < 3; ++i) gunner->GameStep();
  EXPECT_EQ(ShellIndex(), before) << "counting 2 to 5";
  gunner->GameStep();
  EXPECT_NE(ShellIndex(), before) << "fires at the threshold";
  EXPECT_EQ(gunner->IntervalCounter(), 0);
}

TEST_F(SingleShotTest, HoldsItsShotBeyond120PixelsSquaredRangeInclusive) {
  struct Case {
    double dx, dy;  // distance squared: dx * dx + dy * dy
    bool fires;
  };
  // The range of 120 pixels is compared squared: (0, -120) and (-72, -96) give exactly 14400 and
  // fire, while (1, -120) gives 14401 and (-72, -97) gives 14593 and hold.
  const Case cases[] = {{0, -120, true},   {1, -120, false}, {-72, -96, true},
                        {-72, -97, false}, {96, -72, true},  {96, -73, false}};
  for (const Case& c : cases) {
    // Resetting the owner restarts the counter at 2, so three steps bring it to 5.
    owner->GameReset();
    PlaceOwner(c.dx, c.dy);
    for (int i = 0; i < 3; ++i) gunner->GameStep();
    ASSERT_EQ(gunner->IntervalCounter(), 5) << "the owner is in the fire region: fighter centre "
                                            << fighter->RefCenterX() << ", " << fighter->RefCenterY();
    const int before = ShellIndex();
    // The first of these two steps is at the threshold and either fires or holds; after a shot the
    // second step counts from 0 to 1.
    gunner->GameStep();
    gunner->GameStep();
    EXPECT_EQ(ShellIndex() != before, c.fires) << "distance squared " << c.dx * c.dx + c.dy * c.dy;
    EXPECT_EQ(gunner->IntervalCounter(), c.fires ? 1 : 5) << "a held shot keeps the counter at the threshold";
  }
}

TEST_F(SingleShotTest, ARefusedShotIsTriedAgainAtTheNextGunStep) {
  PlaceOwner(0, -100);
  for (int i = 0; i < 3; ++i) gunner->GameStep();
  // Fill the ring so that the due shot is refused.
  for (int i = 0; i <= GameField::kShellUpper; ++i) {
    // kShellUpper + 1 releases take every slot of the ring, 0 to kShellUpper, so each one must
    // succeed.
    ASSERT_TRUE(hf.Field().ShellRelease(0, 0, 0.0, 0.0));
  }
  const int full = ShellIndex();
  gunner->GameStep();
  EXPECT_EQ(ShellIndex(), full);
  EXPECT_EQ(gunner->IntervalCounter(), 5) << "the counter waits at the threshold";
  // Freeing the slot at the ring's current index lets the waiting shot through.
  hf.Field().RefShell(full)->GameReset();  // the slot comes free
  gunner->GameStep();
  EXPECT_NE(ShellIndex(), full) << "retried on the next gun step";
  EXPECT_EQ(gunner->IntervalCounter(), 0);
}

}  // namespace

namespace {

// The set-up step resets every object again once its behaviour, gunner and
// option are in place: a kind reading its option at reset sees it before its
// event places it, and again when the event launches it.
TEST(StageOptions, AKindReadsItsOptionAtResetFromTheSetUpStepOn) {
  HeadlessField hf;
  hf.Start();
  testkinds::TestStageOptions stage;
  stage.GameSetup(&hf.Field());
  stage.GameStep();  // the set-up step
  // Objects 0 to 2 are expected to be TestBlocks; a failed cast gives null and fails the asserts.
  auto block = [&](int i) { return dynamic_cast<TestBlock*>(stage.ObjAt(i)); };
  ASSERT_NE(block(0), nullptr);
  ASSERT_NE(block(2), nullptr);
  EXPECT_EQ(block(0)->OptionAtReset, GameOption{5});
  EXPECT_EQ(block(0)->PictIndexX(), 5);
  EXPECT_EQ(block(1)->OptionAtReset, GameOption{std::string("L")});
  EXPECT_EQ(block(2)->OptionAtReset, GameOption{std::string("L")});
  // Object 2's option is text, so its reset keeps cell 1, while object 0's number 5 picks cell 5.
  EXPECT_EQ(block(2)->PictIndexX(), 1) << "a text option leaves the row's first cell";
  const int resetsBefore = block(0)->KindResets;
  // The second step starts event 0, which launches object 0.
  stage.GameStep();
  ASSERT_TRUE(stage.EventAt(0)->Started());
  EXPECT_TRUE(block(0)->IsObjActive());
  EXPECT_EQ(block(0)->KindResets, resetsBefore + 1) << "the event resets it once more";
  EXPECT_EQ(block(0)->OptionAtReset, GameOption{5});
  // The field's enemies and the stage's tables are cleared before the field goes out of scope.
  hf.Field().ClearEnemys();
  stage.StageClear();
}

}  // namespace
