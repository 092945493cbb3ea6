// Stage 12 of Area-4: six archers: one from each side at the start, then a file of three from the left and,
// much later, a file of three from the right.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4012::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy               behaviour          gunner   option  gift
      {      0, New<GameObjArcher>, New<GameBhvRight>, nullptr, {},     Gift(2, 100)},
      {      1, New<GameObjArcher>, New<GameBhvRight>, nullptr, {},     Gift(3, 100)},
      {      2, New<GameObjArcher>, New<GameBhvRight>, nullptr, {},     Gift(4, 100)},
      {      3, New<GameObjArcher>, New<GameBhvLeft>,  nullptr, {},     Gift(2, 100)},
      {      4, New<GameObjArcher>, New<GameBhvLeft>,  nullptr, {},     Gift(3, 100)},
      {      5, New<GameObjArcher>, New<GameBhvLeft>,  nullptr, {},     Gift(4, 100)}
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
