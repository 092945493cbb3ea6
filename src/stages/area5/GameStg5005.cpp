// Area-5, stage 5: ten hedgehogs from alternate sides, then the final boss, carrying the boss flag.
// The final boss's event is the stage boss: its destruction ends the game.
#include "kinds/Kinds.h"
#include "stages/area5/Area5.h"

void GameStg5005::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy                  behaviour          gunner                   option  gift
      { {0, 4}, New<GameObjHedgehog>,  New<GameBhvRight>, nullptr,                 {},     Gift(kRepairGift, 50)},
      { {5, 9}, New<GameObjHedgehog>,  New<GameBhvLeft>,  nullptr,                 {},     Gift(kRepairGift, 50)},
      {     10, New<GameObjSuperBoss>, New<GameBhvBossS>, New<GameGunnerSpotSlow>, {},     {}}
  });
  Events({
      // step  object    x    y
      {    30,      0, -30,  40},
      {    60,      5, 430,  60},
      {    90,      1, -30,  80},
      {   120,      6, 430, 100},
      {   150,      2, -30, 120},
      {   180,      7, 430, 140},
      {   210,      3, -30, 160},
      {   240,      8, 430, 180},
      {   270,      4, -30, 200},
      {   300,      9, 430, 220},
      {   400,     10, 200, 100, kBoss}
  });
  // clang-format on
}
