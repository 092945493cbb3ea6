// The hedgehog's spike cycle and the mine's blast: the distance that wakes
// them, what every phase sets, their sounds, and the mine's silent end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/GameSoundsModule.h"
#include "engine/FixtureKit.h"
#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "engine/Replay.h"
#include "engine/SoundPriority.h"
#include "engine/TestKinds.h"
#include "kinds/Kinds.h"

namespace {

// A kind the test places itself.
template <class Kind>
class Probe : public Kind {
 public:
  // Puts the centre (dx, dy) away from the fighter's centre.
  void PlaceFromFighter(GameObjFighter* f, double dx, double dy) {
    // Half the width and height come off so that the probe's centre, not its corner, ends (dx, dy)
    // from the fighter's centre; for example, with a width of 32 and dx 40, CurrentPosX is the
    // fighter's centre plus 24.
    this->CurrentPosX = f->RefCenterX() + dx - this->RefWidth() / 2;
    this->CurrentPosY = f->RefCenterY() + dy - this->RefHeight() / 2;
  }
};

// Ends at once, with no bonus: the enemy stays where it is placed.
inline constexpr GameBhvRow kStay{.initialSpeedD = kNorth};
// Every kind the tests launch gets this behaviour, so a path never moves it away from where
// PlaceFromFighter put it.
class TestBhvStay : public testkinds::TestBhv {
 public:
  TestBhvStay() : TestBhv(kStay) {}
};

// The fixture gives a started game with its field and fighter, and records everything pushed to
// the main sound player so that the tests can count each sound.
class Sleeper : public fixturekit::GameStartedTest {
 protected:
  void SetUp() override {
    GameStartedTest::SetUp();
    // If the base setup failed fatally, the game and recorder may not be ready, so the clear below
    // is skipped.
    if (HasFatalFailure()) return;
    // Clearing here makes every count in a test start from zero, so each count covers only what
    // that test caused.
    sounds.main->pushed.clear();  // the start's own sounds
  }

  // Launches a kind as a stage enemy with the stay behaviour and answers it in play, already
  // placed relative to the fighter.
  template <class Kind>
  std::shared_ptr<Probe<Kind>> Launch(double dx, double dy) {
    auto kind = std::make_shared<Probe<Kind>>();
    // The null gunner and empty extras leave only the kind's own code to act in each step.
    SetUpEnemy(kind.get(), &hf.Field(), std::make_shared<TestBhvStay>(), nullptr, {});
    kind->GameReset();
    kind->GameActive();
    // Placement comes after GameReset and GameActive, so the first GameStep sees the test's
    // position rather than whatever those calls set.
    kind->PlaceFromFighter(fighter, dx, dy);
    return kind;
  }

