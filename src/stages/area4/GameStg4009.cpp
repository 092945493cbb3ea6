// Area-4, stage 9: two runners that take turns five times each from moving launch points, a level pair of
// crosses and a level pair of archers, a pentagon, and three stealth craft from the top, the left and the
// right; every enemy carries a gift.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4009::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour              gunner                     option  gift
      {      0, New<GameObjRunner>,   New<GameBhvDownLeft>,  New<GameGunnerSpotVary>,   {},     Gift(kRepairGift, 50)},
      {      1, New<GameObjRunner>,   New<GameBhvDownRight>, New<GameGunnerSpotVary>,   {},     Gift(kRepairGift, 50)},
      { {2, 3}, New<GameObjCross>,    New<GameBhvDown>,      New<GameGunnerSpotVary>,   {},     Gift(kInstantRepair, 30)},
      { {4, 5}, New<GameObjArcher>,   New<GameBhvDown>,      nullptr,                   {},     Gift(kRepairGift, 100)},
      {      6, New<GameObjPentagon>, New<GameBhvDown>,      New<GameGunnerRndMid>,     {},     Gift(kInstantRepair, 100)},
      { {7, 9}, New<GameObjStealth>,  New<GameBhvChaseAway>, New<GameGunnerS120Shower>, {},     Gift(kRepairGift, 50)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 150, -30},
      {    60,      1, 250, -30},
      {   140,      0, 200, -30},
      {   170,      1, 200, -30},
      {   250,      0, 250, -30},
      {   280,      1, 150, -30},
      {   360,      0, 300, -30},
      {   390,      1, 100, -30},
      {   470,      0, 350, -30},
      {   500,      1,  50, -30},
      {   550,      2, 150, -40},
      {   556,      3, 250, -25},
      {   560,      4,  10, -30},
      {   567,      5, 390, -23},
      {   800,      6, 200, -30},
      {  1000,      7, 200, -30},
      {  1100,      8, -30,  50},
      {  1200,      9, 430,  50}
  });
  // clang-format on
}
