#include <algorithm>
#include <iterator>

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "kinds/OwnKinds.h"
#include "support/App.h"

namespace {

// What each phase of the spike cycle sets (the two radii alike).
struct Spike {
  double radius;
  int attack;
  int defense;
};

// clang-format off
constexpr Spike kSpikes[GameObjHedgehog::kCycle] = {
  // radius attack defence
  { 6.0,  20,     0},  // 0: asleep, looking for the fighter
  { 8.0,  20,    50},  // 1: woken
  {18.0,  30,  1000},  // 2: the sound
  {31.0,  30,  1000},  // 3
  {30.0,  10,  1000},  // 4
  {16.0,  10,  1000},  // 5
  { 6.0,  10,  1000},  // 6
  { 6.0,  20,     0}, { 6.0, 20, 0}, { 6.0, 20, 0}, { 6.0, 20, 0}, { 6.0, 20, 0},  // 7 to 11: resting
  { 6.0,  20,     0}, { 6.0, 20, 0}, { 6.0, 20, 0}, { 6.0, 20, 0},                 // 12 to 15
};
// clang-format on
static_assert(std::size(kSpikes) == GameObjHedgehog::kCycle);

constexpr int kSoundPhase = 2;
constexpr int kLastCell = 7;
constexpr int kSoundPriority = 5;

}  // namespace

void GameObjHedgehog::EnemyStep() {
  if (ItsPhase == 0) {
    GameObjFighter* fighter = ItsGameField->RefObjFighter();
    if (fighter->IsFighterVisible() && GetDistance2(fighter) < kWakeDistance2) ItsPhase = 1;
  } else {
    ItsPhase = (ItsPhase + 1) % kCycle;
  }
  const Spike& s = kSpikes[ItsPhase];
  ItsBoundOut = s.radius;
  ItsBoundIn = s.radius;
  ItsAttack = s.attack;
  ItsDefense = s.defense;
  if (ItsPhase == kSoundPhase) App()->ItsSoundPlayer->PushQueue(ObjHedgehogSound, kSoundPriority);
  ItsPictIndexX = std::min(ItsPhase, kLastCell);
  ItsPictIndexY = 0;
}
