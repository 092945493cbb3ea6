/*
 * The Qt side of the platform layer. It maps Qt key events to the program's virtual key codes and
 * typed strings, and tracks held keys and modifiers through an application-wide event filter. It
 * hosts a CanvasControl in a QWidget, forwarding paint, mouse, show and geometry events, and plays
 * sounds through small pools of QSoundEffect. DisplayStartCheck installs a message handler that
 * holds Qt's messages until Passed or its destructor restores the previous handler and replays
 * them, so a missing display can be reported in one line. InstallQtPlatform, given the running
 * QApplication, installs the keyboard, the sound backend and the fatal-error handler, and seeds
 * the random generator.
 */
#include "QtPlatform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMessageLogger>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "../Error.h"
#include "../Graphics.h"
#include "../Random.h"

namespace platform {
namespace {

// The original platform's virtual key codes by X11 key code (evdev + 8), the
// physical key whatever the layout.
constexpr std::pair<unsigned, int> kX11Codes[] = {
    {9, 53},                                                 // Escape
    {10, 18},   {11, 19},  {12, 20},  {13, 21},  {14, 23},   // 1 2 3 4 5
    {15, 22},   {16, 26},  {17, 28},  {18, 25},  {19, 29},   // 6 7 8 9 0
    {20, 27},   {21, 24},                                    // - =
    {22, 51},                                                // BackSpace
    {23, 48},                                                // Tab
    {24, 12},   {25, 13},  {26, 14},  {27, 15},  {28, 17},   // q w e r t
    {29, 16},   {30, 32},  {31, 34},  {32, 31},  {33, 35},   // y u i o p
    {34, 33},   {35, 30},                                    // [ ]
    {36, 36},                                                // Return
    {37, 59},                                                // Control_L
    {38, 0},    {39, 1},   {40, 2},   {41, 3},   {42, 5},    // a s d f g
    {43, 4},    {44, 38},  {45, 40},  {46, 37},              // h j k l
    {47, 41},   {48, 39},  {49, 50},                         // ; ' `
    {50, 56},                                                // Shift_L
    {51, 42},                                                // backslash
    {52, 6},    {53, 7},   {54, 8},   {55, 9},   {56, 11},   // z x c v b
    {57, 45},   {58, 46},                                    // n m
    {59, 43},   {60, 47},  {61, 44},                         // , . /
    {62, 60},                                                // Shift_R
    {63, 67},                                                // KP_Multiply
    {64, 58},                                                // Alt_L: option
    {65, 49},                                                // space
    {66, 57},                                                // Caps_Lock
    {67, 122},  {68, 120}, {69, 99},  {70, 118}, {71, 96},   // F1..F5
    {72, 97},   {73, 98},  {74, 100}, {75, 101}, {76, 109},  // F6..F10
    {77, 71},                                                // Num_Lock: the keypad's Clear
    {79, 89},   {80, 91},  {81, 92},  {82, 78},              // KP 7 8 9 -
    {83, 86},   {84, 87},  {85, 88},  {86, 69},              // KP 4 5 6 +
    {87, 83},   {88, 84},  {89, 85},  {90, 82},  {91, 65},   // KP 1 2 3 0 .
    {94, 10},                                                // ISO key left of Z
    {95, 103},  {96, 111},                                   // F11 F12
    {97, 94},                                                // JIS ro
    {100, 104},                                              // Henkan: kana
    {101, 104},                                              // Hiragana_Katakana: kana
    {102, 102},                                              // Muhenkan: eisu
    {104, 76},                                               // KP_Enter
    {105, 62},                                               // Control_R
    {106, 75},                                               // KP_Divide
    {108, 61},                                               // Alt_R
    {110, 115},                                              // Home
    {111, 126},                                              // Up
    {112, 116},                                              // Prior
    {113, 123},                                              // Left
    {114, 124},                                              // Right
    {115, 119},                                              // End
    {116, 125},                                              // Down
    {117, 121},                                              // Next
    {118, 114},                                              // Insert: where the Help key sits
    {119, 117},                                              // Delete: forward delete
    {121, 74},  {122, 73}, {123, 72},                        // Mute, volume down, up
    {125, 81},                                               // KP_Equal
    {132, 93},                                               // Yen
    {133, 55},                                               // Super_L: command
    {134, 54},                                               // Super_R
    {146, 114},                                              // Help
};

// Fallback by Qt::Key (US layout) where no X11 key code is known.
constexpr std::pair<int, int> kQtKeyCodes[] = {
    {Qt::Key_A, 0},
    {Qt::Key_S, 1},
    {Qt::Key_D, 2},
    {Qt::Key_F, 3},
    {Qt::Key_H, 4},
    {Qt::Key_G, 5},
    {Qt::Key_Z, 6},
    {Qt::Key_X, 7},
    {Qt::Key_C, 8},
    {Qt::Key_V, 9},
    {Qt::Key_B, 11},
    {Qt::Key_Q, 12},
    {Qt::Key_W, 13},
    {Qt::Key_E, 14},
    {Qt::Key_R, 15},
    {Qt::Key_Y, 16},
    {Qt::Key_T, 17},
    {Qt::Key_1, 18},
    {Qt::Key_2, 19},
    {Qt::Key_3, 20},
    {Qt::Key_4, 21},
    {Qt::Key_6, 22},
    {Qt::Key_5, 23},
    {Qt::Key_Equal, 24},
    {Qt::Key_9, 25},
    {Qt::Key_7, 26},
    {Qt::Key_Minus, 27},
    {Qt::Key_8, 28},
    {Qt::Key_0, 29},
    {Qt::Key_BracketRight, 30},
    {Qt::Key_O, 31},
    {Qt::Key_U, 32},
    {Qt::Key_BracketLeft, 33},
    {Qt::Key_I, 34},
    {Qt::Key_P, 35},
    {Qt::Key_Return, 36},
    {Qt::Key_L, 37},
    {Qt::Key_J, 38},
    {Qt::Key_Apostrophe, 39},
    {Qt::Key_K, 40},
    {Qt::Key_Semicolon, 41},
    {Qt::Key_Backslash, 42},
    {Qt::Key_Comma, 43},
    {Qt::Key_Slash, 44},
    {Qt::Key_N, 45},
    {Qt::Key_M, 46},
    {Qt::Key_Period, 47},
    {Qt::Key_Tab, 48},
    {Qt::Key_Backtab, 48},
    {Qt::Key_Space, 49},
    {Qt::Key_QuoteLeft, 50},
    {Qt::Key_Backspace, 51},
    {Qt::Key_Escape, 53},
    {Qt::Key_Meta, 55},
    {Qt::Key_Shift, 56},
    {Qt::Key_CapsLock, 57},
    {Qt::Key_Alt, 58},
    {Qt::Key_Control, 59},
    {Qt::Key_Enter, 76},
    {Qt::Key_F5, 96},
    {Qt::Key_F6, 97},
    {Qt::Key_F7, 98},
    {Qt::Key_F3, 99},
    {Qt::Key_F8, 100},
    {Qt::Key_F9, 101},
    {Qt::Key_F11, 103},
    {Qt::Key_F10, 109},
    {Qt::Key_F12, 111},
    {Qt::Key_Help, 114},
    {Qt::Key_Insert, 114},
    {Qt::Key_Home, 115},
    {Qt::Key_PageUp, 116},
    {Qt::Key_Delete, 117},
    {Qt::Key_F4, 118},
    {Qt::Key_End, 119},
    {Qt::Key_F2, 120},
    {Qt::Key_PageDown, 121},
    {Qt::Key_F1, 122},
    {Qt::Key_Left, 123},
    {Qt::Key_Right, 124},
    {Qt::Key_Down, 125},
    {Qt::Key_Up, 126},
    // Shifted symbols of the US layout: the same physical key.
    {Qt::Key_Exclam, 18},
    {Qt::Key_At, 19},
    {Qt::Key_NumberSign, 20},
    {Qt::Key_Dollar, 21},
    {Qt::Key_Percent, 23},
    {Qt::Key_AsciiCircum, 22},
    {Qt::Key_Ampersand, 26},
    {Qt::Key_Asterisk, 28},
    {Qt::Key_ParenLeft, 25},
    {Qt::Key_ParenRight, 29},
    {Qt::Key_Underscore, 27},
    {Qt::Key_Plus, 24},
    {Qt::Key_BraceLeft, 33},
    {Qt::Key_BraceRight, 30},
    {Qt::Key_Colon, 41},
    {Qt::Key_QuoteDbl, 39},
    {Qt::Key_Less, 43},
    {Qt::Key_Greater, 47},
    {Qt::Key_Question, 44},
    {Qt::Key_Bar, 42},
    {Qt::Key_AsciiTilde, 50},
};

// Keypad keys by Qt::Key under the keypad modifier.
constexpr std::pair<int, int> kKeypadCodes[] = {
    {Qt::Key_0, 82},     {Qt::Key_1, 83},     {Qt::Key_2, 84},      {Qt::Key_3, 85},
    {Qt::Key_4, 86},     {Qt::Key_5, 87},     {Qt::Key_6, 88},      {Qt::Key_7, 89},
    {Qt::Key_8, 91},     {Qt::Key_9, 92},     {Qt::Key_Period, 65}, {Qt::Key_Asterisk, 67},
    {Qt::Key_Plus, 69},  {Qt::Key_Slash, 75}, {Qt::Key_Enter, 76},  {Qt::Key_Minus, 78},
    {Qt::Key_Equal, 81}, {Qt::Key_Clear, 71},
};

// Linear scan of a key table: the first entry whose key matches gives the code, and -1 means the
// key has no entry.
template <typename K, std::size_t N>
int Lookup(const std::pair<K, int> (&table)[N], K key) {
  for (const auto& [k, code] : table)
    if (k == key) return code;
  return -1;
}

// Plays one file; a few effects take turns so that quick starts overlap.
class QtVoice : public SoundVoice {
 public:
  // Makes four effects on the same file, each parented to `owner`, so the owner deletes them if it
  // is destroyed before this voice.
  QtVoice(const QString& path, QObject* owner) {
    for (auto& effect : effects_) {
      effect = new QSoundEffect(owner);
      effect->setSource(QUrl::fromLocalFile(path));
    }
  }
  ~QtVoice() override {
    // A QPointer whose effect the owner already deleted reads null, and deleting null does
    // nothing.
    for (auto& effect : effects_) delete effect.data();  // gone already when the application ended first
  }
  // Round robin starting at next_: the first effect not playing is taken. For example, with
  // effects 0 and 1 playing and next_ at 0, it checks 0, then 1, then takes 2. next_ then advances
  // by one, whichever effect was chosen.
  void Start(int volume) override {
    QSoundEffect* chosen = nullptr;
    for (std::size_t i = 0; i < effects_.size() && !chosen; ++i) {
      QSoundEffect* e = effects_[(next_ + i) % effects_.size()];
      if (e && !e->isPlaying()) chosen = e;
    }
    // All four are busy, so the one at next_ is started again from the beginning.
    if (!chosen) chosen = effects_[next_ % effects_.size()];
    next_ = (next_ + 1) % effects_.size();
    // Reached only when the owner has already deleted the effect.
    if (!chosen) return;
    // The 0..100 volume becomes QSoundEffect's 0.0..1.0 scale, so 50 plays at 0.5.
    chosen->setVolume(volume / 100.0f);
    chosen->play();
  }

