// Area-2, stage 14: big wheels, one launched seven times, then six wheels that
// chase the fighter.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2014::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour           gunner                   option  gift
      {      0, New<GameObjBigWheel>, New<GameBhvRight>,  New<GameGunnerRndMid>,   {},     Gift(kRedShield, 10)},
      {      1, New<GameObjBigWheel>, New<GameBhvLeft>,   New<GameGunnerRndMid>,   {},     Gift(kRedShield, 10)},
      {      2, New<GameObjBigWheel>, New<GameBhvChaseL>, New<GameGunnerRndSlow>,  {},     Gift(kRedShield, 10)},
      { {3, 6}, New<GameObjWheel>,    New<GameBhvChaseL>, New<GameGunnerSpotSlow>},
      { {7, 8}, New<GameObjWheel>,    New<GameBhvChaseL>, New<GameGunnerSpotMid>}
  });
  Events({
      // step  object    x     y
      {    30,      0, -30,   50},
      {    31,      1, 430,  100},
      {   200,      2, 300,  -30},
      {   300,      2, 100,  -30},
      {   400,      2, 430,   50},
      {   500,      2, -30,   50},
      {   600,      2, 430,   50},
      {   700,      2, -30,   50},
      {   800,      2, 200,  -30},
      {   801,      3, 150,  -10},
      {   802,      4, 250,  -10},
      {   803,      5, 100,  -10},
      {   804,      6, 300,  -10},
      {   805,      7, 125, -150},
      {   806,      8, 275, -150}
  });
  // clang-format on
}
