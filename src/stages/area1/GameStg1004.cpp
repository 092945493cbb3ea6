// Area-1, stage 4: five carriers with one gift each, three of them followed by
// a wave of the same six wheels.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1004::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour         gunner                  option  gift
      {      0, New<GameObjCarrier>, New<GameBhvDown>, nullptr,                {},     Gift(kRedShield, 100)},
      {      1, New<GameObjCarrier>, New<GameBhvDown>, nullptr,                {},     Gift(kYellowShield, 100)},
      {      2, New<GameObjCarrier>, New<GameBhvDown>, nullptr,                {},     Gift(kBlueShield, 100)},
      {      3, New<GameObjCarrier>, New<GameBhvDown>, nullptr,                {},     Gift(kInstantRepair, 100)},
      {      4, New<GameObjCarrier>, New<GameBhvDown>, nullptr,                {},     Gift(kRepairGift, 100)},
      {{5, 10}, New<GameObjWheel>,   New<GameBhvDown>, New<GameGunnerSpotMid>}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -10},
      {   150,      5,  50, -20},
      {   151,      6, 150, -18},
      {   152,      7, 250, -16},
      {   153,      8, 350, -14},
      {   180,      9, 100, -20},
      {   181,     10, 300, -18},
      {   530,      1, 200, -10},
      {   650,      5,  50, -20},
      {   651,      6, 150, -18},
      {   652,      7, 250, -16},
      {   653,      8, 350, -14},
      {   680,      9, 100, -20},
      {   681,     10, 300, -18},
      {  1030,      2, 200, -10},
      {  1150,      5,  50, -20},
      {  1151,      6, 150, -18},
      {  1152,      7, 250, -16},
      {  1153,      8, 350, -14},
      {  1180,      9, 100, -20},
      {  1181,     10, 300, -18},
      {  1400,      3, 150, -20},
      {  1401,      4, 250, -18}
  });
  // clang-format on
}
