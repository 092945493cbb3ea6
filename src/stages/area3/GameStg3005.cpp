// Area-3, stage 5: three lights, two wheels that circle the fighter as stage bosses, eleven chasers from the
// top one every 100 steps, two gift carriers crossing from the sides, and a last edge wheel that is a stage
// boss and carries a repair gift.
// Events 3, 4 and 20 are stage bosses: the first of them destroyed ends the stage.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3005::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                  behaviour               gunner                   option  gift
      {  {0, 2}, New<GameObjLight>,     New<GameBhvDown>,       New<GameGunnerRndSlow>,  {},     {}},
      {       3, New<GameObjWheel>,     New<GameBhvRoundR100>,  New<GameGunnerRndSlow>,  {},     {}},
      {       4, New<GameObjWheel>,     New<GameBhvRoundL100>,  New<GameGunnerRndSlow>,  {},     {}},
      {  {5, 9}, New<GameObjEdgeWheel>, New<GameBhvDownChaseL>, New<GameGunnerSpotVary>, {},     {}},
      {{10, 12}, New<GameObjLight>,     New<GameBhvDownChaseL>, New<GameGunnerSpotSlow>, {},     {}},
      {{13, 15}, New<GameObjStealth>,   New<GameBhvDownChaseL>, New<GameGunnerSpotVary>, {},     {}},
      {      16, New<GameObjCarrier>,   New<GameBhvRight>,      nullptr,                 {},     Gift(kInstantRepair, 100)},
      {      17, New<GameObjCarrier>,   New<GameBhvLeft>,       nullptr,                 {},     Gift(kRepairGift, 100)},
      {      18, New<GameObjEdgeWheel>, New<GameBhvDownChaseL>, New<GameGunnerSpotVary>, {},     Gift(kRepairGift, 100)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 100, -24},
      {    32,      1, 200, -22},
      {    34,      2, 300, -20},
      {    50,      3, 350, -20, kBoss},
      {   100,      4,  50, -20, kBoss},
      {   200,      5, 200, -20},
      {   300,      6, 150, -20},
      {   400,      7, 250, -20},
      {   500,      8, 100, -20},
      {   600,      9, 300, -20},
      {   700,     10, 200, -20},
      {   800,     11,  50, -20},
      {   900,     12, 350, -20},
      {  1000,     13, 200, -20},
      {  1100,     14,  50, -20},
      {  1200,     15, 350, -20},
      {  1400,     16, -20, 100},
      {  1600,     17, 420,  50},
      {  1800,      7, 180, -24},
      {  1802,      8, 220, -20},
      {  1830,     18, 200, -20, kBoss}
  });
  // clang-format on
}
