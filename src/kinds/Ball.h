#pragma once
// The ball: an armoured kind that launches an aimed fire craft on a timer.
// The fire craft shows its heading in 16 rows.
#include <iterator>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"
#include "kinds/KindBases.h"

namespace ball_kind {
enum Row { kBall, kFire, kCount };
}  // namespace ball_kind

// clang-format off
inline constexpr GameEnemyRow kBallKinds[] = {
  //  sheet                 cell      explosion                score  out   in   atk  def  life  speed turn
  {&ObjBallPicture,      48,  48, GameExplosionKind::k32,  50,  22.0, 20.0, 200,  20,  500, 1.0,  1},  // GameObjBall
  {&ObjFirePicture,      16,  16, GameExplosionKind::k16,   2,   3.0,  3.0,  35,   5,   50, 3.5,  3},  // GameObjFire
};
// clang-format on
static_assert(std::size(kBallKinds) == ball_kind::kCount, "one row per kind of the ball");

// Shows its heading in 16 rows.
class GameObjFire : public GameEnemyOf<kBallKinds, ball_kind::kFire> {
 protected:
  void EnemyStep() override;
};

// The ball's aimed fire craft.
class GameSlaveFire : public GameSlaveOf<GameObjFire, GameBhvAim> {};

// Launches an aimed fire craft on the 46th step after a reset, then tries
// again every 31 steps.
class GameObjBall : public GameTimedLauncherOf<kBallKinds, ball_kind::kBall, 16, 4, 45, 30> {
 protected:
  void KindSetup() override;
};
