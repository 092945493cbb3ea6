#pragma once
// The area boss: one enemy in three parts chained through launchers. The
// first part arrives silent, then fights and, on option 1, sends stealth
// escorts in turn; each part's destruction releases the next at its centre,
// the third as the stage boss, whose destruction ends the stage.
#include <array>
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"
#include "kinds/Gunners.h"
#include "kinds/KindBases.h"
#include "kinds/PlainKinds.h"

namespace area_boss {
enum Row { kBigBoss1, kBigBoss2, kBigBoss3, kCount };
}  // namespace area_boss

// clang-format off
inline constexpr GameEnemyRow kAreaBoss[] = {
  //  sheet                 cell    explosion                    score  out   in   atk  def   life  speed turn  cell x, y
  {&ObjBigBoss1Picture,  48, 48, GameExplosionKind::k48,     200,  24.0, 24.0,   3,  10, 10000, 1.0,  1,   15, 0},  // GameObjBigBoss1 (attack while arriving)
  {&ObjBigBoss2Picture,  32, 32, GameExplosionKind::k32,     300,  16.0, 15.0, 180,  10,  5000, 1.0,  1},            // GameObjBigBoss2
  {&ObjBigBoss3Picture,  16, 16, GameExplosionKind::kBoss3,  500,   7.0,  7.0, 150,  10,  3000, 1.0,  1},            // GameObjBigBoss3
};
// clang-format on
static_assert(std::size(kAreaBoss) == area_boss::kCount, "one row per part of the area boss");

// The first part: 24 steps of arrival (silent gun, attack 3, the sound on
// the 8th), then the fight (attack 200) with, on option 1, an escort every
// 91 steps from the 115th step after its reset. Its destruction releases
// the second part.
class GameObjBigBoss1 : public GameEnemyOf<kAreaBoss, area_boss::kBigBoss1> {
 public:
  static constexpr int kArriving = 0;
  static constexpr int kFighting = 1;
  static constexpr int kFirstPhase = 8;
  static constexpr int kSoundPhase = 16;
  static constexpr int kFightAttack = 200;
  static constexpr int kEscortInterval = 90;
  static constexpr int kSlaveCount = 3;  // 0 the second part, 1 and 2 the escorts

  int Phase() const { return ItsPhase; }
  int StartStatus() const { return ItsStartStatus; }
  int SlaveInterval() const { return ItsSlaveInterval; }

 protected:
  void KindSetup() override;
  void KindReset() override;
  void EnemyStep() override;
  void EnemyOut() override;

  int ItsPhase = 0;
  int ItsStartStatus = kArriving;
  std::array<std::shared_ptr<GameSlave>, kSlaveCount> ItsGameSlave;
  int ItsSlaveWait = 0;
  int ItsSlaveInterval = 0;
  int ItsSlaveIndex = 1;
};

// The second part; its destruction releases the third as the stage boss.
class GameObjBigBoss2 : public GameAnimatedOf<kAreaBoss, area_boss::kBigBoss2, 8> {
 protected:
  void KindSetup() override;
  void EnemyOut() override;

  std::shared_ptr<GameSlave> ItsGameSlave;
};

// The third part: each of its 4 cells for two steps. As the stage boss its
// destruction ends the stage (the enemy base tells the field).
class GameObjBigBoss3 : public GameAnimatedOf<kAreaBoss, area_boss::kBigBoss3, 8, 2> {};

// The launchers of the parts and the first part's stealth escorts.
class GameSlaveStealthDR : public GameSlaveOf<GameObjStealth, GameBhvDownRightChaseL> {};
class GameSlaveStealthDL : public GameSlaveOf<GameObjStealth, GameBhvDownLeftChaseL> {};
class GameSlaveBoss2 : public GameSlaveOf<GameObjBigBoss2, GameBhvBoss2, GameGunnerSpotMid> {};
class GameSlaveBoss3 : public GameSlaveOf<GameObjBigBoss3, GameBhvBoss3, GameGunnerS120Shower> {};
