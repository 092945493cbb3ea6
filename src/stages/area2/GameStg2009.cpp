// Area-2, stage 9: big wheels cross twice, chasing wheels from the sides, and
// two big wheels whose events carry the boss flag.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

void GameStg2009::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy                 behaviour               gunner
      {  {0, 1}, New<GameObjBigWheel>, New<GameBhvLeft>},
      {  {2, 3}, New<GameObjBigWheel>, New<GameBhvRight>},
      {       4, New<GameObjBigWheel>, New<GameBhvDown>},
      {       5, New<GameObjBigWheel>, New<GameBhvDownChaseL>},
      {  {6, 8}, New<GameObjWheel>,    New<GameBhvChase100>,   New<GameGunnerRndSlow>},
      { {9, 11}, New<GameObjWheel>,    New<GameBhvChase200>,   New<GameGunnerSpotSlow>},
      {      12, New<GameObjWheel>,    New<GameBhvChase100>,   New<GameGunnerSpotMid>},
      {{13, 14}, New<GameObjWheel>,    New<GameBhvChase200>,   New<GameGunnerSpotFast>}
  });
  Events({
      // step  object    x    y  boss
      {    30,      0, 450,  50},
      {   150,      1, 450,  50},
      {   330,      2, -50,  50},
      {   450,      3, -50,  50},
      {   630,      0, 450,  50},
      {   750,      1, 450,  50},
      {   930,      2, -50,  50},
      {  1050,      3, -50,  50},
      {  1350,      6, -10, 100},
      {  1400,      7, -10, 125},
      {  1450,      8, -10, 150},
      {  1500,      9, 410, 100},
      {  1550,     10, 410, 125},
      {  1600,     11, 410, 150},
      {  1800,      4, 100, -50, kBoss},
      {  1850,     12, 300, -10},
      {  2200,      5, 200, -50, kBoss},
      {  2300,     13, 150, -10},
      {  2400,     14, 250, -10}
  });
  // clang-format on
}
