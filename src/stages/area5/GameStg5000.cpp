// Area-5, stage 0 (opening): the Area-5 sign, once.
#include "kinds/Kinds.h"
#include "stages/area5/Area5.h"

void GameStg5000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 5,      Gift(kRepairGift, 25)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
