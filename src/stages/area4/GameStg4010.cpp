// Area-4, stage 10: eight crosses as one level row, the check point with the area key crossing along the top,
// six runners, and the eight crosses again.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4010::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                   behaviour              gunner                   option  gift
      {  {0, 7}, New<GameObjCross>,      New<GameBhvDown>,      New<GameGunnerRndSlow>,  {},     {}},
      {       8, New<GameObjCheckPoint>, New<GameBhvRight>,     nullptr,                 {},     Gift(kAreaKey, 100)},
      {       9, New<GameObjRunner>,     New<GameBhvRight>,     New<GameGunnerS120Side>, {},     {}},
      {{10, 14}, New<GameObjRunner>,     New<GameBhvChaseAway>, New<GameGunnerS120Side>, {},     {}}
  });
  Events({
      // step  object    x    y
      {    16,      0,  25, -60},
      {    18,      1,  75, -55},
      {    20,      2, 125, -50},
      {    22,      3, 175, -45},
      {    24,      4, 225, -40},
      {    26,      5, 275, -35},
      {    28,      6, 325, -30},
      {    30,      7, 375, -25},
      {    40,      8, -30,  15},
      {   100,      9, -30,  30},
      {   200,     10, 100, -30},
      {   250,     11, 150, -30},
      {   300,     12, 200, -30},
      {   350,     13, 250, -30},
      {   400,     14, 300, -30},
      {   470,      0,  25, -60},
      {   472,      1,  75, -55},
      {   474,      2, 125, -50},
      {   476,      3, 175, -45},
      {   478,      4, 225, -40},
      {   480,      5, 275, -35},
      {   482,      6, 325, -30},
      {   484,      7, 375, -25}
  });
  // clang-format on
}
