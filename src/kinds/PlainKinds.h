#pragma once
// The plain enemy kinds: their constants in one table and, at most, a rule
// for the picture cell or a small reset of their own. Most only fly, animate
// and fight as the enemy base lets them; the big wheel launches a homing
// missile, the carrier takes its speed from its option and shows its gift,
// the tetra takes a random look, the area sign shows its area, the message
// board its text, and the zigzag switches speed and turning in a fixed cycle.
// The check point is the one that carries the area key (its stage gives it
// the gift); the runner is also the final boss's escort.
#include <iterator>
#include <string>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"
#include "kinds/KindBases.h"
#include "platform/Picture.h"

namespace plain_kind {
enum Row {
  kBlock,
  kWheel,
  kMissile,
  kRay,
  kBigWheel,
  kCarrier,
  kWallR,
  kWallL,
  kTetra,
  kAreadisp,
  kAxeR,
  kAxeL,
  kStealth,
  kMsg,
  kHammer,
  kFace,
  kVortex,
  kLight,
  kTiger,
  kZigzag,
  kCheckPoint,
  kPentagon,
  kRunner,
  kCross,
  kCrasher,
  kSharp,
  kHarf,
  kTrident,
  kCount
};
}  // namespace plain_kind

// clang-format off
inline constexpr GameEnemyRow kPlainKinds[] = {
  //  sheet                  cell      explosion                  score  out   in   atk  def  life  speed turn  cell x, y
  {&ObjBlockPicture,       16,  16, GameExplosionKind::k16,    10,  10.0,  6.0,  45,  0,  100, 1.5,  1},          // GameObjBlock
  {&ObjWheelPicture,       16,  16, GameExplosionKind::k16,    15,   8.0,  8.0,  90,  0,  150, 2.0,  1},          // GameObjWheel
  {&ObjMissilePicture,     16,  16, GameExplosionKind::k16,     1,   7.0,  3.0,  30,  0,    1, 4.0,  2},          // GameObjMissile
  {&ObjRayPicture,         32,  32, GameExplosionKind::k32,    20,  14.0,  7.0,  80,  0,  150, 2.5,  3},          // GameObjRay
  {&ObjBigWheelPicture,    32,  32, GameExplosionKind::k32,   100,  16.0, 16.0, 150, 10, 1000, 1.0,  1},          // GameObjBigWheel
  {&ObjCarrierPicture,     16,  16, GameExplosionKind::k16,     5,   8.0,  8.0, 120,  0,  200, 1.8,  1},          // GameObjCarrier (speed without an integer option)
  {&ObjWallPicture,        16,  96, GameExplosionKind::kWall,  50,  48.0,  8.0, 150,  0,  500, 1.0,  0},          // GameObjWallR
  {&ObjWallPicture,        16,  96, GameExplosionKind::kWall,  50,  48.0,  8.0, 150,  0,  500, 1.0,  0, 0, 1},    // GameObjWallL
  {&ObjTetraPicture,       32,  32, GameExplosionKind::k32,    20,  18.0,  8.0,  80,  0,  100, 2.0,  0},          // GameObjTetra
  {&ObjAreadispPicture,    48,  48, GameExplosionKind::k48,     1,  24.0, 24.0,   5,  0,   10, 1.0,  0},          // GameObjAreadisp
  {&ObjAxePicture,         48,  48, GameExplosionKind::k48,    50,  22.0,  4.0, 200,  0,  300, 1.5,  2},          // GameObjAxeR
  {&ObjAxePicture,         48,  48, GameExplosionKind::k48,    50,  22.0,  4.0, 200,  0,  300, 1.5,  2, 0, 1},    // GameObjAxeL
  {&ObjStealthPicture,     16,  16, GameExplosionKind::k16,    35,   7.0,  5.0,  40, 10,   70, 3.3,  1},          // GameObjStealth
  {&ObjMsgPicture,        128,  48, GameExplosionKind::k48,     1,  69.0, 24.0,   1,  0,    1, 1.0,  0},          // GameObjMsg
  {&ObjHammerPicture,      48,  48, GameExplosionKind::k48,    50,  26.0, 10.0, 500,  0,  700, 1.7,  1},          // GameObjHammer
  {&ObjFacePicture,        16,  16, GameExplosionKind::k16,    20,   8.0,  8.0, 120,  0,  180, 1.5,  2},          // GameObjFace
  {&ObjVortexPicture,      32,  32, GameExplosionKind::k16,    35,  15.0, 15.0,   1, 500,  10, 0.9,  0},          // GameObjVortex
  {&ObjLightPicture,       32,  32, GameExplosionKind::k16,    25,   6.0,  6.0,   3, 70,  120, 2.0,  0},          // GameObjLight
  {&ObjTigerPicture,       32,  32, GameExplosionKind::k32,    70,  16.0, 16.0, 120,  5,  300, 2.0,  2},          // GameObjTiger
  {&ObjZigzagPicture,      16,  16, GameExplosionKind::k16,    25,   8.0,  6.0,  65,  0,   80, 3.2,  1},          // GameObjZigzag
  {&ObjCheckPointPicture,  16,  16, GameExplosionKind::k16g,  100,   8.0,  8.0,  10,  0,   50, 1.0,  2},          // GameObjCheckPoint
  {&ObjPentagonPicture,    16,  16, GameExplosionKind::k16,    20,   8.0,  7.0, 150, 10,  300, 1.5,  1},          // GameObjPentagon
  {&ObjRunnerPicture,      16,  16, GameExplosionKind::k16,     5,   8.0,  3.0,  20,  1,   10, 5.0,  3},          // GameObjRunner
  {&ObjCrossPicture,       48,  48, GameExplosionKind::k48,    40,  24.0,  9.0, 350, 10,  600, 2.5,  1},          // GameObjCross
  {&ObjCrasherPicture,    128, 128, GameExplosionKind::k64,   150,  74.0, 53.0, 500, 50, 5000, 0.5,  2},          // GameObjCrasher
  {&ObjSharpPicture,       16,  16, GameExplosionKind::k16,    10,   8.0,  7.0, 200,  5,  300, 2.0,  5},          // GameObjSharp
  {&ObjHarfPicture,        16,  16, GameExplosionKind::k16,     5,   8.0,  6.0,  50,  5,  100, 2.5,  1},          // GameObjHarf
  {&ObjTridentPicture,     16,  16, GameExplosionKind::k16,    15,   8.0,  6.0,  15,  5,  500, 3.0,  3},          // GameObjTrident
};
// clang-format on
static_assert(std::size(kPlainKinds) == plain_kind::kCount, "one row per plain kind");

