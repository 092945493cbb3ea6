// Test scenario, stage 3: twenty-three behaviours, each on a block that starts
// 10 pixels outside the side it moves away from.
#include "kinds/Kinds.h"
#include "stages/area0/Area0.h"

// All 23 rows use the same block, so the only difference between them is the behaviour. Rows 13 to
// 20 combine a straight or diagonal move with ChaseL; rows 21 and 22 are the two round behaviours.
void GameStg0003::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour
      {      0, New<GameObjBlock>, New<GameBhvDown>},
      {      1, New<GameObjBlock>, New<GameBhvRight>},
      {      2, New<GameObjBlock>, New<GameBhvLeft>},
      {      3, New<GameObjBlock>, New<GameBhvUp>},
      {      4, New<GameObjBlock>, New<GameBhvDownRight>},
      {      5, New<GameObjBlock>, New<GameBhvDownLeft>},
      {      6, New<GameObjBlock>, New<GameBhvUpRight>},
      {      7, New<GameObjBlock>, New<GameBhvUpLeft>},
      {      8, New<GameObjBlock>, New<GameBhvChaseS>},
      {      9, New<GameObjBlock>, New<GameBhvChaseL>},
      {     10, New<GameObjBlock>, New<GameBhvChase100>},
      {     11, New<GameObjBlock>, New<GameBhvChase200>},
      {     12, New<GameObjBlock>, New<GameBhvChaseAway>},
      {     13, New<GameObjBlock>, New<GameBhvDownRightChaseL>},
      {     14, New<GameObjBlock>, New<GameBhvDownLeftChaseL>},
      {     15, New<GameObjBlock>, New<GameBhvUpRightChaseL>},
      {     16, New<GameObjBlock>, New<GameBhvUpLeftChaseL>},
      {     17, New<GameObjBlock>, New<GameBhvDownChaseL>},
      {     18, New<GameObjBlock>, New<GameBhvRightChaseL>},
      {     19, New<GameObjBlock>, New<GameBhvLeftChaseL>},
      {     20, New<GameObjBlock>, New<GameBhvUpChaseL>},
      {     21, New<GameObjBlock>, New<GameBhvRoundR100>},
      {     22, New<GameObjBlock>, New<GameBhvRoundL100>}
  });
  // Each start point sits 10 pixels past the edge that the block moves away from. The x values -10
  // and 410 and the y values -10 and 310 put the field at 0..400 by 0..300. Diagonals start at the
  // matching corner: DownRight at (-10, -10), UpLeft at (410, 310). The chasing and round
  // behaviours, like Down, start at the top centre, (200, -10). Events come 150 steps apart, from
  // 50 to 50 + 22 × 150 = 3350.
  Events({
      // step  object    x    y
      {    50,      0, 200, -10},
      {   200,      1, -10, 150},
      {   350,      2, 410, 150},
      {   500,      3, 200, 310},
      {   650,      4, -10, -10},
      {   800,      5, 410, -10},
      {   950,      6, -10, 310},
      {  1100,      7, 410, 310},
      {  1250,      8, 200, -10},
      {  1400,      9, 200, -10},
      {  1550,     10, 200, -10},
      {  1700,     11, 200, -10},
      {  1850,     12, 200, -10},
      {  2000,     13, -10, -10},
      {  2150,     14, 410, -10},
      {  2300,     15, -10, 310},
      {  2450,     16, 410, 310},
      {  2600,     17, 200, -10},
      {  2750,     18, -10, 150},
      {  2900,     19, 410, 150},
      {  3050,     20, 200, 310},
      {  3200,     21, 200, -10},
      {  3350,     22, 200, -10}
  });
  // clang-format on
}
