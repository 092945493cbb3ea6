// Area-1, stage 0 (opening): the area sign with number 1 and a 5 % chance of
// one more repair.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 1,      Gift(kRepairGift, 5)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
