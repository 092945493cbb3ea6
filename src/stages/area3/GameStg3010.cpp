// Area-3, stage 10: seven hedgehogs dropping from the top, the middle one first and the others in pairs
// further out, twice; then two ring-firing wheels.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3010::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner               option  gift
      { {0, 6}, New<GameObjHedgehog>, New<GameBhvDown>, nullptr,             {},     {}},
      {      7, New<GameObjWheel>,    New<GameBhvDown>, New<GameGunnerNova>, {},     Gift(kInstantRepair, 1)},
      {      8, New<GameObjWheel>,    New<GameBhvDown>, New<GameGunnerNova>, {},     Gift(kRepairGift, 1)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -12},
      {    50,      1, 150, -12},
      {    51,      2, 250, -10},
      {    70,      3, 100, -12},
      {    71,      4, 300, -10},
      {    90,      5,  50, -12},
      {    91,      6, 350, -10},
      {   180,      0, 200, -12},
      {   200,      1, 150, -12},
      {   201,      2, 250, -10},
      {   220,      3, 100, -12},
      {   221,      4, 300, -10},
      {   240,      5,  50, -12},
      {   241,      6, 350, -10},
      {   300,      7, 190, -14},
      {   302,      8, 210, -10}
  });
  // clang-format on
}
