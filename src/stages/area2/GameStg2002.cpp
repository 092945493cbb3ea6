// Area-2, stage 2: a row of ten missiles and six from the sides, twice.
// Kept as written: events 5 and 6 (and 21 and 22) share a start step, and
// the last six are out of step order; the list order is what plays.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2002::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                behaviour
      {  {0, 9}, New<GameObjMissile>, New<GameBhvDown>},
      {{10, 12}, New<GameObjMissile>, New<GameBhvRight>},
      {{13, 15}, New<GameObjMissile>, New<GameBhvLeft>}
  });
  Events({
      // step  object    x    y
      {    30,      0,  20, -10},
      {    31,      1,  60, -10},
      {    32,      2, 100, -10},
      {    33,      3, 140, -10},
      {    34,      4, 180, -10},
      {    35,      5, 220, -10},
      {    35,      6, 260, -10},
      {    37,      7, 300, -10},
      {    38,      8, 340, -10},
      {    39,      9, 380, -10},
      {   100,     10, -10, 150},
      {   101,     13, 410, 125},
      {   102,     11, -10, 100},
      {   103,     14, 410,  75},
      {   104,     12, -10,  50},
      {   105,     15, 410,  25},
      {   230,      0, 380, -10},
      {   231,      1, 340, -10},
      {   232,      2, 300, -10},
      {   233,      3, 260, -10},
      {   234,      4, 220, -10},
      {   235,      5, 180, -10},
      {   235,      6, 140, -10},
      {   237,      7, 100, -10},
      {   238,      8,  60, -10},
      {   239,      9,  20, -10},
      {   301,     13, 410, 150},
      {   300,     10, -10, 125},
      {   303,     14, 410, 100},
      {   302,     11, -10,  75},
      {   305,     15, 410,  50},
      {   304,     12, -10,  25}
  });
  // clang-format on
}
