#include "kinds/AreaBoss.h"

#include <variant>

#include "assets/GameSoundsModule.h"
#include "engine/SoundPriority.h"
#include "support/App.h"

void GameObjBigBoss1::KindSetup() {
  // Each launcher builds its part at once, so the whole chain stands in the
  // field's table before this part: third, second, then the two escorts.
  ItsGameSlave[0] = AddLauncher<GameSlaveBoss2>();
  ItsGameSlave[1] = AddLauncher<GameSlaveStealthDR>();
  ItsGameSlave[2] = AddLauncher<GameSlaveStealthDL>();
}

void GameObjBigBoss1::KindReset() {
  ItsStartStatus = kArriving;
  const int* option = std::get_if<int>(&ItsOption);
  ItsSlaveInterval = option != nullptr && *option == 1 ? kEscortInterval : 0;
  ItsSlaveWait = ItsSlaveInterval;
  ItsSlaveIndex = 1;
  ItsSilentMode = true;
  ItsPhase = kFirstPhase;
}

void GameObjBigBoss1::EnemyStep() {
  // The escorts start on the step after the fight has begun.
  const bool fighting = ItsStartStatus == kFighting;
  ItsPhase = (ItsPhase + 1) % 32;
  if (!fighting) {
    if (ItsPhase == 0) {
      ItsAttack = kFightAttack;
      ItsSilentMode = false;
      ItsStartStatus = kFighting;
    } else if (ItsPhase == kSoundPhase) {
      App()->ItsSoundPlayer->PushQueue(ObjBigBossSound, sound_priority::kEvent);
    }
  } else if (ItsSlaveInterval > 0) {
    // A turn whose escort is still in play passes all the same.
    if (ItsSlaveWait < 1) {
      ItsGameSlave[ItsSlaveIndex]->ReleaseSlave(false);
      ItsSlaveIndex = (ItsSlaveIndex % 2) + 1;
      ItsSlaveWait = ItsSlaveInterval;
    } else {
      ItsSlaveWait = ItsSlaveWait - 1;
    }
  }
  ItsPictIndexX = ItsPhase;
  ItsPictIndexY = ItsStartStatus;
}

void GameObjBigBoss1::EnemyOut() { ItsGameSlave[0]->ReleaseSlave(false); }

void GameObjBigBoss2::KindSetup() { ItsGameSlave = AddLauncher<GameSlaveBoss3>(); }

void GameObjBigBoss2::EnemyOut() { ItsGameSlave->ReleaseSlave(true); }
