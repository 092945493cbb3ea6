// The enemy base: turning, free flight and the edges, the kill score, the
// gift roll, the stage-boss mark and the reduced picture rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestKinds.h"
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameObjGift.h"
#include "engine/Replay.h"
#include "platform/Random.h"

using testkinds::TestEnemy;
using testkinds::TestEnemySpec;

namespace {

// A behaviour that answers whatever direction the test sets.
class FixedBhv : public GameBhv {
 public:
  // The direction GameStep answers; the tests set -1 to end the behaviour and send the enemy into
  // free flight.
  int Dir = 0;
  int GameStep(double, double) override { return Dir; }
};

class EnemyTest : public ::testing::Test {
 protected:
  // Each test starts on a started headless field, so enemies and their behaviours have a field to
  // set up on.
  void SetUp() override { hf.Start(); }

  // Both the enemy and its behaviour are set up on the field before the behaviour is attached, and
  // the final reset places the enemy from that behaviour.
  std::shared_ptr<TestEnemy> MakeEnemy(const TestEnemySpec& spec, const GameBhvPtr& bhv) {
    auto e = std::make_shared<TestEnemy>(spec);
    e->GameSetup(&hf.Field());
    bhv->GameSetup(&hf.Field());
    e->SetBihavior(bhv);
    e->GameReset();
    return e;
  }

