#pragma once
#include <array>
#include <memory>

#include "engine/GameScenario.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/CounterPicture.h"

class GameField;

// The area selector: the ten scenarios (area i is scenario i, 0 the test
// area), the selected area, the highest open area, a record and a clear mark
// per area; it draws the area rows of the selector page, takes that page's
// commands and applies the end-of-game rules.
class GameSelector {
 public:
  static constexpr int kAreaUpper = 9;  // arrays 0..9

  // The selector's GameStatus: what the game in hand has done.
  static constexpr int kStatusNone = 0;      // no game started yet
  static constexpr int kStatusRunning = 1;   // a game started (GameStart)
  static constexpr int kStatusKeyTaken = 2;  // its area key taken (GameCheckPoint): it may open the next area

  // picture is the field's off-screen picture, which the rows and record
  // counters are drawn into.
  GameSelector(GameField* field, const PicturePtr& picture);
  virtual ~GameSelector() = default;
  GameSelector(const GameSelector&) = delete;
  GameSelector& operator=(const GameSelector&) = delete;

  virtual GameScenario* GetScenario();
  virtual void DrawSelector();
  virtual void GameSelectCommand(int code);
  virtual bool GameEnd(int score, int endStatus, int level);
  virtual void SetRecord(int index, int value);
  virtual int GetRecord(int index);
  virtual void GameStart();
  virtual void GameCheckPoint();

  // Read-only views of our own, for tests.
  int RefCurrentScenario() const { return CurrentScenario; }
  int RefScenarioLimit() const { return ItsScenarioLimit; }
  int RefValidScenario() const { return ValidScenario; }
  int RefRecordUpIndex() const { return RecordUpIndex; }
  int RefGameStatus() const { return GameStatus; }
  GameScenario* ScenarioAt(int index) const;
  const CounterPicture* RecordCounter(int index) const;

 protected:
  std::array<std::shared_ptr<GameScenario>, kAreaUpper + 1> ItsScenarioArrey{};
  int CurrentScenario = 1;
  int ItsScenarioLimit = 1;
  int ValidScenario = 0;
  Graphics* ItsGraphics = nullptr;  // the field picture's own context
  PicturePtr ItsPicture;            // keeps the context's picture alive
  std::array<std::unique_ptr<CounterPicture>, kAreaUpper + 1> ItsRecordArrey{};
  int RecordUpIndex = -1;
  std::array<int, kAreaUpper + 1> ItsClearArrey{};
  int GameStatus = 0;
};
