// Area-3, stage 2: twelve hedgehogs, six from each side entering as one column, twice; a wheel pair;
// hedgehogs that drop in from the top and then chase the fighter.
#include "kinds/Kinds.h"
#include "stages/area3/Area3.h"

void GameStg3002::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                 behaviour               gunner
      {  {0, 5}, New<GameObjHedgehog>, New<GameBhvRight>,      nullptr},
      { {6, 11}, New<GameObjHedgehog>, New<GameBhvLeft>,       nullptr},
      {{12, 14}, New<GameObjHedgehog>, New<GameBhvDownChaseL>, nullptr},
      {      15, New<GameObjWheel>,    New<GameBhvRight>,      New<GameGunnerSpotMid>},
      {      16, New<GameObjWheel>,    New<GameBhvLeft>,       New<GameGunnerSpotMid>}
  });
  Events({
      // step  object    x    y
      {    30,      0, -75,  20},
      {    32,      6, 470,  40},
      {    34,      1, -65,  60},
      {    36,      7, 460,  80},
      {    38,      2, -55, 100},
      {    40,      8, 450, 120},
      {    42,      3, -45, 140},
      {    44,      9, 440, 160},
      {    46,      4, -35, 180},
      {    48,     10, 430, 200},
      {    50,      5, -25, 220},
      {    52,     11, 420, 240},
      {   100,     15, -22, 120},
      {   101,     16, 420, 140},
      {   300,     12,  50, -20},
      {   302,     13, 350, -15},
      {   430,      6, 470,  20},
      {   432,      0, -75,  40},
      {   434,      7, 460,  60},
      {   436,      1, -65,  80},
      {   438,      8, 450, 100},
      {   440,      2, -55, 120},
      {   442,      9, 440, 140},
      {   444,      3, -45, 160},
      {   446,     10, 430, 180},
      {   448,      4, -35, 200},
      {   450,     11, 420, 220},
      {   452,      5, -25, 240},
      {   500,     16, 420, 120},
      {   501,     15, -22, 140},
      {   700,     12,  50, -20},
      {   702,     13, 350, -15},
      {   710,     14, 200, -20}
  });
  // clang-format on
}
