// Area-3, stage 4: a block from the top, zigzags from alternating sides, twice; nine hammers that chase the
// fighter, in trios from the right, the left and the top.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3004::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy               behaviour                    gunner                  option  gift
      {       0, New<GameObjBlock>,  New<GameBhvDown>,            New<GameGunnerSpotMid>, {},     {}},
      {  {1, 3}, New<GameObjZigzag>, New<GameBhvDownRightChaseL>, New<GameGunnerRndSlow>, {},     {}},
      {  {4, 6}, New<GameObjZigzag>, New<GameBhvDownLeftChaseL>,  New<GameGunnerRndSlow>, {},     {}},
      {  {7, 9}, New<GameObjHammer>, New<GameBhvLeftChaseL>,      nullptr,                {},     Gift(kRepairGift, 2)},
      {{10, 12}, New<GameObjHammer>, New<GameBhvRightChaseL>,     nullptr,                {},     Gift(kRepairGift, 2)},
      {{13, 15}, New<GameObjHammer>, New<GameBhvDownChaseL>,      nullptr,                {},     Gift(kInstantRepair, 5)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -20},
      {   100,      1, -20, 100},
      {   110,      4, 420, 100},
      {   120,      2, -20, 150},
      {   130,      5, 420, 150},
      {   140,      3, -20, 200},
      {   150,      6, 420, 200},
      {   400,      0, 200, -20},
      {   500,      7, 430, 100},
      {   550,      8, 430, 100},
      {   600,      9, 430, 100},
      {   800,     10, -30, 150},
      {   850,     11, -30, 150},
      {   900,     12, -30, 150},
      {  1050,      0, 200, -20},
      {  1100,      1, -20,  50},
      {  1110,      4, 420,  50},
      {  1120,      2, -20, 100},
      {  1130,      5, 420, 100},
      {  1140,      3, -20, 150},
      {  1150,      6, 420, 150},
      {  1500,     13, 200, -30},
      {  1550,     14, 200, -30},
      {  1600,     15, 200, -30}
  });
  // clang-format on
}
