#pragma once
#include <string>

#include "platform/Canvas.h"

// The about box's 16 x 8 badge of the system the program is built for.
class TargetSystemDisplay : public CanvasControl {
 public:
  void Event_Paint(Graphics& g) override;
  virtual std::string VersionInfo();
};
