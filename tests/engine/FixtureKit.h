#pragma once
// Test fixtures the engine and kinds tests share: a headless field emptied
// of enemies, a game started with the fighter in view, a stage set up on a
// field, a stage written by the test's script, and a one-stage scenario
// registered for a test's life.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameScenario.h"
#include "engine/GameStg.h"
#include "engine/Replay.h"
#include "engine/ScenarioRegistry.h"

namespace fixturekit {

// A started headless field with its enemy table emptied, before and after;
// Base is the gtest fixture base (::testing::TestWithParam<P> for a table).
template <class Base = ::testing::Test>
class EmptyFieldTestOf : public Base {
 protected:
  void SetUp() override {
    hf.Start();
    hf.Field().ClearEnemys();
  }
  void TearDown() override { hf.Field().ClearEnemys(); }

  HeadlessField hf;
};

using EmptyFieldTest = EmptyFieldTestOf<>;

// A headless field with a game started and the fighter in view. A fixture
// that sets up more calls this SetUp first and stops on a fatal failure.
class GameStartedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hf.Start();
    ASSERT_TRUE(hf.StartGame());
    fighter = hf.Field().RefObjFighter();
    ASSERT_TRUE(fighter->IsFighterVisible());
  }

  HeadlessField hf;
  GameObjFighter* fighter = nullptr;
};

// A stage of type Stage set up on a started headless field; the tear-down
// clears the field's enemies, then the stage.
template <class Stage>
class StageOnFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hf.Start();
    stage.GameSetup(&hf.Field());
  }
  void TearDown() override {
    hf.Field().ClearEnemys();
    stage.StageClear();
  }

  HeadlessField hf;
  Stage stage;
};

// A stage whose tables the test's script writes at set-up (GameStg's
// Objects and Events).
class ScriptStage : public GameStg {
 public:
  using Script = std::function<void(ScriptStage&)>;
  ScriptStage() = default;
  explicit ScriptStage(Script script) : script(std::move(script)) {}
  using GameStg::Events;
  using GameStg::Objects;

  Script script;

 protected:
  void EventsSetup() override {
    if (script) script(*this);
  }
};

// A selectable scenario (condition 2) of one stage, made at its set-up.
class OneStageScenario : public GameScenario {
 public:
  using StageMaker = std::function<std::shared_ptr<GameStg>()>;
  explicit OneStageScenario(StageMaker make) : make_(std::move(make)) {}

 protected:
  void StagesSetup() override {
    ScenarioCondition = ScenarioConditionCode::kOfferedAndRecorded;
    SetStageArrey(0, make_());
  }

 private:
  StageMaker make_;
};

// While it lives, every scenario index makes a OneStageScenario of the stage
// `make` builds.
class ScopedOneStageScenario {
 public:
  explicit ScopedOneStageScenario(OneStageScenario::StageMaker make) {
    RegisterScenarioFactory([make](int, GameField* field) -> std::shared_ptr<GameScenario> {
      auto scenario = std::make_shared<OneStageScenario>(make);
      scenario->Constructor(field);
      return scenario;
    });
  }
  ~ScopedOneStageScenario() { RegisterScenarioFactory(nullptr); }
  ScopedOneStageScenario(const ScopedOneStageScenario&) = delete;
  ScopedOneStageScenario& operator=(const ScopedOneStageScenario&) = delete;
};

// Every scenario index makes a one-stage scenario of a new Stage while a
// test runs; the set-up starts a game of it on hf.
template <class Stage>
class OneStageInPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hf.Start();
    ASSERT_TRUE(hf.StartGame());
  }

 private:
  ScopedOneStageScenario scenario_{[] { return std::make_shared<Stage>(); }};  // before the field starts

 protected:
  HeadlessField hf;
};

// Steps the started game until the running scenario's first stage has its
// object 0 in play; answers that stage, or null when it did not come within
// `limit` steps.
inline GameStg* StepUntilFirstObjectActive(HeadlessField& hf, int limit = 200) {
  GameStg* stage = nullptr;
  const bool came = hf.StepUntil(
      [&] {
        stage = hf.Field().RefGameScenario()->StageAt(0);
        return stage != nullptr && stage->ObjAt(0) != nullptr && stage->ObjAt(0)->IsObjActive();
      },
      limit);
  return came ? stage : nullptr;
}

}  // namespace fixturekit
