#include <iterator>

#include "assets/GameSoundsModule.h"
#include "engine/GameField.h"
#include "engine/GameObjFighter.h"
#include "kinds/OwnKinds.h"
#include "support/App.h"

namespace {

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

constexpr int kArmedPhase = 1;
constexpr int kSoundPhase = 2;
constexpr int kArmedDefense = 1000;
constexpr int kSoundPriority = 5;

}  // namespace

void GameObjMine::EnemyStep() {
  if (ItsPhase == 0) {
    GameObjFighter* fighter = ItsGameField->RefObjFighter();
    if (fighter->IsFighterVisible() && GetDistance2(fighter) < kWakeDistance2) ItsPhase = kArmedPhase;
  } else {
    const Blast& b = kBlast[ItsPhase];
    ItsBoundOut = b.radius;
    ItsBoundIn = b.radius;
    ItsAttack = b.attack;
    if (ItsPhase == kArmedPhase) ItsDefense = kArmedDefense;
    if (ItsPhase == kSoundPhase) App()->ItsSoundPlayer->PushQueue(ObjMineSound, kSoundPriority);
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
