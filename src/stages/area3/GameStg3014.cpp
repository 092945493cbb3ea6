// Area-3, stage 14: two heavies, each launched twice, and two big wheels.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3014::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour         gunner                  option  gift
      { {0, 1}, New<GameObjHeavy>,    New<GameBhvDown>, New<GameGunnerRndSlow>, {},     Gift(kInstantRepair, 5)},
      { {2, 3}, New<GameObjBigWheel>, New<GameBhvDown>, New<GameGunnerRndFast>, {},     Gift(kRepairGift, 5)}
  });
  Events({
      // step  object    x    y
      {    30,      0,  50, -50},
      {   430,      1, 350, -50},
      {   830,      0,  50, -50},
      {  1230,      1, 350, -50},
      {  1600,      2, 180, -34},
      {  1604,      3, 220, -30}
  });
  // clang-format on
}
