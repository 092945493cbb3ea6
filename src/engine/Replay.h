#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "support/KeySlots.h"

// Running the field without a window, for tests, replays and benchmarks.

// The score box as the field sees it: 0..999999, floor on multiplication.
class ReplayScore : public GameScoreView {
 public:
  void CounterReset() override;
  void CounterIncrease(int points) override;
  void SetStatus(int status) override { Status = status; }
  int GetScore() override { return Score; }
  void CounterMultiplication(double factor) override;

  int Score = 0;
  int Status = 0;
};

// The status panel: keeps the last data sent and counts the sends.
class ReplayPanel : public GamePanelView {
 public:
  void SetInfo(int status, int life, int repairs, int shield, int gifts) override;

  int Sends = 0;
  int Status = 0, Life = 0, Repairs = 0, Shield = 0, Gifts = 0;
};

// A field opened headless with a fake clock, fake keys and a seeded Rnd().
// Each Step advances the clock by one nominal step (33 ms) before stepping,
// so the one-second waits take a fixed number of steps. Installs its clock
// and keyboard when made and again before every Start and Step (so a harness
// made and ended meanwhile, as by RunReplay, does not leave this one on the
// real clock), and removes them when destroyed.
class HeadlessField {
 public:
  static constexpr double kStepMicroseconds = 33'000.0;

  // `field` lets a test use a subclass; none makes a plain GameField.
  explicit HeadlessField(std::uint64_t seed = 12345, std::unique_ptr<GameField> field = nullptr);
  ~HeadlessField();
  HeadlessField(const HeadlessField&) = delete;
  HeadlessField& operator=(const HeadlessField&) = delete;

  void Start();  // PreProcess: the objects exist, phase 0
  void Step();
  // Steps until the predicate holds (checked before each step); false when
  // it still fails after `limit` steps.
  template <class Pred>
  bool StepUntil(Pred pred, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return true;
      Step();
    }
    return pred();
  }
  // From phase 0 or 1: waits for the title, requests a game and steps into play.
  bool StartGame(int limit = 400);
  // The same, first choosing the difficulty and, on the selector page, the
  // area (0 the test area; -1 keeps the selector's choice). False when the
  // area or difficulty cannot be chosen or play does not begin in time.
  bool StartArea(int area, int difficulty, int limit = 2000);
  // Holds the fighter's five polled keys as the replay bits say (bit k is
  // key slot k) and releases the others.
  void HoldKeys(std::uint8_t bits);

  GameField& Field() { return *field_; }
  platform::FakeKeyboard& Keys() { return keys_; }
  platform::FakeClock& Clock() { return clock_; }
  ReplayScore& Score() { return score_; }
  ReplayPanel& Panel() { return panel_; }
  int Steps() const { return steps_; }

 private:
  void Install();

  platform::FakeClock clock_;
  platform::FakeKeyboard keys_;
  ReplayScore score_;
  ReplayPanel panel_;
  std::unique_ptr<GameField> field_;
  int steps_ = 0;
};

// Per-step key states of the five polled keys, as bits: bit n is key slot n.
enum ReplayKey : std::uint8_t {
  kReplayLeft = 1 << kKeyLeft,
  kReplayRight = 1 << kKeyRight,
  kReplayDown = 1 << kKeyDown,
  kReplayUp = 1 << kKeyUp,
  kReplayFire = 1 << kKeyFire,
};

// One replayed game: the scenario is whatever the registered scenario factory
// makes; the keys are applied one entry per step of play (released after the
// last entry) until the game is torn down.
struct ReplayScript {
  std::uint64_t seed = 12345;
  int difficulty = DifficultyLevelCode::kNormal;
  int area = -1;  // the scenario index (0..9) to play, every area opened first; -1 the selector's own
  std::vector<std::uint8_t> keys;
  int checksumEvery = 30;
  int maxSteps = 20'000;
};

struct ReplayResult {
  bool finished = false;  // the game was played to its tear-down
  int score = 0;
  int endStatus = EndStatusCode::kNotEnded;
  int playSteps = 0;  // steps from the start of play to the tear-down
  int scenario = -1;  // the scenario index the selector started
  double fighterX = 0, fighterY = 0;
  double baseX = 0, baseY = 0;
  std::vector<std::uint64_t> checksums;  // one every checksumEvery steps of play
};

// A hash of what a step of play leaves: phase, score, every object's status
// and position, the bullets and the explosion ring.
std::uint64_t FieldChecksum(GameField& field, int score);

ReplayResult RunReplay(const ReplayScript& script);
