/*
 * AreaRun drives one HeadlessField from the selector into a chosen area, with the pilot supplying
 * keys during play. It records results per stage and per area, which StageJson and AreaJson turn
 * into one-line JSON. The constructor can swap the app's two sound players for silent ones that
 * count plays and remember the last sound; the destructor restores the originals. Each step of
 * Play snapshots the score, life, base status, absorbed damage and active enemies, steps once,
 * then credits the differences to the open stage. Stages open and close as the scenario's stage
 * index and end status change.
 */
#include "autoplay/AreaRun.h"

#include <array>
#include <cstdio>

#include "assets/Sounds.h"
#include "autoplay/ShieldedField.h"
#include "engine/GameCodes.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameScenario.h"
#include "engine/GameSelector.h"
#include "engine/GameStg.h"
#include "support/App.h"
#include "support/SoundPlayer.h"

namespace {
// The step budget StartArea gets to pass the selector pages and start the area.
constexpr int kSetUpLimit = 2000;
}  // namespace

// Plays nothing; remembers the last sound played at once (the jingles).
class AreaRun::QuietPlayer : public SoundPlayer {
 public:
  // Only immediate plays are recorded; queued sounds are dropped unheard.
  void Play(const SoundPtr& s) override {
    last = s.get();
    ++plays;
  }
  void PushQueue(const SoundPtr&, int) override {}
  void PlayQueue() override {}
  const Sound* last = nullptr;
  int plays = 0;
};

AreaRun::AreaRun(std::uint64_t seed, bool shield, bool quietSound)
    : seed_(seed), shield_(shield), pilot_(shield) {
  if (quietSound) {
    quietMain_ = std::make_shared<QuietPlayer>();
    quietDebug_ = std::make_shared<QuietPlayer>();
    oldMain_ = App()->ItsSoundPlayer;
    oldDebug_ = App()->ItsDebugSoundPlayer;
    App()->ItsSoundPlayer = quietMain_;
    App()->ItsDebugSoundPlayer = quietDebug_;
  }
  // With shield set, the run is given a ShieldedField, which Play finds by dynamic_cast to read
  // Absorbed.
  run_ = std::make_unique<HeadlessField>(seed, shield ? std::make_unique<ShieldedField>() : nullptr);
  run_->Start();
}

AreaRun::~AreaRun() {
  // The field is torn down while the quiet players are still installed, and only then are the
  // originals put back.
  run_.reset();
  if (quietMain_) {
    App()->ItsSoundPlayer = oldMain_;
    App()->ItsDebugSoundPlayer = oldDebug_;
  }
}

GameSelector* AreaRun::Selector() { return run_->Field().RefGameSelector(); }

void AreaRun::OpenAreas(int limit) {
  // Record -1 is the area limit reported as areaLimit. It is only ever raised here, never lowered.
  if (Selector()->RefScenarioLimit() < limit) Selector()->SetRecord(-1, limit);
}

