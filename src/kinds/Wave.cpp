/*
 * A leaf starts its animation at its integer option, or 0 without one; the wave makes four leaf
 * launchers at setup and releases each one when shot down.
 */
#include "kinds/Wave.h"

#include <variant>

void GameObjLeaf::KindReset() {
  const int* start = std::get_if<int>(&ItsOption);
  ItsPhase = start != nullptr ? *start : 0;
}

void GameObjWave::KindSetup() {
  ItsGameSlave[0] = AddLauncher<GameSlaveLeafUR>();
  ItsGameSlave[1] = AddLauncher<GameSlaveLeafDR>();
  ItsGameSlave[2] = AddLauncher<GameSlaveLeafDL>();
  ItsGameSlave[3] = AddLauncher<GameSlaveLeafUL>();
}

void GameObjWave::EnemyOut() {
  for (const auto& slave : ItsGameSlave) slave->ReleaseSlave(false);
}
