#pragma once
// The thorn: a large, slow kind that, once it has flown 50 steps, looks at
// the fighter every 6 steps and launches its one bolt when the fighter is
// visible and near. The bolt is an enemy of its own, aimed at the fighter's
// centre as it leaves and straight on after.
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"
#include "kinds/KindBases.h"

namespace thorn_kinds {
enum Row { kThorn, kBolt, kCount };
}  // namespace thorn_kinds

// clang-format off
inline constexpr GameEnemyRow kThornKinds[] = {
// sheet              w   h  explosion               score   out    in  atk  def  life  speed  turn
  {&ObjThornPicture, 48, 48, GameExplosionKind::k32,    70, 24.0, 16.0, 500,  25,  400,   1.0,    1},  // GameObjThorn
  {&ObjBoltPicture,  16, 16, GameExplosionKind::k16,     5,  8.0,  2.0,  25,   0,   50,   7.0,   10},  // GameObjBolt
};
// clang-format on
static_assert(std::size(kThornKinds) == thorn_kinds::kCount, "one row per kind of the thorn");

// Sounds as it leaves (its first step); its row is its heading.
class GameObjBolt : public GameEnemyOf<kThornKinds, thorn_kinds::kBolt> {
 public:
  // Its start status (ItsStartStatus).
  static constexpr int kLeaving = 0;  // its next step is its first, and sounds
  static constexpr int kLeft = 1;     // it has sounded

 protected:
  void KindReset() override { ItsStartStatus = kLeaving; }
  void EnemyStep() override;

  int ItsStartStatus = kLeaving;
};

class GameSlaveBolt : public GameSlaveOf<GameObjBolt, GameBhvAim> {};

// Eight cells of two steps each.
class GameObjThorn : public GameAnimatedOf<kThornKinds, thorn_kinds::kThorn, 16, 2> {
 public:
  static constexpr int kFirstWait = 50;
  static constexpr int kWait = 5;
  static constexpr double kReach2 = 25000.0;

  // Read-only views of our own, for tests.
  GameSlave* Launcher() const { return ItsGameSlave.get(); }
  int SlaveWait() const { return ItsSlaveWait; }

 protected:
  void KindSetup() override;
  void KindReset() override;
  void EnemyStep() override;

  std::shared_ptr<GameSlaveBolt> ItsGameSlave;
  int ItsSlaveWait = 0;
};
