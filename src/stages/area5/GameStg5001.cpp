// Area-5, stage 1: thirty runners in five waves of six from the top, turning down to either side and then
// chasing the fighter.
#include "kinds/Kinds.h"
#include "stages/area5/Area5.h"

void GameStg5001::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy               behaviour                    gunner                   option  gift
      { {0, 2}, New<GameObjRunner>, New<GameBhvDownRightChaseL>, New<GameGunnerSpotVary>, {},     Gift(kRepairGift, 50)},
      { {3, 5}, New<GameObjRunner>, New<GameBhvDownLeftChaseL>,  New<GameGunnerSpotVary>, {},     Gift(kRepairGift, 50)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 120, -30},
      {    40,      3, 280, -30},
      {    50,      1, 110, -30},
      {    60,      4, 290, -30},
      {    70,      2, 100, -30},
      {    80,      5, 300, -30},
      {   230,      0, 280, -30},
      {   240,      3, 120, -30},
      {   250,      1, 290, -30},
      {   260,      4, 110, -30},
      {   270,      2, 300, -30},
      {   280,      5, 100, -30},
      {   430,      0, 180, -30},
      {   440,      3, 220, -30},
      {   450,      1, 190, -30},
      {   460,      4, 210, -30},
      {   470,      2, 200, -30},
      {   480,      5, 200, -30},
      {   630,      0, 250, -30},
      {   640,      3, 250, -30},
      {   650,      1, 200, -30},
      {   660,      4, 200, -30},
      {   670,      2, 150, -30},
      {   680,      5, 150, -30},
      {   830,      0, 150, -30},
      {   840,      3, 150, -30},
      {   850,      1, 200, -30},
      {   860,      4, 200, -30},
      {   870,      2, 250, -30},
      {   880,      5, 250, -30}
  });
  // clang-format on
}
