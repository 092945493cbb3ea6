// Area-3, stage 15: the area boss's stage: a heavy, missiles, hammers, the three-part area boss, chasers from
// all sides, and a block that crosses the top of the field every 500 steps up to step 5000. Destroying the
// boss's last part ends the stage and with it Area-3.
// No event is a boss: the boss's third part becomes the stage boss when the second
// part releases it, and its destruction ends the stage and Area-3.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3015::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                  behaviour                  gunner                   option  gift
      {       0, New<GameObjHeavy>,     New<GameBhvDownChaseL>,    New<GameGunnerTurnL>,    {},     Gift(kInstantRepair, 100)},
      {  {1, 2}, New<GameObjMissile>,   New<GameBhvChase200>,      New<GameGunnerSpotSlow>, {},     {}},
      {  {3, 4}, New<GameObjMissile>,   New<GameBhvChase200>,      New<GameGunnerRndSlow>,  {},     {}},
      {       5, New<GameObjMissile>,   New<GameBhvRoundR100>,     New<GameGunnerSpotSlow>, {},     {}},
      {       6, New<GameObjMissile>,   New<GameBhvRoundL100>,     New<GameGunnerSpotSlow>, {},     {}},
      {       7, New<GameObjHammer>,    New<GameBhvUpRightChaseL>, New<GameGunnerRndSlow>,  {},     Gift(kRepairGift, 100)},
      {       8, New<GameObjHammer>,    New<GameBhvUpLeftChaseL>,  New<GameGunnerRndSlow>,  {},     Gift(kRepairGift, 100)},
      {       9, New<GameObjBigBoss1>,  New<GameBhvBoss1>,         New<GameGunnerTurnR>,    1,      {}},
      {{10, 11}, New<GameObjEdgeWheel>, New<GameBhvChase200>,      New<GameGunnerRndSlow>,  {},     {}},
      {{12, 13}, New<GameObjStealth>,   New<GameBhvChase200>,      New<GameGunnerSpotSlow>, {},     {}},
      {{14, 17}, New<GameObjLight>,     New<GameBhvChase200>,      nullptr,                 {},     {}},
      {      18, New<GameObjBlock>,     New<GameBhvRight>,         New<GameGunnerSpotSlow>, {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -50},
      {   100,      1,  50, -20},
      {   101,      2, 350, -20},
      {   150,      3,  50, -20},
      {   151,      4, 350, -20},
      {   200,      5,  50, -20},
      {   201,      6, 350, -20},
      {   550,      7, -20, 200},
      {   800,      8, 420, 200},
      {   900,      9, 200, 100},
      {   950,     10,  50, -20},
      {   952,     11, 350, -20},
      {  1000,     12, -20, 150},
      {  1002,     13, 420, 150},
      {  1100,     14, -20,  50},
      {  1102,     15, 420,  50},
      {  1150,     16, -20, 250},
      {  1152,     17, 420, 250},
      {  1500,     18, -10,  20},
      {  2000,     18, -10,  20},
      {  2500,     18, -10,  20},
      {  3000,     18, -10,  20},
      {  3500,     18, -10,  20},
      {  4000,     18, -10,  20},
      {  4500,     18, -10,  20},
      {  5000,     18, -10,  20}
  });
  // clang-format on
}
