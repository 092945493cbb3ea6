#pragma once
#include <functional>
#include <string>

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

// A double-buffered canvas: a subclass draws its whole image into the
// off-screen picture, and every paint copies that picture to the control.
class OffscreenCanvas : public CanvasControl {
 public:
  std::function<void()> Created;  // raised after Initialize when the canvas opens

  void Event_Open() override;
  void Event_Paint(Graphics& g) override;
  virtual void CreateOffscreen(int depth, bool oldRenderer);
  virtual void DisposeOffscreen();
  virtual std::string VersionInfo();
  virtual bool RefOffscreenAvail();
  virtual int GetMouseLocalX();
  virtual int GetMouseLocalY();
  virtual int ScaledPosX(int x);
  virtual int ScaledPosY(int y);
  virtual bool IsPointIn(int x, int y);

  // For tests and the window: the picture as it stands (none before CreateOffscreen).
  const PicturePtr& RefOffscreenPicture() const { return OffscreenPicture; }

 protected:
  virtual void PaintOffscreen() {}
  virtual void RefreshPicture(bool now);
  virtual void Initialize() {}
  virtual void OffscreenCreated() {}
  virtual void OffscreenDisposed() {}
  virtual void PaintCanvas(Graphics& g);

  PicturePtr OffscreenPicture;
  Graphics* OffscreenGraphics = nullptr;  // the picture's own context
  int ItsWidth = 0;
  int ItsHeight = 0;
  int ItsDepth = 0;
  bool IsOffscreenAveil = false;
  int ItsFixedWidth = 0;
  int ItsFixedHeight = 0;
};
