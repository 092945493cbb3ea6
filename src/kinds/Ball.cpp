#include "kinds/LaunchersOne.h"
#include "kinds/OwnKinds.h"

void GameObjBall::KindSetup() { ItsGameSlave = AddLauncher<GameSlaveFire>(); }
