// Area-2, stage 8: seven tetras drop straight down one every 50 steps, in two
// passes.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2008::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour         gunner
      { {0, 6}, New<GameObjTetra>, New<GameBhvDown>, New<GameGunnerRndMid>}
  });
  Events({
      // step  object    x    y
      {   150,      0, 200, -20},
      {   200,      1, 300, -20},
      {   250,      2,  50, -20},
      {   300,      3, 150, -20},
      {   350,      4, 250, -20},
      {   400,      5, 350, -20},
      {   450,      6, 100, -20},
      {   500,      0, 200, -20},
      {   550,      1, 300, -20},
      {   600,      2,  50, -20},
      {   650,      3, 150, -20},
      {   700,      4, 250, -20},
      {   750,      5, 350, -20},
      {   800,      6, 100, -20},
      {   850,      0, 200, -20}
  });
  // clang-format on
}
