// Area-1, stage 7: six wheels cross the lower field in pairs, then the area
// boss, without escorts.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1007::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour          gunner                   option
      {      0, New<GameObjWheel>,    New<GameBhvRight>, New<GameGunnerSpotSlow>},
      {      1, New<GameObjWheel>,    New<GameBhvRight>, New<GameGunnerRndSlow>},
      {      2, New<GameObjWheel>,    New<GameBhvRight>, New<GameGunnerSpotMid>},
      {      3, New<GameObjWheel>,    New<GameBhvLeft>,  New<GameGunnerSpotSlow>},
      {      4, New<GameObjWheel>,    New<GameBhvLeft>,  New<GameGunnerRndSlow>},
      {      5, New<GameObjWheel>,    New<GameBhvLeft>,  New<GameGunnerSpotMid>},
      {      6, New<GameObjBigBoss1>, New<GameBhvBoss1>, New<GameGunnerRndSlow>,  0}
  });
  Events({
      // step  object    x    y
      {    30,      0, -20, 200},
      {    32,      1, -16, 230},
      {   130,      3, 420, 200},
      {   132,      4, 416, 230},
      {   230,      2, -20, 215},
      {   232,      5, 418, 215},
      {   300,      6, 200, 100}
  });
  // clang-format on
}
