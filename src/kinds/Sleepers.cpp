#include "kinds/Sleepers.h"

#include <algorithm>
#include <iterator>

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "engine/SoundPriority.h"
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

constexpr int kSpikeSoundPhase = 2;
constexpr int kLastSpikeCell = 7;

// What the step in each phase of the blast sets (the two radii alike).
struct Blast {
  double radius;
  int attack;
};

// clang-format off
constexpr Blast kBlast[GameObjMine::kLastPhase + 1] = {
  // radius attack
  { 0.0,   0},  // 0: asleep (unused: the step only looks for the fighter)
  { 4.0,  20},  // 1: armed, defence 1000 from here on
  {10.0,  30},  // 2: the sound
  {20.0,  40},  // 3
  {29.0,  50},  // 4
  {37.0,  50},  // 5
  {45.0,  40},  // 6
  {53.0,  30},  // 7
  {59.0,  20},  // 8
  {58.0,  10},  // 9: gone
};
// clang-format on
static_assert(std::size(kBlast) == GameObjMine::kLastPhase + 1);

constexpr int kBlastSoundPhase = 2;
constexpr int kArmedDefense = 1000;

}  // namespace

void GameObjHedgehog::EnemyStep() {
  if (ItsPhase == kAsleepPhase) {
    GameObjFighter* fighter = ItsGameField->RefObjFighter();
    if (fighter->IsFighterVisible() && GetDistance2(fighter) < kWakeDistance2) ItsPhase = kWokenPhase;
  } else {
    ItsPhase = (ItsPhase + 1) % kCycle;
  }
  const Spike& s = kSpikes[ItsPhase];
  ItsBoundOut = s.radius;
  ItsBoundIn = s.radius;
  ItsAttack = s.attack;
  ItsDefense = s.defense;
  if (ItsPhase == kSpikeSoundPhase)
    App()->ItsSoundPlayer->PushQueue(ObjHedgehogSound, sound_priority::kEvent);
  ItsPictIndexX = std::min(ItsPhase, kLastSpikeCell);
  ItsPictIndexY = 0;
}

void GameObjMine::EnemyStep() {
  if (ItsPhase == kAsleepPhase) {
    GameObjFighter* fighter = ItsGameField->RefObjFighter();
    if (fighter->IsFighterVisible() && GetDistance2(fighter) < kWakeDistance2) ItsPhase = kArmedPhase;
  } else {
    const Blast& b = kBlast[ItsPhase];
    ItsBoundOut = b.radius;
    ItsBoundIn = b.radius;
    ItsAttack = b.attack;
    if (ItsPhase == kArmedPhase) ItsDefense = kArmedDefense;
    if (ItsPhase == kBlastSoundPhase) App()->ItsSoundPlayer->PushQueue(ObjMineSound, sound_priority::kEvent);
    if (ItsPhase == kLastPhase) {
      // Leaves play by itself: no score, no gift, no explosion, no boss end.
      ItsStatus = kObjDead;
    } else {
      ItsPhase = ItsPhase + 1;
    }
  }
  ItsPictIndexX = ItsPhase;
  ItsPictIndexY = 0;
}
