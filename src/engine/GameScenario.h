#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/GameStg.h"
#include "engine/WaitingCounter.h"

class GameField;

// One entry of a scenario's stage list: the maker of its stage class, as
// New<GameStg1000> in a list.
struct GameStageRow {
  template <class T>
  GameStageRow(GameMaker<T>)  // NOLINT: a bare maker reads best in a list
      : make(+[]() -> GameStgPtr { return New<T>(); }) {}
  GameStgPtr (*make)() = nullptr;
};

// What one game plays: an ordered list of stages. Each stage is started with
// a bonus of its index and a jingle (from the second on), run until its last
// event has started or its boss has died, then the scenario waits for a calm
// field (no active enemy; no bullet either before a stage that is not the
// last) and 15 steps more (30 after the last), clears it and moves on.
//
// A scenario list overrides StagesSetup only: its condition, then its
// stages in play order, the opening first:
//   void StagesSetup() override {
//     ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
//     Stages({New<GameStg1000>, New<GameStg1001>, New<GameStg1002>});
//   }
// Make one with MakeGameScenario<T>(field): C++ cannot run the list's hook
// from the base's constructor, so Constructor is a method run after it.
class GameScenario {
 public:
  // Its status (ItsStatus).
  static constexpr int kNotStarted = 0;
  static constexpr int kRunning = 1;
  static constexpr int kEnded = 2;

  // The current stage's state (StageStatus).
  static constexpr int kStageStart = 0;
  static constexpr int kStageRunning = 1;
  static constexpr int kStageEventsDone = 2;
  static constexpr int kStageEndWait = 3;

  GameScenario() = default;
  virtual ~GameScenario() = default;
  GameScenario(const GameScenario&) = delete;
  GameScenario& operator=(const GameScenario&) = delete;

  // Keeps the field, makes the countdown, runs StagesSetup and GameReset.
  // Run once.
  virtual void Constructor(GameField* field);

 protected:
  virtual void StagesSetup() {}
  virtual void SetStageArrey(int index, const GameStgPtr& stage);

 public:
  virtual void GameStep();
  virtual void GameReset();
  virtual bool IsScenarioEnd();
  virtual void StageEnd();
  virtual int RefScenarioCondition();
  virtual void GameEnd();

 protected:
  void RedimStageArrey(int upperBound);
  // The stage list: sized to the rows, then each row's stage made and set in
  // list order.
  void Stages(std::initializer_list<GameStageRow> rows);

 public:
  // Read-only views of our own, for tests.
  bool Constructed() const { return IsConstructed; }
  int StageIndex() const { return ItsStageArreyIndex; }
  int StageState() const { return StageStatus; }
  int Status() const { return ItsStatus; }
  int StageUpperBound() const { return static_cast<int>(ItsStageArrey.size()) - 1; }
  GameStg* StageAt(int index) const;

 protected:
  std::vector<GameStgPtr> ItsStageArrey;
  GameField* ItsGameField = nullptr;  // not owned
  int ItsStageArreyIndex = 0;
  int StageStatus = 0;
  int ItsStatus = 0;
  std::unique_ptr<WaitingCounter> StageEndWait;
  int ScenarioCondition = 0;
  bool IsConstructed = false;
};

using GameScenarioPtr = std::shared_ptr<GameScenario>;

// A scenario of list T, constructed with the field.
template <class T>
std::shared_ptr<T> MakeGameScenario(GameField* field) {
  auto s = std::make_shared<T>();
  s->Constructor(field);
  return s;
}
