// Area-1, stage 6: big wheels with their missiles, and the check point that
// carries the area key.
#include "kinds/Kinds.h"
#include "stages/area1/Area1.h"

void GameStg1006::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                   behaviour          gunner   option  gift
      {      0, New<GameObjBigWheel>,   New<GameBhvRight>},
      {      1, New<GameObjBigWheel>,   New<GameBhvLeft>},
      {      2, New<GameObjBigWheel>,   New<GameBhvDown>},
      {      3, New<GameObjCheckPoint>, New<GameBhvDown>,  nullptr, {},     Gift(kAreaKey, 100)}
  });
  Events({
      // step  object    x    y
      {    30,      0, -30,  30},
      {   230,      1, 430,  30},
      {   430,      2, 200, -30},
      {   450,      3, 200, -50},
      {   630,      0, -30,  30},
      {   830,      1, 430,  30}
  });
  // clang-format on
}
