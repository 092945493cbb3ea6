// Area-4, stage 12: six archers: one from each side at the start, then a file of three from the left and,
// much later, a file of three from the right.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4012::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy               behaviour          gunner   option  gift
      {      0, New<GameObjArcher>, New<GameBhvRight>, nullptr, {},     Gift(kBlueShield, 100)},
      {      1, New<GameObjArcher>, New<GameBhvRight>, nullptr, {},     Gift(kInstantRepair, 100)},
      {      2, New<GameObjArcher>, New<GameBhvRight>, nullptr, {},     Gift(kRepairGift, 100)},
      {      3, New<GameObjArcher>, New<GameBhvLeft>,  nullptr, {},     Gift(kBlueShield, 100)},
      {      4, New<GameObjArcher>, New<GameBhvLeft>,  nullptr, {},     Gift(kInstantRepair, 100)},
      {      5, New<GameObjArcher>, New<GameBhvLeft>,  nullptr, {},     Gift(kRepairGift, 100)}
  });
  Events({
      // step  object    x   y
      {    30,      0, -30, 20},
      {    33,      3, 423, 40},
      {   550,      0, -30, 20},
      {   555,      1, -60, 18},
      {   560,      2, -90, 20},
      {  1150,      3, 430, 20},
      {  1155,      4, 460, 18},
      {  1160,      5, 490, 20}
  });
  // clang-format on
}
