#pragma once
#include <array>
#include <memory>

#include "engine/GameCodes.h"
#include "engine/GameObj.h"
#include "support/KeySlots.h"

class KeyScanner;

// How the fighter moves for the movement keys held, by the index
// (v + 1) * 3 + (h + 1) with v, h in -1..1 (up / left negative); direction
// -1 keeps the heading and lets the fighter coast to a stop.
struct GameFighterMotion {
  int direction;
  double speed;
};
inline constexpr GameFighterMotion kFighterMotion[9] = {
    {kNorthWest, 3.0},  // up and left
    {kNorth, 3.0},      // up
    {kNorthEast, 3.0},  // up and right
    {kWest, 3.0},       // left
    {-1, 0.0},          // none, or opposite keys cancelling
    {kEast, 3.0},       // right
    {kSouthWest, 3.0},  // down and left
    {kSouth, 3.0},      // down
    {kSouthEast, 3.0},  // down and right
};

// The player's fighter. Free (status 3) it polls five of its six key codes
// each step, flies in eight directions inside its box, fires a ring shot every
// third step, counts down its gift shield and docking protection and sounds
// the low-life alarm. The supply base holds (2), places, steers, repairs and
// launches it through BaseCommand, LockPosition, SetSpeed and FighterRepair.
class GameObjFighter : public GameObj {
 public:
  static constexpr int kKeyUpper = kKeySlotCount - 1;  // key table slots 0..5, a KeySlot each

  GameObjFighter();
  ~GameObjFighter() override;

  virtual void BaseCommand(int command);
  virtual bool FighterRepair(int amount);
  virtual void LockPosition(double x, double y);
  virtual void SetSpeed(double speed, int direction);
  virtual bool PickupGift(int type);
  virtual int TestRepairGift();
  virtual bool IsFighterVisible();
  virtual void SetKeyCode(int k0, int k1, int k2, int k3, int k4, int k5);
  virtual bool IsFighterActive();

  // Read-only views of our own, for tests and replays.
  int ShieldType() const { return ItsShieldType; }
  int ShieldRemain() const { return ItsShieldRemain; }
  int ShieldBase() const { return ItsShieldBase; }
  int RepairGift() const { return ItsRepairGift; }
  int RefBeamWait() const { return BeamWait; }
  int AnimationPhase() const { return ItsPhase; }
  int KeyCode(int slot) const { return ItsKeyCodeTable[slot]; }
  const KeyCodes& KeyCodeTable() const { return ItsKeyCodeTable; }

 protected:
  void ObjStep() override;
  void ObjReset() override;
  void ObjSetup() override;
  void ObjHit() override;
  void DrawOverlay(Graphics& g) override;

  int ItsPhase = 0;
  int BeamWait = 0;
  int ItsMaxLife = 0;
  int ItsShieldType = GiftTypeCode::kNoShield;
  int ItsShieldRemain = 0;
  int ItsShieldBase = 0;
  int ItsRepairGift = 0;
  KeyCodes ItsKeyCodeTable{};
  std::unique_ptr<KeyScanner> ItsKeyScanner;

 private:
  void StepFree();
};
