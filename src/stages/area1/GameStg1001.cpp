// Area-1, stage 1: seven wheels drop in one every 90 steps, spreading outward
// from the centre, then come again.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1001::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour         gunner
      { {0, 6}, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndSlow>}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -10},
      {   120,      1, 150, -10},
      {   210,      2, 250, -10},
      {   300,      3, 100, -10},
      {   390,      4, 300, -10},
      {   480,      5,  50, -10},
      {   570,      6, 350, -10},
      {   660,      0, 200, -10},
      {   750,      1, 150, -10},
      {   840,      2, 250, -10},
      {   930,      3, 100, -10},
      {  1020,      4, 300, -10},
      {  1110,      5,  50, -10},
      {  1200,      6, 350, -10}
  });
  // clang-format on
}
