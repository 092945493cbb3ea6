// Area-1, stage 5: single wheels from alternate sides between pairs from the
// top, closing with a zigzag of four.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1005::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour          gunner
      { {0, 1}, New<GameObjWheel>, New<GameBhvDown>,  New<GameGunnerSpotMid>},
      { {2, 3}, New<GameObjWheel>, New<GameBhvRight>, New<GameGunnerSpotMid>},
      { {4, 5}, New<GameObjWheel>, New<GameBhvLeft>,  New<GameGunnerSpotMid>}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -10},
      {   130,      2, -10, 100},
      {   230,      4, 410, 200},
      {   330,      0, 175, -20},
      {   331,      1, 225, -18},
      {   430,      3, -10, 150},
      {   530,      5, 410, 250},
      {   630,      0,  50, -20},
      {   631,      1, 350, -18},
      {   730,      2, -10,  50},
      {   740,      4, 410,  75},
      {   750,      3, -10, 100},
      {   760,      5, 410, 125}
  });
  // clang-format on
}
