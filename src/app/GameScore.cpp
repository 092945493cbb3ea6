/*
 * Shows the score through a CounterPicture made when the offscreen picture is created; before that
 * the counter calls are skipped and GetScore answers 0. Every change repaints the panel picture
 * and then the counter over it. Sums and products go through ScoreCount::Add and Multiply, and the
 * counter's range is 0 to ScoreCount::kMax.
 */
#include "app/GameScore.h"

#include "assets/Pictures.h"
#include "engine/GameCodes.h"
#include "engine/Numeric.h"

void GameScore::CounterReset() {
  if (ItsScoreCounter) ItsScoreCounter->SetValue(0, false);
  Repaint();
}

void GameScore::CounterIncrease(int n) {
  if (ItsScoreCounter) ItsScoreCounter->SetValue(ScoreCount::Add(ItsScoreCounter->GetValue(), n), true);
  Repaint();
}

void GameScore::SetStatus(int status) {
  ItsStatus = status;
  // Phases above kTitle are those of a running game; at the title and before, the digits are
  // hidden.
  if (ItsScoreCounter) ItsScoreCounter->SetVisible(status > GamePhaseCode::kTitle);  // while a game runs
  Repaint();
}

int GameScore::GetScore() { return ItsScoreCounter ? ItsScoreCounter->GetValue() : 0; }

void GameScore::CounterMultiplication(double factor) {
  if (!ItsScoreCounter) return;
  ItsScoreCounter->SetValue(ScoreCount::Multiply(ItsScoreCounter->GetValue(), factor), false);
  Repaint();
}

void GameScore::Initialize() { ItsStatus = GamePhaseCode::kStartUp; }

void GameScore::OffscreenCreated() {
  // The counter draws DigitPPict digits into the offscreen picture at x 65, y 6 of the 80 x 20
  // box.
  ItsScoreCounter = std::make_unique<CounterPicture>(OffscreenPicture, DigitPPict(), 65, 6, "R");
  ItsScoreCounter->SetRange(0, ScoreCount::kMax);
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
