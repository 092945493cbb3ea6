#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameBhv.h"
#include "engine/GameCodes.h"
#include "engine/GameGunner.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameOption.h"

class GameField;

// Makes a new object of class T: New<GameObjBlock>() in a script line, or
// New<GameObjBlock> alone as a stage table's column.
template <class T>
struct GameMaker {
  std::shared_ptr<T> operator()() const { return std::make_shared<T>(); }
};
template <class T>
inline constexpr GameMaker<T> New{};

// An event's boss flag: the stage ends when this event's enemy dies.
enum GameBossFlag : bool { kNotBoss = false, kBoss = true };

// A gift an object of a stage carries: its GiftType and drop rate in percent.
struct GameGiftRow {
  GiftType type = GiftType::kRedShield;
  int rate = 0;
};
inline std::optional<GameGiftRow> Gift(GiftType type, int rate) { return GameGiftRow{type, rate}; }

// The text option of a stage object ("R", "L", a board text).
inline GameOption Text(const char* text) { return GameOption{std::string(text)}; }

// One object index of a stage table, or a run of indexes whose rows are
// alike ({3, 5}); each index gets objects of its own.
struct GameObjIndex {
  GameObjIndex(int index) : first(index), last(index) {}  // NOLINT: a bare index reads best in a table
  GameObjIndex(int from, int to) : first(from), last(to) {}
  int first;
  int last;
};

// One row of a stage's object table: index (or run), enemy, behaviour,
// gunner (nullptr for none), option, gift.
struct GameObjectRow {
  template <class E, class B>
  GameObjectRow(GameObjIndex index, GameMaker<E>, GameMaker<B>, std::nullptr_t = nullptr,
                GameOption option = {}, std::optional<GameGiftRow> gift = {})
      : index(index),
        enemy(&Make<GameObjEnemy, E>),
        bhv(&Make<GameBhv, B>),
        option(std::move(option)),
        gift(gift) {}
  template <class E, class B, class G>
  GameObjectRow(GameObjIndex index, GameMaker<E>, GameMaker<B>, GameMaker<G>, GameOption option = {},
                std::optional<GameGiftRow> gift = {})
      : index(index),
        enemy(&Make<GameObjEnemy, E>),
        bhv(&Make<GameBhv, B>),
        gunner(&Make<GameGunner, G>),
        option(std::move(option)),
        gift(gift) {}

  GameObjIndex index;
  std::shared_ptr<GameObjEnemy> (*enemy)() = nullptr;
  std::shared_ptr<GameBhv> (*bhv)() = nullptr;
  std::shared_ptr<GameGunner> (*gunner)() = nullptr;  // none: no gunner
  GameOption option;
  std::optional<GameGiftRow> gift;

  // Makes a T as its Base: the columns' maker, also the registries' rows.
  template <class Base, class T>
  static std::shared_ptr<Base> Make() {
    return std::make_shared<T>();
  }
};

// One row of a stage's event list, in list order: start step, object index,
// offset x and y in field pixels, boss flag.
struct GameEventRow {
  int step = 0;
  int object = 0;
  double x = 0.0;
  double y = 0.0;
  GameBossFlag boss = kNotBoss;
};

// One entry of a stage's event list: from its start step on, and once its
// enemy is free (ready or gone), it places the enemy at its offset and
// launches it, as the stage boss when flagged.
class GameEvent {
 public:
  GameEvent(int startStep, GameObjEnemy* enemy, double offsetX, double offsetY, bool bossFlag);
  virtual ~GameEvent() = default;

  virtual bool EventStep(int step);
  virtual void EventReset();

  // Read-only views of our own, for tests.
  bool Started() const { return IsEventStarted; }
  int StartTime() const { return ItsStartTime; }
  GameObjEnemy* Enemy() const { return ItsGameObj; }
  double OffsetX() const { return ItsOffsetX; }
  double OffsetY() const { return ItsOffsetY; }
  bool BossFlag() const { return ItsBossFlag; }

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
// A stage script overrides EventsSetup only, as two tables: the object table
// (each object with its gift), then the event list:
// void EventsSetup() override {
//   // clang-format off
//   Objects({
//     // index  enemy                behaviour         gunner                  option  gift
//     {      0, New<GameObjBlock>,   New<GameBhvDown>, New<GameGunnerRndSlow>},
//     { {1, 3}, New<GameObjCarrier>, New<GameBhvDown>, nullptr,                {},     Gift(kRepairGift, 5)}
//   });
//   Events({
//     // step  object    x    y
//     {    60,      0, 200, -30},
//     {    90,      3, 200, -30, kBoss}
//   });
//   // clang-format on
// }
// The tables grow to the highest index given; RedimObjArrey and
// RedimEventArrey size them up front for a script that fills them call by
// call. An index given twice is a fatal error naming the stage.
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
  // The stage tables name their gifts by kind alone: Gift(kRepairGift, 50).
  using enum GiftType;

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

  // The object table: sized to the highest index, then every index in order
  // of the rows with its gift. Every index from 0 up must be given once.
  void Objects(std::initializer_list<GameObjectRow> rows);
  // The event list: sized to the rows, then every event in list order.
  void Events(std::initializer_list<GameEventRow> rows);

 public:
  // The stage's class name, for messages.
  std::string StageName() const;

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
