/*
 * CreateOffscreen makes a picture at the fixed size, or at the control's size when no fixed size
 * is set. It then calls OffscreenCreated and PaintOffscreen and requests a repaint. Each paint
 * copies the picture, stretched when the sizes differ, or fills the control white when there is no
 * picture. DisposeOffscreen releases the picture and zeroes the sizes.
 */
#include "OffscreenCanvas.h"

void OffscreenCanvas::Event_Open() {
  Initialize();
  if (Created) Created();
}

void OffscreenCanvas::Event_Paint(Graphics& g) { PaintCanvas(g); }

void OffscreenCanvas::CreateOffscreen(int depth, bool oldRenderer) {
  // Any depth other than 1, 8, 16 or 24 becomes 32; 0 and 15 both give 32.
  ItsDepth = (depth == 1 || depth == 8 || depth == 16 || depth == 24) ? depth : 32;
  // The fixed size is used only when both of its dimensions are at least 1.
  if (ItsFixedWidth >= 1 && ItsFixedHeight >= 1) {
    ItsWidth = ItsFixedWidth;
    ItsHeight = ItsFixedHeight;
  } else {
    ItsWidth = Width;
    ItsHeight = Height;
  }
  OffscreenPicture = Picture::Create(ItsWidth, ItsHeight, ItsDepth);
  // When creation fails, the state returns to no picture; no hook is called and no repaint is
  // requested.
  if (!OffscreenPicture) {
    OffscreenGraphics = nullptr;
    IsOffscreenAveil = false;
    ItsDepth = ItsWidth = ItsHeight = 0;
    return;
  }
  // This context belongs to the picture, so DisposeOffscreen clears the pointer before releasing
  // the picture.
  OffscreenGraphics = &OffscreenPicture->GraphicsContext();
  OffscreenGraphics->UseOldRenderer = oldRenderer;
  IsOffscreenAveil = true;
  OffscreenCreated();
  PaintOffscreen();
  RefreshPicture(false);
}

void OffscreenCanvas::DisposeOffscreen() {
  ItsDepth = ItsWidth = ItsHeight = 0;
  OffscreenGraphics = nullptr;
  OffscreenPicture.reset();
  IsOffscreenAveil = false;
  OffscreenDisposed();
}

std::string OffscreenCanvas::VersionInfo() { return "2012-05-03,1"; }

bool OffscreenCanvas::RefOffscreenAvail() { return IsOffscreenAveil; }

int OffscreenCanvas::GetMouseLocalX() { return MouseX() - Left; }
int OffscreenCanvas::GetMouseLocalY() { return MouseY() - Top; }

// A control of zero size maps every point to 0.
int OffscreenCanvas::ScaledPosX(int x) {
  // Maps control coordinates to picture coordinates, multiplying in 64 bits. With the control 320
  // wide and the picture 640, x 100 maps to 200.
  return Width == 0 ? 0 : static_cast<int>(static_cast<long long>(x) * ItsWidth / Width);
}
int OffscreenCanvas::ScaledPosY(int y) {
  return Height == 0 ? 0 : static_cast<int>(static_cast<long long>(y) * ItsHeight / Height);
}

bool OffscreenCanvas::IsPointIn(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }

void OffscreenCanvas::RefreshPicture(bool now) {
  Refresh();
  // Refresh only schedules a paint; now forces it at once.
  if (now) UpdateNow();
}

void OffscreenCanvas::PaintCanvas(Graphics& g) {
  if (!IsOffscreenAveil) {
    g.ForeColor = 0xFFFFFF;
    g.FillRect(0, 0, Width, Height);
  } else if (ItsWidth == Width && ItsHeight == Height) {
    g.DrawPicture(OffscreenPicture, 0, 0);
  } else {
    g.DrawPicture(OffscreenPicture, 0, 0, Width, Height, 0, 0, ItsWidth, ItsHeight);
  }
}
