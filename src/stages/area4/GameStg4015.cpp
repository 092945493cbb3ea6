// Area-4, stage 15: five pentagons that each carry an instant repair and five crosses that each carry one
// more repair, both at 100 %, the area boss with its escorts, and two crashers and two stealth craft that
// hover near the top of the field.
// No event is a boss: the boss's third part becomes the stage boss when the second
// part releases it, and its destruction ends the stage and Area-4.
#include "kinds/Kinds.h"
#include "stages/area4/Area4.h"

void GameStg4015::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                 behaviour                gunner                   option  gift
      {  {0, 4}, New<GameObjPentagon>, New<GameBhvDown>,        New<GameGunnerRndMid>,   {},     Gift(kInstantRepair, 100)},
      {  {5, 9}, New<GameObjCross>,    New<GameBhvDown>,        New<GameGunnerRndSlow>,  {},     Gift(kRepairGift, 100)},
      {      10, New<GameObjBigBoss1>, New<GameBhvBoss1>,       New<GameGunnerSpotSlow>, 1,      {}},
      {{11, 12}, New<GameObjCrasher>,  New<GameBhvDown150Stay>, New<GameGunnerSpotVary>, {},     Gift(kInstantRepair, 100)},
      {{13, 14}, New<GameObjStealth>,  New<GameBhvDown150Stay>, New<GameGunnerSpotSlow>, {},     {}}
  });
  Events({
      // step  object    x     y
      {    30,      0, 200,  -30},
      {    60,      1, 150,  -30},
      {    62,      2, 250,  -27},
      {    90,      3, 100,  -30},
      {    92,      4, 300,  -24},
      {   200,      5, 200,  -30},
      {   220,      6, 150,  -30},
      {   222,      7, 250,  -25},
      {   240,      8, 100,  -30},
      {   242,      9, 300,  -25},
      {   300,     10, 200,  100},
      {   330,     11,  40,  -65},
      {   331,     12, 360,  -65},
      {   600,     13, 175, -140},
      {   602,     14, 225, -140}
  });
  // clang-format on
}
