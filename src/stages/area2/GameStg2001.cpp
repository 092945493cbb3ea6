// Area-2, stage 1: blocks, wheels with a 1 % shield, diving Nova blocks and a V
// of three gift carriers.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

// A row with {a, b} covers every index from a to b, as each next row starts at b + 1. Wheels 3 to
// 6 pass nullptr for the gunner and {} for the option so that the Gift falls in the sixth column.
// Objects 15 and 16 repeat the rows of 7 and 8 under new indices, so the launches at 450 and 525
// use their own objects rather than 7 and 8 again.
void GameStg2001::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                behaviour              gunner                 option  gift
      {  {0, 2}, New<GameObjBlock>,   New<GameBhvDown>,      New<GameGunnerRndMid>},
      {  {3, 6}, New<GameObjWheel>,   New<GameBhvDown>,      nullptr,               {},     Gift(kRedShield, 1)},
      {       7, New<GameObjBlock>,   New<GameBhvDownRight>, New<GameGunnerNova>},
      {       8, New<GameObjBlock>,   New<GameBhvDownLeft>,  New<GameGunnerNova>},
      {       9, New<GameObjBlock>,   New<GameBhvDown>,      New<GameGunnerNova>},
      {{10, 11}, New<GameObjBlock>,   New<GameBhvDown>,      New<GameGunnerShower>},
      {      12, New<GameObjCarrier>, New<GameBhvDown>,      nullptr,               {},     Gift(kYellowShield, 100)},
      {      13, New<GameObjCarrier>, New<GameBhvDown>,      nullptr,               {},     Gift(kBlueShield, 100)},
      {      14, New<GameObjCarrier>, New<GameBhvDown>,      nullptr,               {},     Gift(kInstantRepair, 100)},
      {      15, New<GameObjBlock>,   New<GameBhvDownRight>, New<GameGunnerNova>},
      {      16, New<GameObjBlock>,   New<GameBhvDownLeft>,  New<GameGunnerNova>}
  });
  // An event names an Objects index, and the same index can launch more than once. The shielded
  // wheels 3 to 6 go out four times, at steps 90, 400, 600 and 1000. In the last pass they all
  // start at x 200, 15 steps apart. The carrier V puts 14 lowest at (200, -10), with 12 and 13 set
  // 16 units to either side and 20 and 18 units higher.
  Events({
      // step  object    x    y
      {    30,      0, 200, -10},
      {    45,      1, 100, -10},
      {    60,      2, 300, -10},
      {    90,      3, 250, -20},
      {    91,      4, 150, -18},
      {    92,      5, 350, -16},
      {    93,      6,  50, -14},
      {   250,      7,  50, -10},
      {   325,      8, 350, -10},
      {   400,      3, 250, -20},
      {   401,      4, 150, -18},
      {   402,      5, 350, -16},
      {   403,      6,  50, -14},
      {   450,     15,  50, -10},
      {   525,     16, 350, -10},
      {   600,      3, 250, -20},
      {   601,      4, 150, -18},
      {   602,      5, 350, -16},
      {   603,      6,  50, -14},
      {   650,      0,  50, -20},
      {   652,      1, 350, -17},
      {   700,      9, 200, -10},
      {   800,     12, 184, -30},
      {   801,     13, 216, -28},
      {   802,     14, 200, -10},
      {   900,     10,  50, -20},
      {   902,     11, 350, -17},
      {  1000,      3, 200, -10},
      {  1015,      4, 200, -10},
      {  1030,      5, 200, -10},
      {  1045,      6, 200, -10},
      {  1200,      9, 200, -10},
      {  1300,     10, 180, -10},
      {  1330,     11, 220, -10}
  });
  // clang-format on
}
