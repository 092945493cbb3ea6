#pragma once
#include <memory>

#include "engine/Numeric.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

class GameField;
class GameExplosion;
using GameExplosionPtr = std::shared_ptr<GameExplosion>;

// Status codes of ItsStatus: 0 ready, above 0 active (subclasses use further
// positive values), -1 dead.
inline constexpr int kObjReady = 0;
inline constexpr int kObjActive = 1;
inline constexpr int kObjDead = -1;

// The base of every sprite object in play: status, position, polar speed, the
// cell of a sprite sheet, life/attack/defence, two collision radii, a delayed
// self-destruct and the object's own explosion. Public template operations do
// the shared work and call the protected hooks that subclasses override.
//
// Ownership: the object owns its explosion (shared, because the field's
// explosion ring must keep a running explosion alive after its object is
// gone); the sheet is shared with every object of the kind; ItsGameField is a
// back reference to the field that owns or drives the object.
class GameObj {
 public:
  GameObj() = default;
  virtual ~GameObj() = default;
  GameObj(const GameObj&) = delete;
  GameObj& operator=(const GameObj&) = delete;

  virtual void GameMove();
  virtual void DrawObj(Graphics& g);
  virtual void GameStep();
  virtual void GameSetup(GameField* field);
  virtual void GameReset();
  virtual void GameActive();

 protected:
  virtual void ObjStep() {}
  virtual void ObjReset() {}
  virtual void ObjSetup() {}

 public:
  virtual double RefPosX() { return CurrentPosX; }
  virtual double RefPosY() { return CurrentPosY; }

 protected:
  virtual void SetSourcePict(const PicturePtr& p);

 public:
  virtual double RefCenterX() { return CurrentPosX + HalfWidth(); }
  virtual double RefCenterY() { return CurrentPosY + HalfHeight(); }
  virtual double GetDistance2(GameObj* other);
  virtual bool IsObjReady() { return ItsStatus == kObjReady; }
  virtual bool IsObjDead() { return ItsStatus == kObjDead; }
  virtual bool IsObjActive() { return ItsStatus > kObjReady; }
  virtual int RefAttack() { return ItsAttack; }
  virtual double RefBoundIn() { return ItsBoundIn; }
  virtual double RefBoundOut() { return ItsBoundOut; }
  virtual void GameHit(int attack);

 protected:
  virtual void ObjHit() {}

 public:
  virtual int RefWidth() { return ItsWidth; }
  virtual int RefHeight() { return ItsHeight; }
  virtual bool TestPixel(int x, int y);

 protected:
  virtual void GameExplode();
  virtual void SetExplosion(const GameExplosionPtr& e);
  virtual void DrawOverlay(Graphics& g) { (void)g; }

 public:
  virtual void GameDestruct();

 protected:
  virtual void ObjOut() {}

  // The whole-number half of the cell. Kept: the game centres, places and
  // aims by it, so an odd cell's centre lies half a pixel left of and above
  // its true middle; replays and collisions rest on that.
  int HalfWidth() const { return ItsWidth / 2; }
  int HalfHeight() const { return ItsHeight / 2; }

 public:
  virtual void SetTerminateWait(int n);
  virtual int RefSpeedD() { return CurrentSpeedD; }
  virtual int GetDirection(GameObj* other, int heading);

  // Read-only views of our own, for tests, replays and the benchmark.
  int Status() const { return ItsStatus; }
  int Life() const { return ItsLife; }
  int Defense() const { return ItsDefense; }
  double SpeedR() const { return CurrentSpeedR; }
  int PictIndexX() const { return ItsPictIndexX; }
  int PictIndexY() const { return ItsPictIndexY; }
  int TerminateWait() const { return ItsTerminateWait; }
  const GameExplosionPtr& Explosion() const { return ItsExplosion; }
  GameField* Field() const { return ItsGameField; }

 protected:
  double CurrentPosX = 0.0;
  double CurrentPosY = 0.0;
  double CurrentSpeedR = 0.0;
  int CurrentSpeedD = 0;
  int ItsWidth = 0;
  int ItsHeight = 0;
  PicturePtr ItsSourcePict;
  int ItsPictIndexX = 0;
  int ItsPictIndexY = 0;
  int ItsStatus = 0;
  double Pi8 = 0.0;
  GameField* ItsGameField = nullptr;  // back reference, not owned
  int ItsLife = 0;
  double ItsBoundOut = 0.0;
  double ItsBoundIn = 0.0;
  int ItsDefense = 0;
  int ItsAttack = 0;
  Graphics* ItsSourceGraphics = nullptr;  // the sheet's own context, kept with it
  GameExplosionPtr ItsExplosion;
  int ItsTerminateWait = 0;
};
