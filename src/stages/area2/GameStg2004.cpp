// Area-2, stage 4: twenty rays: a slanting line, four across, and ten that
// chase, each relaunched once.
#include "kinds/Kinds.h"
#include "stages/area2/Area2.h"

// Only rays 0 to 5 carry a gunner and a gift. Rows 6 to 19 stop after the behaviour. Among 6 to 9,
// the even rows move right and the odd rows move left.
void GameStg2004::EventsSetup() {
  // clang-format off
  Objects({
      //  index  enemy            behaviour           gunner                  option  gift
      {  {0, 5}, New<GameObjRay>, New<GameBhvDown>,   New<GameGunnerRndSlow>, {},     Gift(kRandom, 10)},
      {       6, New<GameObjRay>, New<GameBhvRight>},
      {       7, New<GameObjRay>, New<GameBhvLeft>},
      {       8, New<GameObjRay>, New<GameBhvRight>},
      {       9, New<GameObjRay>, New<GameBhvLeft>},
      {{10, 19}, New<GameObjRay>, New<GameBhvChaseL>}
  });
  // Rays 0 to 5 start one step apart, each 50 to the right of and 2 lower than the one before: 0
  // starts at (75, -30) and 5 at (325, -20). Step 810 repeats that line exactly. The chasers 10 to
  // 19 first enter from one spot per side, 20 steps apart. They return from step 1000, every 10
  // steps, alternating x 100 and 300.
  Events({
      // step  object    x    y
      {    10,      0,  75, -30},
      {    11,      1, 125, -28},
      {    12,      2, 175, -26},
      {    13,      3, 225, -24},
      {    14,      4, 275, -22},
      {    15,      5, 325, -20},
      {    50,      6, -10, 100},
      {    51,      7, 410, 100},
      {    52,      8,  -9, 150},
      {    53,      9, 409, 150},
      {   150,     10, -20, 250},
      {   170,     11, -20, 250},
      {   190,     12, -20, 250},
      {   210,     13, -20, 250},
      {   230,     14, -20, 250},
      {   450,     15, 420, 250},
      {   470,     16, 420, 250},
      {   490,     17, 420, 250},
      {   510,     18, 420, 250},
      {   530,     19, 420, 250},
      {   810,      0,  75, -30},
      {   811,      1, 125, -28},
      {   812,      2, 175, -26},
      {   813,      3, 225, -24},
      {   814,      4, 275, -22},
      {   815,      5, 325, -20},
      {  1000,     10, 100, -20},
      {  1010,     11, 300, -20},
      {  1020,     12, 100, -20},
      {  1030,     13, 300, -20},
      {  1040,     14, 100, -20},
      {  1050,     15, 300, -20},
      {  1060,     16, 100, -20},
      {  1070,     17, 300, -20},
      {  1080,     18, 100, -20},
      {  1090,     19, 300, -20}
  });
  // clang-format on
}
