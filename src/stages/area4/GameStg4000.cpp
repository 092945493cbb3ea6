// Area-4, stage 0 (opening): the Area-4 sign, once.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 4,      Gift(kRepairGift, 20)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
