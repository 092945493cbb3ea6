// The playing field's painting: the whole frame from a black fill, the
// screen of the phase, the game in its fixed order, the dimming mask.
#include "assets/Pictures.h"
#include "engine/GameCodes.h"
#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "engine/GameObjBase.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameScenario.h"
#include "engine/GameSelector.h"
#include "engine/GameShell.h"

namespace {
constexpr Color kMaskGrey = 0x999999;  // keeps 60 % of every pixel's brightness
}

void GameField::OffscreenCreated() {
  OffscreenGraphics->ForeColor = 0x000000;
  ItsFadeMask = Picture::Create(ItsWidth, ItsHeight, 8);
  if (!ItsFadeMask) return;
  Graphics& g = ItsFadeMask->GraphicsContext();
  g.UseOldRenderer = true;
  g.ForeColor = 0x000000;
  g.FillRect(0, 0, ItsFadeMask->Width(), ItsFadeMask->Height());
  Picture& mask = ItsFadeMask->Mask();
  Graphics& mg = mask.GraphicsContext();
  mg.UseOldRenderer = true;
  mg.ForeColor = kMaskGrey;
  mg.FillRect(0, 0, mask.Width(), mask.Height());
  // The masked drawing source is built now: the mask is first drawn during
  // play, at the end of a game.
  if (ItsFadeMask) ItsFadeMask->PrepareForDrawing();
}

void GameField::PreparePictures() {
  // Every picture painted into the field, the area selector's included, is
  // read and converted here, before the first step, so that no step reads a
  // file or allocates for it.
  for (const PicturePtr& p : {TitlePict(), LoadingPict(), Guide1Pict(), StoryPict(), DifficultyPict(),
                              Guide2Pict(), GoPict(), CompletedPict(), FadeMessagePict(), AreaMenuPict(),
                              AreaIndexPict(), AreaClearPict(), AreaUpPict(), DigitFPict()}) {
    if (p) p->PrepareForDrawing();
  }
}

void GameField::PaintOffscreen() {
  if (!OffscreenGraphics) return;
  Graphics& g = *OffscreenGraphics;
  g.ForeColor = 0x000000;
  g.FillRect(0, 0, ItsWidth, ItsHeight);
  switch (GamePhase) {
    case GamePhaseCode::kLoading:
      g.DrawPicture(TitlePict(), 64, TitleLogoPosition);
      g.DrawPicture(LoadingPict(), 168, 180);
      break;
    case GamePhaseCode::kStartUp:
      g.DrawPicture(TitlePict(), 64, TitleLogoPosition);
      break;
    case GamePhaseCode::kTitle:
      g.DrawPicture(TitlePict(), 64, TitleLogoPosition);
      if (GameSubPhase == TitleSubPhaseCode::kLogo) {
        g.DrawPicture(Guide1Pict(), 300, 280);
      } else if (GameSubPhase == TitleSubPhaseCode::kOpening) {
        g.DrawPicture(StoryPict(), 38, 110);
        g.DrawPicture(Guide1Pict(), 300, 280);
      } else if (GameSubPhase == TitleSubPhaseCode::kSelector) {
        ItsGameSelector->DrawSelector();
        g.DrawPicture(DifficultyPict(), 150, 93, 100, 12, 0, 12 * ItsDifficultyLevel, 100, 12);
        g.DrawPicture(Guide2Pict(), 50, 280);
      }
      break;
    case GamePhaseCode::kGameStart:
      g.DrawPicture(GoPict(), 10, 274);
      break;
    case GamePhaseCode::kPlaying:
      PaintGame(g);
      break;
    default:  // 4 and 5: the field stays black
      break;
  }
}

void GameField::PaintGame(Graphics& g) {
  if (ItsGameScenario && ItsGameScenario->IsScenarioEnd()) {
    if (ItsObjBase->IsFighterFree()) g.DrawPicture(CompletedPict(), 107, 144);
    if (!EndRequest) ItsObjBase->DrawTractor(g);
  }
  for (int i = 0; i <= ItsObjEnemyBound; ++i) ItsObjEnemy[i]->DrawObj(g);
  ItsObjGift->DrawObj(g);
  for (auto& beam : ItsObjBeam) beam->DrawObj(g);
  for (auto& explosion : ItsExplosion) {
    if (explosion) explosion->DrawExplosion(g);
  }
  for (auto& shell : ItsShell) shell->DrawShell(g);
  ItsObjFighter->DrawObj(g);
  ItsObjBase->DrawObj(g);
  if (EndRequest) {
    g.DrawPicture(ItsFadeMask, 0, 0);
    g.DrawPicture(FadeMessagePict(), 104, 134, 192, 32, 0, 32 * EndStatus, 192, 32);
  }
}
