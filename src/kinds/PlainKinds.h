#pragma once
// The fourteen plain enemy kinds: they fly, animate and fight as the enemy
// base lets them; the big wheel launches a homing missile, the carrier takes
// its speed from its option and shows its gift, the tetra takes a random
// look, the area sign shows its area and the message board its text.
#include <iterator>
#include <memory>
#include <string>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "kinds/AnimatedKind.h"
#include "platform/Picture.h"

namespace plain_one {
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
  kCount
};
}  // namespace plain_one

// clang-format off
inline constexpr GameEnemyRow kPlainKinds[] = {
  //  sheet                 cell      explosion                  score  out   in   atk  def  life  speed turn  cell x, y
  {&ObjBlockPicture,     16,  16, GameExplosionKind::k16,    10,  10.0,  6.0,  45,  0,  100, 1.5,  1},          // GameObjBlock
  {&ObjWheelPicture,     16,  16, GameExplosionKind::k16,    15,   8.0,  8.0,  90,  0,  150, 2.0,  1},          // GameObjWheel
  {&ObjMissilePicture,   16,  16, GameExplosionKind::k16,     1,   7.0,  3.0,  30,  0,    1, 4.0,  2},          // GameObjMissile
  {&ObjRayPicture,       32,  32, GameExplosionKind::k32,    20,  14.0,  7.0,  80,  0,  150, 2.5,  3},          // GameObjRay
  {&ObjBigWheelPicture,  32,  32, GameExplosionKind::k32,   100,  16.0, 16.0, 150, 10, 1000, 1.0,  1},          // GameObjBigWheel
  {&ObjCarrierPicture,   16,  16, GameExplosionKind::k16,     5,   8.0,  8.0, 120,  0,  200, 1.8,  1},          // GameObjCarrier (speed without an integer option)
  {&ObjWallPicture,      16,  96, GameExplosionKind::kWall,  50,  48.0,  8.0, 150,  0,  500, 1.0,  0},          // GameObjWallR
  {&ObjWallPicture,      16,  96, GameExplosionKind::kWall,  50,  48.0,  8.0, 150,  0,  500, 1.0,  0, 0, 1},    // GameObjWallL
  {&ObjTetraPicture,     32,  32, GameExplosionKind::k32,    20,  18.0,  8.0,  80,  0,  100, 2.0,  0},          // GameObjTetra
  {&ObjAreadispPicture,  48,  48, GameExplosionKind::k48,     1,  24.0, 24.0,   5,  0,   10, 1.0,  0},          // GameObjAreadisp
  {&ObjAxePicture,       48,  48, GameExplosionKind::k48,    50,  22.0,  4.0, 200,  0,  300, 1.5,  2},          // GameObjAxeR
  {&ObjAxePicture,       48,  48, GameExplosionKind::k48,    50,  22.0,  4.0, 200,  0,  300, 1.5,  2, 0, 1},    // GameObjAxeL
  {&ObjStealthPicture,   16,  16, GameExplosionKind::k16,    35,   7.0,  5.0,  40, 10,   70, 3.3,  1},          // GameObjStealth
  {&ObjMsgPicture,      128,  48, GameExplosionKind::k48,     1,  69.0, 24.0,   1,  0,    1, 1.0,  0},          // GameObjMsg
};
// clang-format on
static_assert(std::size(kPlainKinds) == plain_one::kCount, "one row per plain kind");

// Shows its second cell on the last two of every 32 steps.
class GameObjBlock : public GameAnimatedOf<kPlainKinds[plain_one::kBlock], 32> {
 public:
  static constexpr int kSecondCellFrom = 30;

 protected:
  void EnemyStep() override;
};

class GameObjWheel : public GameAnimatedOf<kPlainKinds[plain_one::kWheel], 4> {};

// Four frames of two steps; the row is its heading.
class GameObjMissile : public GameAnimatedOf<kPlainKinds[plain_one::kMissile], 8, 2> {
 protected:
  void EnemyStep() override;
};

// One cell per heading.
class GameObjRay : public GameEnemyOf<kPlainKinds[plain_one::kRay]> {
 protected:
  void EnemyStep() override;
};

// Launches its homing missile on the 16th step after a reset, then tries
// again every 11 steps.
class GameObjBigWheel : public GameTimedLauncherOf<kPlainKinds[plain_one::kBigWheel], 8, 1, 15, 10> {
 protected:
  void KindSetup() override;
};

// Its integer option sets its speed; a sure gift shows in its row.
class GameObjCarrier : public GameEnemyOf<kPlainKinds[plain_one::kCarrier]> {
 protected:
  void KindReset() override;
  void EnemyStep() override;

 private:
  void ShowGift();
};

class GameObjWallR : public GameAnimatedOf<kPlainKinds[plain_one::kWallR], 8> {};
class GameObjWallL : public GameAnimatedOf<kPlainKinds[plain_one::kWallL], 8> {};

// A random look of 15, drawn again at every reset.
class GameObjTetra : public GameEnemyOf<kPlainKinds[plain_one::kTetra]> {
 public:
  static constexpr int kLooks = 15;

  int Type() const { return ItsType; }

 protected:
  void KindReset() override;

  int ItsType = 0;
};

// The area sign: its integer option is the row it shows.
class GameObjAreadisp : public GameEnemyOf<kPlainKinds[plain_one::kAreadisp]> {
 protected:
  void KindReset() override;
};

class GameObjAxeR : public GameAnimatedOf<kPlainKinds[plain_one::kAxeR], 32> {};
class GameObjAxeL : public GameAnimatedOf<kPlainKinds[plain_one::kAxeL], 32> {};
class GameObjStealth : public GameAnimatedOf<kPlainKinds[plain_one::kStealth], 4> {};

// A board with its text option written over it. The text picture is made
// once and written at reset, never in a step or a paint.
class GameObjMsg : public GameEnemyOf<kPlainKinds[plain_one::kMsg]> {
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
