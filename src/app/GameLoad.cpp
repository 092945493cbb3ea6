#include "app/GameLoad.h"

#include <algorithm>
#include <cstdlib>

#include "assets/Pictures.h"

void GameLoad::SetValue(int v) {
  ItsValue = v;
  if (!IsDisplayEnable) return;
  PaintOffscreen();
  RefreshPicture(false);
}

void GameLoad::SetEnable(bool b) {
  IsDisplayEnable = b;
  PaintOffscreen();
  RefreshPicture(false);
}

bool GameLoad::RefEnable() { return IsDisplayEnable; }

void GameLoad::Initialize() {
  IsDisplayEnable = false;
  ItsDisplayStatus = kNone;
  ItsValue = 0;
}

void GameLoad::OffscreenCreated() {
  OffscreenGraphics->PenWidth = 1;
  OffscreenGraphics->PenHeight = 1;
}

void GameLoad::PaintOffscreen() {
  if (!OffscreenGraphics) return;
  Graphics& g = *OffscreenGraphics;
  if (!IsDisplayEnable) {
    if (ItsDisplayStatus != kHiddenBand) {
      g.DrawPicture(LoadPict(), 0, 0, 50, 20, 0, 0, 50, 20);
      ItsDisplayStatus = kHiddenBand;
    }
    return;
  }
  if (ItsDisplayStatus == kGaugeBand) {
    g.ForeColor = 0x0000FF;
    g.DrawLine(10, 10, 45, 10);
  } else {
    g.DrawPicture(LoadPict(), 0, 0, 50, 20, 0, 20, 50, 20);
    ItsDisplayStatus = kGaugeBand;
  }
  // One pixel per step of the length, from x 10: a length of 0 (values 0 and
  // ±1) draws nothing, where a line from x 10 back to x 9 would leave a pixel
  // left of the wiped span.
  // Widened before the sum, so that the most negative value cannot overflow.
  const long long a = std::llabs(static_cast<long long>(ItsValue));
  const int length = static_cast<int>(std::min((a + 2) * 3 / 10, 36LL));
  if (length > 0) {
    g.ForeColor = ItsValue > 0 ? 0x00FF00 : 0xFF0000;
    g.DrawLine(10, 10, 9 + length, 10);
  }
}
