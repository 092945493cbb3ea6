// The final boss in play, from its launch by a stage event: the intro, the
// 32-step cycle of escorts, the eye, the kill and the fan-out to the escorts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "KindPlayKit.h"
#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "engine/GameExplosion.h"
#include "engine/TypeName.h"
#include "kinds/Kinds.h"
#include "platform/Graphics.h"

using kindplay::InExplosionRing;
using kindplay::kGo;
using kindplay::KindPlay;
using kindplay::ScriptStage;
using Slot = GameObjSuperBoss::Slot;

namespace {

// The launch coordinates carried by the stage event that brings the boss in.
constexpr double kLaunchX = 200;
constexpr double kLaunchY = 90;

// The boss alone in its stage, on its path and gun, launched as the boss.
std::unique_ptr<KindPlay> BossPlay(std::uint64_t seed = 12345) {
  // The stage holds one object, slot 0, made of the boss, its path and its gun, plus one kGo event
  // that launches slot 0 at the launch point as the boss.
  return std::make_unique<KindPlay>(
      [](ScriptStage& s) {
        s.Objects({{0, New<GameObjSuperBoss>, New<GameBhvBossS>, New<GameGunnerSpotSlow>}});
        s.Events({{kGo, 0, kLaunchX, kLaunchY, kBoss}});
      },
      seed);
}

// Counts the steps from the boss's launch (its launch is step 1).
class BossRun {
 public:
  // Keeps a reference only, so the KindPlay must outlive the BossRun.
  explicit BossRun(KindPlay& play) : play_(play) {}
  // Starts the game with the fighter pinned at (x, y) and runs the launch step.
  bool Launch(double x, double y) {
    if (!play_.Start(x, y)) return false;
    // If the boss never becomes active, Launch answers false and the callers' ASSERT stops the
    // test.
    if (!play_.StepUntilActive(Boss())) return false;
    // The step that made the boss active is counted as step 1, and every later count is measured
    // from it.
    k_ = 1;
    return true;
  }
  // Does nothing if step k has already been reached or passed.
  void StepTo(int k) {
    while (k_ < k) Step();
  }
  void Step() {
    play_.Step();
    ++k_;
  }
  int K() const { return k_; }
  // The boss is slot 0 of the stage's object table.
  GameObjSuperBoss& Boss() { return play_.Obj<GameObjSuperBoss>(0); }
  // Each slot's escort is the enemy held by the boss's launcher for that slot.
  GameObjEnemy& Escort(int slot) { return *Boss().Launcher(slot)->SlaveEnemy(); }
  // Where the boss's centre will be once the next step has moved it.
  double NextCentreX() { return kindplay::NextCentreX(Boss()); }
  double NextCentreY() { return kindplay::NextCentreY(Boss()); }

