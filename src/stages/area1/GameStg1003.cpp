// Area-1, stage 3: the first aimed fire; wheels from the top, then pairs from
// both side edges two steps apart.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1003::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour          gunner
      { {0, 2}, New<GameObjWheel>, New<GameBhvDown>,  New<GameGunnerSpotSlow>},
      { {3, 4}, New<GameObjWheel>, New<GameBhvRight>, New<GameGunnerSpotSlow>},
      { {5, 6}, New<GameObjWheel>, New<GameBhvLeft>,  New<GameGunnerSpotSlow>}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -10},
      {   200,      1,  50, -20},
      {   202,      2, 350, -16},
      {   400,      3, -12,  40},
      {   402,      5, 410,  60},
      {   430,      4, -12,  40},
      {   432,      6, 410,  60},
      {   700,      3, -12, 240},
      {   702,      5, 410, 260},
      {   800,      0, 200, -10},
      {   900,      3, -12, 140},
      {   902,      5, 410, 160}
  });
  // clang-format on
}
