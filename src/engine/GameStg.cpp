#include "engine/GameStg.h"

#include <string>

#include "engine/GameField.h"
#include "platform/Error.h"
#include "platform/Sound.h"

// ---- GameEvent ----

GameEvent::GameEvent(int startStep, GameObjEnemy* enemy, double offsetX, double offsetY, bool bossFlag)
    : ItsStartTime(startStep),
      ItsGameObj(enemy),
      ItsOffsetX(offsetX),
      ItsOffsetY(offsetY),
      ItsBossFlag(bossFlag) {}

bool GameEvent::EventStep(int step) {
  if (IsEventStarted) return true;
  // Kept: an enemy still in play holds this event, and the rest of the list behind it.
  if (ItsStartTime <= step && (ItsGameObj->IsObjReady() || ItsGameObj->IsObjDead())) {
    ItsGameObj->RefBihavior()->SetOffset(ItsOffsetX, ItsOffsetY);
    ItsGameObj->GameReset();
    if (ItsBossFlag) ItsGameObj->SetStageBoss();
    ItsGameObj->GameActive();
    IsEventStarted = true;
  }
  return IsEventStarted;
}

void GameEvent::EventReset() { IsEventStarted = false; }

// ---- GameStg ----

void GameStg::GameSetup(GameField* field) {
  ItsGameField = field;
  GameReset();
}

void GameStg::GameReset() {
  ItsEventIndex = -1;
  IsStageEnd = false;
}

bool GameStg::GameStep() {
  if (IsStageEnd) return true;
  if (ItsEventIndex < 0) {
    EventsSetup();
    for (size_t i = 0; i < ItsEventArrey.size(); ++i) {
      if (ItsEventArrey[i] == nullptr) FatalError("GameStg: no event at index " + std::to_string(i));
    }
    ItsEventIndex = 0;
    StepCounter = 0;
    // A script without events has nothing to wait for.
    if (ItsEventArrey.empty()) {
      IsStageEnd = true;
    } else {
      ItsEventArrey[0]->EventReset();
    }
    return IsStageEnd;
  }
  const int upper = EventUpperBound();
  if (ItsEventIndex <= upper && ItsEventArrey[ItsEventIndex]->EventStep(StepCounter)) {
    ++ItsEventIndex;
    if (ItsEventIndex > upper) {
      IsStageEnd = true;
    } else {
      ItsEventArrey[ItsEventIndex]->EventReset();
    }
  }
  ++StepCounter;
  return IsStageEnd;
}

void GameStg::SetObjArrey(int index, const GameObjEnemyPtr& enemy, const GameBhvPtr& bhv,
                          const GameGunnerPtr& gunner, const GameOption& option) {
  if (index < 0) FatalError("GameStg.SetObjArrey: negative index");
  if (enemy == nullptr || bhv == nullptr) {
    FatalError("GameStg.SetObjArrey: no enemy or no behaviour at " + std::to_string(index));
  }
  SetUpEnemy(enemy.get(), ItsGameField, bhv, gunner, option);
  // Reset again now that behaviour, gunner and option are in place, so the kind's reset sees them.
  enemy->GameReset();
  if (index > ObjUpperBound()) ItsObjArrey.resize(static_cast<size_t>(index) + 1);
  ItsObjArrey[index] = enemy;
  // A full field table: the enemy stays in the stage's table but never plays.
  if (ItsGameField->AddEnemy(enemy.get()) < 0) Beep();
}

void GameStg::SetEventArrey(int index, int startStep, int enemyIndex, double offsetX, double offsetY,
                            bool bossFlag) {
  if (index < 0) FatalError("GameStg.SetEventArrey: negative index");
  GameObjEnemy* enemy = ObjAt(enemyIndex);
  if (enemy == nullptr) {
    FatalError("GameStg.SetEventArrey: event " + std::to_string(index) + " names no enemy at " +
               std::to_string(enemyIndex));
  }
  if (index > EventUpperBound()) ItsEventArrey.resize(static_cast<size_t>(index) + 1);
  ItsEventArrey[index] = std::make_unique<GameEvent>(startStep, enemy, offsetX, offsetY, bossFlag);
}

void GameStg::SetObjGift(int enemyIndex, int giftType, int rate) {
  GameObjEnemy* enemy = ObjAt(enemyIndex);
  if (enemy == nullptr) FatalError("GameStg.SetObjGift: no enemy at " + std::to_string(enemyIndex));
  enemy->SetGift(giftType, rate);
}

void GameStg::EventsClear() {
  for (auto& e : ItsObjArrey) {
    if (e != nullptr) {
      e->EnemyClear();
      e.reset();
    }
  }
  for (auto& ev : ItsEventArrey) ev.reset();
  ItsEventIndex = -1;
}

void GameStg::StageClear() {
  IsStageEnd = true;
  EventsClear();
}

void GameStg::RedimObjArrey(int upperBound) {
  ItsObjArrey.clear();
  ItsObjArrey.resize(upperBound < 0 ? 0 : static_cast<size_t>(upperBound) + 1);
}

void GameStg::RedimEventArrey(int upperBound) {
  ItsEventArrey.clear();
  ItsEventArrey.resize(upperBound < 0 ? 0 : static_cast<size_t>(upperBound) + 1);
}

GameObjEnemy* GameStg::ObjAt(int index) const {
  if (index < 0 || index > ObjUpperBound()) return nullptr;
  return ItsObjArrey[index].get();
}

const GameEvent* GameStg::EventAt(int index) const {
  if (index < 0 || index > EventUpperBound()) return nullptr;
  return ItsEventArrey[index].get();
}
