#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/GameCodes.h"
#include "engine/GameObj.h"
#include "support/OffscreenCanvas.h"

class GameObjBase;
class GameObjFighter;
class GameObjBeam;
class GameObjEnemy;
class GameObjGift;
class GameShell;
class GameExplosion;
class GameScenario;
class GameSelector;
class WaitingCounter;

// What the field needs of the window's status panel (GamePanel implements it).
class GamePanelView {
 public:
  virtual ~GamePanelView() = default;
  virtual void SetInfo(int status, int life, int repairs, int shield, int gifts) = 0;
};

// What the field needs of the window's score box (GameScore implements it).
class GameScoreView {
 public:
  virtual ~GameScoreView() = default;
  virtual void CounterReset() = 0;
  virtual void CounterIncrease(int points) = 0;
  virtual void SetStatus(int status) = 0;
  virtual int GetScore() = 0;
  virtual void CounterMultiplication(double factor) = 0;
};

// The playing field: a 400 x 300 off-screen canvas that owns every game object
// for the life of the program, runs the phase machine once per step, tests
// collisions, keeps the score and the status panel up to date and paints the
// frame. It needs no window: a test makes one, calls Event_Open and
// CreateOffscreen(32, true), then PreProcess, and steps it.
//
// The step is split by concern: GameField.cpp (set-up and life cycle),
// GameFieldStep.cpp (phases, commands, score), GameFieldPaint.cpp,
// GameFieldCollision.cpp and GameFieldPools.cpp.
class GameField : public OffscreenCanvas {
 public:
  static constexpr int kBeamUpper = 9;        // shot ring, slots 0..9
  static constexpr int kEnemyUpper = 31;      // enemy table, slots 0..31
  static constexpr int kExplosionUpper = 31;  // explosion ring, slots 0..31
  static constexpr int kShellUpper = 95;      // bullet ring, slots 0..95

  GameField();
  ~GameField() override;
  GameField(const GameField&) = delete;
  GameField& operator=(const GameField&) = delete;

  // Events, raised with `if (StatusChanged) StatusChanged();`.
  std::function<void()> StatusChanged;
  std::function<void()> GetPrefs;
  std::function<void()> RecordUpdated;
  std::function<void()> TimerSync;

 protected:
  void PaintOffscreen() override;
  void Initialize() override;
  void OffscreenCreated() override;

 public:
  virtual void GameStep();
  virtual void BeamRelease(double x, double y);

 protected:
  virtual void GameMake();

 public:
  virtual void GameStart();
  virtual void GameEnd(int status);
  virtual bool IsGameReady();
  virtual bool IsGameRunning();
  virtual void SetGamePanel(GamePanelView* panel, GameScoreView* score);
  virtual void SetInfoLife(int life);
  virtual void SetInfoRepair(int repairs);
  virtual GameObjFighter* RefObjFighter();
  virtual void ClearEnemys();
  virtual int AddEnemy(GameObjEnemy* enemy);

 protected:
  virtual void CollisionTest();
  virtual void CollisionObj(GameObj* a, GameObj* b);

 public:
  virtual int GetActiveEnemyCount();

 protected:
  virtual bool CollisionBitmap(GameObj* a, GameObj* b);

 public:
  virtual void AddExplosion(const std::shared_ptr<GameExplosion>& explosion);

 protected:
  virtual void ClearExplosions();

 public:
  virtual bool ShellRelease(double x, double y, double angle, double advance);

 protected:
  virtual void CollisionShell(GameShell* shell);
  // Not virtual, our own: the bullet rule's test, shared with harness fields
  // that take the hit differently.
  bool ShellHitsFighter(GameShell* shell);

 public:
  virtual void BossDead();
  virtual void ThrowGift(int type, double x, double y, double speed, int direction);

 protected:
  virtual void CollisionGift();

 public:
  virtual int GetActiveShellCount();
  virtual void SetInfoShield(int shield);
  virtual void SetInfoGift(int gifts);
  virtual void ScoreReset();
  virtual void ScoreIncrese(int points);
  virtual void GameCommand(int code);
  virtual GameSelector* RefGameSelector();
  virtual void SetOpeningMode(int mode);
  virtual void SetDifficultyLevel(int level);
  virtual int RefDifficultyLevel();
  virtual void GameCheckPoint();
  virtual void SetLuckyMode(bool on);
  virtual void PostProcess();
  virtual void PreProcess();
  virtual bool IsSelectorReady();

