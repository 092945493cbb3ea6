#pragma once
// Helpers of the stage tests: a stage script built on a headless field as
// its scenario builds it, and what its tables take in the field.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameField.h"
#include "engine/GameSlave.h"
#include "engine/GameStg.h"
#include "engine/Replay.h"
#include "stages/Stages.h"

namespace stagetest {

// The entries an enemy takes in the field's table: itself and, recursively,
// the enemies its launchers hold.
inline int TableEntries(const GameObjEnemy* enemy) {
  int entries = 1;
  for (const auto& launcher : enemy->Launchers()) {
    if (launcher->SlaveEnemy() != nullptr) entries += TableEntries(launcher->SlaveEnemy());
  }
  return entries;
}

// The stage the stage maker table names `name`, or null when it has none.
inline std::shared_ptr<GameStg> MakeStage(std::string_view name) { return MakeByName(StageMakers(), name); }

// A stage built on a fresh headless field as the scenario builds it: the
// field's enemy table emptied, then the stage's first step runs its script.
class BuiltStage {
 public:
  explicit BuiltStage(std::string_view name) : stage_(MakeStage(name)) {
    hf_.Start();
    hf_.Field().ClearEnemys();
    if (stage_ == nullptr) return;
    stage_->GameSetup(&hf_.Field());
    stage_->GameStep();
  }
  ~BuiltStage() {
    hf_.Field().ClearEnemys();
    if (stage_ != nullptr) stage_->StageClear();
  }
  BuiltStage(const BuiltStage&) = delete;
  BuiltStage& operator=(const BuiltStage&) = delete;

  GameStg* operator->() const { return stage_.get(); }
  bool Made() const { return stage_ != nullptr; }
  GameField& Field() { return hf_.Field(); }
  int Objects() const { return stage_->ObjUpperBound() + 1; }
  int Events() const { return stage_->EventUpperBound() + 1; }
  // The entries the stage's objects take in the field's table.
  int Entries() const {
    int entries = 0;
    for (int i = 0; i < Objects(); ++i) entries += TableEntries(stage_->ObjAt(i));
    return entries;
  }
  // The events that bring on a boss, by index.
  std::vector<int> BossEvents() const {
    std::vector<int> events;
    for (int k = 0; k < Events(); ++k) {
      if (stage_->EventAt(k)->BossFlag()) events.push_back(k);
    }
    return events;
  }
  // The object an event names, or -1 when it names none of the stage's.
  int ObjectOf(int event) const {
    for (int i = 0; i < Objects(); ++i) {
      if (stage_->ObjAt(i) == stage_->EventAt(event)->Enemy()) return i;
    }
    return -1;
  }

 private:
  HeadlessField hf_;
  std::shared_ptr<GameStg> stage_;
};

}  // namespace stagetest
