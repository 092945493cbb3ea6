#pragma once
#include <memory>

#include "engine/GameField.h"
#include "support/CounterPicture.h"
#include "support/OffscreenCanvas.h"

// The score box of the strip (80 x 20): the score of the current game, its
// digits shown while a game runs.
class GameScore : public OffscreenCanvas, public GameScoreView {
 public:
  void CounterReset() override;
  void CounterIncrease(int n) override;
  void SetStatus(int status) override;
  int GetScore() override;
  void CounterMultiplication(double factor) override;

  int RefStatus() const { return ItsStatus; }

 protected:
  void PaintOffscreen() override;
  void Initialize() override;
  void OffscreenCreated() override;

  std::unique_ptr<CounterPicture> ItsScoreCounter;
  int ItsStatus = 0;

 private:
  void Repaint();
};