  // Read-only views of our own, for tests, replays and the benchmark.
  int Phase() const { return GamePhase; }
  int SubPhase() const { return GameSubPhase; }
  int RefEndStatus() const { return EndStatus; }
  bool IsEndRequested() const { return EndRequest; }
  bool IsStartRequested() const { return StartRequest; }
  bool IsDisplayUpdated() const { return DisplayUpdated; }
  bool IsPanelInfoUpdated() const { return PanelInfoUpdated; }
  bool IsRecordUpdated() const { return ItsRecordUpdated; }
  bool IsLuckyMode() const { return GameLuckyMode; }
  int OpeningMode() const { return ItsOpeningMode; }
  int LogoPosition() const { return TitleLogoPosition; }
  GameObjBase* RefObjBase() const { return ItsObjBase.get(); }
  GameObjGift* RefObjGift() const { return ItsObjGift.get(); }
  GameObjBeam* RefObjBeam(int slot) const { return ItsObjBeam[slot].get(); }
  int RefObjBeamIndex() const { return ItsObjBeamIndex; }
  GameShell* RefShell(int slot) const { return ItsShell[slot].get(); }
  int RefShellIndex() const { return ItsShellIndex; }
  GameObjEnemy* RefObjEnemy(int slot) const { return ItsObjEnemy[slot]; }
  int RefObjEnemyBound() const { return ItsObjEnemyBound; }
  const std::shared_ptr<GameExplosion>& RefExplosion(int slot) const { return ItsExplosion[slot]; }
  int RefExplosionIndex() const { return ItsExplosionIndex; }
  GameScenario* RefGameScenario() const { return ItsGameScenario; }
  const PicturePtr& RefFadeMask() const { return ItsFadeMask; }

 protected:
  std::unique_ptr<GameObjBase> ItsObjBase;
  std::unique_ptr<GameObjFighter> ItsObjFighter;
  std::array<std::unique_ptr<GameObjBeam>, kBeamUpper + 1> ItsObjBeam;
  int ItsObjBeamIndex = 0;
  int GamePhase = 0;
  int GameSubPhase = 0;
  bool StartRequest = false;
  bool EndRequest = false;
  GamePanelView* ItsGamePanel = nullptr;  // the window's control, not owned
  bool DisplayUpdated = false;
  bool PanelInfoUpdated = false;
  int PanelInfoLife = 0;
  int PanelInfoRepair = 0;
  double PhaseStartTime = 0.0;
  std::array<GameObjEnemy*, kEnemyUpper + 1> ItsObjEnemy{};  // owned by stages and launchers
  int ItsObjEnemyBound = 0;
  GameScenario* ItsGameScenario = nullptr;  // owned by the selector
  int TitleLogoPosition = 0;
  std::array<std::shared_ptr<GameExplosion>, kExplosionUpper + 1> ItsExplosion;
  int ItsExplosionIndex = 0;
  int EndStatus = 0;
  std::array<std::unique_ptr<GameShell>, kShellUpper + 1> ItsShell;
  int ItsShellIndex = 0;
  std::unique_ptr<WaitingCounter> ItsWaitingCounter;
  std::unique_ptr<GameObjGift> ItsObjGift;
  int PanelInfoShield = 0;
  int PanelInfoGift = 0;
  GameScoreView* ItsGameScore = nullptr;  // the window's control, not owned
  std::unique_ptr<GameSelector> ItsGameSelector;
  // The title sub-phase the logo leads to: kOpening or kSelector.
  int ItsOpeningMode = TitleSubPhaseCode::kOpening;
  int ItsDifficultyLevel = 0;
  bool GameLuckyMode = false;
  PicturePtr ItsFadeMask;
  bool ItsRecordUpdated = false;
  double TotalStartTime = 0.0;

 private:
  // One step of each phase (GamePhaseCode), called by GameStep.
  void StepStartUp();
  void StepTitle();
  void StepGameStart();
  void StepPlay();  // in its fixed order of work
  void StepEndWait();
  void StepTearDown();
  void PaintGame(Graphics& g);
  void PreparePictures();  // part of GameMake: every picture painted into the field, read and converted
};