 private:
  // QPointer, so an effect deleted with its owner reads as null instead of dangling.
  std::array<QPointer<QSoundEffect>, 4> effects_;
  std::size_t next_ = 0;
};

class QtSoundBackend : public SoundBackend {
 public:
  explicit QtSoundBackend(QObject* owner) : owner_(owner) {}
  // The sound's name is not used here. An empty path gives no voice.
  std::unique_ptr<SoundVoice> Open(const std::string& path, const std::string&) override {
    if (path.empty()) return nullptr;
    return std::make_unique<QtVoice>(QString::fromStdString(path), owner_);
  }
  void Beep() override { QApplication::beep(); }

 private:
  // The parent of every QSoundEffect this backend's voices create.
  QObject* owner_;
};

// What the display check holds while the QApplication starts.
struct HeldMessage {
  // The context's strings are copied, since its pointers need not outlive the handler call.
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};
// True from the DisplayStartCheck constructor until the first release, so the held messages are
// released only once.
bool displayCheckActive = false;
// The one line printed when start-up fails for want of a display, built when the check begins.
std::string noDisplayLine;
std::vector<HeldMessage> heldMessages;
std::mutex heldMessagesMutex;  // the X connection's reader thread may report too
// Restored when the check ends, so later messages reach whatever handled them before.
QtMessageHandler handlerBeforeCheck = nullptr;

// The previous handler is reinstalled before the replay; otherwise the replayed messages would
// land back in HoldStartMessage and be held again.
void ReleaseHeldMessages() {
  if (!displayCheckActive) return;
  displayCheckActive = false;
  qInstallMessageHandler(handlerBeforeCheck);
  std::vector<HeldMessage> held;
  {
    const std::lock_guard<std::mutex> lock(heldMessagesMutex);
    // The list is taken out under the lock and replayed outside it, so the lock is not held while
    // the previous handler runs.
    held.swap(heldMessages);
  }
  for (const HeldMessage& m : held) {
    // Each message is logged again with its own file, line, function and category, so it looks as
    // if it came from its source.
    QMessageLogger logger(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
    switch (m.type) {
      case QtDebugMsg:
        // noquote keeps the QString from being printed in quotes.
        logger.debug().noquote() << m.text;
        break;
      case QtInfoMsg:
        logger.info().noquote() << m.text;
        break;
      case QtCriticalMsg:
        logger.critical().noquote() << m.text;
        break;
      // Warnings land here. Fatal messages are never held, since HoldStartMessage handles them
      // first.
      default:
        logger.warning().noquote() << m.text;
        break;
    }
  }
}

// Whether a held message is a platform plugin's report that it found the
// plugin but reached no display (the xcb plugin says "could not connect to
// display :1"). Without one, the plugin itself was missing or would not load.
bool HeldNoDisplayReport() {
  const std::lock_guard<std::mutex> lock(heldMessagesMutex);
  for (const HeldMessage& m : heldMessages) {
    // A case-insensitive prefix match on the message text.
    if (m.text.startsWith(QLatin1String("could not connect to display"), Qt::CaseInsensitive)) return true;
  }
  return false;
}

// Qt's fatal text after the held messages that led to it, on one line or
// more, ending with one line end.
void ReleaseHeldMessagesAndPrint(const QString& fatal) {
  ReleaseHeldMessages();
  // Adds a line end only when the fatal text lacks one, so the output always ends with exactly
  // one.
  std::fprintf(stderr, "%s%s", qPrintable(fatal), fatal.endsWith(QLatin1Char('\n')) ? "" : "\n");
  std::fflush(stderr);
}

// The handler installed during the check. Non-fatal messages are only stored, with null context
// fields replaced by "" or "default".
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // No platform could be started: Qt would abort next. A missing display is
    // said in one line; a plugin that could not be found or loaded is left to
    // Qt's own lines, which name it and list the plugins there are.
    if (text.contains(QLatin1String("platform plugin"))) {
      // A display report was held: only the one-line summary is printed, and the held messages are
      // dropped.
      if (HeldNoDisplayReport()) {
        std::fprintf(stderr, "%s\n", noDisplayLine.c_str());
        // std::_Exit below flushes no streams, so stderr is flushed here.
        std::fflush(stderr);
      } else {
        ReleaseHeldMessagesAndPrint(text);
      }
      // Ends the process at once with status 1, before Qt's own abort and without running
      // destructors or atexit handlers.
      std::_Exit(1);
    }
    // Any other fatal error of the start is Qt's to report, after what led to it.
    ReleaseHeldMessagesAndPrint(text);
    // Control returns to Qt, which ends the start itself.
    return;
  }
  const std::lock_guard<std::mutex> lock(heldMessagesMutex);
  heldMessages.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                          context.category ? context.category : "default", context.line, text});
}

}  // namespace

