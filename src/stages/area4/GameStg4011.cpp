// Area-4, stage 11: four runners that chase the fighter and then flee, each carrying a different gift at
// 100 %; three runners and three sharps that chase the fighter without end, with gunners that fire only at
// close range; three waves.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4011::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy               behaviour                gunner                     option  gift
      {       0, New<GameObjRunner>, New<GameBhvChaseAway>,   New<GameGunnerS120Side>,   {},     Gift(kInstantRepair, 100)},
      {       1, New<GameObjRunner>, New<GameBhvChaseAway>,   New<GameGunnerS120Side>,   {},     Gift(kRepairGift, 100)},
      {       2, New<GameObjRunner>, New<GameBhvChaseAway>,   New<GameGunnerS120Side>,   {},     Gift(kYellowShield, 100)},
      {       3, New<GameObjRunner>, New<GameBhvChaseAway>,   New<GameGunnerS120Side>,   {},     Gift(kBlueShield, 100)},
      {       4, New<GameObjRunner>, New<GameBhvChaseL>,      New<GameGunnerS120Sheet>,  {},     Gift(kRepairGift, 30)},
      {       5, New<GameObjRunner>, New<GameBhvChaseL>,      New<GameGunnerS120Shower>, {},     Gift(kRepairGift, 30)},
      {       6, New<GameObjRunner>, New<GameBhvChaseL>,      New<GameGunnerS120Nova>,   {},     Gift(kRepairGift, 30)},
      {  {7, 9}, New<GameObjSharp>,  New<GameBhvRightChaseL>, New<GameGunnerS120Fowerd>, {},     Gift(kRepairGift, 30)},
      {      10, New<GameObjWave>,   New<GameBhvDownChaseL>,  nullptr,                   {},     {}},
      {{11, 12}, New<GameObjWave>,   New<GameBhvDown>,        New<GameGunnerSpotVary>,   {},     Gift(kInstantRepair, 10)}
  });
  Events({
      // step  object    x    y
      {    30,      0, -30, -30},
      {   120,      1, 430, -30},
      {   210,      2, 130, -30},
      {   300,      4, 250, -30},
      {   301,      5, 350, -30},
      {   302,      6, 430, 100},
      {   310,      7, -40, 150},
      {   350,      8, -30, 100},
      {   400,      9, -20,  50},
      {   450,     10, 200, -30},
      {   600,      0, 430, -30},
      {   700,      1, -30, -30},
      {   800,      3, 250, -30},
      {   850,     11, 150, -30},
      {   852,     12, 250, -26},
      {  1200,     10, 200, -30}
  });
  // clang-format on
}
