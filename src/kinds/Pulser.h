#pragma once
// The pulser: a small kind that pulses every 15 steps and, when the visible
// fighter is near at a pulse, throws out its pulse field: a large enemy on
// its centre that no shot can harm, shown for two steps and gone on the third.
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"

namespace pulser_kinds {
enum Row { kPulser, kPulseField, kCount };
}  // namespace pulser_kinds

// clang-format off
inline constexpr GameEnemyRow kPulserKinds[] = {
// sheet                    w    h  explosion               score   out    in  atk   def  life  speed  turn
  {&ObjPulserPicture,      16,  16, GameExplosionKind::k16,     3, 11.0,  5.0,  10,    0,   10,   1.0,    1},  // GameObjPulser
  {&ObjPulseFieldPicture, 128, 128, GameExplosionKind::k16,     1, 60.0, 60.0,   5, 1000,    1,   1.0,   10},  // GameObjPulseField
};
// clang-format on
static_assert(std::size(kPulserKinds) == pulser_kinds::kCount, "one row per kind of the pulser");

// Column 0, then 1, then gone; a random row that moves on at every step.
class GameObjPulseField : public GameEnemyOf<kPulserKinds, pulser_kinds::kPulseField> {
 public:
  // Its life (ItsPhase), one stage a step.
  static constexpr int kThrown = 0;       // not yet shown: its first step shows column 0
  static constexpr int kFirstShown = 1;   // column 0 shown: the next step shows column 1
  static constexpr int kSecondShown = 2;  // column 1 shown: the next step ends it

  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override;
  void EnemyStep() override;

  int ItsPhase = kThrown;
};

class GameSlavePulseField : public GameSlaveOf<GameObjPulseField, GameBhvChaseS> {};

class GameObjPulser : public GameEnemyOf<kPulserKinds, pulser_kinds::kPulser> {
 public:
  static constexpr int kCycle = 15;
  static constexpr double kReach2 = 5000.0;

  // Read-only views of our own, for tests.
  int Phase() const { return ItsPhase; }
  GameSlave* Launcher() const { return ItsGameSlave.get(); }

 protected:
  void KindSetup() override;
  void KindReset() override { ItsPhase = 0; }
  void EnemyStep() override;

  int ItsPhase = 0;
  std::shared_ptr<GameSlavePulseField> ItsGameSlave;
};
