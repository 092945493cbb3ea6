/*
 * Checks the Qt layer: how key events become numeric virtual key codes and one-character strings,
 * how the QtKeyboard event filter tracks held keys, how CanvasWidget binds to a CanvasControl, and
 * the text of the no-display message. Press and Release build QKeyEvents directly, which are
 * handed to the conversion functions or sent synchronously to a widget carrying the filter, so no
 * real keyboard input is involved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/qt/QtPlatform.h"

namespace {
// Builds a key press with optional text, modifiers and auto-repeat flag; Release below builds the
// matching key release.
QKeyEvent Press(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
                bool repeat = false) {
  return QKeyEvent(QEvent::KeyPress, key, mods, text, repeat);
}
QKeyEvent Release(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  return QKeyEvent(QEvent::KeyRelease, key, mods);
}
}  // namespace

TEST(QtPlatform, KeysMapToTheOriginalVirtualCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int code;
  } cases[] = {
      {Qt::Key_A, Qt::NoModifier, 0},
      {Qt::Key_S, Qt::NoModifier, 1},
      {Qt::Key_Return, Qt::NoModifier, 36},
      {Qt::Key_Tab, Qt::NoModifier, 48},
      {Qt::Key_Space, Qt::NoModifier, 49},
      {Qt::Key_Escape, Qt::NoModifier, 53},
      {Qt::Key_Shift, Qt::NoModifier, 56},
      {Qt::Key_Left, Qt::NoModifier, 123},
      {Qt::Key_Right, Qt::NoModifier, 124},
      {Qt::Key_Down, Qt::NoModifier, 125},
      {Qt::Key_Up, Qt::NoModifier, 126},
      {Qt::Key_Exclam, Qt::ShiftModifier, 18},
      {Qt::Key_8, Qt::KeypadModifier, 91},
      {Qt::Key_F1, Qt::NoModifier, 122},
      {Qt::Key_VolumeUp + 1000, Qt::NoModifier, -1},
  };
  for (const auto& c : cases) {
    const QKeyEvent e = Press(c.key, {}, c.mods);
    EXPECT_EQ(platform::VirtualKeyCode(e), c.code) << "Qt key " << std::hex << c.key;
  }
}

TEST(QtPlatform, TypedKeysBecomeTheOneCharacterCodes) {
  struct Case {
    int key;
    const char* text;
    std::string expected;
  } cases[] = {
      {Qt::Key_Left, "", "\x1c"},   {Qt::Key_Right, "", "\x1d"},     {Qt::Key_Up, "", "\x1e"},
      {Qt::Key_Down, "", "\x1f"},   {Qt::Key_Return, "\r", "\r"},    {Qt::Key_Enter, "\r", "\x03"},
      {Qt::Key_Escape, "", "\x1b"}, {Qt::Key_Backspace, "", "\x08"}, {Qt::Key_Delete, "", "\x7f"},
      {Qt::Key_Help, "", "\x05"},   {Qt::Key_Home, "", "\x01"},      {Qt::Key_End, "", "\x04"},
      {Qt::Key_PageUp, "", "\x0b"}, {Qt::Key_PageDown, "", "\x0c"},  {Qt::Key_Tab, "\t", "\t"},
      {Qt::Key_T, "T", "T"},        {Qt::Key_Question, "?", "?"},    {Qt::Key_Shift, "", ""},
  };
  for (const auto& c : cases) {
    const QKeyEvent e = Press(c.key, QString::fromUtf8(c.text));
    EXPECT_EQ(platform::TypedKeyString(e), c.expected) << "Qt key " << std::hex << c.key;
  }
}

TEST(QtKeyboard, KeepsHeldKeysIgnoresRepeatsAndReleasesAllOnDeactivation) {
  platform::QtKeyboard keyboard;
  QWidget target;
  // QApplication::sendEvent delivers synchronously, so the filter's state is current right after
  // each send.
  target.installEventFilter(&keyboard);

  auto send = [&](QEvent&& e) { QApplication::sendEvent(&target, &e); };
  send(Press(Qt::Key_Left));
  send(Press(Qt::Key_Shift, {}, Qt::NoModifier));
  EXPECT_TRUE(keyboard.AsyncKeyDown(123));
  // The Shift key's own press sets ShiftKey even though the event carries no Shift modifier.
  EXPECT_TRUE(keyboard.ShiftKey()) << "the Shift key's own press holds it";
  EXPECT_TRUE(keyboard.AsyncKeyDown(56));

  send(Release(Qt::Key_Left));
  EXPECT_FALSE(keyboard.AsyncKeyDown(123));
  // A press flagged as auto-repeat leaves the released key up.
  send(Press(Qt::Key_Left, {}, Qt::ShiftModifier, /*repeat=*/true));
  EXPECT_FALSE(keyboard.AsyncKeyDown(123)) << "auto-repeat is ignored";

  send(Press(Qt::Key_Up, {}, Qt::ShiftModifier));
  // Deactivating the window releases every held key, including Up pressed just before.
  send(QEvent(QEvent::WindowDeactivate));
  EXPECT_FALSE(keyboard.AsyncKeyDown(126));
  EXPECT_FALSE(keyboard.ShiftKey());
  // Codes outside 0 to 127 answer false instead of indexing past the table.
  EXPECT_FALSE(keyboard.AsyncKeyDown(-1));
  EXPECT_FALSE(keyboard.AsyncKeyDown(128));
}

