// Area-2, stage 10: rays, chasing stealth craft, two fleeing carriers, two
// columns of axes and the check point with the area key.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

// Only the carriers 10 and 11 and the check point 22 carry a gift, each at 100, and each passes
// nullptr and {} to reach the gift column. Each axe row ties kind to direction, AxeL with
// GameBhvLeft and AxeR with GameBhvRight, and their events start them on the side they move away
// from.
void GameStg2010::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                   behaviour              gunner                    option  gift
      {  {0, 1}, New<GameObjRay>,        New<GameBhvDown>,      New<GameGunnerSpotSlow>},
      {  {2, 4}, New<GameObjRay>,        New<GameBhvChaseL>,    New<GameGunnerFowerdMid>},
      {  {5, 9}, New<GameObjStealth>,    New<GameBhvChaseL>},
      {      10, New<GameObjCarrier>,    New<GameBhvChaseAway>, nullptr,                  {},     Gift(kRedShield, 100)},
      {      11, New<GameObjCarrier>,    New<GameBhvChaseAway>, nullptr,                  {},     Gift(kInstantRepair, 100)},
      {{12, 16}, New<GameObjAxeL>,       New<GameBhvLeft>},
      {{17, 21}, New<GameObjAxeR>,       New<GameBhvRight>},
      {      22, New<GameObjCheckPoint>, New<GameBhvLeft>,      nullptr,                  {},     Gift(kAreaKey, 100)}
  });
  // Each axe column is five events two steps apart, with y falling by 50 from 225 to 25. AxeL 12
  // to 16 start at x 430 from step 600, and AxeR 17 to 21 start at x -30 from step 1000. The check
  // point starts at step 1200 from (410, 50). Stealth 5 and 6 launch four times, 7 and 8 three
  // times, and 9 twice. The chasing rays 2 to 4 return from x -30 at steps 1250 to 1270.
  Events({
      // step  object    x    y
      {    30,      0,  50, -30},
      {    31,      1, 350, -28},
      {    60,      2, 200, -30},
      {    61,      3, 150, -30},
      {    62,      4, 250, -30},
      {    75,      5, -10, 100},
      {    76,      6, 410, 100},
      {    80,      7, -10, 150},
      {    81,      8, 410, 150},
      {    90,      9, 200, -10},
      {   200,     10,  10, -10},
      {   300,      5, -10, 200},
      {   330,      6, 410, 200},
      {   360,      7, -10, 250},
      {   390,      8, 410, 250},
      {   500,     11, 390, -10},
      {   600,     12, 430, 225},
      {   602,     13, 430, 175},
      {   604,     14, 430, 125},
      {   606,     15, 430,  75},
      {   608,     16, 430,  25},
      {  1000,     17, -30, 225},
      {  1002,     18, -30, 175},
      {  1004,     19, -30, 125},
      {  1006,     20, -30,  75},
      {  1008,     21, -30,  25},
      {  1200,     22, 410,  50},
      {  1250,      2, -30, 100},
      {  1260,      3, -30, 150},
      {  1270,      4, -30, 200},
      {  1400,      5, 410, 125},
      {  1450,      6, 410, 175},
      {  1500,      7, 410,  75},
      {  1550,      8, -10,  75},
      {  1560,      9, 100, -10},
      {  1600,      5, 180, -10},
      {  1602,      6, 220, -10}
  });
  // clang-format on
}
