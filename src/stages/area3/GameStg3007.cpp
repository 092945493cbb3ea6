// Area-3, stage 7: three pairs of a vortex and a carrier; the carriers fly at half their usual speed and
// carry repair gifts.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3007::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour         gunner   option  gift
      { {0, 2}, New<GameObjVortex>,  New<GameBhvDown>, nullptr, {},     {}},
      { {3, 4}, New<GameObjCarrier>, New<GameBhvDown>, nullptr, 1,      Gift(kRepairGift, 100)},
      {      5, New<GameObjCarrier>, New<GameBhvDown>, nullptr, 1,      Gift(kInstantRepair, 100)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 300, -30},
      {    31,      3, 300, -90},
      {   230,      1, 100, -30},
      {   231,      4, 100, -90},
      {   430,      2, 200, -30},
      {   431,      5, 200, -90}
  });
  // clang-format on
}
