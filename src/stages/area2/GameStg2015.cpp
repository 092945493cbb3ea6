// Area-2, stage 15: chasing wheels, a missile volley, big wheels with gifts,
// and the area boss with its escorts.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2015::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                 behaviour              gunner                   option  gift
      {  {0, 1}, New<GameObjWheel>,    New<GameBhvChase200>,  New<GameGunnerRndSlow>},
      {  {2, 3}, New<GameObjWheel>,    New<GameBhvChase200>,  New<GameGunnerSpotSlow>},
      {  {4, 8}, New<GameObjMissile>,  New<GameBhvChaseL>},
      {       9, New<GameObjBigWheel>, New<GameBhvDown>},
      {      10, New<GameObjBigWheel>, New<GameBhvDownLeft>,  nullptr,                 {},     Gift(kRepairGift, 100)},
      {      11, New<GameObjBigWheel>, New<GameBhvDownRight>, nullptr,                 {},     Gift(kInstantRepair, 100)},
      {      12, New<GameObjBigBoss1>, New<GameBhvBoss1>,     New<GameGunnerS120Nova>, 1},
      {{13, 16}, New<GameObjWheel>,    New<GameBhvChase200>}
  });
  Events({
      // step  object    x    y
      {    30,      0, 100, -10},
      {    44,      1, 300, -10},
      {    53,      2, -10, 200},
      {    67,      3, 410, 200},
      {   150,      4, 200, -10},
      {   160,      5, 150, -10},
      {   170,      6, 250, -10},
      {   180,      7, 100, -10},
      {   190,      8, 300, -10},
      {   300,      9, 200, -30},
      {   500,     10, 430, 100},
      {   700,     11, -30, 100},
      {   900,     10, 430, 100},
      {  1100,     11, -30, 100},
      {  1250,     12, 200, 100},
      {  1400,     13, -10,  50},
      {  1500,     14, 410,  50},
      {  1600,     15, -10, 250},
      {  1700,     16, 410, 250}
  });
  // clang-format on
}
