// Area-5, stage 4: two archers from the top, one turning right and one left, alternately, five times each.
#include "kinds/Kinds.h"
#include "stages/area5/Area5.h"

void GameStg5004::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy               behaviour              gunner   option  gift
      {      0, New<GameObjArcher>, New<GameBhvDownRight>, nullptr, {},     Gift(kRepairGift, 100)},
      {      1, New<GameObjArcher>, New<GameBhvDownLeft>,  nullptr, {},     Gift(kRepairGift, 100)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 320, -30},
      {   130,      1,  80, -30},
      {   230,      0, 320, -30},
      {   330,      1,  80, -30},
      {   430,      0, 320, -30},
      {   530,      1,  80, -30},
      {   630,      0, 320, -30},
      {   730,      1,  80, -30},
      {   830,      0, 320, -30},
      {   930,      1,  80, -30}
  });
  // clang-format on
}
