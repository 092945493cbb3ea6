// Area-2, stage 6: every object chases the fighter, and most come back once or
// twice.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

// Every row uses GameBhvChaseL, so the rows differ only in enemy kind and gunner. Only wheels 5 to
// 9 fire, all with GameGunnerRndSlow. AxeR and AxeL are separate rows because the kind is fixed
// per index, yet later events start each kind from either side.
void GameStg2006::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                behaviour           gunner
      {  {0, 4}, New<GameObjMissile>, New<GameBhvChaseL>},
      {  {5, 9}, New<GameObjWheel>,   New<GameBhvChaseL>, New<GameGunnerRndSlow>},
      {{10, 11}, New<GameObjAxeR>,    New<GameBhvChaseL>},
      {{12, 13}, New<GameObjAxeL>,    New<GameBhvChaseL>},
      {{14, 16}, New<GameObjRay>,     New<GameBhvChaseL>},
      {      17, New<GameObjStealth>, New<GameBhvChaseL>}
  });
  Events({
      // step  object    x    y
      {    30,      0, 100, -30},
      {    31,      1, 150, -27},
      {    32,      2, 200, -24},
      {    33,      3, 250, -21},
      {    34,      4, 300, -18},
      {    90,      5, 100, -30},
      {    91,      6, 150, -28},
      {    92,      7, 200, -26},
      {    93,      8, 250, -24},
      {    94,      9, 300, -22},
      {   200,     10, -20, 150},
      {   230,     12, 420, 150},
      {   260,     11, -20, 150},
      {   290,     13, 420, 150},
      {   500,     14, 200, -20},
      {   520,     15, 200, -20},
      {   540,     16, 200, -20},
      {   600,      0, 150, -10},
      {   610,      1, 140, -10},
      {   620,      2, 130, -10},
      {   630,      3, 120, -10},
      {   640,      4, 110, -10},
      {   700,      0, 250, -10},
      {   710,      1, 260, -10},
      {   720,      2, 270, -10},
      {   730,      3, 280, -10},
      {   740,      4, 290, -10},
      {   800,     10, 420, 200},
      {   850,     12, 420, 200},
      {   900,     11, 420, 200},
      {   950,     13, 420, 200},
      {   980,     17, -20, 250},
      {  1200,      5,  50, -10},
      {  1300,      6,  50, -10},
      {  1400,     11, -20, 200},
      {  1450,     13, -20, 200},
      {  1500,     10, -20, 200},
      {  1550,     12, -20, 200},
      {  1580,     17, 420, 250},
      {  1800,      7, 350, -10},
      {  1900,      8, 350, -10},
      {  2000,     14, 200, -20},
      {  2025,     15, 200, -20},
      {  2050,     16, 200, -20}
  });
  // clang-format on
}
