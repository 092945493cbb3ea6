// Area-3, stage 8: faces only: from alternating top corners, in a staggered row, from near the middle of the
// top edge, and in a final column.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3008::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy             behaviour              gunner
      { {0, 2}, New<GameObjFace>, New<GameBhvDownRight>, New<GameGunnerRndSlow>},
      { {3, 5}, New<GameObjFace>, New<GameBhvDownLeft>,  New<GameGunnerRndSlow>},
      {{6, 10}, New<GameObjFace>, New<GameBhvDown>,      New<GameGunnerRndSlow>}
  });
  Events({
      // step  object    x     y
      {   100,      0,  50,  -20},
      {   150,      3, 350,  -20},
      {   200,      1,  50,  -20},
      {   250,      4, 350,  -20},
      {   300,      2,  50,  -20},
      {   350,      5, 350,  -20},
      {   500,      6, 150,  -56},
      {   508,      7, 250,  -44},
      {   516,      8,  50,  -32},
      {   524,      9, 350,  -20},
      {   700,      0, 190,  -20},
      {   750,      3, 210,  -20},
      {   800,      1, 200,  -20},
      {   850,      4, 200,  -20},
      {   900,      2, 210,  -20},
      {   950,      5, 190,  -20},
      {  1000,      6, 200, -148},
      {  1008,      7, 200, -116},
      {  1016,      8, 200,  -84},
      {  1024,      9, 200,  -52},
      {  1032,     10, 200,  -20}
  });
  // clang-format on
}
