// Area-2, stage 11: twelve waves of four wheels flying straight down.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

// Every wheel moves down, and rows are split only where the gunner changes. Indices 2, 5, 10 and
// 13 get GameGunnerRndMid, and the other twelve get GameGunnerRndSlow. Together the ranges cover 0
// to 15, each index once. To move a faster gunner, split or merge these ranges.
void GameStg2011::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy              behaviour         gunner
      {  {0, 1}, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndSlow>},
      {       2, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndMid>},
      {  {3, 4}, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndSlow>},
      {       5, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndMid>},
      {  {6, 9}, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndSlow>},
      {      10, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndMid>},
      {{11, 12}, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndSlow>},
      {      13, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndMid>},
      {{14, 15}, New<GameObjWheel>, New<GameBhvDown>, New<GameGunnerRndSlow>}
  });
  // Waves start every 50 steps, from 30 to 580. Each wave puts four wheels at x 50, 150, 250 and
  // 350, one step and 2 units of y apart. Indices run on across waves as 0–3, 4–7, 8–11 and 12–15,
  // then repeat, so each wheel launches three times, 200 steps apart. The RndMid wheels follow
  // from this: index 2 is third in the first wave (x 250), 5 is second in the next (x 150), 10 is
  // third and 13 second. So the faster gunner alternates between x 250 and x 150.
  Events({
      // step  object    x    y
      {    30,      0,  50, -20},
      {    31,      1, 150, -18},
      {    32,      2, 250, -16},
      {    33,      3, 350, -14},
      {    80,      4,  50, -20},
      {    81,      5, 150, -18},
      {    82,      6, 250, -16},
      {    83,      7, 350, -14},
      {   130,      8,  50, -20},
      {   131,      9, 150, -18},
      {   132,     10, 250, -16},
      {   133,     11, 350, -14},
      {   180,     12,  50, -20},
      {   181,     13, 150, -18},
      {   182,     14, 250, -16},
      {   183,     15, 350, -14},
      {   230,      0,  50, -20},
      {   231,      1, 150, -18},
      {   232,      2, 250, -16},
      {   233,      3, 350, -14},
      {   280,      4,  50, -20},
      {   281,      5, 150, -18},
      {   282,      6, 250, -16},
      {   283,      7, 350, -14},
      {   330,      8,  50, -20},
      {   331,      9, 150, -18},
      {   332,     10, 250, -16},
      {   333,     11, 350, -14},
      {   380,     12,  50, -20},
      {   381,     13, 150, -18},
      {   382,     14, 250, -16},
      {   383,     15, 350, -14},
      {   430,      0,  50, -20},
      {   431,      1, 150, -18},
      {   432,      2, 250, -16},
      {   433,      3, 350, -14},
      {   480,      4,  50, -20},
      {   481,      5, 150, -18},
      {   482,      6, 250, -16},
      {   483,      7, 350, -14},
      {   530,      8,  50, -20},
      {   531,      9, 150, -18},
      {   532,     10, 250, -16},
      {   533,     11, 350, -14},
      {   580,     12,  50, -20},
      {   581,     13, 150, -18},
      {   582,     14, 250, -16},
      {   583,     15, 350, -14}
  });
  // clang-format on
}
