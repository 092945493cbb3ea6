/*
 * Drives a GameField without a window. HeadlessField installs a fake clock and keyboard, seeds the
 * random source, opens the field and wires in a fake panel and score box; each Step advances the
 * clock by one nominal step and then steps the field. RunReplay starts the field, optionally opens
 * every area, and picks the area and difficulty. It then holds one entry of key bits per step
 * until the title returns or maxSteps runs out, taking FieldChecksum hashes during play and the
 * last positions seen in play.
 */
#include "engine/Replay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameSelector.h"
#include "engine/GameShell.h"
#include "platform/Random.h"

namespace {

class Fnv {
 public:
  // FNV-1a over the eight bytes of the value, low byte first: each byte is folded in by XOR, then
  // the hash is multiplied by the prime.
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (v >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ull;
    }
  }
  // Sign-extended to 64 bits first, so -1 folds in eight 0xFF bytes.
  void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  // Hashed by bit pattern, so positions must match exactly; 0.0 and -0.0 differ.
  void Add(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
  void Add(GameObj* o) {
    Add(o->Status());
    Add(o->RefPosX());
    Add(o->RefPosY());
    Add(o->Life());
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};
}  // namespace

void ReplayScore::CounterReset() { Score = 0; }

void ReplayScore::CounterIncrease(int points) { Score = ScoreCount::Add(Score, points); }

void ReplayScore::CounterMultiplication(double factor) { Score = ScoreCount::Multiply(Score, factor); }

void ReplayPanel::SetInfo(int status, int life, int repairs, int shield, int gifts) {
  ++Sends;
  Status = status;
  Life = life;
  Repairs = repairs;
  Shield = shield;
  Gifts = gifts;
}

HeadlessField::HeadlessField(std::uint64_t seed, std::unique_ptr<GameField> field)
    : field_(std::move(field)) {
  platform::SetClock(&clock_);
  platform::SetKeyboard(&keys_);
  platform::SeedRandom(seed);
  if (!field_) field_ = std::make_unique<GameField>();
  GameField* f = field_.get();
  // The hook is in place before Event_Open, so the field gets its offscreen surface when it is
  // opened.
  f->Created = [f] { f->CreateOffscreen(32, true); };
  f->Event_Open();
  f->SetGamePanel(&panel_, &score_);
}

HeadlessField::~HeadlessField() {
  // The field is destroyed first, so its teardown still runs with this harness's clock and
  // keyboard installed.
  field_.reset();
  platform::SetKeyboard(nullptr);
  platform::SetClock(nullptr);
}

void HeadlessField::Start() {
  Install();
  field_->PreProcess();
}

void HeadlessField::Install() {
  // Another harness made or ended after this one has switched the clock and
  // the keyboard (its end restores the real ones): take ours back.
  platform::SetClock(&clock_);
  platform::SetKeyboard(&keys_);
}

void HeadlessField::Step() {
  Install();
  // The clock moves before the step, so timed waits inside GameStep see the new time.
  clock_.Advance(kStepMicroseconds);
  field_->GameStep();
  ++steps_;
}

bool HeadlessField::StartGame(int limit) {
  // Two waits of up to `limit` steps each, so this can take up to 2 * limit steps.
  if (!StepUntil([this] { return field_->IsGameReady(); }, limit)) return false;
  field_->GameStart();
  return StepUntil([this] { return field_->Phase() == GamePhaseCode::kPlaying; }, limit);
}

void HeadlessField::HoldKeys(std::uint8_t bits) {
  const KeyCodes& codes = field_->RefObjFighter()->KeyCodeTable();
  // Every call sets all five slots. For example, kReplayLeft | kReplayFire presses those two and
  // releases the other three, and a key in consecutive entries simply stays pressed.
  for (int k = kKeyLeft; k <= kKeyFire; ++k) {  // the five polled slots
    if (bits & (1u << k)) {
      keys_.Press(codes[k]);
    } else {
      keys_.Release(codes[k]);
    }
  }
}

bool HeadlessField::StartArea(int area, int difficulty, int limit) {
  if (!StepUntil([this] { return field_->IsGameReady(); }, limit)) return false;
  field_->SetDifficultyLevel(difficulty);
  // The field may refuse the level, and that refusal is reported as failure.
  if (field_->RefDifficultyLevel() != difficulty) return false;
  if (area >= 0) {
    field_->GameCommand(GameCommandCode::kRight);  // straight to the selector page
    // Area 0 maps to the test-area command; any other area number is sent as the command code
    // itself, and the selector's answer is checked next.
    field_->GameCommand(area == 0 ? GameCommandCode::kTestArea : area);
    if (field_->RefGameSelector()->RefCurrentScenario() != area) return false;
  }
  return StartGame(limit);
}

std::uint64_t FieldChecksum(GameField& field, int score) {
  Fnv h;
  h.Add(field.Phase());
  h.Add(field.SubPhase());
  h.Add(score);
  h.Add(field.RefObjFighter());
  h.Add(field.RefObjBase());
  h.Add(field.RefObjGift());
  for (int i = 0; i <= GameField::kBeamUpper; ++i) h.Add(field.RefObjBeam(i));
  for (int i = 0; i <= field.RefObjEnemyBound(); ++i) h.Add(field.RefObjEnemy(i));
  for (int i = 0; i <= GameField::kShellUpper; ++i) {
    GameShell* s = field.RefShell(i);
    h.Add(s->Status());
    h.Add(s->PosX());
    h.Add(s->PosY());
  }
  for (int i = 0; i <= GameField::kExplosionUpper; ++i) {
    const auto& e = field.RefExplosion(i);
    // Offset by 10 so that a present explosion in phase 0 does not hash like an empty slot's 0.
    h.Add(e ? e->Phase() + 10 : 0);
  }
  return h.Value();
}

ReplayResult RunReplay(const ReplayScript& script) {
  ReplayResult result;
  HeadlessField run(script.seed);
  GameField& field = run.Field();
  run.Start();
  if (script.area >= 0) field.RefGameSelector()->SetRecord(-1, GameSelector::kAreaUpper);  // every area open
  const bool started = run.StartArea(script.area, script.difficulty, script.maxSteps);
  result.scenario = field.RefGameSelector()->RefCurrentScenario();
  if (!started) return result;

  GameObjFighter* fighter = field.RefObjFighter();
  // Clamped to at least 1 so the modulo never divides by zero; 30 gives checksums at steps 30, 60,
  // and so on.
  const int every = std::max(script.checksumEvery, 1);
  int step = 0;
  while (field.Phase() != GamePhaseCode::kTitle && step < script.maxSteps) {
    const std::uint8_t bits =
        step < static_cast<int>(script.keys.size()) ? script.keys[static_cast<size_t>(step)] : 0;
    run.HoldKeys(bits);
    run.Step();
    ++step;
    // `step` counts every step, but a checksum is taken only while the phase is playing.
    if (field.Phase() == GamePhaseCode::kPlaying && step % every == 0) {
      result.checksums.push_back(FieldChecksum(field, run.Score().Score));
    }
    if (field.Phase() == GamePhaseCode::kPlaying) {
      result.fighterX = fighter->RefPosX();
      result.fighterY = fighter->RefPosY();
      result.baseX = field.RefObjBase()->RefPosX();
      result.baseY = field.RefObjBase()->RefPosY();
    }
  }
  // Releases the keys so nothing stays held on the fake keyboard after the run.
  run.Keys().ReleaseAll();
  result.finished = field.Phase() == GamePhaseCode::kTitle;
  result.score = run.Score().Score;
  result.endStatus = field.RefEndStatus();
  result.playSteps = step;
  return result;
}
