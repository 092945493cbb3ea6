// Area-4, stage 3: a column of five harfs down the middle followed by two hammers, three times.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4003::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy               behaviour               gunner                     option  gift
      { {0, 4}, New<GameObjHarf>,   New<GameBhvDownChaseL>, New<GameGunnerS120Shower>, {},     Gift(kInstantRepair, 5)},
      { {5, 6}, New<GameObjHammer>, New<GameBhvDown>,       New<GameGunnerS120Fowerd>, {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -30},
      {    40,      1, 200, -30},
      {    50,      2, 200, -30},
      {    60,      3, 200, -30},
      {    70,      4, 200, -30},
      {    80,      5,  50, -30},
      {    84,      6, 350, -23},
      {   330,      0, 200, -30},
      {   340,      1, 200, -30},
      {   350,      2, 200, -30},
      {   360,      3, 200, -30},
      {   370,      4, 200, -30},
      {   380,      5,  50, -30},
      {   384,      6, 350, -23},
      {   630,      0, 200, -30},
      {   640,      1, 200, -30},
      {   650,      2, 200, -30},
      {   660,      3, 200, -30},
      {   670,      4, 200, -30},
      {   680,      5,  50, -30},
      {   684,      6, 350, -23}
  });
  // clang-format on
}
