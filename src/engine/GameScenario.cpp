/*
 * Steps one game through its ordered stages. Constructor must run once after construction: it
 * keeps the field, which SetStageArrey needs for each stage's GameSetup, before StagesSetup builds
 * the list. GameStep first checks every slot is filled. It then moves each stage through start,
 * running, events done and end wait, waiting for the field to calm down before it clears the stage
 * and advances. StageEnd and GameEnd cut this short from outside.
 */
#include "engine/GameScenario.h"

#include <string>

#include "assets/Sounds.h"
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "platform/Error.h"
#include "support/App.h"

namespace {
constexpr int kWaitBetweenStages = 15;
constexpr int kWaitAfterLastStage = 30;
}  // namespace

void GameScenario::Constructor(GameField* field) {
  ItsGameField = field;
  StageEndWait = std::make_unique<WaitingCounter>();
  ScenarioCondition = ScenarioConditionCode::kNeverOffered;
  IsConstructed = true;
  StagesSetup();
  GameReset();
}

void GameScenario::SetStageArrey(int index, const GameStgPtr& stage) {
  // A negative index or a null stage is fatal rather than skipped.
  if (index < 0 || stage == nullptr)
    FatalError("GameScenario.SetStageArrey: no stage at " + std::to_string(index));
  stage->GameSetup(ItsGameField);
  // The list only grows: setting index 5 on a three-stage list makes it six long, leaving slots 3
  // and 4 null until set.
  if (index > StageUpperBound()) ItsStageArrey.resize(static_cast<size_t>(index) + 1);
  ItsStageArrey[index] = stage;
}

void GameScenario::GameStep() {
  // The first step after a reset does no stage work; it clears enemies, makes any null slot fatal,
  // and ends at once if the list is empty.
  if (ItsStatus == kNotStarted) {
    ItsGameField->ClearEnemys();
    for (size_t i = 0; i < ItsStageArrey.size(); ++i) {
      if (ItsStageArrey[i] == nullptr) FatalError("GameScenario: no stage at index " + std::to_string(i));
    }
    ItsStatus = ItsStageArrey.empty() ? kEnded : kRunning;
    return;
  }
  if (ItsStatus != kRunning) return;

  const int upper = StageUpperBound();
  // The index is in range here, since reaching upper + 1 always sets kEnded.
  GameStg* stage = ItsStageArrey[ItsStageArreyIndex].get();
  switch (StageStatus) {
    case kStageStart:
      stage->GameReset();
      if (ItsStageArreyIndex > 0) {
        // The bonus equals the index: the third stage (index 2) adds 2, and the opening stage adds
        // nothing and plays no jingle.
        ItsGameField->ScoreIncrese(ItsStageArreyIndex);
        // Kept: the jingles go to the debug player, heard only once "?" enables it.
        App()->ItsDebugSoundPlayer->Play(ItsStageArreyIndex < upper ? NextStageSnd() : FinalStageSnd());
      }
      StageStatus = kStageRunning;
      break;
    case kStageRunning:
      if (stage->GameStep()) StageStatus = kStageEventsDone;
      break;
    case kStageEventsDone:
      if (ItsGameField->GetActiveEnemyCount() == 0) {
        // The last stage waits only for the enemies to go; earlier stages also wait for every
        // bullet to leave.
        if (ItsStageArreyIndex == upper) {
          StageEndWait->CounterStart(kWaitAfterLastStage);
          StageStatus = kStageEndWait;
        } else if (ItsGameField->GetActiveShellCount() == 0) {
          StageEndWait->CounterStart(kWaitBetweenStages);
          StageStatus = kStageEndWait;
        }
      }
      break;
    case kStageEndWait:
      if (StageEndWait->CounterTest()) {
        ItsGameField->ClearEnemys();
        stage->StageClear();
        ++ItsStageArreyIndex;
        StageStatus = kStageStart;
        if (ItsStageArreyIndex > upper) ItsStatus = kEnded;
      }
      break;
    default:
      break;
  }
}

void GameScenario::GameReset() {
  ItsStatus = kNotStarted;
  ItsStageArreyIndex = 0;
  StageStatus = kStageStart;
}

bool GameScenario::IsScenarioEnd() { return ItsStatus == kEnded; }

void GameScenario::StageEnd() {
  // Only a running stage is cut short; in other states the call does nothing.
  if (StageStatus == kStageRunning) StageStatus = kStageEventsDone;
}

int GameScenario::RefScenarioCondition() { return ScenarioCondition; }

void GameScenario::GameEnd() {
  if (ItsStatus != kRunning) return;
  ItsGameField->ClearEnemys();
  ItsStageArrey[ItsStageArreyIndex]->StageClear();
  // Setting the index past the end and the status to kEnded matches how the last stage ends
  // normally.
  ItsStageArreyIndex = StageUpperBound() + 1;
  StageStatus = kStageStart;
  ItsStatus = kEnded;
}

void GameScenario::RedimStageArrey(int upperBound) {
  ItsStageArrey.clear();
  // A negative upper bound leaves the list empty.
  ItsStageArrey.resize(upperBound < 0 ? 0 : static_cast<size_t>(upperBound) + 1);
}

void GameScenario::Stages(std::initializer_list<GameStageRow> rows) {
  RedimStageArrey(static_cast<int>(rows.size()) - 1);
  int index = 0;
  for (const GameStageRow& row : rows) SetStageArrey(index++, row.make());
}

GameStg* GameScenario::StageAt(int index) const {
  if (index < 0 || index > StageUpperBound()) return nullptr;
  return ItsStageArrey[index].get();
}
