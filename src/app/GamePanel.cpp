/*
 * Draws the strip's status panel into its offscreen picture. SetInfo stores the five values and
 * repaints at once; PaintOffscreen copies the band of PanelPict for the phase and, only during a
 * game, adds the life line, the repair bar, the shield icon and up to two repair-gift icons.
 * Nothing is painted until the offscreen graphics exist.
 */
#include "app/GamePanel.h"

#include <algorithm>

#include "assets/Pictures.h"
#include "engine/GameCodes.h"

void GamePanel::SetInfo(int status, int life, int repair, int shield, int gift) {
  GameStatus = status;
  FighterLife = life;
  RepairRemain = repair;
  ShieldType = shield;
  GiftCount = gift;
  PaintOffscreen();
  RefreshPicture(false);
}

void GamePanel::Initialize() {
  GameStatus = GamePhaseCode::kStartUp;
  FighterLife = 0;
  RepairRemain = 0;
  ShieldType = GiftTypeCode::kNoShield;
  GiftCount = 0;
}

void GamePanel::OffscreenCreated() {
  OffscreenGraphics->ForeColor = 0x00FF00;
  OffscreenGraphics->PenWidth = 1;
  OffscreenGraphics->PenHeight = 1;
}

void GamePanel::PaintOffscreen() {
  if (!OffscreenGraphics) return;
  Graphics& g = *OffscreenGraphics;
  // The band row: 2 during a game, 1 at the title, 0 before it.
  const int band =
      GameStatus == GamePhaseCode::kGameStart ? 2 : (GameStatus == GamePhaseCode::kTitle ? 1 : 0);
  g.DrawPicture(PanelPict(), 0, 0, 350, 20, 0, band * 20, 350, 20);
  if (GameStatus != GamePhaseCode::kGameStart) return;
  // One pixel per life point from x 100, capped at 100: a life of 30 draws x 100 to 129.
  if (FighterLife > 0) g.DrawLine(100, 10, 99 + std::min(FighterLife, 100), 10);
  if (RepairRemain > 0) {
    // Four pixels per repair, ending at x 89: three repairs give w 12, drawn from x 78.
    const int w = 4 * RepairRemain;
    g.DrawPicture(RepairPict(), 90 - w, 8, w, 5, 0, 0, w, 5);
  }
  // GiftInfoPict has a 10-pixel row per gift kind.
  constexpr int repairRow = GiftTypeCode::kRepairGift * 10;
  // The shield's own row of GiftInfoPict is picked by its code times 10.
  if (ShieldType > GiftTypeCode::kNoShield) {
    g.DrawPicture(GiftInfoPict(), 220, 6, 10, 10, 0, ShieldType * 10, 10, 10);
  }
  if (GiftCount >= 1) g.DrawPicture(GiftInfoPict(), 232, 6, 10, 10, 0, repairRow, 10, 10);
  if (GiftCount >= 2) g.DrawPicture(GiftInfoPict(), 244, 6, 10, 10, 0, repairRow, 10, 10);
}
