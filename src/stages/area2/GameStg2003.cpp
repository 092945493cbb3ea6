// Area-2, stage 3: walls with Nova rings from both sides, wheels, and a chasing
// Shower block launched three times.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2003::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour           gunner                  option  gift
      {      0, New<GameObjWallL>, New<GameBhvLeft>,   New<GameGunnerNova>,    {},     Gift(kRepairGift, 20)},
      {      1, New<GameObjWallL>, New<GameBhvLeft>,   New<GameGunnerNova>,    {},     Gift(kRepairGift, 10)},
      {      2, New<GameObjWallR>, New<GameBhvRight>,  New<GameGunnerNova>,    {},     Gift(kRepairGift, 20)},
      {      3, New<GameObjWallR>, New<GameBhvRight>,  New<GameGunnerNova>,    {},     Gift(kRepairGift, 10)},
      {      4, New<GameObjWheel>, New<GameBhvDown>},
      {      5, New<GameObjWheel>, New<GameBhvChaseL>, New<GameGunnerRndSlow>},
      {      6, New<GameObjBlock>, New<GameBhvDown>,   New<GameGunnerShower>,  {},     Gift(kBlueShield, 100)},
      {      7, New<GameObjBlock>, New<GameBhvChaseL>, New<GameGunnerShower>}
  });
  Events({
      // step  object    x    y
      {    30,      0, 410, 130},
      {    60,      1, 410, 230},
      {   260,      4, 350, -10},
      {   460,      2, -10, 130},
      {   490,      3, -10, 230},
      {   690,      4,  50, -10},
      {   900,      6, 100, -10},
      {  1000,      5, 200, -10},
      {  1100,      6, 300, -10},
      {  1200,      7,  50, -10},
      {  1210,      7, 200, -10},
      {  1220,      7, 350, -10}
  });
  // clang-format on
}
