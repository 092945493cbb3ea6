#include "kinds/Archer.h"

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/Numeric.h"
#include "engine/SoundPriority.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

void GameObjNeedle::EnemyStep() {
  if (ItsStartStatus == kLeaving) {
    App()->ItsSoundPlayer->PushQueue(ObjArcherSound, sound_priority::kEvent);
    ItsStartStatus = kLeft;
  }
  ItsPictIndexX = 0;
  ItsPictIndexY = CurrentSpeedD % 16;
}

void GameObjArcher::KindSetup() {
  for (auto& slave : ItsGameSlave) slave = AddLauncher<GameSlaveNeedle>();
}

void GameObjArcher::KindReset() {
  ItsSlaveWait = kFirstWait;
  ItsSlaveIndex = 0;
  ItsDirection = kNorth;
}

void GameObjArcher::EnemyStep() {
  GameObjFighter* fighter = ItsGameField->RefObjFighter();
  int r = -1;  // never a shot
  if (!fighter->IsFighterVisible()) {
    // The aim drifts back up, the short way; from 16 on it swings on clockwise.
    if (ItsDirection >= 1 && ItsDirection < kSouth) {
      ItsDirection = ItsDirection - 1;
    } else if (ItsDirection >= kSouth) {
      ItsDirection = Turned(ItsDirection, 1);
    }
  } else {
    r = GetDirection(fighter, ItsDirection);  // measured before this step's turn
    if (r >= 1 && r <= kStraightBehind) {
      ItsDirection = Turned(ItsDirection, 1);  // a fighter straight behind is chased clockwise
    } else if (r > kStraightBehind) {
      ItsDirection = Turned(ItsDirection, -1);
    }
  }
  if (ItsSlaveWait > 0) {
    --ItsSlaveWait;
  } else if (r == 0) {
    // A launcher whose needle still flies launches nothing, but the turn passes on.
    ItsGameSlave[ItsSlaveIndex]->ReleaseSlave(false);
    ItsSlaveIndex = (ItsSlaveIndex + 1) % kNeedleCount;
    ItsSlaveWait = kWait;
  }
  ItsPictIndexX = 0;
  ItsPictIndexY = ItsDirection;
}
