// Area-5, stage 2: five crosses from the top that chase the fighter, each twice, ever closer together.
#include "kinds/Kinds.h"
#include "stages/area5/Area5.h"

void GameStg5002::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour               gunner                   option  gift
      { {0, 4}, New<GameObjCross>, New<GameBhvDownChaseL>, New<GameGunnerSpotVary>, {},     Gift(kRepairGift, 30)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 150, -30},
      {   144,      1, 250, -30},
      {   246,      2, 150, -30},
      {   336,      3, 250, -30},
      {   414,      4, 150, -30},
      {   480,      0, 250, -30},
      {   534,      1, 150, -30},
      {   576,      2, 250, -30},
      {   606,      3, 150, -30},
      {   624,      4, 250, -30}
  });
  // clang-format on
}
