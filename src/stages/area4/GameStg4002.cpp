// Area-4, stage 2: tridents and edged wheels that fan out from the top and chase the fighter, two runners due
// in the same step, the tridents again from across the whole width, and two edged wheels from the sides three
// times each.
// Kept: events 3 and 4 share step 200, so runner 4 starts one step after runner 3.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4002::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                  behaviour                    gunner                   option  gift
      {      0, New<GameObjTrident>,   New<GameBhvDownLeftChaseL>,  nullptr,                 {},     {}},
      {      1, New<GameObjTrident>,   New<GameBhvDownChaseL>,      nullptr,                 {},     {}},
      {      2, New<GameObjTrident>,   New<GameBhvDownRightChaseL>, nullptr,                 {},     {}},
      { {3, 4}, New<GameObjRunner>,    New<GameBhvChaseAway>,       New<GameGunnerSpotVary>, {},     Gift(kRepairGift, 50)},
      {      5, New<GameObjEdgeWheel>, New<GameBhvDownLeftChaseL>,  nullptr,                 {},     {}},
      {      6, New<GameObjEdgeWheel>, New<GameBhvDownChaseL>,      nullptr,                 {},     {}},
      {      7, New<GameObjEdgeWheel>, New<GameBhvDownRightChaseL>, nullptr,                 {},     {}},
      {      8, New<GameObjEdgeWheel>, New<GameBhvRightChaseL>,     nullptr,                 {},     {}},
      {      9, New<GameObjEdgeWheel>, New<GameBhvLeftChaseL>,      nullptr,                 {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, 150, -30},
      {    31,      1, 200, -28},
      {    32,      2, 250, -26},
      {   200,      3,  10, -30},
      {   200,      4, 380, -20},
      {   250,      5, 180, -30},
      {   251,      6, 200, -28},
      {   252,      7, 220, -26},
      {   400,      2,   0, -30},
      {   401,      1, 200, -28},
      {   402,      0, 400, -26},
      {   500,      8, -30,  50},
      {   501,      9, 430,  50},
      {   525,      8, -30,  50},
      {   526,      9, 430,  50},
      {   550,      8, -30,  50},
      {   551,      9, 430,  50}
  });
  // clang-format on
}
