#include "kinds/Heavy.h"

void GameObjHeavy::KindSetup() {
  // In this order: the escorts stand in the field's table in launch order.
  ItsGameSlave[0] = AddLauncher<GameSlaveTriangleUR>();
  ItsGameSlave[1] = AddLauncher<GameSlaveTriangleDR>();
  ItsGameSlave[2] = AddLauncher<GameSlaveTriangleDL>();
  ItsGameSlave[3] = AddLauncher<GameSlaveTriangleUL>();
}

void GameObjHeavy::KindReset() {
  ItsPhase = 0;
  ItsSlaveIndex = 0;
  ItsSlaveWait = kFirstWait;
}

void GameObjHeavy::EnemyStep() {
  // The turn passes on also when that escort is still flying.
  if (ItsSlaveWait < 1) {
    ItsGameSlave[ItsSlaveIndex]->ReleaseSlave(false);
    ItsSlaveIndex = (ItsSlaveIndex + 1) % kSlaveCount;
    ItsSlaveWait = kWait;
  } else {
    ItsSlaveWait = ItsSlaveWait - 1;
  }
  Animate();
}
