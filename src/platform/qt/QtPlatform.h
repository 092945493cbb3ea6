#pragma once
// The window layer of the platform: the only part that needs QtWidgets and
// QtMultimedia. The engine never includes this.
#include <QObject>
#include <QWidget>
#include <memory>
#include <string>

#include "../Canvas.h"
#include "../Keyboard.h"
#include "../Sound.h"

class QApplication;
class QKeyEvent;

namespace platform {

// Installs the real services for the program: the keyboard state filter on the
// application, the QSoundEffect backend (silent, without error, where no audio
// device exists), the message box for FatalError, and a clock-seeded Rnd().
// Call once, after the QApplication exists.
void InstallQtPlatform(QApplication& app);

// Watches the window system's start inside the QApplication constructor.
// When no display can be reached (no DISPLAY and no WAYLAND_DISPLAY, or no
// server behind them), one line on stderr says so and names what was tried,
// and the process exits with status 1 instead of Qt's abort. When the
// platform plugin cannot be found or loaded, Qt's own lines say which and
// list the plugins there are, and the status is 1 too. Qt's own messages of
// the start are held back meanwhile; once the start succeeded, Passed lets
// them through. Make it just before the QApplication.
class DisplayStartCheck {
 public:
  DisplayStartCheck(int argc, char** argv);
  ~DisplayStartCheck();
  DisplayStartCheck(const DisplayStartCheck&) = delete;
  DisplayStartCheck& operator=(const DisplayStartCheck&) = delete;
  // The application has its display: Qt's messages flow as before.
  void Passed();
};

// The line DisplayStartCheck prints: the platform asked for by -platform or
// QT_QPA_PLATFORM (empty for the default) and the two display variables
// (null when unset).
std::string NoDisplayMessage(const std::string& platform, const char* display, const char* waylandDisplay);

// The original platform's virtual key code (0..127) of a key event, from the
// native X11 scan code where there is one and from Qt::Key otherwise; -1 for a
// key without a code.
int VirtualKeyCode(const QKeyEvent& event);

// The one-character string a window's key-down event delivers: 28..31 for the
// arrows (left, right, up, down), 13 Return, 3 keypad Enter, 27 Escape,
// 8 Backspace, 127 forward delete, 5 Help, 1 Home, 4 End, 11 Page Up,
// 12 Page Down, 9 Tab, otherwise the typed text (UTF-8); empty when none.
std::string TypedKeyString(const QKeyEvent& event);

// Keeps the held state of every key from the application's key events;
// auto-repeat is ignored, and every key counts as released when the
// application loses focus.
class QtKeyboard : public QObject, public KeyboardState {
 public:
  explicit QtKeyboard(QObject* parent = nullptr);
  bool AsyncKeyDown(int code) const override;
  bool ShiftKey() const override;
  bool ControlKey() const override;
  bool OptionKey() const override;
  bool CommandKey() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool held_[kKeyCodeCount] = {};
  bool shift_ = false, control_ = false, option_ = false, command_ = false;
};

// A widget that shows one CanvasControl: it raises the control's open event
// when first shown, paints through the control's Event_Paint, and passes mouse
// enter, leave and press on. It never takes the keyboard focus away from its
// window.
class CanvasWidget : public QWidget, public CanvasHost {
 public:
  CanvasWidget(CanvasControl& control, QWidget* parent);
  ~CanvasWidget() override;
  CanvasControl& Control() { return control_; }

  void RequestRepaint() override;
  void UpdateWindowNow() override;
  int WindowMouseX() const override;
  int WindowMouseY() const override;
  void SetMouseCursorHidden(bool hidden) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Keep the control's position and size those of the widget.
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  CanvasControl& control_;
  bool opened_ = false;
};

}  // namespace platform
