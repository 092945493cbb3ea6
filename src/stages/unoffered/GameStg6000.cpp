// Scenario 6's opening, never offered: the area sign with number 6.
#include "kinds/Kinds.h"
#include "stages/openings/Openings.h"

void GameStg6000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 6,      Gift(4, 30)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
