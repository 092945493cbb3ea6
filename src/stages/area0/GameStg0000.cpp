// Test scenario, stage 0 (opening): the area sign with number 0, the message
// board and a check point that carries the area key, one every 150 steps.
#include "kinds/Kinds.h"
#include "stages/area0/Area0.h"

void GameStg0000::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                   behaviour         gunner                  option        gift
      {      0, New<GameObjAreadisp>,   New<GameBhvDown>, New<GameGunnerRndSlow>, 0},
      {      1, New<GameObjMsg>,        New<GameBhvDown>, nullptr,                Text("テスト用")},
      {      2, New<GameObjCheckPoint>, New<GameBhvDown>, nullptr,                {},           Gift(kAreaKey, 100)}
  });
  Events({
      // step  object    x    y
      {    60,      0, 200, -30},
      {   210,      1, 200, -30},
      {   360,      2, 200, -30}
  });
  // clang-format on
}
