// Scenario 6, stage 0 (opening): the area sign with number 6; never offered.
#include "kinds/Kinds.h"
#include "stages/unoffered/Unoffered.h"

void GameStg6000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 6,      Gift(kRepairGift, 30)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
