// Area-3, stage 0 (opening): the Area-3 sign, once.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 3,      Gift(kRepairGift, 15)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
