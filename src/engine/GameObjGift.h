#pragma once
#include "engine/GameObj.h"

// The field's one gift: thrown from a destroyed enemy's centre, it drifts on
// until the fighter picks it up or it has left the field by 20 pixels.
// Its cell row is its GiftType (0..4, 9).
class GameObjGift : public GameObj {
 protected:
  void ObjStep() override;
  void ObjReset() override;
  void ObjSetup() override;

 public:
  virtual void GiftThrow(int type, double x, double y, double speed, int direction);
  virtual void GiftPicked();
  virtual int RefType();

 protected:
  virtual void SetType(int type);

 public:
  // Read-only views of our own, for tests.
  double PosX() const { return CurrentPosX; }
  double PosY() const { return CurrentPosY; }
  int SpeedD() const { return CurrentSpeedD; }

 protected:
  int ItsType = 0;
};
