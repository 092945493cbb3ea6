#pragma once
#include <array>
#include <cmath>
#include <memory>
#include <vector>

class GameField;
class GameObjFighter;

// One waypoint of a behaviour: a fixed point relative to the placement
// offset (type 0), or a point relative to the fighter's centre, approached
// (type 1) or fled (type -1). It ends on a squared-distance test or when its
// step limit has passed.
class GameAction {
 public:
  // Takes the action's target, end test and step limit on the given field.
  GameAction(int type, double x, double y, double endDistance, int timeLimit, GameField* field);
  virtual ~GameAction() = default;

  virtual void SetNextIndex(int next);
  virtual bool TestCondition(int x, int y);
  virtual void ActionStep();
  virtual void ActionReset();
  virtual int TestDirection(double x, double y);
  virtual int RefNextIndex();
  virtual void FindTarget();
  virtual void SetOffset(double x, double y);

  // Read-only views of our own, for tests.
  int StepCount() const { return StepCounter; }
  bool TargetAvail() const { return IsTargetAvail; }
  int TargetX() const { return ValidTargetX; }
  int TargetY() const { return ValidTargetY; }
  // The action as it was made: type, (x, y), end distance in pixels, limit.
  int TargetType() const { return ItsTargetType; }
  double TargetOffsetX() const { return ItsTargetX; }
  double TargetOffsetY() const { return ItsTargetY; }
  double EndDistance() const { return std::sqrt(ItsEndCondition2); }
  int TimeLimit() const { return ItsTimeLimit; }
  int NextIndex() const { return ItsNextIndex; }

 protected:
  int ItsTargetType = 0;
  double ItsTargetX = 0.0;
  double ItsTargetY = 0.0;
  double ItsEndCondition2 = 0.0;
  int ItsTimeLimit = 0;
  int ItsNextIndex = -1;
  int StepCounter = 0;
  double Pi8 = 0.0;
  GameObjFighter* ItsObjFighter = nullptr;  // not owned
  bool IsTargetAvail = false;
  double ItsOffsetX = 0.0;
  double ItsOffsetY = 0.0;
  int ValidTargetX = 0;
  int ValidTargetY = 0;
};

// What a waypoint action aims at: a fixed point relative to the placement
// offset, or a point relative to the fighter's centre, approached or fled.
// The values are what GameActionRow::type holds.
enum GameActionType : int { kFlee = -1, kFixed = 0, kApproach = 1 };

// A start direction that is no heading: at each reset the behaviour heads for
// its first action's target (see GameBhv::RefInitialSpeedD).
inline constexpr int kTowardFirstTarget = -1;

// What GameBhv::GameStep answers in place of a heading once its list has ended.
inline constexpr int kBehaviourEnded = -1;

// One row of a behaviour table (see GameBhvRow).
struct GameActionRow {
  static constexpr int kUnused = 99;
  int type = kUnused;  // a GameActionType; kUnused past the last action
  int x = 0;
  int y = 0;
  int endDistance = 0;
  int timeLimit = 0;
};

// A behaviour written as data: start point, initial direction, bonus, up to
// eight actions in index order and at most one link. End distances are in
// pixels (the action squares them). A variant is its row and one line:
//   inline constexpr GameBhvRow kDown{.initialSpeedD = kSouth, .actions = {{{kFixed, 0, 110, 10}}}};
//   class GameBhvDown : public GameBhvOf<kDown> {};
struct GameBhvRow {
  static constexpr int kMaxActions = 8;
  double initialPosX = 0.0;
  double initialPosY = 0.0;
  int initialSpeedD = kTowardFirstTarget;  // a heading, or kTowardFirstTarget
  std::array<GameActionRow, kMaxActions> actions{};
  int linkFrom = -1;  // the action whose end leads to linkTo; -1 none
  int linkTo = -1;
  int score = 0;
};

// A behaviour: an ordered list of waypoint actions that answers, for the
// enemy's centre, the direction to fly (0..31) or kBehaviourEnded once the
// list has ended.
class GameBhv {
 public:
  GameBhv() = default;
  virtual ~GameBhv() = default;
  GameBhv(const GameBhv&) = delete;
  GameBhv& operator=(const GameBhv&) = delete;

  virtual void GameSetup(GameField* field);
  virtual int GameStep(double x, double y);

 protected:
  virtual void SequenceSetup() {}

 public:
  virtual void GameReset();
  virtual void SetOffset(double x, double y);
  virtual double RefInitialPosX();
  virtual double RefInitialPosY();
  virtual double RefInitialSpeedD();

 protected:
  virtual void SetActionSequence(int index, int type, int x, int y, int endDistance, int timeLimit);
  virtual void SetActionNext(int index, int next);

 public:
  virtual int RefScore();

 protected:
  virtual void BhvReset() {}

  // Sizes the action list to upper bound n (n + 1 entries, all empty).
  void RedimActionSeq(int upperBound);
  // SequenceSetup from a table row: start values, the actions, the link.
  void LoadSequence(const GameBhvRow& row);
  // BhvReset from a table row: the bonus.
  void LoadScore(const GameBhvRow& row) { ItsScore = row.score; }

 public:
  // Read-only views of our own, for tests.
  int CurrentIndex() const { return SequenceIndex; }
  int ActionUpperBound() const { return static_cast<int>(ItsActionSeq.size()) - 1; }
  const GameAction* ActionAt(int index) const;
  double OffsetX() const { return ItsOffsetX; }
  double OffsetY() const { return ItsOffsetY; }
  // The start direction as set (kTowardFirstTarget: toward the first target at reset).
  int InitialDirection() const { return InitialSpeedD; }

 protected:
  std::vector<std::unique_ptr<GameAction>> ItsActionSeq;
  int SequenceIndex = 0;
  double InitialPosX = 0.0;
  double InitialPosY = 0.0;
  int InitialSpeedD = 0;
  double ItsOffsetX = 0.0;
  double ItsOffsetY = 0.0;
  GameField* ItsGameField = nullptr;  // not owned
  int ItsScore = 0;
};

using GameBhvPtr = std::shared_ptr<GameBhv>;

// A behaviour variant made from its table row: SequenceSetup loads the row,
// BhvReset its bonus. A variant that needs more overrides only that hook.
template <const GameBhvRow& Row>
class GameBhvOf : public GameBhv {
 public:
  static constexpr const GameBhvRow& kRow = Row;

 protected:
  void SequenceSetup() override { LoadSequence(Row); }
  void BhvReset() override { LoadScore(Row); }
};
