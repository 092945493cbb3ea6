// A whole game replayed from per-step key states: the score and the end are
// reproduced exactly, and two runs agree step for step.
#include <gtest/gtest.h>

#include <vector>

#include "FieldTestKit.h"
#include "engine/GameCodes.h"
#include "engine/GameObjFighter.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

constexpr int kTargets = 3;
constexpr int kTargetScore = 100;

// Three targets come down in turn above the base's launch point and hover.
std::vector<TargetEvent> ThreeTargets() {
  std::vector<TargetEvent> events;
  for (int i = 0; i < kTargets; ++i) {
    events.push_back({.startStep = 1 + 60 * i,
                      .x = 212,
                      .stopY = 150,
                      .spec = {.size = 16, .life = 50, .attack = 10, .score = kTargetScore, .speed = 2.0}});
  }
  return events;
}

// Waits in the base, wiggles left and right while firing, then keeps firing.
std::vector<std::uint8_t> WiggleAndFire() {
  std::vector<std::uint8_t> keys(600, 0);
  for (int s = 60; s < 70; ++s) keys[s] = kReplayLeft | kReplayFire;
  for (int s = 70; s < 80; ++s) keys[s] = kReplayRight | kReplayFire;
  for (int s = 80; s < 600; ++s) keys[s] = kReplayFire;
  return keys;
}

TEST(Replay, AGameOfThreeTargetsReproducesItsScoreAndItsEnd) {
  ScopedScenario scenario(ThreeTargets());
  ReplayScript script;
  script.keys = WiggleAndFire();
  const ReplayResult result = RunReplay(script);
  ASSERT_TRUE(result.finished) << "the game is played to its tear-down";
  EXPECT_EQ(result.endStatus, EndStatusCode::kGameClear)
      << "the base fetched the fighter after the scenario's end";
  // Every target destroyed, then a clear with the three repairs untouched.
  EXPECT_EQ(result.score, kTargets * kTargetScore + 3 * 500);
}

TEST(Replay, TwoRunsOfTheSameInputsAgreeStepForStep) {
  ScopedScenario scenario(ThreeTargets());
  ReplayScript script;
  script.keys = WiggleAndFire();
  script.checksumEvery = 10;
  const ReplayResult first = RunReplay(script);
  const ReplayResult second = RunReplay(script);
  ASSERT_FALSE(first.checksums.empty());
  EXPECT_EQ(first.checksums, second.checksums);
  EXPECT_EQ(first.score, second.score);
  EXPECT_EQ(first.playSteps, second.playSteps);
  EXPECT_EQ(first.fighterX, second.fighterX);
  EXPECT_EQ(first.baseX, second.baseX);

  script.keys[65] = kReplayRight;  // one step's keys differ
  const ReplayResult third = RunReplay(script);
  EXPECT_NE(first.checksums, third.checksums) << "the checksum sees the fighter's position";
}

TEST(Replay, AnEasyGameHalvesTheScoreRoundingDown) {
  ScopedScenario scenario(ThreeTargets());
  ReplayScript script;
  script.keys = WiggleAndFire();
  script.difficulty = DifficultyLevelCode::kEasy;
  const ReplayResult result = RunReplay(script);
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.score, (kTargets * kTargetScore + 3 * 500) / 2);
}

TEST(Replay, AHarnessKeepsItsFakeClockAndKeysWhenAReplayRunsAndEndsMeanwhile) {
  ScopedScenario scenario(ThreeTargets());
  HeadlessField run;
  GameField& f = run.Field();
  run.Start();
  ASSERT_TRUE(run.StepUntil([&] { return f.IsGameReady(); }, 100));
  f.GameStart();
  run.Step();  // phase 2

  ReplayScript script;
  script.keys = WiggleAndFire();
  ASSERT_TRUE(RunReplay(script).finished);  // its own harness comes and goes

  run.Step();  // the set-up step
  const int setupStep = run.Steps();
  ASSERT_TRUE(run.StepUntil([&] { return f.Phase() == GamePhaseCode::kPlaying; }, 60));
  EXPECT_EQ(run.Steps() - setupStep, 31) << "one second of 33 ms steps on the harness's own clock";
  ASSERT_TRUE(run.StepUntil([&] { return f.RefObjFighter()->IsFighterActive(); }, 200));
  run.Keys().Press(56);
  const int index = f.RefObjBeamIndex();
  ASSERT_TRUE(run.StepUntil([&] { return f.RefObjBeamIndex() != index; }, 10))
      << "the fighter reads the harness's own keys";
}

}  // namespace
