// Area-3, stage 9: two hedgehogs, a heavy craft launched twice, stealth craft from the top corners, the check
// point with the area key, and nine edge wheels.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3009::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                   behaviour               gunner                   option  gift
      { {0, 1}, New<GameObjHedgehog>,   New<GameBhvDownChaseL>, nullptr,                 {},     {}},
      {      2, New<GameObjHeavy>,      New<GameBhvDown>,       nullptr,                 {},     {}},
      { {3, 4}, New<GameObjStealth>,    New<GameBhvDown>,       New<GameGunnerSpotVary>, {},     {}},
      {      5, New<GameObjCheckPoint>, New<GameBhvRight>,      nullptr,                 {},     Gift(kAreaKey, 100)},
      {{6, 14}, New<GameObjEdgeWheel>,  New<GameBhvDownChaseL>, New<GameGunnerSpotVary>, {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, 175, -53},
      {    32,      1, 225, -50},
      {   100,      2, 200, -50},
      {   500,      2, 200, -50},
      {   700,      3,  30, -14},
      {   702,      4, 370, -10},
      {   900,      5, -20, 100},
      {   930,      6, 200, -20},
      {   940,      7, 250, -20},
      {   950,      8, 300, -20},
      {   960,      9, 350, -20},
      {  1100,     10, 250, -20},
      {  1110,     11, 200, -20},
      {  1120,     12, 150, -20},
      {  1130,     13, 100, -20},
      {  1140,     14,  50, -20}
  });
  // clang-format on
}
