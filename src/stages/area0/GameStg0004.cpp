// Test scenario, stage 4: sixteen gunners, each on a block that crosses the
// field from the left.
#include "kinds/Kinds.h"
#include "stages/area0/Area0.h"

// The 16 rows are the same block with the same rightward behaviour; only the gunner changes, so
// row i tests gunner i.
void GameStg0004::EventsSetup() {
  // clang-format off
  Objects({
      // index  enemy              behaviour          gunner
      {      0, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerRndSlow>},
      {      1, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerRndMid>},
      {      2, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerRndFast>},
      {      3, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerNova>},
      {      4, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerShower>},
      {      5, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerSpotSlow>},
      {      6, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerSpotMid>},
      {      7, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerSpotFast>},
      {      8, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerFowerdSlow>},
      {      9, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerFowerdMid>},
      {     10, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerFowerdFast>},
      {     11, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerS120Nova>},
      {     12, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerS120Shower>},
      {     13, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerSpotVary>},
      {     14, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerTurnR>},
      {     15, New<GameObjBlock>, New<GameBhvRight>, New<GameGunnerTurnL>}
  });
  // Every block starts at (-10, 50), just past the left edge. Events come 150 steps apart, from 50
  // to 50 + 15 × 150 = 2300. Because the start, the kind and the move are the same for every row,
  // any difference in fire comes from the gunner alone.
  Events({
      // step  object    x   y
      {    50,      0, -10, 50},
      {   200,      1, -10, 50},
      {   350,      2, -10, 50},
      {   500,      3, -10, 50},
      {   650,      4, -10, 50},
      {   800,      5, -10, 50},
      {   950,      6, -10, 50},
      {  1100,      7, -10, 50},
      {  1250,      8, -10, 50},
      {  1400,      9, -10, 50},
      {  1550,     10, -10, 50},
      {  1700,     11, -10, 50},
      {  1850,     12, -10, 50},
      {  2000,     13, -10, 50},
      {  2150,     14, -10, 50},
      {  2300,     15, -10, 50}
  });
  // clang-format on
}
