/*
 * Each step, Decide advances a step count, refreshes the per-slot enemy velocities with Track,
 * picks one goal point with ChooseGoal, then scores all nine key combinations with ActionCost and
 * returns the cheapest together with the fire key. ChooseGoal tries four goals in a fixed order:
 * dock at the base, catch the gift, line up under an enemy, or idle. ActionCost plays the
 * fighter's own motion forward ten steps, summing its distance to the goal over the first three
 * and penalties for predicted contact with the base, bullets and enemies. Between steps the pilot
 * keeps each slot's last enemy and position, the followed target with its last life and stuck
 * count, and enemies it is ignoring for a while; Reset clears all of this between games.
 */
#include "autoplay/Pilot.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObjBase.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameScenario.h"
#include "engine/GameShell.h"
#include "engine/Numeric.h"
#include "engine/Replay.h"

namespace {
// The fighter's centre stays within these (its box of -16..384, -16..284 for
// the top-left corner of its 32 x 32 cell).
constexpr double kMinX = 0.0, kMaxX = 400.0, kMinY = 0.0, kMaxY = 300.0;
// Below this the patrolling base (centre y 292) could catch the fighter.
constexpr double kLowestHunt = 256.0;
// Hunting goals keep their y between this and kLowestHunt.
constexpr double kHighestHunt = 50.0;
constexpr double kFighterRadius = 15.2;
constexpr double kFighterSpeed = kFighterMotion[0].speed;  // every movement key flies at one speed
// The base's contact distance; ActionCost adds a 4-pixel margin to it.
constexpr double kCatchRadius = 23.0;
// Steps simulated for each candidate action.
constexpr int kDangerSteps = 10;
// Only the first few simulated steps count towards the distance to the goal.
constexpr int kGoalSteps = 3;
// Below this life, an unshielded fighter heads for the base if any repair is left.
constexpr int kRepairBelow = 50;
// Lined-up choices without damage to the target before it is dropped, and how long it is then
// skipped.
constexpr int kStuckSteps = 200;
constexpr int kIgnoreSteps = 400;
constexpr int kStop = 4;  // the action with no movement key

// Action index (v + 1) * 3 + (h + 1), as the fighter's motion table: its keys.
constexpr std::uint8_t kActionKeys[9] = {
    kReplayUp | kReplayLeft,   kReplayUp,   kReplayUp | kReplayRight,   kReplayLeft, 0, kReplayRight,
    kReplayDown | kReplayLeft, kReplayDown, kReplayDown | kReplayRight,
};

// Directions are whole steps of kPi8; motion is x += speed*Sin and y -= speed*Cos, so direction 0
// moves towards smaller y.
double Sin(int d) { return std::sin(d * kPi8); }
double Cos(int d) { return std::cos(d * kPi8); }
}  // namespace

Pilot::Pilot(bool shielded) : shielded_(shielded) {}

void Pilot::Reset() {
  lastEnemy_.fill(nullptr);
  ignored_.fill(nullptr);
  ignoredUntil_.fill(0);
  target_ = nullptr;
  targetLife_ = 0;
  targetStuck_ = 0;
  steps_ = 0;
  lastAction_ = kStop;
}

// Slots above the field's bound count as empty. An emptied slot forgets its object, so a later
// occupant is never measured against a stale position.
void Pilot::Track(GameField& field) {
  const int bound = field.RefObjEnemyBound();
  for (int i = 0; i <= GameField::kEnemyUpper; ++i) {
    GameObjEnemy* e = i <= bound ? field.RefObjEnemy(i) : nullptr;
    if (e == nullptr || !e->IsObjActive()) {
      lastEnemy_[i] = nullptr;
      continue;
    }
    const Vec now{e->RefCenterX(), e->RefCenterY()};
    if (lastEnemy_[i] == e) {
      velocity_[i] = {now.x - lastPos_[i].x, now.y - lastPos_[i].y};
    } else {
      velocity_[i] = {e->SpeedR() * Sin(e->SpeedD()), -e->SpeedR() * Cos(e->SpeedD())};
    }
    lastEnemy_[i] = e;
    lastPos_[i] = now;
  }
}

// The measured velocity is used only if Track saw this same object in the slot this step;
// otherwise the enemy's own speed and direction are used.
Pilot::Vec Pilot::EnemyVelocity(int slot, GameObjEnemy* e) const {
  if (lastEnemy_[slot] == e) return velocity_[slot];
  return {e->SpeedR() * Sin(e->SpeedD()), -e->SpeedR() * Cos(e->SpeedD())};
}

bool Pilot::Huntable(GameObjEnemy* e, int slot) const {
  if (!e->IsObjActive()) return false;
  if (ignored_[slot] == e && steps_ < ignoredUntil_[slot]) return false;
  // No shot (attack 112 at most) gets through this.
  if (e->Defense() >= 105) return false;
  const double x = e->RefCenterX(), y = e->RefCenterY();
  // The centre must be on the field, allowing 5 pixels past each side and 25 above the top.
  return x >= -5.0 && x <= 405.0 && y >= -25.0 && y <= 295.0;
}

