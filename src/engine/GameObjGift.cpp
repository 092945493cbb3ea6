/*
 * Handles one gift on the field. GiftThrow sets its type, centre and velocity, and ObjStep kills
 * it once it lies more than 20 pixels outside the field. GiftPicked queues the pickup sound and
 * kills it. SetType ties the picture row to the type.
 */
#include "engine/GameObjGift.h"

#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "engine/GameCodes.h"
#include "engine/SoundPriority.h"
#include "support/App.h"

namespace {
constexpr int kCell = 8;
constexpr double kRadius = 4.0;
}  // namespace

void GameObjGift::ObjSetup() {
  SetSourcePict(ObjGiftPicture);
  ItsWidth = kCell;
  ItsHeight = kCell;
  SetType(GiftTypeCode::kRedShield);
}

void GameObjGift::ObjReset() {
  ItsBoundOut = kRadius;
  ItsBoundIn = kRadius;
  CurrentPosX = 0.0;
  CurrentPosY = 0.0;
  CurrentSpeedR = 0.0;
  CurrentSpeedD = kNorth;
}

void GameObjGift::ObjStep() {
  // Lost once its cell lies wholly more than 20 pixels beyond an edge.
  if (CurrentPosX + ItsWidth < -20.0 || CurrentPosX > 420.0 || CurrentPosY + ItsHeight < -20.0 ||
      CurrentPosY > 320.0) {
    ItsStatus = kObjDead;
  }
}

void GameObjGift::GiftThrow(int type, double x, double y, double speed, int direction) {
  SetType(type);
  // The given point is the gift's centre, so half the cell is taken off to get the corner
  // position.
  CurrentPosX = x - HalfWidth();
  CurrentPosY = y - HalfHeight();
  CurrentSpeedR = speed;
  CurrentSpeedD = direction;
}

void GameObjGift::GiftPicked() {
  App()->ItsSoundPlayer->PushQueue(GiftPickupSound, sound_priority::kEvent);
  ItsStatus = kObjDead;
}

int GameObjGift::RefType() { return ItsType; }

void GameObjGift::SetType(int type) {
  ItsType = type;
  ItsPictIndexX = 0;
  ItsPictIndexY = type;
}
