#include "kinds/Ball.h"

// Sixteen rows for 32 headings: a heading between two rows keeps the row
// shown before.
void GameObjFire::EnemyStep() {
  ItsPictIndexX = 0;
  ItsPictIndexY = ReduceDirection(16, ItsPictIndexY);
}

void GameObjBall::KindSetup() { ItsGameSlave = AddLauncher<GameSlaveFire>(); }