  testkinds::ScopedRecordingPlayers sounds;
};

// Counts the pushes whose sound pointer equals s. The match is by pointer identity, so a different
// sound object with the same content would not count.
int CountPushed(const testkinds::RecordingPlayer& p, const SoundPtr& s) {
  int n = 0;
  for (const auto& q : p.pushed) n += q.sound == s ? 1 : 0;
  return n;
}

// The comments give squared distances: 40*40 = 1600 keeps it asleep and 39*39 + 8*8 = 1585 wakes
// it, so waking needs a squared distance strictly below 1600.
TEST_F(Sleeper, TheHedgehogWakesOnlyInsideForty) {
  auto atForty = Launch<GameObjHedgehog>(40, 0);  // 1600 exactly
  atForty->GameStep();
  EXPECT_EQ(atForty->Phase(), GameObjHedgehog::kAsleepPhase);
  EXPECT_EQ(atForty->PictIndexX(), 0);

  auto inside = Launch<GameObjHedgehog>(39, 8);  // 1585
  inside->GameStep();
  // Waking and the first phase's settings happen in one GameStep, with no idle step between them.
  EXPECT_EQ(inside->Phase(), GameObjHedgehog::kWokenPhase) << "woken in the same step";
  EXPECT_EQ(inside->PictIndexX(), 1);
  EXPECT_DOUBLE_EQ(inside->RefBoundOut(), 8.0);
  EXPECT_DOUBLE_EQ(inside->RefBoundIn(), 8.0);
  EXPECT_EQ(inside->Defense(), 50);
}

// Row i of the table is the state after step i+1. Phases 1 to 15 run once, then one step at phase
// 0 comes before the cycle starts again.
TEST_F(Sleeper, TheHedgehogRunsItsSpikeCycleAndWakesAgainAfterOneStepAsleep) {
  struct Expect {
    int phase;
    double radius;
    int attack;
    int defense;
    int column;
  };
  // clang-format off
  const std::vector<Expect> steps = {
    // phase radius attack defence column
    { 1,   8.0,  20,    50,  1},
    { 2,  18.0,  30,  1000,  2},
    { 3,  31.0,  30,  1000,  3},
    { 4,  30.0,  10,  1000,  4},
    { 5,  16.0,  10,  1000,  5},
    { 6,   6.0,  10,  1000,  6},
    { 7,   6.0,  20,     0,  7}, { 8, 6.0, 20, 0, 7}, { 9, 6.0, 20, 0, 7}, {10, 6.0, 20, 0, 7}, {11, 6.0, 20, 0, 7},
    {12,   6.0,  20,     0,  7}, {13, 6.0, 20, 0, 7}, {14, 6.0, 20, 0, 7}, {15, 6.0, 20, 0, 7},
    { 0,   6.0,  20,     0,  0},  // one step asleep, though the fighter is close
    { 1,   8.0,  20,    50,  1},
    { 2,  18.0,  30,  1000,  2},
  };
  // clang-format on
  auto hedgehog = Launch<GameObjHedgehog>(0, 0);
  // The sixteenth row is the single asleep step, so the hedgehog is back in phase 2 on step 18.
  for (size_t i = 0; i < steps.size(); ++i) {
    hedgehog->GameStep();
    const Expect& e = steps[i];
    // SCOPED_TRACE labels each failure with its 1-based step number.
    SCOPED_TRACE(testing::Message() << "step " << i + 1);
    EXPECT_EQ(hedgehog->Phase(), e.phase);
    EXPECT_DOUBLE_EQ(hedgehog->RefBoundOut(), e.radius);
    EXPECT_DOUBLE_EQ(hedgehog->RefBoundIn(), e.radius);
    EXPECT_EQ(hedgehog->RefAttack(), e.attack);
    EXPECT_EQ(hedgehog->Defense(), e.defense);
    EXPECT_EQ(hedgehog->PictIndexX(), e.column);
    // Traced: steps 1 to 17 hold phase 2 once (step 2), giving a count of 1 from step 2; step 18
    // is phase 2 again, giving 2.
    EXPECT_EQ(CountPushed(*sounds.main, ObjHedgehogSound), i + 1 >= 18  ? 2
                                                           : i + 1 >= 2 ? 1
                                                                        : 0)
        << "the sound comes once a cycle, in phase 2";
  }
  ASSERT_FALSE(sounds.main->pushed.empty());
  // The first pushed sound is the hedgehog's, and it goes out at event priority.
  EXPECT_EQ(sounds.main->pushed.front().priority, sound_priority::kEvent);
}

// 60*60 = 3600 stays asleep, while 59*59 + 10*10 = 3481 + 100 = 3581 arms it, so the limit is
// strictly below 3600.
TEST_F(Sleeper, TheMineWakesOnlyInsideSixty) {
  auto atSixty = Launch<GameObjMine>(0, 60);  // 3600 exactly
  atSixty->GameStep();
  EXPECT_EQ(atSixty->Phase(), GameObjMine::kAsleepPhase);
  auto inside = Launch<GameObjMine>(59, 10);  // 3581
  inside->GameStep();
  EXPECT_EQ(inside->Phase(), GameObjMine::kArmedPhase);
  EXPECT_EQ(inside->PictIndexX(), 1);
}

// Row i is the state after step i+1. The woken step keeps the reset bounds, and the ninth step
// after waking removes the mine.
TEST_F(Sleeper, TheMineBlowsUpOverNineStepsAndLeavesWithoutScore) {
  struct Expect {
    int column;
    double boundOut;
    double boundIn;
    int attack;
    int defense;
  };
  // clang-format off
  const std::vector<Expect> steps = {
    // column  out   in   attack defence
    { 1,      4.0,  2.0,  10,      0},  // woken: still its reset values
    { 2,      4.0,  4.0,  20,   1000},
    { 3,     10.0, 10.0,  30,   1000},  // the sound
    { 4,     20.0, 20.0,  40,   1000},
    { 5,     29.0, 29.0,  50,   1000},
    { 6,     37.0, 37.0,  50,   1000},
    { 7,     45.0, 45.0,  40,   1000},
    { 8,     53.0, 53.0,  30,   1000},
    { 9,     59.0, 59.0,  20,   1000},
    { 9,     58.0, 58.0,  10,   1000},  // gone
  };
  // clang-format on
  auto mine = Launch<GameObjMine>(10, 10);
  // The score is taken after launch, so any change below comes from the blast alone.
  const int score = hf.Score().Score;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Asserting before each step stops the loop at once if the mine leaves early, instead of
    // stepping an object that is gone.
    ASSERT_TRUE(mine->IsObjActive()) << "step " << i + 1;
    mine->GameStep();
    const Expect& e = steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i + 1);
    EXPECT_EQ(mine->PictIndexX(), e.column);
    EXPECT_DOUBLE_EQ(mine->RefBoundOut(), e.boundOut);
    EXPECT_DOUBLE_EQ(mine->RefBoundIn(), e.boundIn);
    EXPECT_EQ(mine->RefAttack(), e.attack);
    EXPECT_EQ(mine->Defense(), e.defense);
    // The sound is counted once from step 3 onward, so it is pushed exactly once over the whole
    // blast.
    EXPECT_EQ(CountPushed(*sounds.main, ObjMineSound), i + 1 >= 3 ? 1 : 0);
  }
  EXPECT_TRUE(mine->IsObjDead()) << "gone nine steps after waking";
  EXPECT_EQ(hf.Score().Score, score) << "no score";
  EXPECT_EQ(mine->Explosion()->Phase(), GameExplosion::kIdle) << "no explosion";
  // A count of 1 shows that the mine's end pushes no further sound, such as an explosion.
  EXPECT_EQ(sounds.main->pushed.size(), 1u) << "nothing but the mine's own sound";
}

