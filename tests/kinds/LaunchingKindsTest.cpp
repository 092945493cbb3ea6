// The kinds that launch enemies of their own, in play: when the thorn, the
// wave, the pulser and the archer launch, and where their projectiles go.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "KindPlayKit.h"
#include "assets/GameSoundsModule.h"
#include "engine/GameExplosion.h"
#include "kinds/Kinds.h"

using kindplay::InExplosionRing;
using kindplay::KindPlay;
using kindplay::NextCentreX;
using kindplay::NextCentreY;
using kindplay::One;

namespace {

// ---- thorn and bolt ----

TEST(Thorn, FiresItsBoltOnItsFirstLookAt51StepsThenLooksEvery6StepsOnceTheBoltIsGone) {
  // The thorn is the only enemy in play, driven by GameBhvBoss1.
  KindPlay play(One<GameObjThorn, GameBhvBoss1>(200, 60));
  ASSERT_TRUE(play.Start());
  auto& thorn = play.Obj<GameObjThorn>(0);
  // The step that activates the thorn counts as step 1, so the loop variable k numbers steps from
  // 2. A launch on 51 therefore comes 50 steps after activation.
  ASSERT_TRUE(play.StepUntilActive(thorn));
  // The thorn has a single launcher, so the same bolt object is reused for every launch.
  GameObjEnemy& bolt = *thorn.Launcher()->SlaveEnemy();
  std::vector<int> launches;
  int firstEnd = -1;
  for (int k = 2; k <= 140; ++k) {
    // The fighter 100 pixels straight below: in reach, and the bolt goes down.
    play.PinFighter(NextCentreX(thorn), NextCentreY(thorn) + 100);
    const bool wasActive = bolt.IsObjActive();
    play.Step();
    // A launch is seen as the bolt changing from inactive to active across one step.
    if (!wasActive && bolt.IsObjActive()) {
      launches.push_back(k);
      EXPECT_DOUBLE_EQ(bolt.RefCenterX(), thorn.RefCenterX()) << "from the thorn's centre";
      EXPECT_DOUBLE_EQ(bolt.RefCenterY(), thorn.RefCenterY());
      EXPECT_EQ(bolt.SpeedD(), kSouth) << "aimed at the fighter";
      EXPECT_EQ(bolt.PictIndexY(), 16) << "its row is its heading";
      EXPECT_EQ(play.CountSounds(ObjThornSound), static_cast<int>(launches.size())) << "one sound a launch";
      // Takes one extra step straight after the launch to measure the bolt's speed. Incrementing k
      // keeps the step numbering true; the bolt is already active, so that step cannot hide a
      // second launch.
      const double y = bolt.RefCenterY();
      play.PinFighter(NextCentreX(thorn), NextCentreY(thorn) + 100);
      play.Step();
      ++k;
      EXPECT_DOUBLE_EQ(bolt.RefCenterY(), y + 7.0) << "7 pixels a step";
    }
    // Records only the first step on which the bolt goes from active to gone.
    if (wasActive && !bolt.IsObjActive() && firstEnd < 0) firstEnd = k;
  }
  ASSERT_GE(launches.size(), 2u);
  EXPECT_EQ(launches[0], 51);
  ASSERT_GT(firstEnd, launches[0]) << "the bolt left the field";
  // Every launch must fall on a look. For example, a launch on step 63 gives (63 - 51) % 6 = 0.
  for (int k : launches) EXPECT_EQ((k - 51) % 6, 0) << "a look falls every 6 steps, launch on " << k;
  EXPECT_GT(launches[1], firstEnd) << "none while the bolt flies";
  // For example, if the bolt is gone on step 80, the second launch must come on step 81 to 86.
  EXPECT_LE(launches[1], firstEnd + 6) << "the first look after it is gone fires";
}

TEST(Thorn, AFarOrHiddenFighterIsNotFiredAtAndTheLookComesAgain6StepsLater) {
  // Two runs: the fighter 170 pixels below and visible, then 60 below but hidden.
  for (bool hidden : {false, true}) {
    KindPlay play(One<GameObjThorn, GameBhvBoss1>(200, 60));
    ASSERT_TRUE(play.Start());
    auto& thorn = play.Obj<GameObjThorn>(0);
    ASSERT_TRUE(play.StepUntilActive(thorn));
    for (int k = 2; k <= 70; ++k) {
      play.PinFighter(NextCentreX(thorn), NextCentreY(thorn) + (hidden ? 60 : 170));
      if (hidden) play.HideFighter();
      play.Step();
      // Step 51 is the first look; instead of firing, the thorn restarts its wait.
      if (k == 51) {
        EXPECT_EQ(thorn.SlaveWait(), GameObjThorn::kWait) << "the wait restarts, hidden " << hidden;
      }
    }
    EXPECT_EQ(thorn.Launcher()->SlaveEnemy()->Status(), kObjReady) << "never fired, hidden " << hidden;
    EXPECT_EQ(play.CountSounds(ObjThornSound), 0);
  }
}

// ---- wave and leaves ----

TEST(Wave, AKillReleasesItsFourLeavesFromItsCentreAlongTheDiagonals) {
  KindPlay play(One<GameObjWave, GameBhvDown>(200, 80));
  ASSERT_TRUE(play.Start(200, 260));
  auto& wave = play.Obj<GameObjWave>(0);
  ASSERT_TRUE(play.StepUntilActive(wave));
  // A few more steps so the wave is well into the field, with all four leaves still waiting ready.
  play.Step(5);
  for (int i = 0; i < GameObjWave::kLeafCount; ++i)
    EXPECT_EQ(wave.Launcher(i)->SlaveEnemy()->Status(), kObjReady);

  const int before = play.Score();
  // A hit of 100000 far exceeds the wave's life of 250, so it dies at once.
  wave.GameHit(100000);
  EXPECT_EQ(play.Score() - before, 30) << "the wave's own score (its path has no bonus)";
  EXPECT_TRUE(InExplosionRing(play.Field(), wave.Explosion()));
  // Headings use 32 units a turn, so 4, 12, 20 and 28 are the four diagonals, matching sx and sy.
  // Each cell is the leaf's option plus one: options 2, 6, 10 and 14 give cells 3, 7, 11 and 15.
  const int headings[] = {4, 12, 20, 28};
  const int cells[] = {3, 7, 11, 15};
  const int sx[] = {1, 1, -1, -1}, sy[] = {-1, 1, 1, -1};
  std::vector<double> x0(4), y0(4);
  for (int i = 0; i < GameObjWave::kLeafCount; ++i) {
    GameObjEnemy& leaf = *wave.Launcher(i)->SlaveEnemy();
    ASSERT_TRUE(leaf.IsObjActive()) << "leaf " << i;
    EXPECT_DOUBLE_EQ(leaf.RefCenterX(), wave.RefCenterX());
    EXPECT_DOUBLE_EQ(leaf.RefCenterY(), wave.RefCenterY());
    EXPECT_EQ(leaf.SpeedD(), headings[i]);
    EXPECT_EQ(leaf.PictIndexX(), cells[i]) << "its option plus 1 after the release's step";
    x0[i] = leaf.RefCenterX();
    y0[i] = leaf.RefCenterY();
  }
  play.Step();
  for (int i = 0; i < GameObjWave::kLeafCount; ++i) {
    GameObjEnemy& leaf = *wave.Launcher(i)->SlaveEnemy();
    // The cell moves on by one each step and wraps at 16. For example, leaf 3 goes from 15 to 0.
    EXPECT_EQ(leaf.PictIndexX(), (cells[i] + 1) % 16);
    // The leaf's speed of 3 split along a diagonal is 3 / √2 ≈ 2.1213 on each axis.
    EXPECT_NEAR(leaf.RefCenterX() - x0[i], sx[i] * 3.0 / std::sqrt(2.0), 1e-9)
        << "3 pixels along its diagonal";
    EXPECT_NEAR(leaf.RefCenterY() - y0[i], sy[i] * 3.0 / std::sqrt(2.0), 1e-9);
  }
  // The first leg ends within 10 pixels of its point 60 across and 60 up or
  // down; then the leaf chases the fighter.
  play.Step(30);
  for (int i = 0; i < GameObjWave::kLeafCount; ++i) {
    GameObjEnemy& leaf = *wave.Launcher(i)->SlaveEnemy();
    EXPECT_TRUE(leaf.IsObjActive());
    EXPECT_GE(leaf.RefBihavior()->CurrentIndex(), 1) << "leaf " << i << " has passed its first point";
  }
}

// The fighter is placed well away from the wave's path, so the wave leaves the field instead of
// being killed.
TEST(Wave, AWaveThatFliesOffTheFieldReleasesNoLeafAndScoresNothing) {
  KindPlay play(One<GameObjWave, GameBhvDown>(200, 240));
  ASSERT_TRUE(play.Start(60, 100));
  auto& wave = play.Obj<GameObjWave>(0);
  ASSERT_TRUE(play.StepUntilActive(wave));
  const int before = play.Score();
  // Gives the wave at most 200 steps to die by leaving the field.
  ASSERT_TRUE(play.StepUntil([&] { return wave.IsObjDead(); }, 200));
  // Leaving the field is not a kill, so the score stays unchanged.
  EXPECT_EQ(play.Score(), before);
  for (int i = 0; i < GameObjWave::kLeafCount; ++i)
    EXPECT_EQ(wave.Launcher(i)->SlaveEnemy()->Status(), kObjReady);
}

// ---- pulser and pulse field ----

TEST(Pulser, PulsesEvery15StepsAndThrowsItsFieldAtANearVisibleFighter) {
  KindPlay play(One<GameObjPulser, GameBhvBoss1>(200, 100));
  ASSERT_TRUE(play.Start());
  auto& pulser = play.Obj<GameObjPulser>(0);
  ASSERT_TRUE(play.StepUntilActive(pulser));
  // The cast holds because the pulser's launcher builds a GameObjPulseField, as the launcher table
  // asserts.
  auto& field = static_cast<GameObjPulseField&>(*pulser.Launcher()->SlaveEnemy());
  std::vector<int> pulses, throws;
  int lastRow = -1;
  int fieldSteps = 0;
  const int score = play.Score();
  for (int k = 2; k <= 45; ++k) {
    play.PinFighter(NextCentreX(pulser), NextCentreY(pulser) + 40);
    const bool wasActive = field.IsObjActive();
    play.Step();
    // Column 1 of the pulser's picture marks a pulse step.
    if (pulser.PictIndexX() == 1) pulses.push_back(k);
    if (!wasActive && field.IsObjActive()) {
      throws.push_back(k);
      EXPECT_DOUBLE_EQ(field.RefCenterX(), pulser.RefCenterX()) << "centred on the pulser";
      EXPECT_DOUBLE_EQ(field.RefCenterY(), pulser.RefCenterY());
      fieldSteps = 0;
    }
    // Counts the field's steps, including the step on which it goes dead, so the third step can be
    // checked.
    if (field.IsObjActive() || (wasActive && field.IsObjDead())) {
      ++fieldSteps;
      EXPECT_EQ(field.RefWidth(), 128);
      EXPECT_EQ(field.RefHeight(), 128);
      // The field is shown for two steps. It is hit on each of them to show it cannot be destroyed
      // while it lasts.
      if (fieldSteps <= 2) {
        EXPECT_TRUE(field.IsObjActive()) << "shown on its step " << fieldSteps;
        EXPECT_EQ(field.PictIndexX(), fieldSteps - 1) << "column 0, then 1";
        if (fieldSteps == 2) {
          EXPECT_NE(field.PictIndexY(), lastRow) << "the row moves on at every step";
        }
        field.GameHit(1000);
        EXPECT_EQ(field.Life(), 1) << "no hit of 1000 or less harms it";
      } else {
        EXPECT_TRUE(field.IsObjDead()) << "gone on its third step";
        EXPECT_FALSE(InExplosionRing(play.Field(), field.Explosion())) << "without explosion";
      }
    }
    // Stored after each step, so on the field's second step lastRow holds the row from its first.
    lastRow = field.PictIndexY();
  }
  // With the activation step as 1, pulses fall on 15, 30 and 45.
  EXPECT_EQ(pulses, (std::vector<int>{15, 30, 45}));
  EXPECT_EQ(throws, pulses) << "every pulse near the fighter throws the field";
  EXPECT_EQ(play.CountSounds(ObjPulserSound), 3);
  EXPECT_EQ(play.Score(), score) << "the field goes without score";
}

TEST(Pulser, AFarOrHiddenFighterSeesThePulseButNoSoundAndNoField) {
  for (bool hidden : {false, true}) {
    KindPlay play(One<GameObjPulser, GameBhvBoss1>(200, 100));
    ASSERT_TRUE(play.Start());
    auto& pulser = play.Obj<GameObjPulser>(0);
    ASSERT_TRUE(play.StepUntilActive(pulser));
    for (int k = 2; k <= 15; ++k) {
      // At 72 below the fighter is too far for the pulser. At 30 below it is near but hidden.
      play.PinFighter(NextCentreX(pulser), NextCentreY(pulser) + (hidden ? 30 : 72));  // 72 * 72 = 5184
      if (hidden) play.HideFighter();
      play.Step();
    }
    EXPECT_EQ(pulser.PictIndexX(), 1) << "the pulse shows, hidden " << hidden;
    EXPECT_EQ(pulser.Launcher()->SlaveEnemy()->Status(), kObjReady);
    EXPECT_EQ(play.CountSounds(ObjPulserSound), 0);
  }
}

// ---- archer and needles ----

TEST(Archer, ShootsOnItsAimAfter90StepsThenEvery16UsingItsThreeNeedlesInTurn) {
  KindPlay play(One<GameObjArcher, GameBhvBoss1>(200, 150));
  ASSERT_TRUE(play.Start());
  auto& archer = play.Obj<GameObjArcher>(0);
  ASSERT_TRUE(play.StepUntilActive(archer));
  // Each launch is recorded as (step, launcher index), so the order in which the three needles are
  // used can be checked.
  std::vector<std::pair<int, int>> shots;  // (step, launcher)
  for (int k = 2; k <= 150; ++k) {
    // The fighter straight above: the aim (up) is on it from the start.
    play.PinFighter(NextCentreX(archer), NextCentreY(archer) - 100);
    // Records which needles were active before the step, so a launch shows as one that has just
    // become active.
    bool was[GameObjArcher::kNeedleCount];
    for (int i = 0; i < GameObjArcher::kNeedleCount; ++i)
      was[i] = archer.Launcher(i)->SlaveEnemy()->IsObjActive();
    play.Step();
    for (int i = 0; i < GameObjArcher::kNeedleCount; ++i) {
      GameObjEnemy& needle = *archer.Launcher(i)->SlaveEnemy();
      if (was[i] || !needle.IsObjActive()) continue;
      shots.emplace_back(k, i);
      EXPECT_DOUBLE_EQ(needle.RefCenterX(), archer.RefCenterX());
      EXPECT_DOUBLE_EQ(needle.RefCenterY(), archer.RefCenterY());
      EXPECT_EQ(needle.SpeedD(), kNorth) << "aimed at the fighter";
      EXPECT_EQ(needle.PictIndexY(), 0);
      EXPECT_EQ(play.CountSounds(ObjArcherSound), static_cast<int>(shots.size()));
    }
    // Right after the first shot, takes one extra step to measure the needle's speed, 14 a step as
    // in the kind table, then checks the needle survives a hit. Incrementing k keeps the numbering
    // true.
    if (shots.size() == 1 && shots[0].first == k) {
      GameObjEnemy& needle = *archer.Launcher(0)->SlaveEnemy();
      const double x = needle.RefCenterX(), y = needle.RefCenterY();
      play.PinFighter(NextCentreX(archer), NextCentreY(archer) - 100);
      play.Step();
      ++k;
      EXPECT_DOUBLE_EQ(needle.RefCenterY(), y - 14.0) << "14 pixels a step, straight on";
      EXPECT_DOUBLE_EQ(needle.RefCenterX(), x);
      needle.GameHit(1000);
      EXPECT_TRUE(needle.IsObjActive()) << "no hit of 1000 or less harms it";
    }
  }
  // The first shot comes on step 91, 90 steps after activation, then every 16 steps: 107, 123,
  // 139. The launchers cycle 0, 1, 2, then 0 again, so needle 0 must be free again by step 139.
  EXPECT_EQ(shots, (std::vector<std::pair<int, int>>{{91, 0}, {107, 1}, {123, 2}, {139, 0}}));
}

TEST(Archer, TurnsItsAimOneUnitAStepTowardTheFighterAndBackUpWhileItIsHidden) {
  KindPlay play(One<GameObjArcher, GameBhvBoss1>(200, 100));
  ASSERT_TRUE(play.Start());
  auto& archer = play.Obj<GameObjArcher>(0);
  ASSERT_TRUE(play.StepUntilActive(archer));
  // The aim counts 32 units a turn, with 16 straight down, as with the thorn's bolt.
  ASSERT_EQ(archer.Aim(), 1) << "turned one unit on its launch step";
  std::vector<int> aims;
  for (int k = 2; k <= 20; ++k) {
    play.PinFighter(NextCentreX(archer), NextCentreY(archer) + 100);  // straight below
    play.Step();
    aims.push_back(archer.Aim());
  }
  // The launch step saw the fighter straight behind the aim and chose clockwise.
  EXPECT_EQ(aims, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16, 16}));
  EXPECT_EQ(archer.PictIndexY(), 16) << "its row is its aim";
  play.HideFighter();
  aims.clear();
  // While the fighter is hidden, the aim keeps turning one unit a step. It wraps from 31 to 0,
  // pointing up, and stays there.
  for (int k = 0; k < 18; ++k) {
    play.Step();
    aims.push_back(archer.Aim());
  }
  EXPECT_EQ(aims, (std::vector<int>{17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, 0, 0}))
      << "from 16 the aim swings on clockwise to 0";
}

}  // namespace
