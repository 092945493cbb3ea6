#pragma once
#include <memory>
#include <vector>

#include "engine/GameBhv.h"
#include "engine/GameExplosions.h"
#include "engine/GameGunner.h"
#include "engine/GameObj.h"
#include "engine/GameOption.h"
#include "engine/TableRow.h"

// One enemy kind as a table row: what it sets up once (sheet, cell size,
// explosion) and the constants and first cell it sets at every reset. The
// kinds of one family stand together in one table:
//   inline constexpr GameEnemyRow kPlainKinds[] = {
//       //   sheet             cell     explosion                  score out in  atk def life speed turn
//       {&ObjBlockPicture, 16, 16, GameExplosionKind::k16, 10, 10, 6, 45, 0, 100, 1.5, 1},  // GameObjBlock
//   };
struct GameEnemyRow {
  const PicturePtr* sheet = nullptr;  // a module value, read at set-up (the module fills it at start-up)
  int width = 0;
  int height = 0;
  GameExplosionKind explosion = GameExplosionKind::k16;
  int score = 1;
  double boundOut = 0.0;
  double boundIn = 0.0;
  int attack = 0;
  int defense = 0;
  int life = 1;
  double speed = 0.0;
  int rotationMoment = 0;
  int pictIndexX = 0;
  int pictIndexY = 0;
};

// The base of every enemy kind: steered by its behaviour with a limited
// turning rate, free flight once the behaviour has ended (removed when it has
// flown off the field), an optional gunner, a kill score with the behaviour's
// and the gunner's bonus, a gift roll at death and the stage-boss mark.
//
// Status: 0 ready, 1 steered, 2 free flight, -1 gone.
// A kind is made from its table row through GameEnemyOf, which fills ObjSetup
// and EnemyReset; the kind itself fills KindSetup (launchers), KindReset (its
// own counters), EnemyStep (animation and own logic) and optionally EnemyOut
// and DrawOverlay.
class GameSlave;

class GameObjEnemy : public GameObj {
 public:
  static constexpr int kSteered = 1;
  static constexpr int kFreeFlight = 2;

 protected:
  void ObjStep() override;
  void ObjReset() override;
  void ObjOut() override;

  virtual void EnemyStep() {}
  virtual void EnemyReset() {}

 public:
  virtual void SetBihavior(const GameBhvPtr& bhv);

 private:
  // Resets the behaviour and puts the enemy at its start: the cell's
  // whole-number centre on the start point, heading as the behaviour begins.
  void PlaceAtBehaviourStart();

 protected:
  virtual int ReduceDirection(int n, int prev);

 public:
  virtual GameBhv* RefBihavior();
  virtual void SetGunner(const GameGunnerPtr& gunner);
  virtual void SetStageBoss();
  virtual void SetGift(int type, int rate);
  virtual void SetOption(const GameOption& option);

 protected:
  virtual void EnemyOut() {}

 public:
  virtual void EnemyClear();

 protected:
  // For a kind's ObjSetup: its sheet, cell size and a new explosion.
  void SetUpFromRow(const GameEnemyRow& row);
  // For a kind's EnemyReset: takes every constant of its row.
  void ApplyRow(const GameEnemyRow& row);

  // For a kind's set-up: a new launcher of class S, set up on our field and
  // owned by us, kept in slot order (defined in GameSlave.h):
  //   ItsGameSlave = AddLauncher<GameSlaveMissile>();
  template <class S>
  std::shared_ptr<S> AddLauncher();

 public:
  // The launchers AddLauncher made, in slot order.
  const std::vector<std::shared_ptr<GameSlave>>& Launchers() const { return ItsLaunchers; }

 public:
  // Read-only views of our own, for tests and the kinds' tests.
  bool StageBoss() const { return IsStageBoss; }
  int Score() const { return ItsScore; }
  int GiftType() const { return ItsGiftType; }
  int GiftRate() const { return ItsGiftRate; }
  const GameOption& Option() const { return ItsOption; }
  bool SilentMode() const { return ItsSilentMode; }
  int RotationMoment() const { return ItsRotationMoment; }
  GameGunner* RefGunner() const { return ItsGunner.get(); }
  double PosX() const { return CurrentPosX; }
  double PosY() const { return CurrentPosY; }
  int SpeedD() const { return CurrentSpeedD; }

 protected:
  static constexpr int kRotationWaitMax = 999;

  GameBhvPtr ItsBehavior;
  int ItsRotationMoment = 0;
  int RotationWait = 0;
  GameGunnerPtr ItsGunner;
  bool IsStageBoss = false;
  int ItsGiftType = 0;
  int ItsGiftRate = 0;
  GameOption ItsOption;
  int ItsScore = 0;
  bool ItsSilentMode = false;
  std::vector<std::shared_ptr<GameSlave>> ItsLaunchers;  // owned, in slot order
};

using GameObjEnemyPtr = std::shared_ptr<GameObjEnemy>;

// A kind made from its table row: ObjSetup takes the sheet, cell size and
// explosion once, then KindSetup (launchers); EnemyReset takes the constants
// and first cell at every reset, then KindReset (the kind's own counters).
// The row is a family table and the kind's index in it, or one row alone
// (see TableRow.h). A kind's class holds only what is its own:
//   class GameObjBlock : public GameEnemyOf<kPlainKinds, plain_kind::kBlock> {
//     void EnemyStep() override;  // animation
//   };
template <const auto& Table, int Index = kRowAlone>
class GameEnemyOf : public GameObjEnemy {
 public:
  static constexpr const GameEnemyRow& kRow = RowOf<Table, Index>();

 protected:
  void ObjSetup() override {
    SetUpFromRow(kRow);
    KindSetup();
  }
  void EnemyReset() override {
    ApplyRow(kRow);
    KindReset();
  }
  virtual void KindSetup() {}
  virtual void KindReset() {}
};

// The set-up that a stage's SetObjArrey and a launcher's SlaveSetup share:
// the enemy's GameSetup (its kind's ObjSetup, which may register launchers'
// enemies first), the behaviour's GameSetup and SetBihavior, the gunner's
// GameSetup and SetGunner when there is one, SetOption when it is not empty.
// Neither a missing enemy nor a missing behaviour is allowed.
void SetUpEnemy(GameObjEnemy* enemy, GameField* field, const GameBhvPtr& bhv, const GameGunnerPtr& gunner,
                const GameOption& option);
