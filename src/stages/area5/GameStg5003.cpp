// Area-5, stage 3: two heavy craft with their escorts, down the field, each twice.
#include "kinds/Kinds.h"
#include "stages/area5/Area5.h"

void GameStg5003::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour         gunner   option  gift
      { {0, 1}, New<GameObjHeavy>, New<GameBhvDown>, nullptr, {},     Gift(kRepairGift, 80)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 150, -58},
      {    46,      1, 250, -50},
      {   930,      0, 150, -58},
      {   946,      1, 250, -50}
  });
  // clang-format on
}
