#pragma once
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "support/OffscreenCanvas.h"

// The status panel of the strip (270 x 20): the band for the field's phase
// and, during a game, the fighter's life, repairs, shield and repair gifts.
class GamePanel : public OffscreenCanvas, public GamePanelView {
 public:
  void SetInfo(int status, int life, int repair, int shield, int gift) override;

  int RefGameStatus() const { return GameStatus; }

 protected:
  void PaintOffscreen() override;
  void Initialize() override;
  void OffscreenCreated() override;

  int GameStatus = 0;
  int FighterLife = 0;
  int RepairRemain = 0;
  int ShieldType = GiftTypeCode::kNoShield;
  int GiftCount = 0;
};
