#pragma once
// The archer: an aim of its own, turned one unit a step toward the fighter
// and shown as its picture row; when its wait has run out and the aim points
// exactly at the fighter it shoots a needle, using its three in turn.
#include <array>
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "kinds/Behaviours.h"

namespace archer_kinds {
enum Row { kArcher, kNeedle, kCount };
}  // namespace archer_kinds

// clang-format off
inline constexpr GameEnemyRow kArcherKinds[] = {
// sheet               w   h  explosion               score  out   in  atk   def  life  speed  turn
  {&ObjArcherPicture, 16, 16, GameExplosionKind::k16,    30, 8.0, 8.0, 150,    5,  100,   1.0,    1},  // GameObjArcher
  {&ObjNeedlePicture, 16, 16, GameExplosionKind::k16,     1, 7.0, 1.0,   5, 1000,    1,  14.0, 1000},  // GameObjNeedle (never turns)
};
// clang-format on
static_assert(std::size(kArcherKinds) == archer_kinds::kCount, "one row per kind of the archer");

// Sounds as it leaves (its first step); opposite headings share a row.
class GameObjNeedle : public GameEnemyOf<kArcherKinds, archer_kinds::kNeedle> {
 public:
  // Its start status (ItsStartStatus).
  static constexpr int kLeaving = 0;  // its next step is its first, and sounds
  static constexpr int kLeft = 1;     // it has sounded

 protected:
  void KindReset() override { ItsStartStatus = kLeaving; }
  void EnemyStep() override;

  int ItsStartStatus = kLeaving;
};

class GameSlaveNeedle : public GameSlaveOf<GameObjNeedle, GameBhvAim> {};

class GameObjArcher : public GameEnemyOf<kArcherKinds, archer_kinds::kArcher> {
 public:
  static constexpr int kNeedleCount = 3;
  static constexpr int kFirstWait = 90;
  static constexpr int kWait = 15;

  // Read-only views of our own, for tests.
  int Aim() const { return ItsDirection; }
  int SlaveWait() const { return ItsSlaveWait; }
  int SlaveIndex() const { return ItsSlaveIndex; }
  GameSlave* Launcher(int slot) const { return ItsGameSlave[slot].get(); }

 protected:
  void KindSetup() override;
  void KindReset() override;
  void EnemyStep() override;

  int ItsDirection = 0;
  std::array<std::shared_ptr<GameSlave>, kNeedleCount> ItsGameSlave;
  int ItsSlaveWait = 0;
  int ItsSlaveIndex = 0;
};
