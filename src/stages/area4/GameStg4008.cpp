// Area-4, stage 8: a heavy craft from the left, three pulsers from the top right, an archer from the right,
// three crashers crossing from the left one after another, and two chasing runners.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4008::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour                   gunner                    option  gift
      {      0, New<GameObjHeavy>,   New<GameBhvRight>,          nullptr,                  {},     Gift(kRepairGift, 50)},
      { {1, 3}, New<GameObjPulser>,  New<GameBhvDownLeftChaseL>, nullptr,                  {},     Gift(kRedShield, 30)},
      {      4, New<GameObjArcher>,  New<GameBhvLeft>,           nullptr,                  {},     {}},
      { {5, 7}, New<GameObjCrasher>, New<GameBhvRight>,          New<GameGunnerSpotVary>,  {},     {}},
      { {8, 9}, New<GameObjRunner>,  New<GameBhvDownChaseL>,     New<GameGunnerS120Sheet>, {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, -50,  40},
      {   100,      1, 300, -30},
      {   120,      2, 350, -30},
      {   140,      3, 400, -30},
      {   300,      4, 430, 100},
      {   400,      5, -80,  -9},
      {   700,      6, -80,  -9},
      {  1000,      7, -80,  -9},
      {  1104,      8, 200, -30},
      {  1404,      9, 200, -30}
  });
  // clang-format on
}