Pilot::Goal Pilot::ChooseGoal(GameField& field, GameObjFighter* fighter, Vec& goal) {
  GameObjBase* base = field.RefObjBase();
  GameScenario* scenario = field.RefGameScenario();
  const double fx = fighter->RefCenterX(), fy = fighter->RefCenterY();
  const bool ended = scenario != nullptr && scenario->IsScenarioEnd();
  const bool canRepair = base->RefRepairRemain() > 0 || fighter->RepairGift() > 0;
  // Docking comes first: once the scenario has ended, or when an unshielded fighter is low and a
  // repair remains at the base or from a gift.
  if (ended || (!shielded_ && fighter->Life() < kRepairBelow && canRepair)) {
    // Meet the patrolling base a little ahead of where it is.
    const double bv = base->SpeedR() * Sin(base->RefSpeedD());
    goal = {base->RefCenterX() + bv * 6.0, base->RefCenterY()};
    return Goal::kDock;
  }

  GameObjGift* gift = field.RefObjGift();
  if (gift->IsObjActive()) {
    const double gx = gift->RefCenterX(), gy = gift->RefCenterY();
    // The lead is the number of steps the fighter would need at full speed to cover today's
    // distance; the gift's motion is extrapolated that far.
    const double lead = std::hypot(gx - fx, gy - fy) / kFighterSpeed;
    const double px = gx + gift->SpeedR() * Sin(gift->RefSpeedD()) * lead;
    const double py = gy - gift->SpeedR() * Cos(gift->RefSpeedD()) * lead;
    // The gift is chased only if its predicted spot is 4 pixels inside the sides and top, and no
    // lower than y 264, clear of the base's path.
    if (px > 4.0 && px < 396.0 && py > 4.0 && py < kLowestHunt + 8.0) {
      goal = {px, py};
      return Goal::kGift;
    }
  }

  // The enemy to hunt: the nearest to line up under, the ones still steered
  // (they hold their stage's events) first, the one already followed kept
  // unless another is much nearer.
  const double standoff = shielded_ ? 34.0 : 90.0;
  GameObjEnemy* best = nullptr;
  Vec bestGoal;
  double bestCost = 1e18;
  const int bound = field.RefObjEnemyBound();
  for (int i = 0; i <= bound; ++i) {
    GameObjEnemy* e = field.RefObjEnemy(i);
    if (!Huntable(e, i)) continue;
    const double ex = e->RefCenterX(), ey = e->RefCenterY();
    const Vec v = EnemyVelocity(i, e);
    Vec g;
    // For example, an unshielded standoff of 90 skips an enemy at y 200, because 290 is past 286.
    // An enemy at y 150 gets a goal at y 240.
    if (ey + standoff > kLowestHunt + 30.0) {
      // Too low to get under: only a shielded fighter goes for it, head on.
      if (!shielded_) continue;
      g = {ex + v.x * 2.0, ey + v.y * 2.0};
    } else {
      g.y = std::clamp(ey + standoff, kHighestHunt, kLowestHunt);
      // The number of steps a released beam needs to climb to the enemy's height, at least 1; the
      // goal x leads the enemy by that many steps plus one.
      const double rise = std::max(1.0, (g.y - GameObjBeam::kReleaseRise - ey) / GameObjBeam::kSpeed);
      g.x = ex + v.x * (rise + 1.0);
    }
    g.x = std::clamp(g.x, kMinX, kMaxX);
    // Horizontal distance weighs double. A steered enemy gets 60 off and the current target 80
    // off. So a target costing 100 (net 20) is kept over a newcomer costing 40.
    double cost = std::abs(g.x - fx) + 0.5 * std::abs(g.y - fy);
    if (e->Status() == GameObjEnemy::kSteered) cost -= 60.0;
    if (e == target_) cost -= 80.0;
    if (cost < bestCost) {
      bestCost = cost;
      best = e;
      bestGoal = g;
    }
  }
  if (best != nullptr) {
    if (best != target_) {
      target_ = best;
      targetLife_ = best->Life();
      targetStuck_ = 0;
    } else if (best->Life() < targetLife_) {
      targetLife_ = best->Life();
      targetStuck_ = 0;
    } else if (std::abs(bestGoal.x - fx) < 12.0 && ++targetStuck_ > kStuckSteps) {
      // Lined up this long without a scratch: something else must end it.
      for (int i = 0; i <= bound; ++i) {
        if (field.RefObjEnemy(i) == best) {
          ignored_[i] = best;
          ignoredUntil_[i] = steps_ + kIgnoreSteps;
        }
      }
      target_ = nullptr;
    }
    // The dropped enemy's goal is still used this step.
    goal = bestGoal;
    return Goal::kHunt;
  }
  target_ = nullptr;
  // With nothing to hunt, the fighter waits at a fixed point low in the field.
  goal = {200.0, 210.0};
  return Goal::kIdle;
}