// For example, platform "xcb", DISPLAY ":1" and no WAYLAND_DISPLAY give the program's name, then
// no display found for the platform "xcb" (DISPLAY ":1", WAYLAND_DISPLAY not set).
std::string NoDisplayMessage(const std::string& platform, const char* display, const char* waylandDisplay) {
  const auto variable = [](const char* name, const char* value) {
    return std::string(name) + (value ? " \"" + std::string(value) + "\"" : " not set");
  };
  std::string line = "Skerrivan: no display found";
  // An empty platform, with no variable and no flag, leaves out the platform clause.
  if (!platform.empty()) line += " for the platform \"" + platform + "\"";
  return line + " (" + variable("DISPLAY", display) + ", " + variable("WAYLAND_DISPLAY", waylandDisplay) +
         ")";
}

// The platform starts from QT_QPA_PLATFORM and is overridden by the command line. A trailing flag
// with no name after it is ignored.
DisplayStartCheck::DisplayStartCheck(int argc, char** argv) {
  std::string platform;
  if (const char* env = std::getenv("QT_QPA_PLATFORM")) platform = env;
  for (int i = 1; i < argc; ++i) {
    // Qt takes "-platform name" and "--platform name"; the last one counts.
    if ((std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) && i + 1 < argc)
      platform = argv[++i];
  }
  noDisplayLine = NoDisplayMessage(platform, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  // Drops anything left over from an earlier check.
  heldMessages.clear();
  displayCheckActive = true;
  // Holding starts here and lasts until Passed or the destructor.
  handlerBeforeCheck = qInstallMessageHandler(HoldStartMessage);
}

// Releases the held messages if Passed was not called. A second release does nothing, because of
// displayCheckActive.
DisplayStartCheck::~DisplayStartCheck() { Passed(); }

void DisplayStartCheck::Passed() { ReleaseHeldMessages(); }

// On xcb the physical key decides, so scan code 38 gives 0 under any layout. Otherwise keypad keys
// are tried, then the US-layout table. The result is -1 when nothing matches.
int VirtualKeyCode(const QKeyEvent& event) {
  if (QGuiApplication::platformName() == QLatin1String("xcb") && event.nativeScanCode() != 0) {
    const int code = Lookup(kX11Codes, static_cast<unsigned>(event.nativeScanCode()));
    if (code >= 0) return code;
  }
  const int key = event.key();
  // The keypad table comes first, so Key_1 with the keypad modifier gives 83 rather than the top
  // row's 18.
  if (event.modifiers() & Qt::KeypadModifier) {
    const int code = Lookup(kKeypadCodes, key);
    if (code >= 0) return code;
  }
  return Lookup(kQtKeyCodes, key);
}

// Navigation and editing keys become one control character, for example Left becomes 28. Every
// other key gives Qt's text, which may be empty, as for a bare modifier.
std::string TypedKeyString(const QKeyEvent& event) {
  char c = 0;
  switch (event.key()) {
    case Qt::Key_Left:
      c = 28;
      break;
    case Qt::Key_Right:
      c = 29;
      break;
    case Qt::Key_Up:
      c = 30;
      break;
    case Qt::Key_Down:
      c = 31;
      break;
    case Qt::Key_Return:
      c = 13;
      break;
    case Qt::Key_Enter:
      c = 3;
      break;
    case Qt::Key_Escape:
      c = 27;
      break;
    case Qt::Key_Backspace:
      c = 8;
      break;
    case Qt::Key_Delete:
      c = 127;
      break;
    case Qt::Key_Help:
      c = 5;
      break;
    case Qt::Key_Home:
      c = 1;
      break;
    case Qt::Key_End:
      c = 4;
      break;
    case Qt::Key_PageUp:
      c = 11;
      break;
    case Qt::Key_PageDown:
      c = 12;
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      c = 9;
      break;
    default:
      break;
  }
  // A c of 0 means the key is not one of the special keys above.
  if (c != 0) return std::string(1, c);
  return event.text().toStdString();
}

QtKeyboard::QtKeyboard(QObject* parent) : QObject(parent) {}

// Negative or too-large codes, such as the -1 of an unmapped key, read as not held.
bool QtKeyboard::AsyncKeyDown(int code) const { return code >= 0 && code < kKeyCodeCount && held_[code]; }
bool QtKeyboard::ShiftKey() const { return shift_; }
bool QtKeyboard::ControlKey() const { return control_; }
bool QtKeyboard::OptionKey() const { return option_; }
bool QtKeyboard::CommandKey() const { return command_; }

bool QtKeyboard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Auto-repeats are skipped, so held state changes only on real presses and releases.
      if (key->isAutoRepeat()) break;
      const bool down = event->type() == QEvent::KeyPress;
      const int code = VirtualKeyCode(*key);
      // An unmapped key changes no held entry, but the modifier flags below are still updated.
      if (code >= 0 && code < kKeyCodeCount) held_[code] = down;
      const Qt::KeyboardModifiers mods = key->modifiers();
      shift_ = mods.testFlag(Qt::ShiftModifier);
      control_ = mods.testFlag(Qt::ControlModifier);
      option_ = mods.testFlag(Qt::AltModifier);
      command_ = mods.testFlag(Qt::MetaModifier);
      // The modifier's own event reports the state before it.
      switch (key->key()) {
        case Qt::Key_Shift:
          shift_ = down;
          break;
        case Qt::Key_Control:
          control_ = down;
          break;
        case Qt::Key_Alt:
          option_ = down;
          break;
        case Qt::Key_Meta:
          command_ = down;
          break;
        default:
          break;
      }
      break;
    }
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowDeactivate:
      // No release arrives for keys held while focus moves away.
      for (bool& k : held_) k = false;
      shift_ = control_ = option_ = command_ = false;
      break;
    default:
      break;
  }
  // The base filter does not stop the event, so every key event still reaches its target.
  return QObject::eventFilter(watched, event);
}

