#pragma once
#include "Graphics.h"

namespace platform {
// What hosts a canvas on screen (the window layer's CanvasWidget). A canvas
// without a host (headless, in tests) paints nowhere and ignores refreshes.
class CanvasHost {
 public:
  virtual ~CanvasHost() = default;
  virtual void RequestRepaint() = 0;     // repaint soon, without erasing
  virtual void UpdateWindowNow() = 0;    // the window's immediate redraw
  virtual int WindowMouseX() const = 0;  // mouse position in window coordinates
  virtual int WindowMouseY() const = 0;
  virtual void SetMouseCursorHidden(bool hidden) = 0;
};
}  // namespace platform

// The framework's canvas control, free of any widget, so that the playing field
// and the other canvases run and test without a window. Position and size are
// in the window's coordinates.
class CanvasControl {
 public:
  virtual ~CanvasControl() = default;

  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  // Events, raised by the host (or by a test).
  virtual void Event_Open() {}
  virtual void Event_Paint(Graphics& g) { (void)g; }
  virtual void Event_MouseEnter() {}
  virtual void Event_MouseExit() {}
  virtual bool Event_MouseDown(int x, int y) {
    (void)x;
    (void)y;
    return false;
  }

  // Requests a repaint (the framework's refresh, without erasing).
  void Refresh();
  // Has the window redraw at once.
  void UpdateNow();
  int MouseX() const;  // in window coordinates; 0 without a host
  int MouseY() const;
  void SetMouseCursorHidden(bool hidden);

  void SetHost(platform::CanvasHost* host) { host_ = host; }
  platform::CanvasHost* Host() const { return host_; }

 private:
  platform::CanvasHost* host_ = nullptr;
};
