// Area-1's opening: the area sign with number 1 and a 5 % chance of one
// more repair.
#include "kinds/Kinds.h"
#include "stages/openings/Openings.h"

void GameStg1000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 1,      Gift(4, 5)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
