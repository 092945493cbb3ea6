#pragma once
#include <memory>
#include <vector>

#include "engine/GameBhv.h"
#include "engine/GameGunner.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameOption.h"

class GameField;

// One entry of a stage's event list: from its start step on, and once its
// enemy is free (ready or gone), it places the enemy at its offset and
// launches it, as the stage boss when flagged.
class GameEvent {
 public:
  // The design's Constructor.
  GameEvent(int startStep, GameObjEnemy* enemy, double offsetX, double offsetY, bool bossFlag);
  virtual ~GameEvent() = default;

  virtual bool EventStep(int step);
  virtual void EventReset();

  // Read-only views of our own, for tests.
  bool Started() const { return IsEventStarted; }
  int StartTime() const { return ItsStartTime; }
  GameObjEnemy* Enemy() const { return ItsGameObj; }

 protected:
  int ItsStartTime = 0;
  GameObjEnemy* ItsGameObj = nullptr;  // not owned: an entry of the stage's enemy table
  bool IsEventStarted = false;
  double ItsOffsetX = 0.0;
  double ItsOffsetY = 0.0;
  bool ItsBossFlag = false;
};

// A stage: a table of ready-built enemies and an ordered list of timed events,
// built afresh on the first step after each reset. At most one event starts
// per step, strictly in list order.
//
// A stage script overrides EventsSetup only, as a list of lines:
//   void EventsSetup() override {
//     SetObjArrey(0, New<GameObjBlock>(), New<GameBhvDown>(), nullptr);
//     SetObjGift(0, -1, 50);
//     SetEventArrey(0, 10, 0, 200, -20, false);
//   }
// The tables grow to the highest index given; RedimObjArrey and
// RedimEventArrey size them up front as the scripts of the design do.
class GameStg {
 public:
  GameStg() = default;
  virtual ~GameStg() = default;
  GameStg(const GameStg&) = delete;
  GameStg& operator=(const GameStg&) = delete;

  virtual void GameSetup(GameField* field);
  virtual void GameReset();
  virtual bool GameStep();

 protected:
  virtual void EventsSetup() {}
  virtual void SetObjArrey(int index, const GameObjEnemyPtr& enemy, const GameBhvPtr& bhv,
                           const GameGunnerPtr& gunner, const GameOption& option = {});
  virtual void SetEventArrey(int index, int startStep, int enemyIndex, double offsetX, double offsetY,
                             bool bossFlag);
  virtual void SetObjGift(int enemyIndex, int giftType, int rate);
  virtual void EventsClear();

 public:
  virtual void StageClear();

 protected:
  void RedimObjArrey(int upperBound);
  void RedimEventArrey(int upperBound);

  // A new object for a script line: New<GameObjBlock>().
  template <class T>
  static std::shared_ptr<T> New() {
    return std::make_shared<T>();
  }

 public:
  // Read-only views of our own, for tests.
  int StepCount() const { return StepCounter; }
  int EventIndex() const { return ItsEventIndex; }
  bool StageEnded() const { return IsStageEnd; }
  int ObjUpperBound() const { return static_cast<int>(ItsObjArrey.size()) - 1; }
  int EventUpperBound() const { return static_cast<int>(ItsEventArrey.size()) - 1; }
  GameObjEnemy* ObjAt(int index) const;
  const GameEvent* EventAt(int index) const;

 protected:
  GameField* ItsGameField = nullptr;  // not owned
  int StepCounter = 0;
  int ItsEventIndex = -1;
  std::vector<std::unique_ptr<GameEvent>> ItsEventArrey;
  std::vector<GameObjEnemyPtr> ItsObjArrey;
  bool IsStageEnd = false;
};

using GameStgPtr = std::shared_ptr<GameStg>;
