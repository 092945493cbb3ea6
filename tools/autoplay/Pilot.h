#pragma once
// The automatic pilot: reads the field as a player sees it (enemies, bullets,
// the gift, the base) and answers, once per step, which of the fighter's five
// keys to hold. It fires all the time, lines up under the enemy it hunts,
// keeps off the base unless it wants a repair or the area has ended, picks up
// gifts, and (without the shield) sidesteps what would hit it within the next
// few steps.
#include <array>
#include <cstdint>

#include "engine/GameField.h"

class GameObjEnemy;
class GameObjFighter;

class Pilot {
 public:
  // shielded: the fighter cannot be hurt, so the pilot closes in and rams
  // instead of keeping its distance and dodging.
  explicit Pilot(bool shielded);

  // Forgets what it followed in the game before.
  void Reset();

  // The keys to hold for the coming step, as ReplayKey bits (engine/Replay.h).
  std::uint8_t Decide(GameField& field);

 private:
  struct Vec {
    double x = 0.0;
    double y = 0.0;
  };
  enum class Goal { kNone, kHunt, kGift, kDock, kIdle };

  void Track(GameField& field);
  Vec EnemyVelocity(int slot, GameObjEnemy* e) const;
  bool Huntable(GameObjEnemy* e, int slot) const;
  // The point the fighter's centre should make for, and how it is measured.
  Goal ChooseGoal(GameField& field, GameObjFighter* fighter, Vec& goal);
  // The cost of holding the keys of `action` (0..8, up-left to down-right)
  // for the coming steps.
  double ActionCost(GameField& field, GameObjFighter* fighter, int action, Goal goalKind, Vec goal) const;

  bool shielded_;
  // Where each enemy slot's enemy was last step, for its velocity.
  std::array<const GameObjEnemy*, GameField::kEnemyUpper + 1> lastEnemy_{};
  std::array<Vec, GameField::kEnemyUpper + 1> lastPos_{};
  std::array<Vec, GameField::kEnemyUpper + 1> velocity_{};
  // Enemies that took no damage for long while lined up: left alone a while.
  std::array<const GameObjEnemy*, GameField::kEnemyUpper + 1> ignored_{};
  std::array<int, GameField::kEnemyUpper + 1> ignoredUntil_{};
  const GameObjEnemy* target_ = nullptr;
  int targetLife_ = 0;
  int targetStuck_ = 0;
  int steps_ = 0;
  int lastAction_ = 4;
};
