/*
 * Each call goes to the host when one is set; without a host, requests are dropped and the mouse
 * reads as 0, 0.
 */
#include "Canvas.h"

void CanvasControl::Refresh() {
  if (host_) host_->RequestRepaint();
}

void CanvasControl::UpdateNow() {
  if (host_) host_->UpdateWindowNow();
}

int CanvasControl::MouseX() const { return host_ ? host_->WindowMouseX() : 0; }
int CanvasControl::MouseY() const { return host_ ? host_->WindowMouseY() : 0; }

void CanvasControl::SetMouseCursorHidden(bool hidden) {
  if (host_) host_->SetMouseCursorHidden(hidden);
}
