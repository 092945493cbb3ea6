/*
 * Runs an enemy's gun. GameSetup links the field and its fighter, then runs the variant's setup
 * and a reset. Each GameStep copies the owner's centre into the muzzle and sets the fire advance,
 * then runs the variant's pattern. Every bullet goes out through FireShell into the field's bullet
 * ring, and the bool it returns tells the caller whether the ring took it. SetOwner must come
 * before GameStep or Fire, since both read the owner.
 */
#include "engine/GameGunner.h"

#include <cmath>

#include "engine/GameField.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "platform/Random.h"

void GameGunner::GameSetup(GameField* field) {
  ItsGameField = field;
  ItsObjFighter = field->RefObjFighter();
  GunnerSetup();
  GameReset();
}

// d counts whole compass steps of kPi8.
bool GameGunner::FireDirection(int d) { return FireShell(d * kPi8); }

bool GameGunner::FireAim(int k) {
  if (ItsObjFighter == nullptr || !ItsObjFighter->IsFighterVisible()) return FireRandom();
  const double dx = ItsObjFighter->RefCenterX() - CurrentPosX;
  const double dy = ItsObjFighter->RefCenterY() - CurrentPosY;
  double angle;
  // A fighter straight above, right, below or left gives k, k+8, k+16 or k+24 steps; otherwise
  // atan2(dx, -dy) measures the angle from the up direction, plus k steps.
  if (dx == 0.0) {
    angle = dy < 0.0 ? k * kPi8 : (k + 16) * kPi8;
  } else if (dy == 0.0) {
    angle = dx > 0.0 ? (k + 8) * kPi8 : (k + 24) * kPi8;
  } else {
    angle = std::atan2(dx, -dy) + k * kPi8;
  }
  return FireShell(angle);
}

bool GameGunner::FireRandom() {
  const double r = Rnd();
  // For example, r = 0.5 gives 160, taken modulo kCompassSteps.
  const Direction d = static_cast<int>(std::floor(r * 320.0)) % kCompassSteps;
  return FireShell(d * kPi8);
}

bool GameGunner::FireShell(double angle) {
  return ItsGameField->ShellRelease(CurrentPosX, CurrentPosY, angle, static_cast<double>(CurrentFireAdvance));
}

void GameGunner::SetOwner(GameObjEnemy* owner) { ItsOwner = owner; }

void GameGunner::GameStep() {
  CurrentPosX = ItsOwner->RefCenterX();
  CurrentPosY = ItsOwner->RefCenterY();
  // The bullet starts beyond the owner's inner radius; for example, radius 8 gives an advance of
  // 9.
  CurrentFireAdvance = ToInt(ItsOwner->RefBoundIn() + 1.0);
  // The fire region's edges are outside it: all four comparisons are strict.
  if (CurrentPosX > -10.0 && CurrentPosX < 410.0 && CurrentPosY > -10.0 && CurrentPosY < 310.0) GunnerStep();
}

void GameGunner::GameReset() {
  // The score is zeroed before the variant's reset, which may set it again, as a counting gunner
  // does from its row.
  ItsScore = 0;
  GunnerReset();
}

int GameGunner::RefScore() { return ItsScore; }

bool GameGunner::Fire(GameFireMode mode) {
  switch (mode) {
    case GameFireMode::kAim:
      return FireAim(0);
    case GameFireMode::kForward:
      // The owner's RefSpeedD is used as a count of compass steps.
      return FireDirection(ItsOwner->RefSpeedD());
    case GameFireMode::kRandom:
      break;
  }
  return FireRandom();
}

bool GameGunner::FighterInReach(double reach2) {
  if (ItsObjFighter == nullptr || !ItsObjFighter->IsFighterVisible()) return false;
  // Squared, as every range of the game: equality is in reach.
  return ItsOwner->GetDistance2(ItsObjFighter) <= reach2;
}
