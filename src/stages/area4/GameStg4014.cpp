// Area-4, stage 14: three jaws, two stealth craft, a runner launched four times, a heavy craft, a cross
// launched three times, an archer, a wave, and at the end one stealth craft launched five more times, one
// flight after the other.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4014::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour                    gunner                   option  gift
      {      0, New<GameObjJaws>,    New<GameBhvDownChaseL>,      nullptr,                 {},     Gift(kRepairGift, 30)},
      {      1, New<GameObjJaws>,    New<GameBhvDownLeftChaseL>,  nullptr,                 {},     Gift(kRepairGift, 30)},
      {      2, New<GameObjJaws>,    New<GameBhvDownRightChaseL>, nullptr,                 {},     Gift(kRepairGift, 30)},
      {      3, New<GameObjStealth>, New<GameBhvDownChaseL>,      New<GameGunnerS120Spot>, {},     Gift(kRepairGift, 40)},
      {      4, New<GameObjStealth>, New<GameBhvDownChaseL>,      New<GameGunnerS120Spot>, {},     Gift(kRepairGift, 50)},
      {      5, New<GameObjRunner>,  New<GameBhvChaseAway>,       New<GameGunnerS120Spot>, {},     Gift(kRepairGift, 75)},
      {      6, New<GameObjHeavy>,   New<GameBhvDown>,            New<GameGunnerTurnL>,    {},     Gift(kRepairGift, 100)},
      {      7, New<GameObjCross>,   New<GameBhvDown>,            New<GameGunnerSpotVary>, {},     Gift(kRepairGift, 50)},
      {      8, New<GameObjArcher>,  New<GameBhvLeft>,            nullptr,                 {},     Gift(kRepairGift, 75)},
      {      9, New<GameObjWave>,    New<GameBhvRight>,           nullptr,                 {},     Gift(kRepairGift, 25)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -30},
      {    33,      1, 148, -28},
      {    36,      2, 254, -26},
      {   150,      3, 100, -30},
      {   200,      4, 150, -30},
      {   300,      5, 350, -30},
      {   320,      6, 150, -50},
      {   500,      5,  50, -30},
      {   550,      5, 250, -30},
      {   600,      5,  50, -30},
      {   650,      7, 300, -30},
      {   800,      7, 250, -30},
      {   950,      7, 200, -30},
      {  1000,      8, 430,  20},
      {  1100,      9, -30,  50},
      {  1200,      4, 100, -30},
      {  1201,      4, 150, -30},
      {  1202,      4, 200, -30},
      {  1203,      4, 250, -30},
      {  1204,      4, 300, -30}
  });
  // clang-format on
}
