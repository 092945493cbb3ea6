// Area-3, stage 12: the fullest stage of the game, 31 of the field's 32 enemy entries: zigzags, mines, edged
// wheels, a carrier with a blue shield, stealth craft, balls, a hammer and a big wheel.
// The 31 entries: the 25 objects, the fire of each ball's launcher and the big wheel's missile.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

// Two tables are filled here: Objects gives each index an enemy kind, behaviour, gunner, option
// and gift, and Events launches an index at a step and an x, y position. A range row such as {0,
// 4} covers indices 0 to 4 with the same settings, and the events name each of those indices one
// by one. The same index can be launched more than once: zigzags 0 to 4 and edged wheels 8 and 9
// each appear twice.
void GameStg3012::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                  behaviour                    gunner                   option  gift
      {  {0, 4}, New<GameObjZigzag>,    New<GameBhvDownChaseL>,      New<GameGunnerSpotVary>, {},     {}},
      {  {5, 7}, New<GameObjMine>,      New<GameBhvLeft>,            nullptr,                 {},     {}},
      {  {8, 9}, New<GameObjEdgeWheel>, New<GameBhvDown>,            New<GameGunnerSpotVary>, {},     {}},
      {      10, New<GameObjCarrier>,   New<GameBhvDown>,            nullptr,                 {},     Gift(kBlueShield, 100)},
      {      11, New<GameObjStealth>,   New<GameBhvRightChaseL>,     New<GameGunnerS120Nova>, {},     {}},
      {      12, New<GameObjStealth>,   New<GameBhvLeftChaseL>,      New<GameGunnerS120Nova>, {},     {}},
      {      13, New<GameObjBall>,      New<GameBhvDownChaseL>,      nullptr,                 {},     Gift(kInstantRepair, 10)},
      {      14, New<GameObjBall>,      New<GameBhvDownChaseL>,      nullptr,                 {},     Gift(kRepairGift, 10)},
      {      15, New<GameObjBall>,      New<GameBhvDownChaseL>,      nullptr,                 {},     Gift(kInstantRepair, 10)},
      {      16, New<GameObjBall>,      New<GameBhvDownChaseL>,      nullptr,                 {},     Gift(kRepairGift, 10)},
      {      17, New<GameObjBall>,      New<GameBhvDownChaseL>,      nullptr,                 {},     Gift(kInstantRepair, 10)},
      {      18, New<GameObjZigzag>,    New<GameBhvDownChaseL>,      New<GameGunnerSpotVary>, {},     {}},
      {      19, New<GameObjZigzag>,    New<GameBhvDownRightChaseL>, New<GameGunnerSpotVary>, {},     {}},
      {{20, 21}, New<GameObjZigzag>,    New<GameBhvDownLeftChaseL>,  New<GameGunnerSpotVary>, {},     {}},
      {      22, New<GameObjZigzag>,    New<GameBhvDownRightChaseL>, New<GameGunnerSpotVary>, {},     {}},
      {      23, New<GameObjHammer>,    New<GameBhvDown>,            New<GameGunnerRndFast>,  {},     Gift(kRepairGift, 100)},
      {      24, New<GameObjBigWheel>,  New<GameBhvDown>,            New<GameGunnerSpotVary>, {},     Gift(kInstantRepair, 100)}
  });
  // The opening zigzags come 9 steps apart (30, 39, 48, 57, 66) and 21 units apart in y (-94, -73,
  // -52, -31, -10), so they enter one after another. Steps 1330 to 1366 repeat that wave 1300
  // steps later, with the same x and y values. Edged wheels 8 and 9 start at x 185 and 215 at
  // steps 280 and 283. They return at step 1560 at x 150 and 250. The three mines share x 410 and
  // y 250, 150 and 50, launched one step apart from step 200.
  Events({
      // step  object    x    y
      {    30,      0, 200, -94},
      {    39,      1, 150, -73},
      {    48,      2, 250, -52},
      {    57,      3, 100, -31},
      {    66,      4, 300, -10},
      {   200,      5, 410, 250},
      {   201,      6, 410, 150},
      {   202,      7, 410,  50},
      {   280,      8, 185, -27},
      {   283,      9, 215, -20},
      {   300,     10, 200, -20},
      {   500,     11, -10,  10},
      {   502,     12, 410,  10},
      {   650,     13, 200, -30},
      {   800,     14,  50, -30},
      {   801,     15, 350, -30},
      {   950,     16,  50, -30},
      {   951,     17, 350, -30},
      {  1030,     18, 200, -52},
      {  1031,     19, 150, -52},
      {  1032,     20, 250, -31},
      {  1033,     21, 150, -31},
      {  1040,     22, 250, -10},
      {  1200,     23, 200, -30},
      {  1330,      0, 200, -94},
      {  1339,      1, 150, -73},
      {  1348,      2, 250, -52},
      {  1357,      3, 100, -31},
      {  1366,      4, 300, -10},
      {  1500,     24, 200, -40},
      {  1560,      8, 150, -27},
      {  1563,      9, 250, -20}
  });
  // clang-format on
}
