// Area-3, stage 13: two fast carriers circling the fighter, launched three times each, each time carrying a
// random gift.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3013::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour              gunner   option  gift
      {      0, New<GameObjCarrier>, New<GameBhvRoundR100>, nullptr, 4,      Gift(kRandom, 100)},
      {      1, New<GameObjCarrier>, New<GameBhvRoundL100>, nullptr, 4,      Gift(kRandom, 100)}
  });
  Events({
      // step  object    x   y
      {    30,      0, 420, 50},
      {   130,      1, -20, 50},
      {   230,      0, 420, 50},
      {   330,      1, -20, 50},
      {   430,      0, 420, 50},
      {   530,      1, -20, 50}
  });
  // clang-format on
}
