/*
 * Runs the shared life cycle of a sprite object. GameSetup binds the field, clears the sheet, runs
 * the subclass's ObjSetup and then GameReset, which sets default radii, life and ready status
 * before ObjReset. GameActive turns a ready object active; only then do GameStep, GameMove and
 * DrawObj do work, since they skip ready and dead objects. GameHit takes off damage and, when life
 * reaches zero, calls ObjOut, explodes the object and marks it dead. A countdown set by
 * SetTerminateWait ends in GameDestruct.
 */
#include "engine/GameObj.h"

#include <algorithm>
#include <cmath>

#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "platform/Error.h"

void GameObj::GameMove() {
  if (ItsStatus <= kObjReady) return;
  // Heading times Pi8 gives the angle; with sine for x and minus cosine for y, an angle of zero
  // moves straight up, because screen y grows downward.
  const double a = Pi8 * CurrentSpeedD;
  CurrentPosX = CurrentPosX + CurrentSpeedR * std::sin(a);
  CurrentPosY = CurrentPosY - CurrentSpeedR * std::cos(a);
}

void GameObj::DrawObj(Graphics& g) {
  if (ItsStatus <= kObjReady) return;
  if (ItsSourcePict) {
    // The source rectangle is the cell's index times the cell size, e.g. column 2 of a 32-wide
    // sheet is read from x 64.
    g.DrawPicture(ItsSourcePict.get(), ToInt(CurrentPosX), ToInt(CurrentPosY), ItsWidth, ItsHeight,
                  ItsPictIndexX * ItsWidth, ItsPictIndexY * ItsHeight, ItsWidth, ItsHeight);
  }
  // The overlay is drawn even without a sheet, so an object with no sheet can draw itself here.
  DrawOverlay(g);
}

void GameObj::GameStep() {
  if (ItsStatus <= kObjReady) return;
  // A negative wait means no countdown. With a wait of 2, the next two steps run ObjStep and the
  // third step destructs instead.
  if (ItsTerminateWait < 0) {
    ObjStep();
  } else if (ItsTerminateWait == 0) {
    GameDestruct();
  } else {
    ObjStep();
    ItsTerminateWait = ItsTerminateWait - 1;
  }
}

void GameObj::GameSetup(GameField* field) {
  ItsGameField = field;
  Pi8 = kPi8;
  ItsSourcePict = nullptr;
  ItsSourceGraphics = nullptr;
  ItsPictIndexX = 0;
  ItsPictIndexY = 0;
  // ObjSetup runs before GameReset so that the cell size it sets feeds the radii computed there.
  ObjSetup();
  GameReset();
}

void GameObj::GameReset() {
  // A 32 x 16 cell gives both radii 8.0.
  ItsBoundOut = std::min(ItsWidth, ItsHeight) / 2.0;
  ItsBoundIn = ItsBoundOut;
  ItsAttack = 0;
  ItsDefense = 0;
  ItsLife = 1;
  ItsTerminateWait = -1;
  ItsStatus = kObjReady;
  // ObjReset runs last so a subclass can override any of these defaults.
  ObjReset();
}

void GameObj::GameActive() {
  if (ItsStatus == kObjReady) ItsStatus = kObjActive;
}

void GameObj::SetSourcePict(const PicturePtr& p) {
  // An empty sheet is a programming error that ends the program.
  if (!p) FatalError("GameObj::SetSourcePict: nil object (sprite sheet missing)");
  ItsSourcePict = p;
  ItsSourceGraphics = &p->GraphicsContext();
  if (p) p->PrepareForDrawing();  // set-up, not the first step that draws the object, converts the sheet
}

double GameObj::GetDistance2(GameObj* other) {
  const double dx = other->RefCenterX() - RefCenterX();
  const double dy = other->RefCenterY() - RefCenterY();
  // The squared distance between centres, compared against squared ranges so no square root is
  // needed.
  return dx * dx + dy * dy;
}

void GameObj::GameHit(int attack) {
  // Defence absorbs attack: attack 45 against defence 100 does no damage, and life never falls
  // below 0.
  const int damage = std::max(attack - ItsDefense, 0);
  ItsLife = std::max(ItsLife - damage, 0);
  // ObjHit runs on every hit, even one that does no damage.
  ObjHit();
  if (ItsLife <= 0) {
    ObjOut();
    GameExplode();
    ItsStatus = kObjDead;
  }
}

bool GameObj::TestPixel(int x, int y) {
  if (x < 0 || x >= ItsWidth || y < 0 || y >= ItsHeight) return false;
  // No sheet: nothing solid (the engine never asks such an object).
  if (ItsSourcePict == nullptr) return false;
  const Picture& sheet = *ItsSourcePict;
  const int px = ItsPictIndexX * ItsWidth + x;
  const int py = ItsPictIndexY * ItsHeight + y;
  if (px < 0 || py < 0 || px >= sheet.Width() || py >= sheet.Height()) return false;
  // White pixels are background; any other colour counts as solid.
  return sheet.Pixel(px, py) != kPureWhite;
}

void GameObj::GameExplode() {
  if (!ItsExplosion) return;
  // Resetting first lets the same explosion be triggered again at the object's whole-number
  // centre.
  ItsExplosion->GameReset();
  ItsExplosion->GameTrigger(CurrentPosX + HalfWidth(), CurrentPosY + HalfHeight());
  ItsGameField->AddExplosion(ItsExplosion);
}

void GameObj::SetExplosion(const GameExplosionPtr& e) {
  ItsExplosion = e;
  if (ItsExplosion) ItsExplosion->GameSetup();
}

void GameObj::GameDestruct() {
  GameExplode();
  ItsStatus = kObjDead;
}

void GameObj::SetTerminateWait(int n) {
  // Only an active object with no countdown running takes one, so a second call does not restart
  // it.
  if (ItsStatus > kObjReady && ItsTerminateWait < 0) ItsTerminateWait = n;
}

int GameObj::GetDirection(GameObj* other, int heading) {
  // A target that is not active yields north, which is then taken relative to the heading.
  Direction d = kNorth;
  if (other->IsObjActive()) {
    d = DirectionOf(other->RefCenterX() - RefCenterX(), other->RefCenterY() - RefCenterY());
  }
  return RelativeDirection(d, heading);
}
