#pragma once
// The heavy craft: a large, slow kind that launches its four triangle
// escorts in turn, one per diagonal.
#include <array>
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"
#include "kinds/KindBases.h"

namespace heavy_kind {
enum Row { kHeavy, kTriangle, kCount };
}  // namespace heavy_kind

// clang-format off
inline constexpr GameEnemyRow kHeavyKinds[] = {
  //  sheet                 cell      explosion                score  out   in   atk  def  life  speed turn
  {&ObjHeavyPicture,     80,  80, GameExplosionKind::k64, 150,  39.0, 33.0, 300,  50, 2000, 0.5,  1},  // GameObjHeavy
  {&ObjTrianglePicture,  16,  16, GameExplosionKind::k16,  30,   8.0,  4.0,  80,  20,  500, 2.0,  1},  // GameObjTriangle
};
// clang-format on
static_assert(std::size(kHeavyKinds) == heavy_kind::kCount, "one row per kind of the heavy craft");

class GameObjTriangle : public GameAnimatedOf<kHeavyKinds, heavy_kind::kTriangle, 8> {};

// The heavy craft's four escorts, one per diagonal.
class GameSlaveTriangleUR : public GameSlaveOf<GameObjTriangle, GameBhvUpRightChaseL> {};
class GameSlaveTriangleDR : public GameSlaveOf<GameObjTriangle, GameBhvDownRightChaseL> {};
class GameSlaveTriangleDL : public GameSlaveOf<GameObjTriangle, GameBhvDownLeftChaseL> {};
class GameSlaveTriangleUL : public GameSlaveOf<GameObjTriangle, GameBhvUpLeftChaseL> {};

// Launches its four escorts in turn (up-right, down-right, down-left,
// up-left), the first on the 91st step after a reset, then one every 76.
class GameObjHeavy : public GameAnimatedOf<kHeavyKinds, heavy_kind::kHeavy, 32, 2> {
 public:
  static constexpr int kFirstWait = 90;
  static constexpr int kWait = 75;
  static constexpr int kSlaveCount = 4;

 protected:
  void KindSetup() override;
  void KindReset() override;
  void EnemyStep() override;

  std::array<std::shared_ptr<GameSlave>, kSlaveCount> ItsGameSlave;
  int ItsSlaveWait = 0;
  int ItsSlaveIndex = 0;
};
