// Area-4, stage 6: thorns from alternating top corners, then again from the top middle; runners from the top
// corners and then from the sides, with instant repairs; two runners that circle the fighter.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4006::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy               behaviour                    gunner                     option  gift
      {      0, New<GameObjThorn>,  New<GameBhvDownLeftChaseL>,  nullptr,                   {},     {}},
      {      1, New<GameObjThorn>,  New<GameBhvDownRightChaseL>, nullptr,                   {},     {}},
      {      2, New<GameObjThorn>,  New<GameBhvDownLeftChaseL>,  nullptr,                   {},     {}},
      {      3, New<GameObjThorn>,  New<GameBhvDownRightChaseL>, nullptr,                   {},     {}},
      { {4, 5}, New<GameObjRunner>, New<GameBhvChaseAway>,       New<GameGunnerS120Shower>, {},     Gift(kInstantRepair, 100)},
      {      6, New<GameObjRunner>, New<GameBhvRoundR100>,       New<GameGunnerSpotSlow>,   {},     Gift(kRepairGift, 50)},
      {      7, New<GameObjRunner>, New<GameBhvRoundL100>,       New<GameGunnerSpotSlow>,   {},     Gift(kRepairGift, 50)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 430, -30},
      {   150,      1, -30, -30},
      {   272,      2, 430, -30},
      {   392,      3, -30, -30},
      {   500,      4, 430, -30},
      {   501,      5, -30, -30},
      {   600,      1, 180, -30},
      {   700,      0, 220, -30},
      {   800,      3, 180, -30},
      {   900,      2, 220, -30},
      {  1000,      4, -30,  50},
      {  1050,      5, 430,  50},
      {  1200,      6, 250, -30},
      {  1250,      7, 150, -30}
  });
  // clang-format on
}
