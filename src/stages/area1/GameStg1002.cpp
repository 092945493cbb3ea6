// Area-1, stage 2: four wheels cross sideways, alternately from the left and
// the right edge, twice each.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1002::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour          gunner
      { {0, 1}, New<GameObjWheel>, New<GameBhvRight>, New<GameGunnerRndSlow>},
      { {2, 3}, New<GameObjWheel>, New<GameBhvLeft>,  New<GameGunnerRndSlow>}
  });
  Events({
      // step  object    x    y
      {    30,      0, -10,  20},
      {   200,      2, 410, 220},
      {   370,      1, -10, 220},
      {   540,      3, 410,  20},
      {   710,      0, -10,  20},
      {   880,      2, 410, 220},
      {  1050,      1, -10, 220},
      {  1220,      3, 410,  20}
  });
  // clang-format on
}
