// Area-3, stage 3: four balls one after another across the upper field, twice; edged wheels that chase the
// fighter, in threes from the left, the right and the top, twice.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3003::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                  behaviour                    gunner   option  gift
      {      0, New<GameObjBall>,      New<GameBhvRight>,           nullptr, {},     Gift(kInstantRepair, 1)},
      {      1, New<GameObjBall>,      New<GameBhvRight>,           nullptr, {},     Gift(kRepairGift, 1)},
      {      2, New<GameObjBall>,      New<GameBhvRight>,           nullptr, {},     Gift(kInstantRepair, 1)},
      {      3, New<GameObjBall>,      New<GameBhvRight>,           nullptr, {},     Gift(kRepairGift, 1)},
      { {4, 9}, New<GameObjEdgeWheel>, New<GameBhvChaseL>,          nullptr, {},     {}},
      {     10, New<GameObjEdgeWheel>, New<GameBhvDownChaseL>,      nullptr, {},     {}},
      {     11, New<GameObjEdgeWheel>, New<GameBhvDownRightChaseL>, nullptr, {},     {}},
      {     12, New<GameObjEdgeWheel>, New<GameBhvDownLeftChaseL>,  nullptr, {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, -40,  50},
      {   110,      1, -40,  50},
      {   190,      2, -40,  50},
      {   270,      3, -40,  50},
      {   300,      4, -20, 150},
      {   330,      5, -20, 150},
      {   360,      6, -20, 150},
      {   400,      7, 420, 150},
      {   430,      8, 420, 150},
      {   460,      9, 420, 150},
      {   500,     10, 200, -20},
      {   501,     11, 200, -20},
      {   502,     12, 200, -20},
      {   630,      0, -40,  50},
      {   710,      1, -40,  50},
      {   790,      2, -40,  50},
      {   870,      3, -40,  50},
      {   925,      4, -20, 250},
      {   955,      5, -20, 250},
      {   985,      6, -20, 250},
      {  1050,      7, 420, 250},
      {  1080,      8, 420, 250},
      {  1110,      9, 420, 250},
      {  1500,     10, 200, -20},
      {  1501,     11, -20, -20},
      {  1502,     12, 420, -20}
  });
  // clang-format on
}
