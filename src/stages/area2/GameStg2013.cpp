// Area-2, stage 13: every object carries a gift: rays from the sides, carriers,
// an axe pair and stealth craft.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

// The rays alternate by index. Even rays use GameBhvRightChaseL with a repair gift, and odd rays
// use GameBhvLeftChaseL with an instant repair, both at 10. This matches the events, which start
// even rays at x -20 and odd rays at x 420. Stealth 15 to 20 also alternate instant and plain
// repair, at 33. The carriers 8 to 12 share one row and so one random gift at 100. Each index is
// launched once, so editing a row changes one launch, or five launches for the carrier range.
void GameStg2013::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour                gunner                    option  gift
      {      0, New<GameObjRay>,     New<GameBhvRightChaseL>, New<GameGunnerFowerdMid>, {},     Gift(kRepairGift, 10)},
      {      1, New<GameObjRay>,     New<GameBhvLeftChaseL>,  New<GameGunnerFowerdMid>, {},     Gift(kInstantRepair, 10)},
      {      2, New<GameObjRay>,     New<GameBhvRightChaseL>, New<GameGunnerFowerdMid>, {},     Gift(kRepairGift, 10)},
      {      3, New<GameObjRay>,     New<GameBhvLeftChaseL>,  New<GameGunnerFowerdMid>, {},     Gift(kInstantRepair, 10)},
      {      4, New<GameObjRay>,     New<GameBhvRightChaseL>, New<GameGunnerFowerdMid>, {},     Gift(kRepairGift, 10)},
      {      5, New<GameObjRay>,     New<GameBhvLeftChaseL>,  New<GameGunnerFowerdMid>, {},     Gift(kInstantRepair, 10)},
      {      6, New<GameObjRay>,     New<GameBhvRightChaseL>, New<GameGunnerFowerdMid>, {},     Gift(kRepairGift, 10)},
      {      7, New<GameObjRay>,     New<GameBhvLeftChaseL>,  New<GameGunnerFowerdMid>, {},     Gift(kInstantRepair, 10)},
      {{8, 12}, New<GameObjCarrier>, New<GameBhvChaseAway>,   nullptr,                  {},     Gift(kRandom, 100)},
      {     13, New<GameObjAxeR>,    New<GameBhvDown>,        New<GameGunnerRndFast>,   {},     Gift(kYellowShield, 10)},
      {     14, New<GameObjAxeL>,    New<GameBhvDown>,        New<GameGunnerRndFast>,   {},     Gift(kYellowShield, 10)},
      {     15, New<GameObjStealth>, New<GameBhvDownRight>,   New<GameGunnerRndSlow>,   {},     Gift(kInstantRepair, 33)},
      {     16, New<GameObjStealth>, New<GameBhvDownLeft>,    New<GameGunnerRndSlow>,   {},     Gift(kRepairGift, 33)},
      {     17, New<GameObjStealth>, New<GameBhvChaseL>,      New<GameGunnerRndFast>,   {},     Gift(kInstantRepair, 33)},
      {     18, New<GameObjStealth>, New<GameBhvChaseL>,      New<GameGunnerRndFast>,   {},     Gift(kRepairGift, 33)},
      {     19, New<GameObjStealth>, New<GameBhvChaseL>,      New<GameGunnerRndFast>,   {},     Gift(kInstantRepair, 33)},
      {     20, New<GameObjStealth>, New<GameBhvChaseL>,      New<GameGunnerRndFast>,   {},     Gift(kRepairGift, 33)}
  });
  // The ray pairs start one step apart from opposite sides: two pairs at y 50 from step 30, and
  // two at y 250 from step 230. The carriers follow every 60 steps, alternating x 150 and 250. The
  // axes form a staggered pair: 13 at (215, -50) and, 16 steps later, 14 at (185, -26). Stealth 15
  // (GameBhvDownRight) starts at (-15, -15) and 16 (GameBhvDownLeft) at (410, -10). Stealth 17 to
  // 20 follow 10 steps apart at x 50, 350, 150 and 250.
  Events({
      // step  object    x    y
      {    30,      0, -20,  50},
      {    31,      1, 420,  50},
      {    60,      2, -20,  50},
      {    61,      3, 420,  50},
      {   230,      4, -20, 250},
      {   231,      5, 420, 250},
      {   260,      6, -20, 250},
      {   261,      7, 420, 250},
      {   500,      8, 150, -10},
      {   560,      9, 250, -10},
      {   620,     10, 150, -10},
      {   680,     11, 250, -10},
      {   740,     12, 150, -10},
      {   900,     13, 215, -50},
      {   916,     14, 185, -26},
      {   950,     15, -15, -15},
      {   952,     16, 410, -10},
      {  1100,     17,  50, -10},
      {  1110,     18, 350, -10},
      {  1120,     19, 150, -10},
      {  1130,     20, 250, -10}
  });
  // clang-format on
}
