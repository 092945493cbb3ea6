// Scenario 9, stage 0 (opening): the area sign with number 9; never offered.
#include "kinds/Kinds.h"
#include "stages/unoffered/Unoffered.h"

void GameStg9000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 9,      Gift(kRepairGift, 45)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
