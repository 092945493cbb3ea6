#include "kinds/LaunchersOne.h"
#include "kinds/OwnKinds.h"

void GameObjBall::KindSetup() { ItsGameSlave = AddLauncher<GameSlaveFire>(); }

void GameObjBall::KindReset() {
  ItsPhase = 0;
  ItsSlaveWait = kFirstWait;
}

void GameObjBall::EnemyStep() {
  // The wait restarts whether or not the fire craft could go.
  if (ItsSlaveWait < 1) {
    ItsGameSlave->ReleaseSlave(false);
    ItsSlaveWait = kWait;
  } else {
    ItsSlaveWait = ItsSlaveWait - 1;
  }
  Animate();
}
