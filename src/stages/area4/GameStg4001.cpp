// Area-4, stage 1: two level rows of three pentagons from the top; pairs of harfs and of jaws that chase the
// fighter; two runners that dart at the fighter and away; two slanting lines of three runners crossing from
// the left and then from the right; the chasers again, and the first three pentagons again as an arrowhead.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4001::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour                    gunner                     option  gift
      { {0, 2}, New<GameObjPentagon>, New<GameBhvDown>,            New<GameGunnerSpotSlow>,   {},     {}},
      { {3, 5}, New<GameObjPentagon>, New<GameBhvDown>,            New<GameGunnerSpotVary>,   {},     {}},
      { {6, 7}, New<GameObjHarf>,     New<GameBhvDownChaseL>,      New<GameGunnerS120Fowerd>, {},     {}},
      {      8, New<GameObjJaws>,     New<GameBhvDownLeftChaseL>,  nullptr,                   {},     {}},
      {      9, New<GameObjJaws>,     New<GameBhvDownRightChaseL>, nullptr,                   {},     {}},
      {     10, New<GameObjRunner>,   New<GameBhvChaseAway>,       New<GameGunnerS120Nova>,   {},     Gift(kInstantRepair, 30)},
      {     11, New<GameObjRunner>,   New<GameBhvChaseAway>,       New<GameGunnerS120Nova>,   {},     Gift(kRepairGift, 30)},
      {     12, New<GameObjRunner>,   New<GameBhvRight>,           New<GameGunnerSpotSlow>,   {},     {}},
      {     13, New<GameObjRunner>,   New<GameBhvRight>,           New<GameGunnerSpotVary>,   {},     {}},
      {     14, New<GameObjRunner>,   New<GameBhvRight>,           New<GameGunnerShower>,     {},     {}},
      {     15, New<GameObjRunner>,   New<GameBhvLeft>,            New<GameGunnerSpotSlow>,   {},     {}},
      {     16, New<GameObjRunner>,   New<GameBhvLeft>,            New<GameGunnerSpotVary>,   {},     {}},
      {     17, New<GameObjRunner>,   New<GameBhvLeft>,            New<GameGunnerShower>,     {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, 100, -30},
      {    32,      1, 200, -27},
      {    34,      2, 300, -24},
      {   200,      3, 100, -30},
      {   202,      4, 200, -27},
      {   204,      5, 300, -24},
      {   400,      6,  50, -30},
      {   402,      7, 350, -25},
      {   500,      8, 150, -30},
      {   503,      9, 255, -25},
      {   600,     10,  50, -30},
      {   602,     11, 350, -15},
      {   800,     12, -30,  10},
      {   805,     13, -30,  20},
      {   810,     14, -30,  30},
      {   870,     15, 430,  10},
      {   875,     16, 430,  20},
      {   880,     17, 430,  30},
      {  1000,      8, 100, -30},
      {  1003,      9, 305, -25},
      {  1100,      6, 150, -30},
      {  1101,      7, 250, -28},
      {  1160,      0, 200, -30},
      {  1162,      1, 180, -47},
      {  1164,      2, 220, -44}
  });
  // clang-format on
}
