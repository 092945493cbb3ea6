#include "engine/GameGunner.h"

#include <cmath>

#include "engine/GameField.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "platform/Random.h"

namespace {
// One compass step, computed afresh each time as the gun always has.
double Pi8() { return std::acos(0.0) / 8.0; }
}  // namespace

void GameGunner::GameSetup(GameField* field) {
  ItsGameField = field;
  ItsObjFighter = field->RefObjFighter();
  GunnerSetup();
  GameReset();
}

bool GameGunner::FireDirection(int d) { return FireShell(d * Pi8()); }

bool GameGunner::FireAim(int k) {
  if (ItsObjFighter == nullptr || !ItsObjFighter->IsFighterVisible()) return FireRandom();
  const double dx = ItsObjFighter->RefCenterX() - CurrentPosX;
  const double dy = ItsObjFighter->RefCenterY() - CurrentPosY;
  double angle;
  if (dx == 0.0) {
    angle = dy < 0.0 ? k * Pi8() : (k + 16) * Pi8();
  } else if (dy == 0.0) {
    angle = dx > 0.0 ? (k + 8) * Pi8() : (k + 24) * Pi8();
  } else {
    angle = std::atan2(dx, -dy) + k * Pi8();
  }
  return FireShell(angle);
}

bool GameGunner::FireRandom() {
  const double r = Rnd();
  const int d = static_cast<int>(std::floor(r * 320.0)) % 32;
  return FireShell(d * Pi8());
}

bool GameGunner::FireShell(double angle) {
  return ItsGameField->ShellRelease(CurrentPosX, CurrentPosY, angle, static_cast<double>(CurrentFireAdvance));
}

void GameGunner::SetOwner(GameObjEnemy* owner) { ItsOwner = owner; }

void GameGunner::GameStep() {
  CurrentPosX = ItsOwner->RefCenterX();
  CurrentPosY = ItsOwner->RefCenterY();
  CurrentFireAdvance = ToInt(ItsOwner->RefBoundIn() + 1.0);
  // The fire region's edges are outside it: all four comparisons are strict.
  if (CurrentPosX > -10.0 && CurrentPosX < 410.0 && CurrentPosY > -10.0 && CurrentPosY < 310.0) GunnerStep();
}

void GameGunner::GameReset() {
  ItsScore = 0;
  GunnerReset();
}

int GameGunner::RefScore() { return ItsScore; }