// Shows its second cell on the last two of every 32 steps.
class GameObjBlock : public GameAnimatedOf<kPlainKinds, plain_kind::kBlock, 32> {
 public:
  static constexpr int kSecondCellFrom = 30;

 protected:
  void EnemyStep() override;
};

class GameObjWheel : public GameAnimatedOf<kPlainKinds, plain_kind::kWheel, 4> {};

// Four frames of two steps; the row is its heading.
class GameObjMissile : public GameAnimatedOf<kPlainKinds, plain_kind::kMissile, 8, 2> {
 protected:
  void EnemyStep() override;
};

// One cell per heading.
class GameObjRay : public GameHeadingKindOf<kPlainKinds, plain_kind::kRay> {};

// The big wheel's homing missile.
class GameSlaveMissile : public GameSlaveOf<GameObjMissile, GameBhvChaseL> {};

// Launches its homing missile on the 16th step after a reset, then tries
// again every 11 steps.
class GameObjBigWheel : public GameTimedLauncherOf<kPlainKinds, plain_kind::kBigWheel, 8, 1, 15, 10> {
 protected:
  void KindSetup() override;
};

// Its integer option sets its speed; a sure gift shows in its row.
class GameObjCarrier : public GameEnemyOf<kPlainKinds, plain_kind::kCarrier> {
 protected:
  void KindReset() override;
  void EnemyStep() override;

