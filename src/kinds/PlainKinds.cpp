#include "kinds/PlainKinds.h"

#include <variant>

#include "engine/Numeric.h"
#include "kinds/LaunchersOne.h"
#include "platform/Random.h"

void GameObjBlock::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  ItsPictIndexX = ItsPhase < kSecondCellFrom ? 0 : 1;
}

void GameObjMissile::EnemyStep() {
  Animate();
  ItsPictIndexY = CurrentSpeedD;
}

void GameObjRay::EnemyStep() {
  ItsPictIndexX = 0;
  ItsPictIndexY = CurrentSpeedD;
}

void GameObjBigWheel::KindSetup() { ItsGameSlave = AddLauncher<GameSlaveMissile>(); }

void GameObjCarrier::KindReset() {
  if (const int* speed = std::get_if<int>(&ItsOption)) CurrentSpeedR = *speed * 0.9;
  ShowGift();
}

void GameObjCarrier::EnemyStep() { ShowGift(); }

void GameObjCarrier::ShowGift() {
  // Row 0 stands for no gift, a random one or an uncertain drop.
  ItsPictIndexX = 0;
  ItsPictIndexY = ItsGiftRate > 50 ? ItsGiftType + 1 : 0;
}

void GameObjTetra::KindReset() {
  const double r = Rnd();
  ItsType = ToInt(r * 1500.0) % kLooks;
  ItsPictIndexX = 0;
  ItsPictIndexY = ItsType;
}

void GameObjAreadisp::KindReset() {
  if (const int* row = std::get_if<int>(&ItsOption)) ItsPictIndexY = *row;
}
