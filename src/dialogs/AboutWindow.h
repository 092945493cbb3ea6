#pragma once
#include <QDialog>
#include <functional>

#include "dialogs/TargetSystemDisplay.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"

class QLabel;
namespace platform {
class CanvasWidget;
}

// A canvas that shows one picture, its backdrop, at its top left, and passes
// the pointer's entering and leaving on to its window.
class BackdropCanvas : public CanvasControl {
 public:
  PicturePtr Backdrop;
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;

  void Event_Paint(Graphics& g) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
};

// The modal box that names the program and its version; any key or mouse
// press in it closes it.
class AboutWindow : public QDialog {
 public:
  explicit AboutWindow(QWidget* parent = nullptr);
  ~AboutWindow() override;

  // The open box, or nullptr when none is open.
  static AboutWindow* Instance();

  // Controls.
  QLabel* AppName() const { return appName_; }
  QLabel* AppCopy() const { return appCopy_; }
  BackdropCanvas& AppIcon() { return appIcon_; }
  TargetSystemDisplay& TheTargetSystemDisplay() { return targetSystem_; }
  platform::CanvasWidget* AppIconWidget() const { return appIconWidget_; }
  platform::CanvasWidget* TargetSystemWidget() const { return targetSystemWidget_; }

  // Handlers.
  void AppIcon_MouseExit();
  void AppIcon_MouseEnter();
  bool Event_KeyDown();
  bool Event_MouseDown(int x, int y);

 protected:
  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  BackdropCanvas appIcon_;
  TargetSystemDisplay targetSystem_;
  QLabel* appName_ = nullptr;
  QLabel* appCopy_ = nullptr;
  platform::CanvasWidget* appIconWidget_ = nullptr;
  platform::CanvasWidget* targetSystemWidget_ = nullptr;
};
