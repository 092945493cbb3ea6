// Area-3, stage 11: hammers; three missiles that dive at the fighter and turn away, each carrying an instant
// repair, launched twice each; two chasing edged wheels; a closing fan of six missiles.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3011::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                  behaviour               gunner                     option  gift
      { {0, 1}, New<GameObjHammer>,    New<GameBhvDown>,       New<GameGunnerSpotMid>,    {},     {}},
      { {2, 3}, New<GameObjMissile>,   New<GameBhvChaseAway>,  New<GameGunnerS120Shower>, {},     Gift(kInstantRepair, 100)},
      {      4, New<GameObjMissile>,   New<GameBhvChaseAway>,  New<GameGunnerS120Nova>,   {},     Gift(kInstantRepair, 100)},
      { {5, 6}, New<GameObjEdgeWheel>, New<GameBhvDownChaseL>, New<GameGunnerSpotVary>,   {},     {}},
      {      7, New<GameObjHammer>,    New<GameBhvRight>,      New<GameGunnerSpotVary>,   {},     {}},
      {      8, New<GameObjHammer>,    New<GameBhvLeft>,       New<GameGunnerSpotVary>,   {},     {}},
      {{9, 14}, New<GameObjMissile>,   New<GameBhvChaseAway>,  New<GameGunnerSpotVary>,   {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, 170, -57},
      {    46,      1, 230, -30},
      {   150,      2, -10, 100},
      {   160,      3, 410, 100},
      {   300,      5, 100, -10},
      {   330,      6, 300, -10},
      {   500,      4, 200, -10},
      {   550,      7, -57,  40},
      {   566,      8, 430,  90},
      {   700,      2, 100, -10},
      {   701,      3, 300, -10},
      {   900,      4, 200, -10},
      {  1000,      9, 190, -10},
      {  1010,     10, 210, -10},
      {  1020,     11, 170, -10},
      {  1030,     12, 230, -10},
      {  1040,     13, 150, -10},
      {  1050,     14, 250, -10}
  });
  // clang-format on
}
