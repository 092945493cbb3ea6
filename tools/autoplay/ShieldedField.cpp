#include "autoplay/ShieldedField.h"

#include <algorithm>

#include "engine/GameObjFighter.h"
#include "engine/GameShell.h"

double ShieldedField::FighterStandIn::RefPosX() { return fighter->RefPosX(); }
double ShieldedField::FighterStandIn::RefPosY() { return fighter->RefPosY(); }
double ShieldedField::FighterStandIn::RefCenterX() { return fighter->RefCenterX(); }
double ShieldedField::FighterStandIn::RefCenterY() { return fighter->RefCenterY(); }
bool ShieldedField::FighterStandIn::IsObjActive() { return fighter->IsObjActive(); }
int ShieldedField::FighterStandIn::RefAttack() { return fighter->RefAttack(); }
double ShieldedField::FighterStandIn::RefBoundIn() { return fighter->RefBoundIn(); }
double ShieldedField::FighterStandIn::RefBoundOut() { return fighter->RefBoundOut(); }
int ShieldedField::FighterStandIn::RefWidth() { return fighter->RefWidth(); }
int ShieldedField::FighterStandIn::RefHeight() { return fighter->RefHeight(); }

void ShieldedField::FighterStandIn::GameHit(int attack) {
  // What the fighter's own hit would have taken from its life.
  *absorbed += std::max(attack - fighter->Defense(), 0);
}

void ShieldedField::CollisionObj(GameObj* a, GameObj* b) {
  if (b != ItsObjFighter.get()) {
    GameField::CollisionObj(a, b);
    return;
  }
  // The field's own contact test and hit order, with the stand-in as b: the
  // enemy takes the fighter's attack, the stand-in takes the enemy's.
  standIn_.fighter = ItsObjFighter.get();
  standIn_.absorbed = &absorbed_;
  GameField::CollisionObj(a, &standIn_);
}

void ShieldedField::CollisionShell(GameShell* shell) {
  // The field's bullet rule; a hit spends the bullet and is counted, and the
  // fighter keeps its life.
  if (!ShellHitsFighter(shell)) return;
  absorbed_ += std::max(shell->RefAttack() - ItsObjFighter->Defense(), 0);
  shell->GameHit();
}