  HeadlessField hf;
};

struct TurnCase {
  const char* name;
  int heading;
  int rotationMoment;
  int target;
  // The heading read after each call to GameStep, one entry per step.
  std::vector<int> headings;  // after each step
};

TEST_F(EnemyTest, TurnsTowardTheBehavioursDirectionByItsTurnInterval) {
  // With interval 3 the first step turns 0 to 1, the heading then holds for two steps and turns
  // again on the fourth and seventh; with interval 1 the shorter way from 30 to 2 runs up through
  // 31 and 0.
  const TurnCase cases[] = {
      {"interval 0 takes the direction at once", 4, 0, 20, {20, 20}},
      {"interval 1 turns one step per step, through 0", 30, 1, 2, {31, 0, 1, 2, 2}},
      {"interval 3 turns on the first step, then every third", 0, 3, 8, {1, 1, 1, 2, 2, 2, 3}},
      {"counter-clockwise when the target lies left", 8, 1, 5, {7, 6, 5, 5}},
      {"interval 1000 never turns", 0, 1000, 8, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    auto bhv = std::make_shared<FixedBhv>();
    // Speed 0 keeps the enemy in place so that only its heading changes.
    auto e = MakeEnemy({.speed = 0.0, .rotationMoment = c.rotationMoment}, bhv);
    e->GameActive();
    e->SetHeading(c.heading);
    bhv->Dir = c.target;
    std::vector<int> got;
    for (size_t i = 0; i < c.headings.size(); ++i) {
      e->GameStep();
      // SpeedD is read as the heading.
      got.push_back(e->SpeedD());
    }
    EXPECT_EQ(got, c.headings) << c.name;
    // The behaviour never answers -1 here, so the enemy stays steered.
    EXPECT_EQ(e->Status(), GameObjEnemy::kSteered) << c.name;
  }
}

TEST_F(EnemyTest, ATargetStraightBehindIsTurnedTowardEitherWayAndKeptThatWay) {
  int clockwise = 0;
  // From heading 4 the target 20 is 16 steps away either way, so the first turn may go to 5 or to
  // 3; the 40 runs check that both sides are taken and that the second step turns the same way.
  for (int run = 0; run < 40; ++run) {
    auto bhv = std::make_shared<FixedBhv>();
    auto e = MakeEnemy({.speed = 0.0, .rotationMoment = 1}, bhv);
    e->GameActive();
    e->SetHeading(4);
    bhv->Dir = 20;
    e->GameStep();
    const int first = e->SpeedD();
    ASSERT_TRUE(first == 5 || first == 3) << "first turn went to " << first;
    e->GameStep();
    EXPECT_EQ(e->SpeedD(), first == 5 ? 6 : 2) << "the second turn keeps the side of the first";
    if (first == 5) ++clockwise;
  }
  // Each side is expected about 20 times in 40; these wide bounds fail only when one side is
  // nearly never picked.
  EXPECT_GT(clockwise, 5);
  EXPECT_LT(clockwise, 35);
}

TEST_F(EnemyTest, AResetPlacesTheCentreOnTheBehavioursStartPoint) {
  auto bhv = std::make_shared<testkinds::TestBhvDown>();
  auto e = MakeEnemy({}, bhv);
  // The start point is set after MakeEnemy, so a second reset is needed before the enemy reads it.
  bhv->SetOffset(100, 50);
  e->GameReset();
  // The corner sits 8 pixels up and left of the start point: 100 - 8 = 92 and 50 - 8 = 42.
  EXPECT_DOUBLE_EQ(e->PosX(), 92.0);
  EXPECT_DOUBLE_EQ(e->PosY(), 42.0);
  EXPECT_EQ(e->SpeedD(), kSouth);
  EXPECT_EQ(e->Status(), kObjReady);

  // An enemy with no behaviour keeps the origin and the north heading, and leaves steering on its
  // first step.
  TestEnemy bare;
  bare.GameSetup(&hf.Field());
  EXPECT_DOUBLE_EQ(bare.PosX(), 0.0) << "no behaviour: (0, 0) heading up";
  EXPECT_DOUBLE_EQ(bare.PosY(), 0.0);
  EXPECT_EQ(bare.SpeedD(), kNorth);
  bare.GameActive();
  bare.GameStep();
  EXPECT_EQ(bare.Status(), GameObjEnemy::kFreeFlight) << "no behaviour: free flight on the first step";
}

struct EdgeCase {
  double x, y;
  bool removed;
};

TEST_F(EnemyTest, FreeFlightEndsOnlyWhenTheCellIsMoreThan30PixelsOffTheField) {
  // Each edge pairs a kept position with one half a pixel further out: on the left -46 is kept and
  // -46.5 removed, and the right and bottom edges pair 430 with 430.5 and 330 with 330.5.
  const EdgeCase cases[] = {
      {-46.5, 100, true}, {-46, 100, false}, {430, 100, false}, {430.5, 100, true},
      {100, -46.5, true}, {100, -46, false}, {100, 330, false}, {100, 330.5, true},
  };
  for (const auto& c : cases) {
    auto bhv = std::make_shared<FixedBhv>();
    auto gunner = std::make_shared<testkinds::TestGunner>();
    auto e = MakeEnemy({}, bhv);
    gunner->GameSetup(&hf.Field());
    e->SetGunner(gunner);
    e->GameReset();
    e->GameActive();
    // -1 ends the behaviour, so the next step puts the enemy into free flight.
    bhv->Dir = -1;
    e->GameStep();  // the behaviour has ended: free flight
    ASSERT_EQ(e->Status(), GameObjEnemy::kFreeFlight);
    e->Place(c.x, c.y);
    // The counters are read just before the step under test, because the step into free flight has
    // already counted.
    const int enemySteps = e->EnemySteps;
    const int gunSteps = gunner->GunSteps;
    e->GameStep();
    EXPECT_EQ(e->Status(), c.removed ? -1 : GameObjEnemy::kFreeFlight) << "at " << c.x << ", " << c.y;
    // A removed enemy skips its kind step on the step that removes it.
    EXPECT_EQ(e->EnemySteps, enemySteps + (c.removed ? 0 : 1)) << "no kind step on the step of removal";
    EXPECT_EQ(gunner->GunSteps, gunSteps) << "the gun is outside its fire region in every case here";
  }
  // Kept: a steered enemy far off the field stays in play.
  auto bhv = std::make_shared<FixedBhv>();
  auto e = MakeEnemy({}, bhv);
  e->GameActive();
  e->Place(-500, -500);
  e->GameStep();
  EXPECT_EQ(e->Status(), GameObjEnemy::kSteered);
}

TEST_F(EnemyTest, SilentModeStopsTheGunButNotTheKind) {
  auto gunner = std::make_shared<testkinds::TestGunner>();
  // Silent comes from the spec; speed 0 keeps the enemy at 100, 100, which is outside the gun's
  // fire region, for every step.
  auto e = MakeEnemy({.speed = 0.0, .silent = true}, std::make_shared<FixedBhv>());
  gunner->GameSetup(&hf.Field());
  e->SetGunner(gunner);
  e->GameReset();
  e->GameActive();
  e->Place(100, 100);
  // Three steps reach the kind three times and the gun never.
  for (int i = 0; i < 3; ++i) e->GameStep();
  EXPECT_EQ(e->EnemySteps, 3);
  EXPECT_EQ(gunner->GunSteps, 0);
  // Clearing silent lets the very next step reach the gun.
  e->SetSilent(false);
  e->GameStep();
  EXPECT_EQ(gunner->GunSteps, 1);
}

// The kill score is the enemy's own score plus the behaviour's bonus plus the gunner's bonus: 10 +
// 5 + 3 = 18 in the last case.
TEST_F(EnemyTest, AKillAddsItsScoreWithTheBehavioursAndTheGunnersBonus) {
  struct Case {
    const char* name;
    bool hover, gunner;
    int expected;
  };
  const Case cases[] = {
      {"plain", false, false, 10},
      {"behaviour bonus 5", true, false, 15},
      {"behaviour 5 and gunner 3", true, true, 18},
  };
  for (const auto& c : cases) {
    GameBhvPtr bhv = c.hover ? GameBhvPtr(std::make_shared<testkinds::TestBhvHover>())
                             : GameBhvPtr(std::make_shared<testkinds::TestBhvDown>());
    // Life 2: the first hit of 1 leaves the enemy alive and scores nothing, and the second kills
    // it.
    auto e = MakeEnemy({.score = 10, .life = 2}, bhv);
    if (c.gunner) {
      auto g = std::make_shared<testkinds::TestGunner>();
      g->GameSetup(&hf.Field());
      e->SetGunner(g);
    }
    e->GameReset();
    e->GameActive();
    const int before = hf.Score().Score;
    e->GameHit(1);
    EXPECT_EQ(hf.Score().Score, before) << c.name << ": still alive";
    e->GameHit(1);
    EXPECT_EQ(hf.Score().Score, before + c.expected) << c.name;
    EXPECT_EQ(e->Status(), kObjDead) << c.name;
    // EnemyOuts counts the kill once.
    EXPECT_EQ(e->EnemyOuts, 1) << c.name;
  }
}

TEST_F(EnemyTest, TheGiftRollDropsByRateAndAtHalfTheSpeed) {
  GameObjGift* gift = hf.Field().RefObjGift();
  // Kills a fresh enemy carrying the given gift and rate, and answers whether the field's single
  // gift went into play.
  auto kill = [&](int type, int rate) {
    gift->GameReset();  // out of play, so a throw is taken
    auto e = MakeEnemy({.speed = 3.0}, std::make_shared<testkinds::TestBhvDown>());
    e->SetGift(type, rate);
    e->GameReset();
    e->GameActive();
    // A hit of 100 kills the enemy outright.
    e->GameHit(100);
    return gift->IsObjActive();
  };
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(kill(GiftTypeCode::kYellowShield, 0)) << "rate 0 never drops";
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(kill(GiftTypeCode::kRandom, 100)) << "rate 100 always drops";
    EXPECT_GE(gift->RefType(), GiftTypeCode::kRedShield);
    EXPECT_LE(gift->RefType(), GiftTypeCode::kRepairGift) << "a random gift is never the key";
    // The gift falls at half the enemy's speed, 3.0 / 2 = 1.5, heading south.
    EXPECT_DOUBLE_EQ(gift->SpeedR(), 1.5);
    EXPECT_EQ(gift->SpeedD(), kSouth);
  }
  // A key named directly is thrown as itself, unlike a random gift.
  ASSERT_TRUE(kill(GiftTypeCode::kAreaKey, 100));
  EXPECT_EQ(gift->RefType(), GiftTypeCode::kAreaKey);
  int drops = 0;
  // About 60 drops are expected in 200 kills at rate 30; the bounds of 30 and 90 leave room for
  // chance.
  for (int i = 0; i < 200; ++i) drops += kill(GiftTypeCode::kBlueShield, 30) ? 1 : 0;
  EXPECT_GT(drops, 30);
  EXPECT_LT(drops, 90);
}

// The rolls pinned for a seed: the drop roll floor(r * 500) mod 100 against
// the rate, then for a random gift floor(r * 500) mod 5. '.' no drop, else
// the type thrown. A changed draw or modulus shows as a changed string.
TEST_F(EnemyTest, TheGiftRollsArePinnedForASeed) {
  GameObjGift* gift = hf.Field().RefObjGift();
  struct Case {
    std::uint64_t seed;
    int type, rate;
    const char* expected;
  };
  const Case cases[] = {
      {4242, GiftTypeCode::kRandom, 40, ".20......0.0.4..2.2.....13..1...3..33.0032..1...4.3.32....1."},
      {777, GiftTypeCode::kBlueShield, 50, ".2..22.2.22.2.2.22.2.2.22.2...2.22..22.2....222222.22....2.."},
  };
  for (const Case& c : cases) {
    // Seeding the shared generator makes the 60 rolls repeat exactly.
    platform::SeedRandom(c.seed);
    std::string got;
    for (int i = 0; i < 60; ++i) {
      gift->GameReset();
      auto e = MakeEnemy({}, std::make_shared<testkinds::TestBhvDown>());
      e->SetGift(c.type, c.rate);
      e->GameReset();
      e->GameActive();
      e->GameHit(100);
      // Each kill adds the digit of the thrown type, or '.' when nothing drops.
      got += gift->IsObjActive() ? static_cast<char>('0' + gift->RefType()) : '.';
    }
    EXPECT_EQ(got, c.expected) << "seed " << c.seed << ", type " << c.type << ", rate " << c.rate;
  }
}

TEST_F(EnemyTest, TheStageBossMarkIsTakenOnlyWhenReadyAndClearedByEveryReset) {
  auto e = MakeEnemy({}, std::make_shared<testkinds::TestBhvDown>());
  // The gift and the option are set first so that the resets below can be seen to keep them.
  e->SetGift(GiftTypeCode::kInstantRepair, 40);
  e->SetOption(GameOption{5});
  // Taken because the enemy is still ready; the reset that follows clears it.
  e->SetStageBoss();
  EXPECT_TRUE(e->StageBoss());
  e->GameReset();
  EXPECT_FALSE(e->StageBoss());
  e->GameActive();
  e->SetStageBoss();
  EXPECT_FALSE(e->StageBoss()) << "ignored on an active enemy";
  e->GameReset();
  EXPECT_EQ(e->GiftType(), GiftTypeCode::kInstantRepair) << "the gift survives resets";
  EXPECT_EQ(e->GiftRate(), 40);
  EXPECT_EQ(std::get<int>(e->Option()), 5) << "the option survives resets";
  // Unlike a reset, EnemyClear drops the behaviour and empties the option.
  e->EnemyClear();
  EXPECT_EQ(e->RefBihavior(), nullptr);
  EXPECT_TRUE(IsOptionEmpty(e->Option()));
}

TEST_F(EnemyTest, ReduceDirectionMapsHeadingsToRowsKeepingThePreviousRowHalfway) {
  struct Case {
    int heading, prev, row;
  };
  // An even heading maps to its own row, heading / 2, so 4 gives 2; an odd heading lies between
  // two rows and the previous row decides, as 17 gives 8 after row 8 but 9 after row 0, and 31
  // gives 15 after row 8 but 0 after row 7.
  const Case cases[] = {
      {4, 0, 2},    {5, 2, 2}, {5, 3, 2},  {31, 7, 0}, {31, 0, 0}, {31, 8, 15},
      {31, 15, 15}, {1, 0, 0}, {1, 15, 0}, {17, 0, 9}, {17, 8, 8}, {0, 0, 0},
  };
  TestEnemy e;
  e.GameSetup(&hf.Field());
  for (const auto& c : cases) {
    e.SetHeading(c.heading);
    EXPECT_EQ(e.Reduce(16, c.prev), c.row) << "heading " << c.heading << " prev " << c.prev;
  }
}

}  // namespace
