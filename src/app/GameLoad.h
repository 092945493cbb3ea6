#pragma once
#include "support/OffscreenCanvas.h"

// The load gauge of the strip (50 x 20): how much of the step interval the
// last step used, drawn only while the gauge is switched on.
class GameLoad : public OffscreenCanvas {
 public:
  // ItsDisplayStatus: which band of LoadPict the canvas shows.
  static constexpr int kNone = -1;       // none drawn yet
  static constexpr int kHiddenBand = 0;  // the gauge is off: row 0
  static constexpr int kGaugeBand = 1;   // the gauge is on: row 1, a line drawn over it

  virtual void SetValue(int v);
  virtual void SetEnable(bool b);
  virtual bool RefEnable();

  int RefValue() const { return ItsValue; }
  int RefDisplayStatus() const { return ItsDisplayStatus; }

 protected:
  void PaintOffscreen() override;
  void Initialize() override;
  void OffscreenCreated() override;

  int ItsValue = 0;
  bool IsDisplayEnable = false;
  int ItsDisplayStatus = kNone;
};
