#pragma once
// The two sleepers: they wait, harmless, until the visible fighter comes
// near, then the hedgehog runs its spike cycle and the mine blows up.
#include <iterator>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"

namespace sleeper_kind {
enum Row { kHedgehog, kMine, kCount };
}  // namespace sleeper_kind

// clang-format off
inline constexpr GameEnemyRow kSleeperKinds[] = {
  //  sheet                 cell      explosion                score  out   in   atk  def  life  speed turn
  {&ObjHedgehogPicture,  64,  64, GameExplosionKind::k16,  25,   6.0,  6.0,  20,   0,  200, 2.5,  1},  // GameObjHedgehog
  {&ObjMinePicture,     128, 128, GameExplosionKind::k16,  30,   4.0,  2.0,  10,   0,   50, 1.0,  1},  // GameObjMine
};
// clang-format on
static_assert(std::size(kSleeperKinds) == sleeper_kind::kCount, "one row per sleeper");

// Sleeps until the visible fighter comes within 40 pixels, then runs a
// 16-step spike cycle.
class GameObjHedgehog : public GameEnemyOf<kSleeperKinds, sleeper_kind::kHedgehog> {
 public:
  static constexpr double kWakeDistance2 = 1600.0;
  static constexpr int kCycle = 16;
  // Its phase's modes; the phases after kWokenPhase count the cycle on.
  static constexpr int kAsleepPhase = 0;  // looks for the fighter
  static constexpr int kWokenPhase = 1;   // the cycle's first phase

  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override { ItsPhase = kAsleepPhase; }
  void EnemyStep() override;

  int ItsPhase = kAsleepPhase;
};

// Sleeps until the visible fighter comes within 60 pixels, then blows up
// over nine steps and leaves without score.
class GameObjMine : public GameEnemyOf<kSleeperKinds, sleeper_kind::kMine> {
 public:
  static constexpr double kWakeDistance2 = 3600.0;
  // Its phase's modes; the phases after kArmedPhase count the blast on.
  static constexpr int kAsleepPhase = 0;  // looks for the fighter
  static constexpr int kArmedPhase = 1;   // woken: the step in this phase arms it
  static constexpr int kLastPhase = 9;

  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override { ItsPhase = kAsleepPhase; }
  void EnemyStep() override;

  int ItsPhase = kAsleepPhase;
};
