// The playing field's collision pass: shots against enemies, enemies against
// the fighter (two radii, then the pixel test on the enemy's sprite), bullets
// against the fighter's inner radius, and the gift.
#include <algorithm>

#include "engine/GameField.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameShell.h"

void GameField::CollisionTest() {
  // The shot fired longest ago comes first.
  for (int k = 0; k <= kBeamUpper; ++k) {
    GameObjBeam* beam = ItsObjBeam[(ItsObjBeamIndex + k) % (kBeamUpper + 1)].get();
    if (!beam->IsObjActive()) continue;
    for (int i = ItsObjEnemyBound; i >= 0; --i) {
      if (ItsObjEnemy[i]->IsObjActive()) CollisionObj(ItsObjEnemy[i], beam);
    }
  }
  GameObj* fighter = ItsObjFighter.get();
  for (int i = ItsObjEnemyBound; i >= 0; --i) {
    if (ItsObjEnemy[i]->IsObjActive()) CollisionObj(ItsObjEnemy[i], fighter);
  }
  for (auto& shell : ItsShell) {
    if (shell->IsShellBusy()) CollisionShell(shell.get());
  }
  CollisionGift();
}

void GameField::CollisionObj(GameObj* a, GameObj* b) {
  if (!a->IsObjActive() || !b->IsObjActive()) return;
  const double sumIn = a->RefBoundIn() + b->RefBoundIn() - 1;
  const double sumOut = a->RefBoundOut() + b->RefBoundOut() - 1;
  const double inner = sumIn * sumIn;
  const double outer = sumOut * sumOut;
  const double d = a->GetDistance2(b);
  if (d > outer) return;
  if (d > inner && !CollisionBitmap(a, b)) return;
  // Both sides hit with the attacks as they were before the contact; the
  // enemy first, so its death comes before the shot's or fighter's damage.
  const int attackA = a->RefAttack();
  const int attackB = b->RefAttack();
  a->GameHit(attackB);
  b->GameHit(attackA);
}

bool GameField::CollisionBitmap(GameObj* a, GameObj* b) {
  struct Disc {
    double x, y, w, h, r, left, right, top, bottom;
  };
  auto discOf = [](GameObj* o) {
    Disc s{};
    s.x = o->RefPosX();
    s.y = o->RefPosY();
    s.w = o->RefWidth();
    s.h = o->RefHeight();
    s.r = o->RefBoundOut();
    // The box of the outer disc, clipped to the object's own cell.
    s.left = s.x + std::max(s.w / 2 - s.r, 0.0);
    s.right = s.x + std::min(s.w / 2 + s.r, s.w);
    s.top = s.y + std::max(s.h / 2 - s.r, 0.0);
    s.bottom = s.y + std::min(s.h / 2 + s.r, s.h);
    return s;
  };
  const Disc da = discOf(a);
  const Disc db = discOf(b);

  const int x0 = ToInt(std::max(da.left, db.left) - da.x);
  const int x1 = ToInt(std::min(da.right, db.right) - da.x) - 1;
  const int y0 = ToInt(std::max(da.top, db.top) - da.y);
  const int y1 = ToInt(std::min(da.bottom, db.bottom) - da.y) - 1;
  if (x0 > x1 || y0 > y1) return false;

  const double cbx = db.x - da.x + db.w / 2;
  const double cby = db.y - da.y + db.h / 2;
  const double cax = da.w / 2;
  const double cay = da.h / 2;
  const double rb2 = db.r * db.r;
  const double ra2 = da.r * da.r;

  // Rows nearer the other object first, so a contact ends the scan early.
  const bool downward = cby < cay;
  const int first = downward ? y0 : y1;
  const int step = downward ? 1 : -1;
  for (int y = first; downward ? y <= y1 : y >= y0; y += step) {
    for (int x = x0; x <= x1; ++x) {
      const double bx = cbx - x, by = cby - y;
      if (bx * bx + by * by > rb2) continue;
      const double ax = cax - x, ay = cay - y;
      if (ax * ax + ay * ay > ra2) continue;
      if (a->TestPixel(x, y)) return true;
    }
  }
  return false;
}

void GameField::CollisionShell(GameShell* shell) {
  if (!ShellHitsFighter(shell)) return;
  ItsObjFighter->GameHit(shell->RefAttack());
  shell->GameHit();
}

bool GameField::ShellHitsFighter(GameShell* shell) {
  if (!shell->IsShellBusy() || !ItsObjFighter->IsObjActive()) return false;
  const double dx = ItsObjFighter->RefCenterX() - shell->RefCenterX();
  const double dy = ItsObjFighter->RefCenterY() - shell->RefCenterY();
  const double r = ItsObjFighter->RefBoundIn();
  // A fighter with attack 0 (red shield, docking protection) lets bullets pass.
  return dx * dx + dy * dy <= r * r && ItsObjFighter->RefAttack() > 0;
}

void GameField::CollisionGift() {
  if (!ItsObjGift->IsObjActive() || !ItsObjFighter->IsFighterActive()) return;
  const double sum = ItsObjGift->RefBoundOut() + ItsObjFighter->RefBoundOut() + 0.5;
  const double d = ItsObjGift->GetDistance2(ItsObjFighter.get());
  if (d <= sum * sum && ItsObjFighter->PickupGift(ItsObjGift->RefType())) ItsObjGift->GiftPicked();
}
