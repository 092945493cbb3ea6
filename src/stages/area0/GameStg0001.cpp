// Test scenario, stage 1: twenty-three enemy kinds, one every 150 steps, none
// armed.
#include "kinds/Kinds.h"
#include "stages/area0/Area0.h"

// Each row gives one object index from 0 to 22, and the events below name those indices. No row
// has a gunner column, so nothing fires. Only index 5, the carrier, has a gift: a repair at 100,
// where Area-1's opening uses 5 for a 5 % chance. The walls use side-moving behaviours (WallR
// right, WallL left), and the zigzag chases (ChaseS); every other kind moves down.
void GameStg0001::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                  behaviour           gunner   option  gift
      {      0, New<GameObjBlock>,     New<GameBhvDown>},
      {      1, New<GameObjWheel>,     New<GameBhvDown>},
      {      2, New<GameObjMissile>,   New<GameBhvDown>},
      {      3, New<GameObjRay>,       New<GameBhvDown>},
      {      4, New<GameObjBigWheel>,  New<GameBhvDown>},
      {      5, New<GameObjCarrier>,   New<GameBhvDown>,   nullptr, {},     Gift(kRepairGift, 100)},
      {      6, New<GameObjWallR>,     New<GameBhvRight>},
      {      7, New<GameObjWallL>,     New<GameBhvLeft>},
      {      8, New<GameObjTetra>,     New<GameBhvDown>},
      {      9, New<GameObjAxeR>,      New<GameBhvDown>},
      {     10, New<GameObjAxeL>,      New<GameBhvDown>},
      {     11, New<GameObjStealth>,   New<GameBhvDown>},
      {     12, New<GameObjHedgehog>,  New<GameBhvDown>},
      {     13, New<GameObjMine>,      New<GameBhvDown>},
      {     14, New<GameObjHammer>,    New<GameBhvDown>},
      {     15, New<GameObjFace>,      New<GameBhvDown>},
      {     16, New<GameObjVortex>,    New<GameBhvDown>},
      {     17, New<GameObjLight>,     New<GameBhvDown>},
      {     18, New<GameObjTiger>,     New<GameBhvDown>},
      {     19, New<GameObjBall>,      New<GameBhvDown>},
      {     20, New<GameObjHeavy>,     New<GameBhvDown>},
      {     21, New<GameObjZigzag>,    New<GameBhvChaseS>},
      {     22, New<GameObjEdgeWheel>, New<GameBhvDown>}
  });
  // Most events come 150 steps apart at x 200, y -30. Two pairs arrive one step apart: the walls
  // at 950/951 start outside opposite sides (-30 and 430), and the axes at 1250/1251 start at x
  // 150 and 250. The heavy starts higher, at y -45, and the next event comes 400 steps later, at
  // 3150, not 150.
  Events({
      // step  object    x    y
      {    50,      0, 200, -30},
      {   200,      1, 200, -30},
      {   350,      2, 200, -30},
      {   500,      3, 200, -30},
      {   650,      4, 200, -30},
      {   800,      5, 200, -30},
      {   950,      6, -30, 100},
      {   951,      7, 430, 200},
      {  1100,      8, 200, -30},
      {  1250,      9, 150, -30},
      {  1251,     10, 250, -30},
      {  1400,     11, 200, -30},
      {  1550,     12, 200, -30},
      {  1700,     13, 200, -30},
      {  1850,     14, 200, -30},
      {  2000,     15, 200, -30},
      {  2150,     16, 200, -30},
      {  2300,     17, 200, -30},
      {  2450,     18, 200, -30},
      {  2600,     19, 200, -30},
      {  2750,     20, 200, -45},
      {  3150,     21, 200, -30},
      {  3300,     22, 200, -30}
  });
  // clang-format on
}
