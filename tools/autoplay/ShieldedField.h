#pragma once
// A playing field for harness runs only (the game never links it): its
// collision pass spares the fighter, so an automatic run tests the stages, not
// the pilot's skill. An enemy touching the fighter still takes the fighter's
// attack, and a bullet that reaches the fighter is still spent; the damage
// the fighter would have taken is counted instead of dealt. It adds no
// points of its own.
#include "engine/GameField.h"
#include "engine/GameObj.h"

class GameObjFighter;

class ShieldedField : public GameField {
 public:
  // Damage the shield has kept from the fighter since the field was made.
  long long Absorbed() const { return absorbed_; }

 protected:
  void CollisionObj(GameObj* a, GameObj* b) override;
  void CollisionShell(GameShell* shell) override;

 private:
  // Stands in for the fighter in the field's own contact test: it answers
  // with the fighter's place, radii, status and attack, and takes the hit
  // into the count instead of the fighter's life.
  class FighterStandIn : public GameObj {
   public:
    GameObjFighter* fighter = nullptr;
    long long* absorbed = nullptr;

    double RefPosX() override;
    double RefPosY() override;
    double RefCenterX() override;
    double RefCenterY() override;
    bool IsObjActive() override;
    int RefAttack() override;
    double RefBoundIn() override;
    double RefBoundOut() override;
    int RefWidth() override;
    int RefHeight() override;
    void GameHit(int attack) override;
  };

  FighterStandIn standIn_;
  long long absorbed_ = 0;
};
