// Test scenario, stage 5: the area boss with its escorts; its last part carries
// the stage-boss flag, so the event does not.
#include "kinds/Kinds.h"
#include "stages/area0/Area0.h"

void GameStg0005::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour          gunner   option
      {      0, New<GameObjBigBoss1>, New<GameBhvBoss1>, nullptr, 1}
  });
  Events({
      // step  object    x    y
      {   100,      0, 200, 100}
  });
  // clang-format on
}
