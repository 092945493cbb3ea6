// Area-2, stage 5: aimed blocks, chasing wheels, fast corner wheels and
// diagonal Nova blocks with the instant repair.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2005::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour              gunner                   option  gift
      { {0, 3}, New<GameObjBlock>, New<GameBhvDown>,      New<GameGunnerSpotMid>},
      { {4, 6}, New<GameObjWheel>, New<GameBhvChaseL>,    New<GameGunnerSpotSlow>, {},     Gift(kRepairGift, 1)},
      {      7, New<GameObjWheel>, New<GameBhvRight>,     New<GameGunnerSpotFast>},
      {      8, New<GameObjWheel>, New<GameBhvLeft>,      New<GameGunnerSpotFast>},
      {      9, New<GameObjBlock>, New<GameBhvDownRight>, New<GameGunnerNova>,     {},     Gift(kInstantRepair, 50)},
      {     10, New<GameObjBlock>, New<GameBhvDownLeft>,  New<GameGunnerNova>,     {},     Gift(kInstantRepair, 50)}
  });
  Events({
      // step  object    x    y
      {    10,      0,  50, -10},
      {    30,      1, 350, -10},
      {    50,      2,  50, -10},
      {    70,      3, 350, -10},
      {   100,      4, 200, -10},
      {   130,      5, 200, -10},
      {   160,      6, 200, -10},
      {   300,      7,  -2,  -8},
      {   301,      8, 400,  -8},
      {   550,      9, 200, -10},
      {   625,     10, 200, -10},
      {   800,      0, 220, -10},
      {   810,      1, 200, -10},
      {   820,      2, 180, -10},
      {   900,      4, -10, 100},
      {   902,      5, 410, 100},
      {   910,      6, 200, -10}
  });
  // clang-format on
}
