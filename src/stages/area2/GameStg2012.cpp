// Area-2, stage 12: blocks, wheels and stealth craft that close in and flee,
// all with the close-range gunners.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

// Each kind comes as a Nova pair and a Shower pair, all with GameBhvChaseAway. Only the stealth
// rows 8 to 11 carry a gift. A gunner change here affects every launch of that index.
void GameStg2012::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                behaviour              gunner                     option  gift
      {  {0, 1}, New<GameObjBlock>,   New<GameBhvChaseAway>, New<GameGunnerS120Nova>},
      {  {2, 3}, New<GameObjBlock>,   New<GameBhvChaseAway>, New<GameGunnerS120Shower>},
      {  {4, 5}, New<GameObjWheel>,   New<GameBhvChaseAway>, New<GameGunnerS120Nova>},
      {  {6, 7}, New<GameObjWheel>,   New<GameBhvChaseAway>, New<GameGunnerS120Shower>},
      {  {8, 9}, New<GameObjStealth>, New<GameBhvChaseAway>, New<GameGunnerS120Nova>,   {},     Gift(kRepairGift, 2)},
      {{10, 11}, New<GameObjStealth>, New<GameBhvChaseAway>, New<GameGunnerS120Shower>, {},     Gift(kRepairGift, 2)}
  });
  // Blocks and wheels 0 to 7 run the same eight launches twice. The second set is the first moved
  // 800 steps later, with the same coordinates: for example, 30 and 32 become 830 and 832. The
  // last three events, at steps 2200 to 2202, stack one Shower gunner of each kind at x 200, 10
  // units apart in y: block 2, wheel 6 and stealth 10.
  Events({
      // step  object    x    y
      {    30,      0, 100, -20},
      {    32,      1, 300, -17},
      {   200,      2,  50, -20},
      {   202,      3, 350, -17},
      {   430,      4, 100, -20},
      {   432,      5, 300, -16},
      {   600,      6,  50, -20},
      {   602,      7, 350, -16},
      {   830,      0, 100, -20},
      {   832,      1, 300, -17},
      {  1000,      2,  50, -20},
      {  1002,      3, 350, -17},
      {  1230,      4, 100, -20},
      {  1232,      5, 300, -16},
      {  1400,      6,  50, -20},
      {  1402,      7, 350, -16},
      {  1450,      8, -10, 100},
      {  1600,     10,  75, -10},
      {  1602,     11, 325, -10},
      {  1650,      9, 410, 100},
      {  1800,     10, -10,  50},
      {  1900,      8, 200, -10},
      {  1950,     11, 350, -10},
      {  2050,      9,  50, -10},
      {  2200,      2, 200, -30},
      {  2201,      6, 200, -20},
      {  2202,     10, 200, -10}
  });
  // clang-format on
}
