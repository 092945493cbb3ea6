// Area-4, stage 5: two level rows of four mines with two waves between them; sharps and hedgehogs that chase
// the fighter; the waves again, and the sharps again as an arrowhead.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4005::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                 behaviour               gunner                   option  gift
      {  {0, 7}, New<GameObjMine>,     New<GameBhvDown>,       nullptr,                 {},     {}},
      {  {8, 9}, New<GameObjWave>,     New<GameBhvDownChaseL>, nullptr,                 {},     Gift(kRepairGift, 10)},
      {{10, 12}, New<GameObjSharp>,    New<GameBhvDownChaseL>, New<GameGunnerSpotSlow>, {},     Gift(kInstantRepair, 20)},
      {{13, 16}, New<GameObjHedgehog>, New<GameBhvDownChaseL>, nullptr,                 {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0,  50, -30},
      {    31,      1, 150, -29},
      {    32,      2, 250, -28},
      {    33,      3, 350, -27},
      {   150,      8, 100, -30},
      {   154,      9, 300, -22},
      {   160,      4,  50, -30},
      {   161,      5, 150, -29},
      {   162,      6, 250, -28},
      {   163,      7, 350, -27},
      {   450,     10,  10, -30},
      {   480,     11, 390, -30},
      {   510,     12, 200, -30},
      {   600,     13, 380, -30},
      {   650,     14,  20, -30},
      {   700,     15, 300, -30},
      {   750,     16, 100, -30},
      {  1000,      8, 200, -30},
      {  1044,      9, 200, -30},
      {  1300,     10, 200, -30},
      {  1310,     11, 170, -30},
      {  1311,     12, 230, -28}
  });
  // clang-format on
}
