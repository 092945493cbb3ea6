// Area-2, stage 7: a pair of unarmed wheels in three passes and three carriers
// with repair gifts.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2007::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                behaviour              gunner   option  gift
      {      0, New<GameObjWheel>,   New<GameBhvDownRight>},
      {      1, New<GameObjWheel>,   New<GameBhvDownLeft>},
      {      2, New<GameObjCarrier>, New<GameBhvDown>,      nullptr, 3,      Gift(kInstantRepair, 100)},
      {      3, New<GameObjCarrier>, New<GameBhvRight>,     nullptr, 3,      Gift(kRepairGift, 100)},
      {      4, New<GameObjCarrier>, New<GameBhvLeft>,      nullptr, 3,      Gift(kRepairGift, 100)}
  });
  Events({
      // step  object    x    y
      {    30,      0, 200, -20},
      {    32,      1, 197, -17},
      {   100,      2, 200, -10},
      {   200,      3, -10,  20},
      {   230,      0, 200, -20},
      {   232,      1, 197, -17},
      {   400,      4, 410,  20},
      {   430,      0, 200, -20},
      {   432,      1, 197, -17}
  });
  // clang-format on
}
