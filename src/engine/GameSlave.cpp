#include "engine/GameSlave.h"

#include "engine/GameField.h"

void GameSlave::GameSetup(GameField* field) {
  ItsGameField = field;
  ItsOffsetX = 0;
  ItsOffsetY = 0;
  SlaveSetup();
}

void GameSlave::SetOwner(GameObjEnemy* owner) { ItsOwner = owner; }

void GameSlave::ReleaseSlave(bool asBoss) {
  if (ItsSlaveEnemy == nullptr || ItsSlaveEnemy->IsObjActive()) return;
  ItsSlaveEnemy->RefBihavior()->SetOffset(ItsOwner->RefCenterX() + ItsOffsetX,
                                          ItsOwner->RefCenterY() + ItsOffsetY);
  ItsSlaveEnemy->GameReset();
  if (asBoss) ItsSlaveEnemy->SetStageBoss();
  ItsSlaveEnemy->GameActive();
  ItsSlaveEnemy->GameStep();
}

void GameSlave::SetSlaveEnemy(const GameObjEnemyPtr& enemy) {
  // A full enemy table leaves the launcher empty: it then never launches.
  if (ItsGameField->AddEnemy(enemy.get()) >= 0) ItsSlaveEnemy = enemy;
}

void GameSlave::MakeSlave(const GameObjEnemyPtr& enemy, const GameBhvPtr& bhv, const GameGunnerPtr& gunner,
                          const GameOption& option) {
  SetUpEnemy(enemy.get(), ItsGameField, bhv, gunner, option);
  // Not reset here: the slave is reset at every release.
  SetSlaveEnemy(enemy);
}
