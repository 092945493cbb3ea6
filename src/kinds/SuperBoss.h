#pragma once
// The final boss: an 18-step intro with a silent gun, then a 32-step cycle
// of escorts sent out from seven launchers, under an eye that sweeps the
// compass one direction per step and lights when it looks at the fighter.
#include <array>
#include <iterator>
#include <memory>

#include "assets/ObjPicturesModule.h"
#include "engine/GameObjEnemy.h"
#include "engine/Numeric.h"

class GameSlave;

// clang-format off
inline constexpr GameEnemyRow kSuperBossKinds[] = {
// sheet                   w    h  explosion               score   out    in  atk  def   life  speed  turn
  {&ObjSuperBossPicture, 128, 128, GameExplosionKind::k48,  2000, 64.0, 64.0,   3,  10, 10000,   0.5,    1},  // GameObjSuperBoss (attack 500 once the battle begins)
};
// clang-format on
static_assert(std::size(kSuperBossKinds) == 1, "one row: the final boss");

class GameObjSuperBoss : public GameEnemyOf<kSuperBossKinds, 0> {
 public:
  // The launchers' slots.
  enum Slot { kShield, kMinionR, kMinionL, kStealthR, kStealthL, kRunnerR, kRunnerL, kSlotCount };
  static constexpr int kCycle = kCompassSteps;  // the eye's phase goes once round the compass
  static constexpr int kBattleAttack = 500;
  // ItsStartStatus: the intro (the gun silent), then the battle.
  static constexpr int kIntro = 0;
  static constexpr int kBattle = 1;
  static constexpr int kFirstPhase = 14;  // the first step is phase 15, the intro ends at the wrap to 0
  static constexpr double kDiverReach2 = 22500.0;  // 150 pixels, squared

  // Read-only views of our own, for tests.
  int Phase() const { return ItsPhase; }
  int StartStatus() const { return ItsStartStatus; }
  GameSlave* Launcher(int slot) const { return ItsGameSlave[slot].get(); }
  // The eye looks in direction ItsPhase; it is lit while the visible fighter
  // lies in that direction from our centre.
  bool IsEyeLit();

 protected:
  void KindSetup() override;
  void KindReset() override;
  void EnemyStep() override;
  void DrawOverlay(Graphics& g) override;

  int ItsPhase = 0;
  int ItsStartStatus = 0;
  std::array<std::shared_ptr<GameSlave>, kSlotCount> ItsGameSlave;

 private:
  void BattleStep();
  void ReleaseDiver();
};
