#pragma once
// A game in play whose one stage is written by the test, for the kinds: the
// stage's tables come from the test's script (a one-stage scenario of the
// fixture kit), the field runs headless, the sounds are recorded, and the
// fighter can be pinned in place (held by the base's grip: visible, still,
// neither hurting nor hurt) or taken out of play (not visible).
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/FixtureKit.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameScenario.h"
#include "engine/GameStg.h"
#include "engine/Replay.h"
#include "engine/SoundPriority.h"
#include "engine/TestKinds.h"

namespace kindplay {

using fixturekit::ScriptStage;

// The stage step at which a test's first event is due: by then the base has
// repaired and let go the fighter, and the kit has pinned it.
inline constexpr int kGo = 80;

class KindPlay {
 public:
  explicit KindPlay(ScriptStage::Script script, std::uint64_t seed = 12345)
      : scenario_([script] { return std::make_shared<ScriptStage>(script); }), hf_(seed) {
    hf_.Start();
  }
  KindPlay(const KindPlay&) = delete;
  KindPlay& operator=(const KindPlay&) = delete;

  // Starts the game, waits for the base to let the fighter go and pins it at
  // (x, y) (its centre); false when something did not come.
  bool Start(double x = 200, double y = 200) {
    if (!hf_.StartGame()) return false;
    if (!hf_.StepUntil([this] { return Field().RefObjBase()->IsFighterFree(); }, kGo - 20)) return false;
    PinFighter(x, y);
    return Stage() != nullptr && Stage()->StepCount() < kGo;
  }

  GameField& Field() { return hf_.Field(); }
  GameObjFighter& Fighter() { return *Field().RefObjFighter(); }
  ScriptStage* Stage() {
    GameScenario* sc = Field().RefGameScenario();
    return sc == nullptr ? nullptr : static_cast<ScriptStage*>(sc->StageAt(0));
  }
  template <class T>
  T& Obj(int index) {
    return *static_cast<T*>(Stage()->ObjAt(index));
  }
  int Score() { return hf_.Score().Score; }
  HeadlessField& Harness() { return hf_; }
  // How often s was queued at the priority of an enemy's own sound; -1
  // when s is missing, so that no count matches.
  int CountSounds(const SoundPtr& s, int priority = sound_priority::kEvent) const {
    if (s == nullptr) return -1;
    int n = 0;
    for (const auto& p : players_.main->pushed) n += p.sound == s && p.priority == priority ? 1 : 0;
    return n;
  }

  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) hf_.Step();
  }
  template <class Pred>
  bool StepUntil(Pred pred, int limit) {
    return hf_.StepUntil(pred, limit);
  }
  // Steps until the enemy is in play: the step of its launch.
  bool StepUntilActive(GameObj& enemy, int limit = kGo + 10) {
    return StepUntil([&enemy] { return enemy.IsObjActive(); }, limit);
  }

  // The fighter's centre at (x, y), held there: visible, still, with the
  // docking protection (attack 0, nothing hurts it).
  void PinFighter(double x, double y) {
    GameObjFighter& f = Fighter();
    if (f.Status() == kObjReady) f.GameActive();
    f.BaseCommand(BaseCommandCode::kHold);
    f.LockPosition(x - f.RefWidth() / 2.0, y - f.RefHeight() / 2.0);
    f.SetSpeed(0.0, kNorth);
  }
  // Out of play (ready, not active): not visible, left where the base does
  // not reach it. PinFighter brings it back.
  void HideFighter() { Fighter().GameReset(); }

 private:
  testkinds::ScopedRecordingPlayers players_;
  fixturekit::ScopedOneStageScenario scenario_;
  HeadlessField hf_;
};

// One enemy of kind K on behaviour B, launched by the stage at step kGo
// with its centre on (x, y).
template <class K, class B>
ScriptStage::Script One(double x, double y) {
  return [x, y](ScriptStage& s) {
    s.Objects({{0, New<K>, New<B>}});
    s.Events({{kGo, 0, x, y}});
  };
}

// Where an enemy's centre will be once the next step has moved it (the
// field moves every enemy before it steps them).
inline double NextCentreX(GameObjEnemy& e) {
  return e.RefCenterX() + e.SpeedR() * std::sin(e.SpeedD() * kPi8);
}
inline double NextCentreY(GameObjEnemy& e) {
  return e.RefCenterY() - e.SpeedR() * std::cos(e.SpeedD() * kPi8);
}

// Whether the explosion is running in the field's explosion ring.
inline bool InExplosionRing(GameField& field, const GameExplosionPtr& e) {
  for (int i = 0; i <= GameField::kExplosionUpper; ++i) {
    if (field.RefExplosion(i) == e) return true;
  }
  return false;
}

}  // namespace kindplay
