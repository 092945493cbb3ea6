// Area-4, stage 4: a carrier with a red shield; runners that dive at the fighter in pairs from the two ends
// of the top edge; a cross, and two runners that split and chase. The shortest of stages 1 to 6.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4004::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour                    gunner                     option  gift
      {      0, New<GameObjCarrier>, New<GameBhvDown>,            nullptr,                   {},     Gift(kRedShield, 100)},
      { {1, 2}, New<GameObjRunner>,  New<GameBhvChaseS>,          New<GameGunnerS120Shower>, {},     Gift(kInstantRepair, 5)},
      { {3, 4}, New<GameObjRunner>,  New<GameBhvChaseS>,          New<GameGunnerS120Shower>, {},     Gift(kRepairGift, 5)},
      {      5, New<GameObjCross>,   New<GameBhvDownChaseL>,      New<GameGunnerRndFast>,    {},     {}},
      {      6, New<GameObjRunner>,  New<GameBhvDownLeftChaseL>,  New<GameGunnerS120Fowerd>, {},     Gift(kInstantRepair, 10)},
      {      7, New<GameObjRunner>,  New<GameBhvDownRightChaseL>, New<GameGunnerS120Fowerd>, {},     Gift(kRepairGift, 10)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -30},
      {    50,      1,   0, -30},
      {    51,      2, 400, -30},
      {   100,      3,   0, -30},
      {   101,      4, 400, -30},
      {   150,      1,   0, -30},
      {   151,      2, 400, -30},
      {   200,      3,   0, -30},
      {   201,      4, 400, -30},
      {   300,      5, 200, -30},
      {   310,      6, 200, -30},
      {   311,      7, 205, -25}
  });
  // clang-format on
}
