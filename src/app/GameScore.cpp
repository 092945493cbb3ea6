#include "app/GameScore.h"

#include <cmath>

#include "assets/Pictures.h"

void GameScore::CounterReset() {
  if (ItsScoreCounter) ItsScoreCounter->SetValue(0, false);
  Repaint();
}

void GameScore::CounterIncrease(int n) {
  if (ItsScoreCounter) ItsScoreCounter->Increase(n);
  Repaint();
}

void GameScore::SetStatus(int status) {
  ItsStatus = status;
  if (ItsScoreCounter) ItsScoreCounter->SetVisible(status > 1);
  Repaint();
}

int GameScore::GetScore() { return ItsScoreCounter ? ItsScoreCounter->GetValue() : 0; }

void GameScore::CounterMultiplication(double factor) {
  if (!ItsScoreCounter) return;
  double v = std::floor(ItsScoreCounter->GetValue() * factor);
  // Kept inside the counter's range before the conversion, which would
  // otherwise be undefined for a huge or non-finite product.
  if (!(v >= 0.0)) v = 0.0;
  if (v > 999999.0) v = 999999.0;
  ItsScoreCounter->SetValue(static_cast<int>(v), false);
  Repaint();
}

void GameScore::Initialize() { ItsStatus = 0; }

void GameScore::OffscreenCreated() {
  ItsScoreCounter = std::make_unique<CounterPicture>(OffscreenPicture, DigitPPict(), 65, 6, "R");
  ItsScoreCounter->SetRange(0, 999999);
  ItsScoreCounter->SetValue(0, false);
  ItsScoreCounter->SetVisible(false);
}

void GameScore::PaintOffscreen() {
  if (!OffscreenGraphics) return;
  OffscreenGraphics->DrawPicture(ScorePanelPict(), 0, 0);
  if (ItsScoreCounter) ItsScoreCounter->DrawPicture();
}

void GameScore::Repaint() {
  PaintOffscreen();
  RefreshPicture(false);
}