 private:
  void ShowGift();
};

class GameObjWallR : public GameAnimatedOf<kPlainKinds, plain_kind::kWallR, 8> {};
class GameObjWallL : public GameAnimatedOf<kPlainKinds, plain_kind::kWallL, 8> {};

// A random look of 15, drawn again at every reset.
class GameObjTetra : public GameEnemyOf<kPlainKinds, plain_kind::kTetra> {
 public:
  static constexpr int kLooks = 15;

  int Type() const { return ItsType; }

 protected:
  void KindReset() override;

  int ItsType = 0;
};

// The area sign: its integer option is the row it shows.
class GameObjAreadisp : public GameEnemyOf<kPlainKinds, plain_kind::kAreadisp> {
 protected:
  void KindReset() override;
};

class GameObjAxeR : public GameAnimatedOf<kPlainKinds, plain_kind::kAxeR, 32> {};
class GameObjAxeL : public GameAnimatedOf<kPlainKinds, plain_kind::kAxeL, 32> {};
class GameObjStealth : public GameAnimatedOf<kPlainKinds, plain_kind::kStealth, 4> {};

// A board with its text option written over it. The text picture is made
// once and written at reset, never in a step or a paint.
class GameObjMsg : public GameEnemyOf<kPlainKinds, plain_kind::kMsg> {
 public:
  static constexpr int kTextX = 15;
  static constexpr int kTextBaseline = 20;
  static constexpr int kWrapWidth = 100;

  const PicturePtr& MsgPicture() const { return ItsMsgPict; }

 protected:
  void KindSetup() override;
  void KindReset() override;
  void DrawOverlay(Graphics& g) override;

  PicturePtr ItsMsgPict;

 private:
  std::string written_;  // the text the picture holds, so a relaunch need not write it again
  bool hasText_ = false;
};

class GameObjHammer : public GameAnimatedOf<kPlainKinds, plain_kind::kHammer, 32> {};
class GameObjFace : public GameAnimatedOf<kPlainKinds, plain_kind::kFace, 32, 4> {};
class GameObjVortex : public GameAnimatedOf<kPlainKinds, plain_kind::kVortex, 8, 2> {};
class GameObjLight : public GameAnimatedOf<kPlainKinds, plain_kind::kLight, 16, 2> {};
class GameObjTiger : public GameAnimatedOf<kPlainKinds, plain_kind::kTiger, 16, 2> {};

// 30 fast steps on a held heading, then 15 slow ones turning one unit a step.
class GameObjZigzag : public GameAnimatedOf<kPlainKinds, plain_kind::kZigzag, 45> {
 public:
  static constexpr int kLastFastPhase = 29;

 protected:
  void KindReset() override { ItsPhase = kCycle - 1; }  // the first step is phase 0
  void EnemyStep() override;
};

// Shows its second cell on 4 steps of every 16.
class GameObjCheckPoint : public GameAnimatedOf<kPlainKinds, plain_kind::kCheckPoint, 16> {
 protected:
  void EnemyStep() override;
};

class GameObjPentagon : public GameAnimatedOf<kPlainKinds, plain_kind::kPentagon, 8> {};
class GameObjRunner : public GameHeadingKindOf<kPlainKinds, plain_kind::kRunner> {};

// Swings over its 7 cells and back in 12 steps.
class GameObjCross : public GameAnimatedOf<kPlainKinds, plain_kind::kCross, 12> {
 protected:
  void EnemyStep() override;
};

class GameObjCrasher : public GameAnimatedOf<kPlainKinds, plain_kind::kCrasher, 8> {};

// Symmetric: headings d and d + 16 share a row.
class GameObjSharp : public GameEnemyOf<kPlainKinds, plain_kind::kSharp> {
 protected:
  void EnemyStep() override;
};

class GameObjHarf : public GameHeadingKindOf<kPlainKinds, plain_kind::kHarf> {};
class GameObjTrident : public GameHeadingKindOf<kPlainKinds, plain_kind::kTrident> {};