// While asleep the mine takes damage and scores 30 with an explosion; once armed, its defence of
// 1000 absorbs a hit of 1000 and its life stays at 50.
TEST_F(Sleeper, ASleepingMineCanBeShotDownButAnArmedOneTakesNoDamage) {
  // At 200 pixels the squared distance is 40000, far above 3600.
  auto sleeping = Launch<GameObjMine>(200, 0);  // far away: stays asleep
  sleeping->GameStep();
  const int score = hf.Score().Score;
  sleeping->GameHit(50);
  EXPECT_TRUE(sleeping->IsObjDead());
  EXPECT_EQ(hf.Score().Score, score + 30);
  EXPECT_EQ(sleeping->Explosion()->Phase(), GameExplosion::kTriggered) << "it explodes";

  auto armed = Launch<GameObjMine>(0, 0);
  armed->GameStep();  // woken
  armed->GameStep();  // armed: defence 1000
  armed->GameHit(1000);
  EXPECT_EQ(armed->Life(), 50);
  EXPECT_TRUE(armed->IsObjActive());
}

// A plain field without the fighter-in-play fixture, whose fighter the assertion shows is not
// visible after Start.
TEST(SleeperUnseen, NeitherWakesWhileTheFighterIsNotInPlay) {
  HeadlessField hf;
  hf.Start();
  ASSERT_FALSE(hf.Field().RefObjFighter()->IsFighterVisible());
  auto hedgehog = std::make_shared<Probe<GameObjHedgehog>>();
  auto mine = std::make_shared<Probe<GameObjMine>>();
  // Both kinds are handled through the enemy base, so one loop gives them the same setup.
  for (GameObjEnemy* e : std::vector<GameObjEnemy*>{hedgehog.get(), mine.get()}) {
    SetUpEnemy(e, &hf.Field(), std::make_shared<TestBhvStay>(), nullptr, {});
    e->GameReset();
    e->GameActive();
  }
  // Both are placed on the fighter's centre, at distance zero, yet three steps leave them asleep,
  // so visibility gates waking before distance does.
  hedgehog->PlaceFromFighter(hf.Field().RefObjFighter(), 0, 0);
  mine->PlaceFromFighter(hf.Field().RefObjFighter(), 0, 0);
  for (int i = 0; i < 3; ++i) {
    hedgehog->GameStep();
    mine->GameStep();
  }
  EXPECT_EQ(hedgehog->Phase(), GameObjHedgehog::kAsleepPhase);
  EXPECT_EQ(mine->Phase(), GameObjMine::kAsleepPhase);
}

}  // namespace
