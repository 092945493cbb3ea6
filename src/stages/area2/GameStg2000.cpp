// Area-2's opening: the area sign with number 2 and a 10 % chance of one
// more repair.
#include "kinds/Kinds.h"
#include "stages/openings/Openings.h"

void GameStg2000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      {      0, New<GameObjAreadisp>, New<GameBhvDown>, New<GameGunnerRndSlow>, 2,      Gift(4, 10)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30}
  });
  // clang-format on
}
