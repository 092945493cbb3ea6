/*
 * Runs a stage script in two halves. On the first GameStep after a reset it calls EventsSetup,
 * which fills the enemy table and the event list through Objects/Events or the Set* calls; each
 * enemy is set up and registered with the field as it is stored. Each later step offers only the
 * current event the step counter. When that event starts, the index moves on and the next event is
 * reset. Once the last event has started, the stage is over. Events point into the enemy table, so
 * the objects must be given before the events that name them.
 */
#include "engine/GameStg.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/GameField.h"
#include "engine/TypeName.h"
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
  // Once started, an event keeps answering true; only EventReset clears it, and GameStep calls
  // that only on the event it is about to offer.
  if (IsEventStarted) return true;
  // Kept: an enemy still in play holds this event, and the rest of the list behind it.
  if (ItsStartTime <= step && (ItsGameObj->IsObjReady() || ItsGameObj->IsObjDead())) {
    ItsGameObj->RefBihavior()->SetOffset(ItsOffsetX, ItsOffsetY);
    ItsGameObj->GameReset();
    if (ItsBossFlag) ItsGameObj->SetStageBoss();
    ItsGameObj->GameActive();
    IsEventStarted = true;
  }
  // False keeps GameStep on this event, so a later event can never start before it.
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
  // A negative index means the tables have not been built since the last reset. The build step
  // offers no event, and the counter starts at 0 for the next call.
  if (ItsEventIndex < 0) {
    EventsSetup();
    for (size_t i = 0; i < ItsEventArrey.size(); ++i) {
      // A slot left empty by RedimEventArrey, or skipped by SetEventArrey, stops the game here,
      // before any event is offered.
      if (ItsEventArrey[i] == nullptr) FatalError(StageName() + ": no event at index " + std::to_string(i));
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
  // Worked trace: the build call leaves StepCounter at 0, and each later call compares and then
  // adds one. An event with start step 60 can therefore start at the earliest on the 61st call
  // after the build. With three events (upper 2), the start of event 2 moves the index to 3, which
  // ends the stage.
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
  if (index < 0) FatalError(StageName() + ": negative object index");
  if (enemy == nullptr || bhv == nullptr) {
    FatalError(StageName() + ": no enemy or no behaviour for object " + std::to_string(index));
  }
  if (ObjAt(index) != nullptr)
    FatalError(StageName() + ": object " + std::to_string(index) + " is given twice");
  SetUpEnemy(enemy.get(), ItsGameField, bhv, gunner, option);
  // Reset again now that behaviour, gunner and option are in place, so the kind's reset sees them.
  enemy->GameReset();
  // Grows the table to index + 1, so a script may skip RedimObjArrey. Slots it jumps over stay
  // empty.
  if (index > ObjUpperBound()) ItsObjArrey.resize(static_cast<size_t>(index) + 1);
  ItsObjArrey[index] = enemy;
  // A full field table: the enemy stays in the stage's table but never plays.
  if (ItsGameField->AddEnemy(enemy.get()) < 0) Beep();
}

void GameStg::SetEventArrey(int index, int startStep, int enemyIndex, double offsetX, double offsetY,
                            bool bossFlag) {
  if (index < 0) FatalError(StageName() + ": negative event index");
  // ObjAt answers null both out of range and for an empty slot, so an event may name only an
  // object stored earlier.
  GameObjEnemy* enemy = ObjAt(enemyIndex);
  if (enemy == nullptr) {
    FatalError(StageName() + ": event " + std::to_string(index) + " names object " +
               std::to_string(enemyIndex) + ", which the stage does not have");
  }
  if (EventAt(index) != nullptr)
    FatalError(StageName() + ": event " + std::to_string(index) + " is given twice");
  if (index > EventUpperBound()) ItsEventArrey.resize(static_cast<size_t>(index) + 1);
  ItsEventArrey[index] = std::make_unique<GameEvent>(startStep, enemy, offsetX, offsetY, bossFlag);
}

void GameStg::SetObjGift(int enemyIndex, int giftType, int rate) {
  GameObjEnemy* enemy = ObjAt(enemyIndex);
  if (enemy == nullptr) {
    FatalError(StageName() + ": a gift for object " + std::to_string(enemyIndex) +
               ", which the stage does not have");
  }
  enemy->SetGift(giftType, rate);
}

// Each enemy gets EnemyClear before the table drops it. Index -1 makes the next GameStep rebuild,
// unless the stage is already marked ended.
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
  // The table is emptied before it is resized, so every slot starts empty: -1 gives no slots, 3
  // gives four. The dropped enemies get no EnemyClear here.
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

void GameStg::Objects(std::initializer_list<GameObjectRow> rows) {
  // The first pass checks every row and finds the highest index, so the table is sized once. For
  // example, rows 0 and {1, 3} give upper 3.
  int upper = -1;
  for (const GameObjectRow& row : rows) {
    if (row.index.first < 0 || row.index.last < row.index.first) {
      FatalError(StageName() + ": object rows " + std::to_string(row.index.first) + "-" +
                 std::to_string(row.index.last) + " are no range");
    }
    upper = std::max(upper, row.index.last);
  }
  RedimObjArrey(upper);
  for (const GameObjectRow& row : rows) {
    for (int i = row.index.first; i <= row.index.last; ++i) {
      // The makers run once per index, so each index gets its own enemy and behaviour. A row
      // without a gunner maker gives none.
      SetObjArrey(i, row.enemy(), row.bhv(), row.gunner != nullptr ? row.gunner() : nullptr, row.option);
      if (row.gift) SetObjGift(i, GiftCode(row.gift->type), row.gift->rate);
    }
  }
  // Any index from 0 to upper that no row covered is fatal.
  for (int i = 0; i <= upper; ++i) {
    if (ObjAt(i) == nullptr) FatalError(StageName() + ": object " + std::to_string(i) + " is missing");
  }
}

void GameStg::Events(std::initializer_list<GameEventRow> rows) {
  // An event's index is its row position. An empty list sizes to -1, so GameStep ends the stage on
  // its build step.
  RedimEventArrey(static_cast<int>(rows.size()) - 1);
  int index = 0;
  for (const GameEventRow& row : rows) {
    SetEventArrey(index++, row.step, row.object, row.x, row.y, row.boss);
  }
}

// Uses the dynamic type, so messages name the script subclass rather than GameStg.
std::string GameStg::StageName() const { return TypeName(typeid(*this)); }
