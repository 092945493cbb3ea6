/*
 * The thorn waits kFirstWait steps, then looks every sixth step and may ask its one launcher for a
 * bolt; the bolt plays its sound on its first step only and shows the sheet row matching its
 * heading.
 */
#include "kinds/Thorn.h"

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/SoundPriority.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

void GameObjBolt::EnemyStep() {
  if (ItsStartStatus == kLeaving) {
    App()->ItsSoundPlayer->PushQueue(ObjThornSound, sound_priority::kEvent);
    ItsStartStatus = kLeft;
  }
  ItsPictIndexX = 0;
  ItsPictIndexY = CurrentSpeedD;
}

void GameObjThorn::KindSetup() { ItsGameSlave = AddLauncher<GameSlaveBolt>(); }

void GameObjThorn::KindReset() {
  GameAnimatedOf::KindReset();
  ItsSlaveWait = kFirstWait;
}

void GameObjThorn::EnemyStep() {
  if (ItsSlaveWait > 0) {
    --ItsSlaveWait;
  } else {
    GameObjFighter* fighter = ItsGameField->RefObjFighter();
    // Comparing squared distances avoids a square root; kReach2 of 25000 is a reach of about 158.
    if (fighter->IsFighterVisible() && GetDistance2(fighter) < kReach2) ItsGameSlave->ReleaseSlave(false);
    ItsSlaveWait = kWait;  // also when nothing went: the next look is 6 steps on
  }
  Animate();
}