 private:
  KindPlay& play_;
  int k_ = 0;
};

// The boss's phase on step k from its launch.
int PhaseOn(int k) { return (GameObjSuperBoss::kFirstPhase + k) % 32; }

// PhaseOn gives phase 0 on step 18 and phase 15 on step 1, so (kFirstPhase + k) % 32 makes step 26
// phase 8, step 42 phase 24, step 48 phase 30 and step 80 phase 30 again.
TEST(SuperBoss, OpensWithASilentIntroThenRunsItsCycleOfShieldsAndMinions) {
  auto play = BossPlay();
  BossRun run(*play);
  // With the fighter at (360, 270), no diver is released on phase 28, which keeps the stealth
  // slots idle for the checks below.
  ASSERT_TRUE(run.Launch(360, 270)) << "the fighter far off: no diver";
  GameObjSuperBoss& boss = run.Boss();
  // The cast relies on BossPlay giving the boss a GameGunnerSpotSlow.
  auto* gun = static_cast<GameGunnerSpotSlow*>(boss.RefGunner());
  ASSERT_NE(gun, nullptr);
  const int gunStart = gun->IntervalCounter();

  EXPECT_EQ(boss.Phase(), 15);
  EXPECT_EQ(boss.StartStatus(), GameObjSuperBoss::kIntro);
  EXPECT_TRUE(boss.SilentMode());
  EXPECT_EQ(boss.PictIndexX(), 0);
  EXPECT_EQ(play->CountSounds(ObjBigBossSound), 0);
  run.Step();
  EXPECT_EQ(play->CountSounds(ObjBigBossSound), 1) << "the boss sound on the second step";
  // Steps 3 to 17 show intro cells 1 to 15, one per step.
  for (int k = 3; k <= 17; ++k) {
    run.Step();
    EXPECT_EQ(boss.PictIndexX(), k - 2) << "intro cell on step " << k;
  }
  EXPECT_EQ(boss.RefAttack(), 3) << "the 18th step's collision test still meets attack 3";
  // The gun's counter stays unchanged through the whole intro, because the boss is silent.
  EXPECT_EQ(gun->IntervalCounter(), gunStart) << "a silent gun takes no step";
  run.Step();  // 18: the wrap to phase 0
  EXPECT_EQ(boss.Phase(), 0);
  EXPECT_EQ(boss.StartStatus(), GameObjSuperBoss::kBattle);
  EXPECT_EQ(boss.RefAttack(), GameObjSuperBoss::kBattleAttack);
  EXPECT_FALSE(boss.SilentMode());
  EXPECT_EQ(boss.PictIndexX(), 15);
  // The counter moves by exactly one on step 18, when silent mode ends.
  EXPECT_EQ(gun->IntervalCounter(), gunStart + 1) << "the gun's first step is step 18";
  EXPECT_EQ(play->CountSounds(ObjBigBossSound), 1) << "once per launch";

  // The shield: released on step 26 (phase 8) 74 pixels below the centre,
  // cells 1 to 8, gone on its ninth step; again on step 42 (phase 24).
  GameObjEnemy& shield = run.Escort(Slot::kShield);
  run.StepTo(25);
  EXPECT_EQ(shield.Status(), kObjReady);
  run.Step();
  ASSERT_TRUE(shield.IsObjActive()) << "shield on step 26";
  EXPECT_DOUBLE_EQ(shield.RefCenterX(), boss.RefCenterX());
  EXPECT_DOUBLE_EQ(shield.RefCenterY(), boss.RefCenterY() + 74);
  const int score = play->Score();
  // The shield is checked before each step: cells 1 to 8 on its steps 1 to 8, then the ninth step
  // removes it.
  for (int cell = 1; cell <= 8; ++cell) {
    EXPECT_EQ(shield.PictIndexX(), cell) << "shield cell on its step " << cell;
    EXPECT_TRUE(shield.IsObjActive());
    run.Step();
  }
  EXPECT_TRUE(shield.IsObjDead()) << "gone on its ninth step";
  EXPECT_EQ(play->Score(), score) << "without score";
  EXPECT_FALSE(InExplosionRing(play->Field(), shield.Explosion())) << "and without explosion";
  // Between its two releases in a cycle, the shield stays out of play.
  run.StepTo(41);
  EXPECT_FALSE(shield.IsObjActive());
  run.Step();
  EXPECT_TRUE(shield.IsObjActive()) << "the second shield of the cycle, step 42";

  // The minions: both on step 48 (phase 30), 55 pixels to either side.
  GameObjEnemy& right = run.Escort(Slot::kMinionR);
  GameObjEnemy& left = run.Escort(Slot::kMinionL);
  run.StepTo(47);
  EXPECT_FALSE(right.IsObjActive());
  run.Step();
  ASSERT_TRUE(right.IsObjActive());
  ASSERT_TRUE(left.IsObjActive());
  EXPECT_DOUBLE_EQ(right.RefCenterX(), boss.RefCenterX() + 55);
  EXPECT_DOUBLE_EQ(left.RefCenterX(), boss.RefCenterX() - 55);
  EXPECT_DOUBLE_EQ(right.RefCenterY(), boss.RefCenterY());
  EXPECT_EQ(right.PictIndexX(), 1) << "the right minion spins 1, 2, 3, 0";
  EXPECT_EQ(left.PictIndexX(), 2) << "the left one 2, 1, 0, 3";
  EXPECT_FALSE(run.Escort(Slot::kStealthR).IsObjActive());
  EXPECT_FALSE(run.Escort(Slot::kStealthL).IsObjActive());

  // A destroyed minion comes back, afresh, at the next phase 30; a living
  // one is not released again.
  run.Step();
  const int before = play->Score();
  // A hit of 100000 kills the right minion outright, so the score difference isolates its worth.
  right.GameHit(100000);
  EXPECT_EQ(play->Score() - before, 30 + 3) << "a minion scores 30 plus its gun's bonus";
  // A hit of 50 leaves the left minion at 960 and still alive, so the phase-30 release must skip
  // it.
  left.GameHit(50);
  EXPECT_EQ(left.Life(), 960);
  // Step 80 is 32 steps after step 48, the next phase 30.
  run.StepTo(80);
  ASSERT_EQ(PhaseOn(80), 30);
  ASSERT_TRUE(right.IsObjActive());
  EXPECT_EQ(right.Life(), 1000);
  // Column 1 shows that the relaunched minion's spin starts over, as a first release does.
  EXPECT_EQ(right.PictIndexX(), 1) << "from phase 0";
  EXPECT_DOUBLE_EQ(right.RefCenterX(), boss.RefCenterX() + 55) << "at the boss's centre of now";
  EXPECT_EQ(left.Life(), 960) << "the living minion was not reset";
}

// Kills the boss while escorts are in play, then checks that only those escorts are set to end,
// each without score.
TEST(SuperBoss, ItsKillScoresItsOwnAndSetsOffEveryEscortInPlayWithoutScore) {
  auto play = BossPlay();
  BossRun run(*play);
  ASSERT_TRUE(run.Launch(360, 270));
  // By step 81 the shield (step 74) and the minions (step 80) are out.
  run.StepTo(81);  // the minions and the second shield of the cycle fly
  GameObjSuperBoss& boss = run.Boss();
  std::vector<GameObjEnemy*> inPlay, waiting;
  // Splits the escorts into those in play and those never released.
  for (int slot = 0; slot < GameObjSuperBoss::kSlotCount; ++slot) {
    GameObjEnemy* e = &run.Escort(slot);
    (e->IsObjActive() ? inPlay : waiting).push_back(e);
  }
  ASSERT_GE(inPlay.size(), 3u) << "the shield and both minions";

  const int before = play->Score();
  boss.GameHit(100000);
  EXPECT_TRUE(boss.IsObjDead());
  EXPECT_EQ(play->Score() - before, 2000 + 3) << "2000, the path's bonus 0 and the gun's 3";
  EXPECT_TRUE(InExplosionRing(play->Field(), boss.Explosion()));
  EXPECT_EQ(play->Field().RefGameScenario()->StageState(), GameScenario::kStageEventsDone)
      << "its death ends the stage";
  // A positive TerminateWait marks each escort in play for a delayed end; TypeName names the kind
  // that fails.
  for (GameObjEnemy* e : inPlay) EXPECT_GT(e->TerminateWait(), 0) << TypeName(typeid(*e));

  // Steps until every escort that was in play has left, for at most 40 steps.
  play->StepUntil(
      [&] {
        for (GameObjEnemy* e : inPlay) {
          if (e->IsObjActive()) return false;
        }
        return true;
      },
      40);
  for (GameObjEnemy* e : inPlay) EXPECT_TRUE(e->IsObjDead()) << TypeName(typeid(*e));
  for (GameObjEnemy* e : waiting) EXPECT_EQ(e->Status(), kObjReady) << "never released, never touched";
  // The total gain is still 2003 after the escorts leave, so none of them scored.
  EXPECT_EQ(play->Score() - before, 2003) << "the escorts go without score";
}

// The eye's direction follows the phase each step, and it lights only when that direction points
// at a visible fighter.
TEST(SuperBoss, ItsEyeSweepsOneDirectionAStepAndLightsOnTheVisibleFighter) {
  auto play = BossPlay();
  BossRun run(*play);
  ASSERT_TRUE(run.Launch(300, 90));
  std::vector<int> lit;
  for (int k = 2; k <= 64; ++k) {
    // The fighter 100 pixels straight right of the boss's centre: direction 8.
    play->PinFighter(run.NextCentreX() + 100, run.NextCentreY());
    run.Step();
    EXPECT_EQ(run.Boss().Phase(), PhaseOn(k)) << "the eye's direction on step " << k;
    if (run.Boss().IsEyeLit()) lit.push_back(k);
  }
  // Steps 26 and 58 are phase 8, whose direction matches the fighter straight to the right.
  EXPECT_EQ(lit, (std::vector<int>{26, 58})) << "lit on the steps of phase 8 only";

  // The eye drawn is the cell of its direction, in the lit row while lit.
  PicturePtr canvas = Picture::Create(400, 300, 32);
  // Draws the boss and samples the middle of a 32-pixel cell whose corner is floor(pos + 48.5)
  // from the boss's position.
  const auto eyePixel = [&](GameObjSuperBoss& boss) {
    boss.DrawObj(canvas->GraphicsContext());
    const int x = static_cast<int>(std::floor(boss.PosX() + 48.5)) + 16;
    const int y = static_cast<int>(std::floor(boss.PosY() + 48.5)) + 16;
    return canvas->Image().pixel(x, y);
  };
  // Samples the middle of the sheet cell at (column, row): row 0 is the dark eye and row 1 the lit
  // one.
  const auto sheetPixel = [](int column, int row) {
    return ObjSuperBossOvPicture->Image().pixel(column * 32 + 16, row * 32 + 16);
  };
  // Step 90 is phase (14 + 90) % 32 = 8, with the fighter again pinned straight to the right.
  while (run.K() < 90) {
    play->PinFighter(run.NextCentreX() + 100, run.NextCentreY());
    run.Step();
  }
  ASSERT_EQ(run.Boss().Phase(), 8);
  EXPECT_EQ(eyePixel(run.Boss()), sheetPixel(8, 1));
  // Without this check, equal pixels would let the lit/dark comparisons pass whatever was drawn.
  ASSERT_NE(sheetPixel(8, 1), sheetPixel(8, 0)) << "the lit and the dark eye differ";

  // Hiding the fighter darkens the eye at once, with no step needed, while the direction cell
  // stays at 8.
  play->HideFighter();
  EXPECT_FALSE(run.Boss().IsEyeLit()) << "dark while the fighter is not visible";
  EXPECT_EQ(eyePixel(run.Boss()), sheetPixel(8, 0));
  // One more step moves the direction to 9, and the eye is drawn dark.
  run.Step();
  EXPECT_EQ(eyePixel(run.Boss()), sheetPixel(9, 0));
}

struct DiverCase {
  const char* what;
  double dx, dy;  // the fighter's centre from the boss's, at the release
  bool hidden;
  int slot;  // the diver released, -1 none
};

// Lets gtest print a case by its description alone.
void PrintTo(const DiverCase& c, std::ostream* os) { *os << c.what; }

class SuperBossDiver : public ::testing::TestWithParam<DiverCase> {};

// Steps to 45, pins the fighter relative to the centre the boss will have after step 46 (phase
// 28), then checks which stealth diver was released, if any.
TEST_P(SuperBossDiver, GoesOutOnPhase28TowardTheSideOfANearVisibleFighter) {
  const DiverCase c = GetParam();
  auto play = BossPlay();
  BossRun run(*play);
  ASSERT_TRUE(run.Launch(360, 270));
  run.StepTo(45);
  play->PinFighter(run.NextCentreX() + c.dx, run.NextCentreY() + c.dy);
  if (c.hidden) play->HideFighter();
  run.Step();
  ASSERT_EQ(run.Boss().Phase(), 28);
  for (int slot : {Slot::kStealthR, Slot::kStealthL}) {
    GameObjEnemy& diver = run.Escort(slot);
    // A slot of -1 matches neither diver, so both must stay out of play.
    EXPECT_EQ(diver.IsObjActive(), slot == c.slot) << (slot == Slot::kStealthR ? "right" : "left");
    if (slot != c.slot) continue;
    const int side = slot == Slot::kStealthR ? 1 : -1;
    // Divers start 23 pixels to the boss's side and 32 below its centre.
    EXPECT_DOUBLE_EQ(diver.RefCenterX(), run.Boss().RefCenterX() + side * 23);
    EXPECT_DOUBLE_EQ(diver.RefCenterY(), run.Boss().RefCenterY() + 32);
    EXPECT_EQ(diver.SpeedD(), side == 1 ? 13 : 19) << "heading for its first point";
    EXPECT_EQ(diver.PictIndexX(), side == 1 ? 1 : 2) << "the left diver spins the other way";
  }
}

// The cases cover each quadrant near the boss, a fighter 151 pixels straight below (beyond the 150
// limit), and a near fighter that is hidden.
INSTANTIATE_TEST_SUITE_P(Table, SuperBossDiver,
                         ::testing::Values(DiverCase{"right and below", 60, 60, false, Slot::kStealthR},
                                           DiverCase{"right and above", 60, -60, false, Slot::kStealthR},
                                           DiverCase{"left and below", -60, 60, false, Slot::kStealthL},
                                           DiverCase{"left and above", -60, -60, false, Slot::kStealthL},
                                           DiverCase{"beyond 150 pixels", 0, 151, false, -1},
                                           DiverCase{"near but not visible", 60, 60, true, -1}),
                         [](const ::testing::TestParamInfo<DiverCase>& info) {
                           // Spaces become underscores because gtest parameter names must use only
                           // letters, digits and underscores.
                           std::string name = info.param.what;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

// A fighter 100 pixels straight below has no side, so the seed decides which diver goes. Each of
// eight seeds must release exactly one, and both sides must occur.
TEST(SuperBoss, AFighterStraightBelowGetsADiverFromEitherSideByChance) {
  std::set<int> sides;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    auto play = BossPlay(seed);
    BossRun run(*play);
    ASSERT_TRUE(run.Launch(360, 270));
    run.StepTo(45);
    play->PinFighter(run.NextCentreX(), run.NextCentreY() + 100);
    run.Step();
    const bool right = run.Escort(Slot::kStealthR).IsObjActive();
    const bool left = run.Escort(Slot::kStealthL).IsObjActive();
    EXPECT_NE(right, left) << "one diver, seed " << seed;
    sides.insert(right ? 1 : -1);
  }
  EXPECT_EQ(sides.size(), 2u) << "both sides come up over eight seeds";
}

TEST(SuperBoss, SendsARunnerOnlyOnPhase12AboutOneCycleInFive) {
  auto play = BossPlay(777);
  BossRun run(*play);
  ASSERT_TRUE(run.Launch(360, 270));
  GameObjEnemy& right = run.Escort(Slot::kRunnerR);
  GameObjEnemy& left = run.Escort(Slot::kRunnerL);
  int rights = 0, lefts = 0;
  constexpr int kCycles = 40;
  // Runs from step 2 to step 18 + 32 * 40 = 1298, covering 40 full cycles after the intro.
  for (int k = 2; k <= 18 + 32 * kCycles; ++k) {
    // Activity is recorded before each step, so a runner is counted only on the step it enters
    // play.
    const bool wasRight = right.IsObjActive(), wasLeft = left.IsObjActive();
    run.Step();
    const bool newRight = !wasRight && right.IsObjActive(), newLeft = !wasLeft && left.IsObjActive();
    if (newRight || newLeft) {
      EXPECT_EQ(run.Boss().Phase(), 12) << "a runner on step " << k;
      EXPECT_FALSE(newRight && newLeft) << "one runner at a time, step " << k;
      GameObjEnemy& runner = newRight ? right : left;
      // Runners start 23 pixels to the side and 32 above the boss's centre, the mirror image of
      // the divers' start below.
      EXPECT_DOUBLE_EQ(runner.RefCenterX(), run.Boss().RefCenterX() + (newRight ? 23 : -23));
      EXPECT_DOUBLE_EQ(runner.RefCenterY(), run.Boss().RefCenterY() - 32);
      EXPECT_EQ(runner.SpeedD(), newRight ? 3 : 29);
    }
    rights += newRight ? 1 : 0;
    lefts += newLeft ? 1 : 0;
  }
  // The bounds 3 to 16 leave room around the expected 8 of 40 cycles, so the fixed seed is not
  // tied to an exact count.
  EXPECT_GE(rights + lefts, 3) << "about 8 in 40 cycles";
  EXPECT_LE(rights + lefts, 16) << "about 8 in 40 cycles";
  EXPECT_GE(rights, 1);
  EXPECT_GE(lefts, 1);
}

}  // namespace
