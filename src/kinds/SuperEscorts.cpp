#include "kinds/SuperEscorts.h"

void GameObjSuperShield::EnemyStep() {
  if (ItsPhase < kLastCell) {
    ++ItsPhase;
  } else {
    ItsStatus = kObjDead;  // gone by itself: no score, no gift, no explosion
  }
  ItsPictIndexX = ItsPhase;
  ItsPictIndexY = 0;
}
