#include "kinds/Pulser.h"

#include <cmath>

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/SoundPriority.h"
#include "platform/Random.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

namespace {
constexpr int kRows = 4;
}  // namespace

void GameObjPulseField::KindReset() {
  ItsPhase = kThrown;
  const double r = Rnd();
  ItsPictIndexY = static_cast<int>(std::floor(r * 100.0)) % kRows;
}

void GameObjPulseField::EnemyStep() {
  if (ItsPhase == kThrown) {
    ItsPictIndexX = 0;
    ItsPhase = kFirstShown;
  } else if (ItsPhase == kFirstShown) {
    ItsPictIndexX = 1;
    ItsPhase = kSecondShown;
  } else {
    ItsStatus = kObjDead;  // gone by itself: no score, no gift, no explosion
  }
  // On by 1, 2 or 3 rows: never the same row twice running.
  const double r = Rnd();
  ItsPictIndexY = (ItsPictIndexY + 1 + static_cast<int>(std::floor(r * 300.0)) % 3) % kRows;
}

void GameObjPulser::KindSetup() { ItsGameSlave = AddLauncher<GameSlavePulseField>(); }

void GameObjPulser::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  if (ItsPhase == 0) {
    GameObjFighter* fighter = ItsGameField->RefObjFighter();
    if (fighter->IsFighterVisible() && GetDistance2(fighter) < kReach2) {
      App()->ItsSoundPlayer->PushQueue(ObjPulserSound, sound_priority::kEvent);
      ItsGameSlave->ReleaseSlave(false);
    }
    ItsPictIndexX = 1;  // the pulse shows whether or not the field went out
  } else {
    ItsPictIndexX = 0;
  }
  ItsPictIndexY = 0;
}
