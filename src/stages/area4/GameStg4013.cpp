// Area-4, stage 13: six crashers from the top, in waves of one, two and three.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4013::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour         gunner                   option  gift
      { {0, 5}, New<GameObjCrasher>, New<GameBhvDown>, New<GameGunnerS120Spot>, {},     Gift(kRepairGift, 50)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -80},
      {   280,      1, 135, -82},
      {   284,      2, 265, -80},
      {   530,      3,  70, -84},
      {   534,      4, 200, -82},
      {   538,      5, 330, -80}
  });
  // clang-format on
}
