#pragma once
// The wave: shot down, it splits into four leaves that fly out along the
// diagonals from its centre and then close in on the fighter and fall back
// in a loop. The leaves are built with the wave and wait in the enemy table.
#include <array>
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"
#include "kinds/KindBases.h"

namespace wave_kinds {
enum Row { kWave, kLeaf, kCount };
}  // namespace wave_kinds

// clang-format off
inline constexpr GameEnemyRow kWaveKinds[] = {
// sheet             w   h  explosion               score   out    in  atk  def  life  speed  turn
  {&ObjWavePicture, 32, 32, GameExplosionKind::k32,    30, 16.0, 10.0, 150,  10,  250,   2.0,    1},  // GameObjWave
  {&ObjLeafPicture, 16, 16, GameExplosionKind::k16,    20,  8.0,  4.0,  30,   2,   80,   3.0,    2},  // GameObjLeaf
};
// clang-format on
static_assert(std::size(kWaveKinds) == wave_kinds::kCount, "one row per kind of the wave");

// Sixteen cells, one a step, counted from its integer option.
class GameObjLeaf : public GameAnimatedOf<kWaveKinds, wave_kinds::kLeaf, 16> {
 protected:
  void KindReset() override;
};

// One per diagonal; the option is the leaf's first animation phase.
// clang-format off
//                                         enemy        behaviour               gunner  x  y  option
class GameSlaveLeafUR : public GameSlaveOf<GameObjLeaf, GameBhvUpRightChaseL,   void,   0, 0, IntOption<2>> {};
class GameSlaveLeafDR : public GameSlaveOf<GameObjLeaf, GameBhvDownRightChaseL, void,   0, 0, IntOption<6>> {};
class GameSlaveLeafDL : public GameSlaveOf<GameObjLeaf, GameBhvDownLeftChaseL,  void,   0, 0, IntOption<10>> {};
class GameSlaveLeafUL : public GameSlaveOf<GameObjLeaf, GameBhvUpLeftChaseL,    void,   0, 0, IntOption<14>> {};
// clang-format on

// Eight cells, one a step; releases its leaves when a hit destroys it.
class GameObjWave : public GameAnimatedOf<kWaveKinds, wave_kinds::kWave, 8> {
 public:
  static constexpr int kLeafCount = 4;
  GameSlave* Launcher(int slot) const { return ItsGameSlave[slot].get(); }

 protected:
  void KindSetup() override;
  void EnemyOut() override;

  // Up-right, down-right, down-left, up-left.
  std::array<std::shared_ptr<GameSlave>, kLeafCount> ItsGameSlave;
};
