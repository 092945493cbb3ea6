#pragma once
// Small stand-ins for the engine tests of the field and its objects: a target
// enemy kind, a stage and scenario made of targets, a field whose protected
// collision operations are reachable, and a sound player that records.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameBhv.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosions.h"
#include "engine/GameField.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameScenario.h"
#include "engine/GameStg.h"
#include "engine/ScenarioRegistry.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

namespace fieldtest {

// A square target: a solid or wholly white sheet, fixed combat values, no
// gunner. In free flight it stops, so it hovers where its behaviour ended.
struct TargetSpec {
  int size = 16;
  bool solid = true;
  int life = 50;
  int attack = 10;
  int defense = 0;
  int score = 100;
  double speed = 0.0;
  double boundIn = -1.0;  // -1: the base value (half the cell)
  double boundOut = -1.0;
};

inline PicturePtr SolidSheet(int size, bool solid) {
  PicturePtr p = Picture::Create(size, size, 32);  // filled white
  if (solid) p->Image().fill(QColor(0x33, 0x66, 0x99));
  return p;
}

class TestTarget : public GameObjEnemy {
 public:
  explicit TestTarget(TargetSpec spec = {}) : spec_(spec) {}
  void Place(double x, double y) {
    CurrentPosX = x;
    CurrentPosY = y;
  }
  void SetAttack(int attack) { ItsAttack = attack; }
  void SetLife(int life) { ItsLife = life; }

 protected:
  void ObjSetup() override {
    SetSourcePict(SolidSheet(spec_.size, spec_.solid));
    SetExplosion(std::make_shared<GameExplosion16>());
    ItsWidth = spec_.size;
    ItsHeight = spec_.size;
  }
  void EnemyReset() override {
    ItsLife = spec_.life;
    ItsAttack = spec_.attack;
    ItsDefense = spec_.defense;
    ItsScore = spec_.score;
    CurrentSpeedR = spec_.speed;
    if (spec_.boundIn >= 0) ItsBoundIn = spec_.boundIn;
    if (spec_.boundOut >= 0) ItsBoundOut = spec_.boundOut;
  }
  void EnemyStep() override {
    if (ItsStatus == kFreeFlight) CurrentSpeedR = 0.0;
  }

 private:
  TargetSpec spec_;
};

// Comes in from above the offset and stops 10 pixels short of y.
class DescendTo : public GameBhv {
 public:
  explicit DescendTo(int y) : y_(y) {}

 protected:
  void SequenceSetup() override {
    GameBhvRow row;
    row.initialPosX = 0;
    row.initialPosY = -10;
    row.initialSpeedD = kSouth;
    row.actions[0] = {.type = kFixed, .x = 0, .y = y_, .endDistance = 10, .timeLimit = 9999};
    LoadSequence(row);
  }

 private:
  int y_;
};

struct TargetEvent {
  int startStep;
  double x;   // the offset: the target's centre x
  int stopY;  // where it stops
  TargetSpec spec;
};

class TargetStage : public GameStg {
 public:
  explicit TargetStage(std::vector<TargetEvent> events) : events_(std::move(events)) {}

 protected:
  void EventsSetup() override {
    for (size_t i = 0; i < events_.size(); ++i) {
      const int n = static_cast<int>(i);
      SetObjArrey(n, std::make_shared<TestTarget>(events_[i].spec),
                  std::make_shared<DescendTo>(events_[i].stopY), nullptr);
      SetEventArrey(n, events_[i].startStep, n, events_[i].x, 0, false);
    }
  }

 private:
  std::vector<TargetEvent> events_;
};

// One stage of targets, or no stage at all (it ends at once); its results are recorded.
class TargetScenario : public GameScenario {
 public:
  explicit TargetScenario(std::vector<TargetEvent> events, bool withStage = true)
      : events_(std::move(events)), withStage_(withStage) {}

 protected:
  void StagesSetup() override {
    ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
    if (withStage_) SetStageArrey(0, std::make_shared<TargetStage>(events_));
  }

 private:
  std::vector<TargetEvent> events_;
  bool withStage_;
};

// Every area plays the scenario the test describes, while the object lives.
class ScopedScenario {
 public:
  explicit ScopedScenario(std::vector<TargetEvent> events, bool withStage = true) {
    RegisterScenarioFactory([events, withStage](int, GameField* field) {
      auto s = std::make_shared<TargetScenario>(events, withStage);
      s->Constructor(field);
      return std::shared_ptr<GameScenario>(s);
    });
  }
  ~ScopedScenario() { RegisterScenarioFactory({}); }
  ScopedScenario(const ScopedScenario&) = delete;
  ScopedScenario& operator=(const ScopedScenario&) = delete;
};

// A scenario without stages: it ends on its first step.
inline std::vector<TargetEvent> NoStage() { return {}; }

// Records every queued and every immediate sound by name.
class RecordingPlayer : public SoundPlayer {
 public:
  void PushQueue(const SoundPtr& s, int priority) override {
    queued.emplace_back(s ? s->Name() : std::string("(none)"), priority);
  }
  void Play(const SoundPtr& s) override { played.push_back(s ? s->Name() : std::string("(none)")); }
  int CountQueued(const std::string& name) const {
    int n = 0;
    for (const auto& q : queued) n += q.first == name ? 1 : 0;
    return n;
  }
  std::vector<std::pair<std::string, int>> queued;
  std::vector<std::string> played;
};

// Installs a RecordingPlayer as the main sound player while the object lives.
class ScopedRecordingPlayer {
 public:
  ScopedRecordingPlayer() : saved_(App()->ItsSoundPlayer), player_(std::make_shared<RecordingPlayer>()) {
    App()->ItsSoundPlayer = player_;
  }
  ~ScopedRecordingPlayer() { App()->ItsSoundPlayer = saved_; }
  RecordingPlayer& operator*() { return *player_; }
  RecordingPlayer* operator->() { return player_.get(); }

 private:
  std::shared_ptr<SoundPlayer> saved_;
  std::shared_ptr<RecordingPlayer> player_;
};

// The field with its protected collision operations in reach.
class ProbeField : public GameField {
 public:
  using GameField::ClearExplosions;
  using GameField::CollisionBitmap;
  using GameField::CollisionGift;
  using GameField::CollisionObj;
  using GameField::CollisionShell;
  using GameField::CollisionTest;
};

}  // namespace fieldtest
