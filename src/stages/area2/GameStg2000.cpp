// Area-2, stage 0 (opening): the area sign with number 2 and a 10 % chance of
// one more repair.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 2,      Gift(kRepairGift, 10)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
