// Area-3, stage 1: wheels, blocks and two carriers crossing in pairs from both sides, a ring-firing wheel
// dropping in from the top four times, and a wave of four wheels near the end; the two carriers carry a red
// shield and an instant repair at a rate of 100 %.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3001::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour          gunner                   option  gift
      {      0, New<GameObjWheel>,   New<GameBhvRight>, New<GameGunnerSpotMid>,  {},     Gift(kRepairGift, 1)},
      {      1, New<GameObjWheel>,   New<GameBhvRight>, New<GameGunnerSpotMid>,  {},     {}},
      {      2, New<GameObjWheel>,   New<GameBhvLeft>,  New<GameGunnerSpotMid>,  {},     Gift(kRepairGift, 1)},
      {      3, New<GameObjWheel>,   New<GameBhvLeft>,  New<GameGunnerSpotMid>,  {},     {}},
      {      4, New<GameObjWheel>,   New<GameBhvDown>,  New<GameGunnerNova>,     {},     Gift(kRepairGift, 10)},
      {      5, New<GameObjBlock>,   New<GameBhvRight>, New<GameGunnerSpotMid>,  {},     {}},
      {      6, New<GameObjBlock>,   New<GameBhvLeft>,  New<GameGunnerSpotMid>,  {},     {}},
      {      7, New<GameObjCarrier>, New<GameBhvRight>, New<GameGunnerRndSlow>,  {},     Gift(kRedShield, 100)},
      {      8, New<GameObjCarrier>, New<GameBhvLeft>,  New<GameGunnerRndSlow>,  {},     Gift(kInstantRepair, 100)},
      {      9, New<GameObjBlock>,   New<GameBhvDown>,  New<GameGunnerSpotFast>, {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, -14, 100},
      {    32,      2, 410, 100},
      {   270,      0, -14,  50},
      {   272,      2, 410,  50},
      {   300,      1, -14,  50},
      {   302,      3, 410,  50},
      {   400,      4, 200, -10},
      {   550,      5, -13, 250},
      {   552,      6, 410, 250},
      {   700,      4, 200, -10},
      {   850,      0, -14, 150},
      {   852,      2, 410, 150},
      {   900,      1, -14, 150},
      {   902,      3, 410, 150},
      {  1150,      4, 200, -10},
      {  1300,      7, -14, 150},
      {  1302,      8, 410, 150},
      {  1400,      4, 200, -10},
      {  1410,      0, -22, 100},
      {  1412,      2, 418, 100},
      {  1414,      1, -14, 200},
      {  1416,      3, 410, 200},
      {  1430,      5, -13, 150},
      {  1432,      6, 410, 150},
      {  1700,      9, 200, -10}
  });
  // clang-format on
}
