#pragma once
// One area played headless by the automatic pilot, from the area selector to
// the game's tear-down, with what each stage and the whole game came to. The
// same seed, area, difficulty and shield give the same results.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Pilot.h"
#include "engine/GameCodes.h"
#include "engine/Replay.h"

class GameSelector;
class SoundPlayer;

struct StageResult {
  int index = 0;           // in the scenario's list
  std::string name;        // the stage's class name
  int steps = 0;           // steps of play from the stage's start to the next stage's
  int destroyed = 0;       // enemies destroyed by damage (not flown off, not blown up by a boss's end)
  int score = 0;           // the game's score when the stage ended
  int points = 0;          // gained during the stage, its bonus included
  int bonus = 0;           // added when the stage started (its index)
  std::string jingle;      // "next", "final" or "" as the stage started
  int damage = 0;          // life the fighter lost
  long long absorbed = 0;  // damage the test shield kept from the fighter
  int repairs = 0;         // dockings that spent a repair
  bool bossDestroyed = false;
  // "boss" (its boss destroyed), "cleared" (its events done and the field
  // calm), "game over", "game end" (carried off with no repair left) or
  // "limit" (the run's step limit came first).
  std::string ended;
};

struct AreaResult {
  int area = 0;
  int difficulty = DifficultyLevelCode::kNormal;
  std::uint64_t seed = 0;
  bool shield = false;
  bool started = false;  // the selector offered the area and the game began
  bool cleared = false;
  bool gameOver = false;
  int endStatus = EndStatusCode::kNotEnded;
  int score = 0;  // after the end of play's difficulty multiplication
  int steps = 0;  // steps of play, start to tear-down
  bool keyTaken = false;
  bool newRecord = false;  // the selector marked a new record for the area
  int record = 0;
  int clearMark = 0;
  int areaLimit = 0;  // the highest area the selector offers afterwards
  std::vector<StageResult> stages;
};

class AreaRun {
 public:
  static constexpr int kDefaultMaxSteps = 120'000;

  // shield: play on the harness-only ShieldedField. quietSound: the
  // application's two sound players are replaced for the run's life by
  // silent ones that note the stage jingles.
  AreaRun(std::uint64_t seed, bool shield, bool quietSound = true);
  ~AreaRun();
  AreaRun(const AreaRun&) = delete;
  AreaRun& operator=(const AreaRun&) = delete;

  // Plays area 1..9, or 0 for the test area, at difficulty 0..2, from the
  // selector page to the tear-down. Several areas may be played in turn on
  // the same field, as one sitting at the game would.
  AreaResult Play(int area, int difficulty, int maxSteps = kDefaultMaxSteps);

  // Opens the areas up to `limit` on the selector, as a preference file with
  // those areas open would.
  void OpenAreas(int limit);

  HeadlessField& Harness() { return *run_; }
  GameSelector* Selector();

  // Runs one step of the harness; replaceable, e.g. to time the steps.
  std::function<void(HeadlessField&)> stepper = [](HeadlessField& h) { h.Step(); };

 private:
  class QuietPlayer;

  std::uint64_t seed_;
  bool shield_;
  std::shared_ptr<QuietPlayer> quietMain_, quietDebug_;
  std::shared_ptr<SoundPlayer> oldMain_, oldDebug_;
  std::unique_ptr<HeadlessField> run_;
  Pilot pilot_;
};

// One JSON line each, keys in a fixed order.
std::string StageJson(const StageResult& stage);
std::string AreaJson(const AreaResult& area);
