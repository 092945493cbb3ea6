#pragma once
// The eleven kinds with logic of their own: the hedgehog's spike cycle, the
// mine's blast, the ball's aimed fire craft, the heavy craft's four escorts,
// the fire craft's heading row, and six kinds that only animate.
#include <array>
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "kinds/AnimatedKind.h"

class GameSlave;

namespace own_logic {
enum Row {
  kHedgehog,
  kMine,
  kHammer,
  kFace,
  kVortex,
  kLight,
  kTiger,
  kBall,
  kFire,
  kHeavy,
  kTriangle,
  kCount
};
}  // namespace own_logic

// clang-format off
inline constexpr GameEnemyRow kOwnKinds[] = {
  //  sheet                 cell      explosion                score  out   in   atk  def  life  speed turn
  {&ObjHedgehogPicture,  64,  64, GameExplosionKind::k16,  25,   6.0,  6.0,  20,   0,  200, 2.5,  1},  // GameObjHedgehog
  {&ObjMinePicture,     128, 128, GameExplosionKind::k16,  30,   4.0,  2.0,  10,   0,   50, 1.0,  1},  // GameObjMine
  {&ObjHammerPicture,    48,  48, GameExplosionKind::k48,  50,  26.0, 10.0, 500,   0,  700, 1.7,  1},  // GameObjHammer
  {&ObjFacePicture,      16,  16, GameExplosionKind::k16,  20,   8.0,  8.0, 120,   0,  180, 1.5,  2},  // GameObjFace
  {&ObjVortexPicture,    32,  32, GameExplosionKind::k16,  35,  15.0, 15.0,   1, 500,   10, 0.9,  0},  // GameObjVortex
  {&ObjLightPicture,     32,  32, GameExplosionKind::k16,  25,   6.0,  6.0,   3,  70,  120, 2.0,  0},  // GameObjLight
  {&ObjTigerPicture,     32,  32, GameExplosionKind::k32,  70,  16.0, 16.0, 120,   5,  300, 2.0,  2},  // GameObjTiger
  {&ObjBallPicture,      48,  48, GameExplosionKind::k32,  50,  22.0, 20.0, 200,  20,  500, 1.0,  1},  // GameObjBall
  {&ObjFirePicture,      16,  16, GameExplosionKind::k16,   2,   3.0,  3.0,  35,   5,   50, 3.5,  3},  // GameObjFire
  {&ObjHeavyPicture,     80,  80, GameExplosionKind::k64, 150,  39.0, 33.0, 300,  50, 2000, 0.5,  1},  // GameObjHeavy
  {&ObjTrianglePicture,  16,  16, GameExplosionKind::k16,  30,   8.0,  4.0,  80,  20,  500, 2.0,  1},  // GameObjTriangle
};
// clang-format on
static_assert(std::size(kOwnKinds) == own_logic::kCount, "one row per kind with own logic");

// Sleeps until the visible fighter comes within 40 pixels, then runs a
// 16-step spike cycle.
class GameObjHedgehog : public GameEnemyOf<kOwnKinds[own_logic::kHedgehog]> {
 public:
  static constexpr double kWakeDistance2 = 1600.0;
  static constexpr int kCycle = 16;

  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override { ItsPhase = 0; }
  void EnemyStep() override;

  int ItsPhase = 0;
};

// Sleeps until the visible fighter comes within 60 pixels, then blows up
// over nine steps and leaves without score.
class GameObjMine : public GameEnemyOf<kOwnKinds[own_logic::kMine]> {
 public:
  static constexpr double kWakeDistance2 = 3600.0;
  static constexpr int kLastPhase = 9;

  int Phase() const { return ItsPhase; }

 protected:
  void KindReset() override { ItsPhase = 0; }
  void EnemyStep() override;

  int ItsPhase = 0;
};

class GameObjHammer : public GameAnimatedOf<kOwnKinds[own_logic::kHammer], 32> {};
class GameObjFace : public GameAnimatedOf<kOwnKinds[own_logic::kFace], 32, 4> {};
class GameObjVortex : public GameAnimatedOf<kOwnKinds[own_logic::kVortex], 8, 2> {};
class GameObjLight : public GameAnimatedOf<kOwnKinds[own_logic::kLight], 16, 2> {};
class GameObjTiger : public GameAnimatedOf<kOwnKinds[own_logic::kTiger], 16, 2> {};

// Launches an aimed fire craft on the 46th step after a reset, then tries
// again every 31 steps.
class GameObjBall : public GameTimedLauncherOf<kOwnKinds[own_logic::kBall], 16, 4, 45, 30> {
 protected:
  void KindSetup() override;
};

// Shows its heading in 16 rows.
class GameObjFire : public GameEnemyOf<kOwnKinds[own_logic::kFire]> {
 protected:
  void EnemyStep() override;
};

// Launches its four escorts in turn (up-right, down-right, down-left,
// up-left), the first on the 91st step after a reset, then one every 76.
class GameObjHeavy : public GameAnimatedOf<kOwnKinds[own_logic::kHeavy], 32, 2> {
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

class GameObjTriangle : public GameAnimatedOf<kOwnKinds[own_logic::kTriangle], 8> {};
