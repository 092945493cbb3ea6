// The playing field's fixed pools (shots, bullets, explosions, enemy table,
// gift) and the services that dying enemies call. Nothing here allocates:
// a ring index and a modulo, no search for a free slot.
#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjGift.h"
#include "engine/GameScenario.h"
#include "engine/GameShell.h"

void GameField::BeamRelease(double x, double y) {
  // The slot is not tested: a shot still flying there is fired again.
  GameObjBeam* beam = ItsObjBeam[ItsObjBeamIndex].get();
  beam->GameReset();
  beam->BeamRelease(x, y);
  beam->GameActive();
  ItsObjBeamIndex = (ItsObjBeamIndex + 1) % (kBeamUpper + 1);
}

bool GameField::ShellRelease(double x, double y, double angle, double advance) {
  // Only the slot at the index is tried; the index waits for it to be free.
  GameShell* shell = ItsShell[ItsShellIndex].get();
  if (shell->IsShellBusy()) return false;
  shell->ShellRelease(x, y, angle, advance);
  ItsShellIndex = (ItsShellIndex + 1) % (kShellUpper + 1);
  return true;
}

void GameField::AddExplosion(const std::shared_ptr<GameExplosion>& explosion) {
  // Whatever the slot held is dropped from the ring (kept alive only by its owner).
  ItsExplosion[ItsExplosionIndex] = explosion;
  ItsExplosionIndex = (ItsExplosionIndex + 1) % (kExplosionUpper + 1);
}

void GameField::ClearExplosions() {
  for (auto& slot : ItsExplosion) slot = nullptr;
  ItsExplosionIndex = 0;
}

int GameField::AddEnemy(GameObjEnemy* enemy) {
  if (ItsObjEnemyBound >= kEnemyUpper) return -1;
  ItsObjEnemyBound = ItsObjEnemyBound + 1;
  ItsObjEnemy[ItsObjEnemyBound] = enemy;
  return ItsObjEnemyBound;
}

void GameField::ClearEnemys() {
  for (auto& slot : ItsObjEnemy) slot = nullptr;
  ItsObjEnemyBound = -1;
}

int GameField::GetActiveEnemyCount() {
  int count = 0;
  for (int i = 0; i <= ItsObjEnemyBound; ++i) {
    if (ItsObjEnemy[i]->IsObjActive()) ++count;
  }
  return count;
}

int GameField::GetActiveShellCount() {
  int count = 0;
  for (auto& shell : ItsShell) {
    if (shell->IsShellBusy()) ++count;
  }
  return count;
}

void GameField::ThrowGift(int type, double x, double y, double speed, int direction) {
  if (ItsObjGift->IsObjActive()) return;  // a gift in play: the new one is lost
  ItsObjGift->GameReset();
  ItsObjGift->GiftThrow(type, x, y, speed, direction);
  ItsObjGift->GameActive();
}

void GameField::BossDead() {
  if (GamePhase != GamePhaseCode::kPlaying) return;
  ItsGameScenario->StageEnd();
  // Every active enemy goes up in table order, two steps apart; the dying
  // boss is still active here and takes its place in the count.
  int w = 5;
  for (int i = 0; i <= ItsObjEnemyBound; ++i) {
    if (ItsObjEnemy[i]->IsObjActive()) {
      ItsObjEnemy[i]->SetTerminateWait(w);
      w = w + 2;
    }
  }
}