double Pilot::ActionCost(GameField& field, GameObjFighter* fighter, int action, Goal goalKind,
                         Vec goal) const {
  GameObjBase* base = field.RefObjBase();
  const bool avoidBase = goalKind != Goal::kDock && base->IsObjActive();
  const Vec baseV{base->SpeedR() * Sin(base->RefSpeedD()), -base->SpeedR() * Cos(base->RefSpeedD())};
  // A hit costs what it would take from the fighter's life.
  const int defense = fighter->Defense();
  const bool bulletsPass = fighter->RefAttack() == 0;
  const bool careful = !shielded_;

  Vec p{fighter->RefCenterX(), fighter->RefCenterY()};
  double speed = fighter->SpeedR();
  int direction = fighter->RefSpeedD();
  double goalCost = 0.0;
  double danger = 0.0;
  for (int t = 1; t <= kDangerSteps; ++t) {
    // The move uses the motion the fighter's previous step set.
    p.x = std::clamp(p.x + speed * Sin(direction), kMinX, kMaxX);
    p.y = std::clamp(p.y - speed * Cos(direction), kMinY, kMaxY);
    if (kFighterMotion[action].direction >= 0) {
      speed = kFighterMotion[action].speed;
      direction = kFighterMotion[action].direction;
    } else {
      // With no movement key, speed falls to 1 if it was higher, and otherwise to 0.
      speed = speed > 1.0 ? 1.0 : 0.0;
    }
    if (t <= kGoalSteps) {
      const double dx = std::abs(p.x - goal.x), dy = std::abs(p.y - goal.y);
      // While hunting, vertical distance counts only 0.4, since being lined up horizontally
      // matters most.
      goalCost += goalKind == Goal::kHunt ? dx + 0.4 * dy : std::hypot(dx, dy);
    }
    if (avoidBase) {
      const double bx = base->RefCenterX() + baseV.x * t, by = base->RefCenterY() + baseV.y * t;
      const double r = kCatchRadius + 4.0;
      // A predicted base contact adds 5000, which outweighs any goal term, unless the pilot is
      // docking.
      if ((p.x - bx) * (p.x - bx) + (p.y - by) * (p.y - by) < r * r) danger += 5000.0;
    }
    // A shielded fighter ignores bullets and enemies.
    if (!careful) continue;
    // Nearer steps weigh more: 1.45 at step 1, falling to 1.0 at step 10.
    const double weight = 1.5 - 0.05 * t;
    if (!bulletsPass) {
      const double r = kFighterRadius + 2.5;
      for (int i = 0; i <= GameField::kShellUpper; ++i) {
        GameShell* s = field.RefShell(i);
        if (!s->IsShellBusy()) continue;
        const double bx = s->RefCenterX() + s->Speed() * std::sin(s->Angle()) * t;
        const double by = s->RefCenterY() - s->Speed() * std::cos(s->Angle()) * t;
        if ((p.x - bx) * (p.x - bx) + (p.y - by) * (p.y - by) <= r * r) {
          // For example, a bullet of attack 20 against defense 5 at step 1 adds 15 * 15 * 1.45 =
          // 326.25.
          danger += std::max(s->RefAttack() - defense, 0) * 15.0 * weight;
        }
      }
    }
    const int bound = field.RefObjEnemyBound();
    for (int i = 0; i <= bound; ++i) {
      GameObjEnemy* e = field.RefObjEnemy(i);
      if (!e->IsObjActive()) continue;
      const int harm = std::max(e->RefAttack() - defense, 0);
      if (harm == 0) continue;
      const Vec v = EnemyVelocity(i, e);
      const double ex = e->RefCenterX() + v.x * t, ey = e->RefCenterY() + v.y * t;
      // The contact range is the enemy's outer bound plus the fighter's radius plus 2.
      const double r = e->RefBoundOut() + kFighterRadius + 2.0;
      if ((p.x - ex) * (p.x - ex) + (p.y - ey) * (p.y - ey) <= r * r) danger += harm * 15.0 * weight;
    }
  }
  // Holding on to the keys of the last step unless another choice is better.
  const double change = action == lastAction_ ? 0.0 : 0.5;
  // The goal term is averaged over its steps. The 0.5 for changing keys only settles near-ties.
  return goalCost / kGoalSteps + danger + change;
}

std::uint8_t Pilot::Decide(GameField& field) {
  ++steps_;
  Track(field);
  GameObjFighter* fighter = field.RefObjFighter();
  // With no active fighter the pilot holds no keys at all, not even fire, and its next choice
  // starts from the stop action.
  if (!fighter->IsFighterActive()) {
    lastAction_ = kStop;
    return 0;
  }
  Vec goal;
  const Goal goalKind = ChooseGoal(field, fighter, goal);
  int best = kStop;
  double bestCost = 1e18;
  for (int action = 0; action < 9; ++action) {
    const double cost = ActionCost(field, fighter, action, goalKind, goal);
    // Strict < means a tie goes to the lower action index.
    if (cost < bestCost) {
      bestCost = cost;
      best = action;
    }
  }
  lastAction_ = best;
  // Fire is held on every step with an active fighter.
  return static_cast<std::uint8_t>(kActionKeys[best] | kReplayFire);
}
