// Area-3, stage 6: four mines, hammers from the sides and from the top, balls, and edge wheels and stealth
// craft that chase the fighter; then the mines and the balls again, and a third ball.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3006::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                  behaviour                gunner
      {  {0, 3}, New<GameObjMine>,      New<GameBhvDown>,        nullptr},
      {       4, New<GameObjHammer>,    New<GameBhvRightChaseL>, nullptr},
      {       5, New<GameObjHammer>,    New<GameBhvLeftChaseL>,  nullptr},
      {  {6, 7}, New<GameObjBall>,      New<GameBhvDown>,        nullptr},
      {  {8, 9}, New<GameObjHammer>,    New<GameBhvDown>,        nullptr},
      {{10, 12}, New<GameObjEdgeWheel>, New<GameBhvDownChaseL>,  New<GameGunnerRndSlow>},
      {{13, 15}, New<GameObjStealth>,   New<GameBhvDownChaseL>,  New<GameGunnerSpotVary>},
      {      16, New<GameObjBall>,      New<GameBhvDown>,        nullptr}
  });
  Events({
      // step  object    x    y
      {    10,      0,  50, -37},
      {    20,      1, 150, -28},
      {    30,      2, 250, -19},
      {    40,      3, 350, -10},
      {    50,      4, -37,  50},
      {    54,      5, 430,  50},
      {   250,      6,  50, -34},
      {   252,      7, 350, -30},
      {   350,      8, 150, -37},
      {   354,      9, 250, -30},
      {   550,     10, 200, -20},
      {   560,     11, 150, -20},
      {   570,     12, 250, -20},
      {   600,     13, 200, -20},
      {   610,     14, 150, -20},
      {   620,     15, 250, -20},
      {   710,      0,  50, -37},
      {   720,      1, 150, -28},
      {   730,      2, 250, -19},
      {   740,      3, 350, -10},
      {   800,      6, 170, -34},
      {   802,      7, 230, -30},
      {   850,     16, 200, -30}
  });
  // clang-format on
}