namespace {
// Counts Event_Open and Event_Paint calls and paints a 4x4 green square, so a grabbed image shows
// the control drew.
struct Probe : CanvasControl {
  int opened = 0, painted = 0;
  void Event_Open() override { ++opened; }
  void Event_Paint(Graphics& g) override {
    ++painted;
    g.ForeColor = 0x00FF00;
    g.FillRect(0, 0, 4, 4);
  }
};
}  // namespace

TEST(CanvasWidget, OpensOncePaintsThroughItsControlAndDetachesOnDestruction) {
  Probe control;
  control.Width = 20;
  control.Height = 10;
  {
    QWidget window;
    // Constructing the widget makes it the control's host and sizes it from the control's Width
    // and Height.
    platform::CanvasWidget widget(control, &window);
    EXPECT_EQ(control.Host(), &widget);
    EXPECT_EQ(widget.size(), QSize(20, 10));
    window.show();
    window.hide();
    window.show();
    // Showing the window twice calls Event_Open only once.
    EXPECT_EQ(control.opened, 1);
    const QImage shot = widget.grab().toImage();
    EXPECT_GE(control.painted, 1);
    EXPECT_EQ(shot.pixel(1, 1) & 0xFFFFFFu, 0x00FF00u);
    // Moving and resizing the widget copies its position and size back into the control.
    widget.setGeometry(5, 6, 30, 12);
    EXPECT_EQ(control.Left, 5);
    EXPECT_EQ(control.Top, 6);
    EXPECT_EQ(control.Width, 30) << "the control follows the widget's size";
    EXPECT_EQ(control.Height, 12);
  }
  // Destroying the widget detaches the control; Refresh then has no host to ask and does nothing.
  EXPECT_EQ(control.Host(), nullptr);
  control.Refresh();  // no host: nothing, no crash
  EXPECT_EQ(control.MouseX(), 0);
}

TEST(QtPlatform, NoDisplayLineNamesThePlatformAndBothDisplayVariables) {
  struct Case {
    std::string platform;
    const char* display;
    const char* wayland;
    std::string line;
  } cases[] = {
      {"", nullptr, nullptr, "Skerrivan: no display found (DISPLAY not set, WAYLAND_DISPLAY not set)"},
      {"", ":97", nullptr, "Skerrivan: no display found (DISPLAY \":97\", WAYLAND_DISPLAY not set)"},
      {"", "", "wayland-0", "Skerrivan: no display found (DISPLAY \"\", WAYLAND_DISPLAY \"wayland-0\")"},
      {"xcb", ":1", nullptr,
       "Skerrivan: no display found for the platform \"xcb\" (DISPLAY \":1\", WAYLAND_DISPLAY not set)"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::NoDisplayMessage(c.platform, c.display, c.wayland), c.line);
}
