#include "kinds/PlainKinds.h"

#include <cstdlib>
#include <string>
#include <variant>

#include "engine/Numeric.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

void GameObjBlock::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  ItsPictIndexX = ItsPhase < kSecondCellFrom ? 0 : 1;
}

void GameObjMissile::EnemyStep() {
  Animate();
  ItsPictIndexY = CurrentSpeedD;
}

void GameObjBigWheel::KindSetup() { ItsGameSlave = AddLauncher<GameSlaveMissile>(); }

void GameObjCarrier::KindReset() {
  if (const int* speed = std::get_if<int>(&ItsOption)) CurrentSpeedR = *speed * 0.9;
  ShowGift();
}

void GameObjCarrier::EnemyStep() { ShowGift(); }

void GameObjCarrier::ShowGift() {
  // Row 0 stands for no gift, a random one or an uncertain drop.
  ItsPictIndexX = 0;
  ItsPictIndexY = ItsGiftRate > 50 ? ItsGiftType + 1 : 0;
}

void GameObjTetra::KindReset() {
  const double r = Rnd();
  ItsType = ToInt(r * 1500.0) % kLooks;
  ItsPictIndexX = 0;
  ItsPictIndexY = ItsType;
}

void GameObjAreadisp::KindReset() {
  if (const int* row = std::get_if<int>(&ItsOption)) ItsPictIndexY = *row;
}

void GameObjMsg::KindSetup() {
  ItsMsgPict = Picture::Create(ItsWidth, ItsHeight, 8);
  ItsMsgPict->GraphicsContext().UseOldRenderer = true;
  // Its white ground lets the board show through the text.
  ItsMsgPict->SetTransparent(1);
  ItsMsgPict->PrepareForDrawing();
}

void GameObjMsg::KindReset() {
  const std::string* text = std::get_if<std::string>(&ItsOption);
  if (text == nullptr) return;  // any other option leaves the picture as it was
  // The stage writes it at set-up; its launch in play then finds it written.
  if (hasText_ && *text == written_) return;
  Graphics& g = ItsMsgPict->GraphicsContext();
  g.ForeColor = 0xFFFFFF;
  g.FillRect(0, 0, ItsWidth, ItsHeight);
  g.ForeColor = 0x000000;
  g.DrawString(*text, kTextX, kTextBaseline, kWrapWidth, false);
  // Built here so that the paint neither converts nor allocates.
  ItsMsgPict->PrepareForDrawing();
  written_ = *text;
  hasText_ = true;
}

void GameObjMsg::DrawOverlay(Graphics& g) {
  g.DrawPicture(ItsMsgPict, ToInt(CurrentPosX), ToInt(CurrentPosY));
}

void GameObjZigzag::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  if (ItsPhase > kLastFastPhase) {
    CurrentSpeedR = 0.5;
    ItsRotationMoment = 1;
    ItsPictIndexX = 1;
  } else {
    CurrentSpeedR = 3.2;
    ItsRotationMoment = 1000;  // past the turn wait's ceiling: never turns
    ItsPictIndexX = 0;
  }
  ItsPictIndexY = CurrentSpeedD;
}

void GameObjCheckPoint::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  ItsPictIndexX = ItsPhase >= 12 ? 1 : 0;
  ItsPictIndexY = 0;
}

void GameObjCross::EnemyStep() {
  ItsPhase = (ItsPhase + 1) % kCycle;
  ItsPictIndexX = std::abs(ItsPhase - 6);
  ItsPictIndexY = 0;
}

void GameObjSharp::EnemyStep() {
  ItsPictIndexX = 0;
  ItsPictIndexY = CurrentSpeedD % 16;
}