CanvasWidget::CanvasWidget(CanvasControl& control, QWidget* parent) : QWidget(parent), control_(control) {
  // No focus, so key events go to other widgets. Opaque painting means Qt does not erase first, so
  // Event_Paint must cover the whole area.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // Geometry comes from the control only when it has a positive size. Otherwise the parent or
  // layout places the widget.
  if (control.Width > 0 && control.Height > 0)
    setGeometry(control.Left, control.Top, control.Width, control.Height);
  control_.SetHost(this);
}

CanvasWidget::~CanvasWidget() {
  // Detaches only if the control still points here, so a newer widget that took the control over
  // stays attached.
  if (control_.Host() == this) control_.SetHost(nullptr);
}

// Schedules a paint through the event loop. UpdateWindowNow instead repaints the whole window
// before returning.
void CanvasWidget::RequestRepaint() { update(); }

void CanvasWidget::UpdateWindowNow() {
  if (QWidget* w = window()) w->repaint();
}

// The cursor position in the top-level window's coordinates, not in this widget's.
int CanvasWidget::WindowMouseX() const { return window()->mapFromGlobal(QCursor::pos()).x(); }
int CanvasWidget::WindowMouseY() const { return window()->mapFromGlobal(QCursor::pos()).y(); }

void CanvasWidget::SetMouseCursorHidden(bool hidden) {
  if (hidden) {
    setCursor(Qt::BlankCursor);
  } else {
    unsetCursor();
  }
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A fresh Graphics is built on each paint, sized to the widget at that moment.
  Graphics g(painter, width(), height());
  control_.Event_Paint(g);
}

void CanvasWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Event_Open is raised on the first show only, not when the widget is shown again.
  if (!opened_) {
    opened_ = true;
    control_.Event_Open();
  }
}

void CanvasWidget::enterEvent(QEnterEvent*) { control_.Event_MouseEnter(); }
void CanvasWidget::leaveEvent(QEvent*) { control_.Event_MouseExit(); }

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // When the control does not take the press, the event is ignored, so Qt passes it on to the
  // parent widget.
  if (!control_.Event_MouseDown(p.x(), p.y())) event->ignore();
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps the control's size in step with the widget after layout or user resizes.
  control_.Width = width();
  control_.Height = height();
}

void CanvasWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The position is relative to the parent widget.
  control_.Left = x();
  control_.Top = y();
}

void InstallQtPlatform(QApplication& app) {
  // These static pointers make repeated calls reuse one keyboard and one backend, so a second
  // event filter is never installed.
  static QtKeyboard* keyboard = nullptr;
  if (!keyboard) {
    keyboard = new QtKeyboard(&app);
    app.installEventFilter(keyboard);
  }
  SetKeyboard(keyboard);

  // No audio device: the program runs silently.
  static QtSoundBackend* sound = nullptr;
  // Audio outputs are checked on each call. With none, the backend is cleared and sounds loaded
  // afterwards play silently.
  if (!QMediaDevices::audioOutputs().isEmpty()) {
    if (!sound) sound = new QtSoundBackend(&app);
    SetSoundBackend(sound);
  } else {
    SetSoundBackend(nullptr);
  }

  SetFatalErrorHandler([](const std::string& what) {
    // The message box is shown only when some top-level widget exists. Otherwise this handler
    // shows nothing.
    if (!QApplication::topLevelWidgets().isEmpty()) {
      QMessageBox::critical(nullptr, QStringLiteral("Skerrivan"), QString::fromStdString(what));
    }
  });

  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  // The seed is seconds times 10^9 plus nanoseconds, so 2 s and 500 ns give 2,000,000,500.
  SeedRandom(static_cast<std::uint64_t>(ts.tv_sec) * 1'000'000'000ull +
             static_cast<std::uint64_t>(ts.tv_nsec));
}

}  // namespace platform