AreaResult AreaRun::Play(int area, int difficulty, int maxSteps) {
  AreaResult result;
  result.area = area;
  result.difficulty = difficulty;
  result.seed = seed_;
  result.shield = shield_;
  HeadlessField& run = *run_;
  GameField& field = run.Field();
  // Null for unshielded runs, which leaves every absorbed count at 0.
  auto* shielded = dynamic_cast<ShieldedField*>(&field);
  GameSelector* selector = Selector();
  // Reads the end status and records at the moment it is called, so it serves both the early exit
  // and the normal end.
  auto finishArea = [&] {
    result.endStatus = field.RefEndStatus();
    result.cleared = result.endStatus == EndStatusCode::kGameClear;
    result.gameOver = result.endStatus == EndStatusCode::kGameOver;
    result.score = run.Score().Score;
    result.record = selector->GetRecord(area);
    result.clearMark = selector->GetRecord(GameSelector::kAreaUpper + 1 + area);
    result.areaLimit = selector->GetRecord(-1);
    return result;
  };

  // The selector page, the area, the difficulty, the start.
  if (!run.StartArea(area, difficulty, kSetUpLimit)) return finishArea();
  result.started = true;
  pilot_.Reset();

  GameObjFighter* fighter = field.RefObjFighter();
  GameObjBase* base = field.RefObjBase();
  GameScenario* scenario = field.RefGameScenario();

  // Holds each slot's enemy pointer only if that enemy was active before the step. A kill is
  // therefore counted once, in the step where an active enemy becomes dead with life below 1.
  std::array<const GameObjEnemy*, GameField::kEnemyUpper + 1> seen{};
  StageResult stage;
  bool stageOpen = false;
  int stageScore = 0;
  auto openStage = [&](int index) {
    stage = StageResult{};
    stage.index = index;
    GameStg* s = scenario->StageAt(index);
    stage.name = s != nullptr ? s->StageName() : std::string();
    stageScore = run.Score().Score;
    stageOpen = true;
  };
  auto closeStage = [&](const char* ended) {
    if (!stageOpen) return;
    stage.score = run.Score().Score;
    stage.points = stage.score - stageScore;
    // A stage that closes as "cleared" after its boss was destroyed is labelled "boss"; other
    // endings keep their own label.
    stage.ended = stage.bossDestroyed && std::string(ended) == "cleared" ? "boss" : ended;
    result.stages.push_back(stage);
    stageOpen = false;
  };

  int stageIndex = -1;
  int steps = 0;
  // Stops on return to the title or at maxSteps. The pilot's keys are held only while playing;
  // otherwise no keys are held.
  while (field.Phase() != GamePhaseCode::kTitle && steps < maxSteps) {
    run.HoldKeys(field.Phase() == GamePhaseCode::kPlaying ? pilot_.Decide(field) : 0);
    // Read before the step, so the bonus below is the score change of the step in which the stage
    // starts.
    const bool startsStage =
        scenario->Status() == GameScenario::kRunning && scenario->StageState() == GameScenario::kStageStart;
    const int scoreBefore = run.Score().Score;
    const int lifeBefore = fighter->Life();
    const int baseBefore = base->Status();
    const long long absorbedBefore = shielded != nullptr ? shielded->Absorbed() : 0;
    const int debugPlays = quietDebug_ ? quietDebug_->plays : 0;
    seen.fill(nullptr);
    // The enemy bound is inclusive.
    for (int i = 0; i <= field.RefObjEnemyBound(); ++i) {
      GameObjEnemy* e = field.RefObjEnemy(i);
      seen[i] = e->IsObjActive() ? e : nullptr;
    }

    stepper(run);
    ++steps;

    if (stageOpen) {
      ++stage.steps;
      if (startsStage) {
        stage.bonus = run.Score().Score - scoreBefore;
        // The jingle is judged only if the debug player played something during this step, by
        // comparing its last sound with the two stage sounds.
        if (quietDebug_ && quietDebug_->plays != debugPlays) {
          stage.jingle = quietDebug_->last == NextStageSnd().get()    ? "next"
                         : quietDebug_->last == FinalStageSnd().get() ? "final"
                                                                      : "other";
        }
      }
      // Only losses count; a rise in life adds nothing.
      if (fighter->Life() < lifeBefore) stage.damage += lifeBefore - fighter->Life();
      if (shielded != nullptr) stage.absorbed += shielded->Absorbed() - absorbedBefore;
      // A repair counts when the base goes from pulling in to repairing within one step.
      if (baseBefore == GameObjBase::kPullingIn && base->Status() == GameObjBase::kRepairing) ++stage.repairs;
      for (int i = 0; i <= field.RefObjEnemyBound(); ++i) {
        GameObjEnemy* e = field.RefObjEnemy(i);
        if (seen[i] == e && e->IsObjDead() && e->Life() < 1) {
          ++stage.destroyed;
          if (e->StageBoss()) stage.bossDestroyed = true;
        }
      }
    }

    // A game that ended while a stage ran ends that stage too.
    const int end = field.RefEndStatus();
    if (end == EndStatusCode::kGameOver) closeStage("game over");
    if (end == EndStatusCode::kGameEnd) closeStage("game end");
    // Stage changes are followed only while the end status is 0. The first change from -1 finds no
    // open stage, so closeStage does nothing. Once the index passes StageUpperBound, no new stage
    // is opened.
    if (end == 0 && scenario->StageIndex() != stageIndex) {
      closeStage("cleared");
      stageIndex = scenario->StageIndex();
      if (stageIndex <= scenario->StageUpperBound()) openStage(stageIndex);
    }
  }
  // Keys are released so that the next Play starts with none held.
  run.Keys().ReleaseAll();
  // A stage still open when the step limit is reached is closed as "limit".
  closeStage("limit");
  result.steps = steps;
  result.keyTaken = selector->RefGameStatus() == GameSelector::kStatusKeyTaken;
  // Set only once the run is back at the title and the selector's record-up index names this area.
  result.newRecord = field.Phase() == GamePhaseCode::kTitle && selector->RefRecordUpIndex() == area;
  return finishArea();
}

namespace {
// Escapes only quotes and backslashes; every other character is copied as it is.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
const char* Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

std::string StageJson(const StageResult& s) {
  char buf[512];
  // The numeric fields go into a 512-byte buffer that ends in a comma. The three strings are
  // quoted and appended outside the buffer, so their length is not bounded by it.
  std::snprintf(buf, sizeof buf,
                "\"index\":%d,\"steps\":%d,\"destroyed\":%d,\"score\":%d,\"points\":%d,\"bonus\":%d,"
                "\"damage\":%d,\"absorbed\":%lld,\"repairs\":%d,\"boss\":%s,",
                s.index, s.steps, s.destroyed, s.score, s.points, s.bonus, s.damage, s.absorbed, s.repairs,
                Bool(s.bossDestroyed));
  return "{\"stage\":" + Quoted(s.name) + "," + buf + "\"jingle\":" + Quoted(s.jingle) +
         ",\"ended\":" + Quoted(s.ended) + "}";
}

std::string AreaJson(const AreaResult& a) {
  char buf[512];
  // The seed is cast to unsigned long long to match %llu. Stages are written as a count only, not
  // as stage objects.
  std::snprintf(buf, sizeof buf,
                "{\"area\":%d,\"difficulty\":%d,\"seed\":%llu,\"shield\":%s,\"started\":%s,\"stages\":%zu,"
                "\"cleared\":%s,\"gameOver\":%s,\"endStatus\":%d,\"score\":%d,\"steps\":%d,\"keyTaken\":%s,"
                "\"newRecord\":%s,\"record\":%d,\"clearMark\":%d,\"areaLimit\":%d}",
                a.area, a.difficulty, static_cast<unsigned long long>(a.seed), Bool(a.shield),
                Bool(a.started), a.stages.size(), Bool(a.cleared), Bool(a.gameOver), a.endStatus, a.score,
                a.steps, Bool(a.keyTaken), Bool(a.newRecord), a.record, a.clearMark, a.areaLimit);
  return buf;
}
