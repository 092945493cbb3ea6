// Test scenario, stage 2: ten further kinds, one every 150 steps.
#include "kinds/Kinds.h"
#include "stages/area0/Area0.h"

// Ten kinds, indices 0 to 9. Each moves down and has neither gunner nor gift.
void GameStg0002::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                 behaviour
      {      0, New<GameObjPentagon>, New<GameBhvDown>},
      {      1, New<GameObjJaws>,     New<GameBhvDown>},
      {      2, New<GameObjThorn>,    New<GameBhvDown>},
      {      3, New<GameObjWave>,     New<GameBhvDown>},
      {      4, New<GameObjRunner>,   New<GameBhvDown>},
      {      5, New<GameObjCross>,    New<GameBhvDown>},
      {      6, New<GameObjCrasher>,  New<GameBhvDown>},
      {      7, New<GameObjSharp>,    New<GameBhvDown>},
      {      8, New<GameObjHarf>,     New<GameBhvDown>},
      {      9, New<GameObjTrident>,  New<GameBhvDown>}
  });
  // Events start at step 50 and come every 150 steps, up to 50 + 9 × 150 = 1400. All start at x
  // 200, y -30, except the crasher at index 6, which starts at y -80.
  Events({
      // step  object    x    y
      {    50,      0, 200, -30},
      {   200,      1, 200, -30},
      {   350,      2, 200, -30},
      {   500,      3, 200, -30},
      {   650,      4, 200, -30},
      {   800,      5, 200, -30},
      {   950,      6, 200, -80},
      {  1100,      7, 200, -30},
      {  1250,      8, 200, -30},
      {  1400,      9, 200, -30}
  });
  // clang-format on
}
