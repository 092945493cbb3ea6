#include "dialogs/KeyConfigWindow.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "dialogs/DialogSounds.h"
#include "platform/qt/QtPlatform.h"
#include "support/App.h"

namespace {
KeyConfigWindow* g_open = nullptr;

QPushButton* MakeButton(QWidget* parent, const char* caption, int left) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setGeometry(left, 168, 64, 20);
  QFont f = b->font();
  f.setPixelSize(12);
  f.setBold(false);
  b->setFont(f);
  // Keys belong to the grid: no button may be pressed from the keyboard.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}
}  // namespace

KeyConfigWindow::KeyConfigWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QString::fromUtf8("操作キー設定"));
  setFixedSize(228, 196);
  setModal(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x66, 0x66, 0x66));
  setPalette(pal);
  setAutoFillBackground(true);

  keyConfig_.Left = 2;
  keyConfig_.Top = 2;
  keyConfig_.Width = GameKeyConfig::kGridWidth;
  keyConfig_.Height = GameKeyConfig::kGridHeight;
  keyConfig_.Created = [this] { TheKeyConfig_Created(); };
  keyConfigWidget_ = new platform::CanvasWidget(keyConfig_, this);
  keyConfigWidget_->setGeometry(2, 2, GameKeyConfig::kGridWidth, GameKeyConfig::kGridHeight);
  keyConfigWidget_->setFocusPolicy(Qt::NoFocus);

  defaultButton_ = MakeButton(this, "標準", 10);
  cancelButton_ = MakeButton(this, "取消", 82);
  okButton_ = MakeButton(this, "設定", 154);
  QObject::connect(okButton_, &QPushButton::clicked, this, [this] { OkButton_Action(); });
  QObject::connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  QObject::connect(defaultButton_, &QPushButton::clicked, this, [this] { DefaultButton_Action(); });

  // Created with period 20 and switched off; Event_Open starts it.
  heltz_.SetPeriod(20);
  heltz_.SetMode(TimerControl::ModeOff);
  heltz_.PeriodicAction = [this](int load) { ConfigHeltz_PeriodicAction(load); };

  g_open = this;
}

KeyConfigWindow::~KeyConfigWindow() {
  StopClock();
  heltz_.PeriodicAction = nullptr;
  // The canvas widget refers to the grid, a member that dies before the
  // widget's own turn among the children would come.
  delete keyConfigWidget_;
  keyConfigWidget_ = nullptr;
  if (g_open == this) g_open = nullptr;
}

KeyConfigWindow* KeyConfigWindow::Instance() { return g_open; }

void KeyConfigWindow::TheKeyConfig_Created() { keyConfig_.CreateOffscreen(8, true); }

void KeyConfigWindow::Event_Open() {
  SetupKeyCode();
  heltz_.Setup(20, 100);
  heltz_.TimerStart(0);
}

void KeyConfigWindow::ConfigHeltz_PeriodicAction(int /*load*/) { keyConfig_.ConfigStep(); }

void KeyConfigWindow::DefaultButton_Action() {
  const KeyCodes& d = kDefaultKeyCodes;
  keyConfig_.SetKeyCode(d[kKeyLeft], d[kKeyRight], d[kKeyDown], d[kKeyUp], d[kKeyFire], d[kKeySixth]);
  PlayBeepNow();
}

void KeyConfigWindow::CancelButton_Action() { reject(); }

void KeyConfigWindow::OkButton_Action() {
  SaveKeyCode();
  if (GameWindowSetupKeyCode) GameWindowSetupKeyCode();
  accept();
}

int KeyConfigWindow::ParseKeyField(const std::string& field) {
  // Read like a decimal number: leading blanks, a sign, then digits up to the
  // first other character; no digits at all give 0.
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  int value = 0;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') {
    value = value * 10 + (field[i] - '0');
    ++i;
  }
  return negative ? -value : value;
}

std::string KeyConfigWindow::FormatKeyField(int code) {
  // Always three digits, so that the write stays within its 18 characters;
  // only a preference file altered by hand can hold a code outside 0..999.
  const int c = std::clamp(code, 0, 999);
  std::string s = std::to_string(c);
  return std::string(3 - s.size(), '0') + s;
}

void KeyConfigWindow::SetupKeyCode() {
  std::string s;
  if (ApplCore* app = App(); app && app->ItsPrefs)
    s = app->ItsPrefs->GetPartData(kPrefsPosition, kPrefsLength);
  KeyCodes code{};
  for (int i = 0; i < kKeySlotCount; ++i) {
    const std::size_t from = 3 * static_cast<std::size_t>(i);
    code[i] = from < s.size() ? ParseKeyField(s.substr(from, 3)) : 0;
  }
  keyConfig_.SetKeyCode(code[kKeyLeft], code[kKeyRight], code[kKeyDown], code[kKeyUp], code[kKeyFire],
                        code[kKeySixth]);
}

void KeyConfigWindow::SaveKeyCode() {
  std::string s;
  for (int i = 0; i < kKeySlotCount; ++i) s += FormatKeyField(keyConfig_.GetKeyCode(i));
  if (ApplCore* app = App(); app && app->ItsPrefs) app->ItsPrefs->SetPartData(s, kPrefsPosition);
}

void KeyConfigWindow::StopClock() {
  // The clock must never fire into a closed dialog's grid.
  heltz_.TimerStop();  // does nothing while stopped
  heltz_.SetMode(TimerControl::ModeOff);
}

void KeyConfigWindow::done(int result) {
  StopClock();
  QDialog::done(result);
}

bool KeyConfigWindow::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Every key is for the grid, which reads the keyboard state by itself:
      // no Escape reject, no default button, no Tab focus move, no shortcut.
      e->accept();
      return true;
    default:
      return QDialog::event(e);
  }
}

void KeyConfigWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The grid opened with its widget, just before; now load and start.
  if (!opened_) {
    opened_ = true;
    Event_Open();
  } else if (heltz_.RefStatus() == PeriodicTimer::kStopped) {
    // Shown again after a hide (minimised with its window, or run again):
    // the clock stopped with the hide and the grid must keep working.
    heltz_.TimerStart(0);
  }
}

void KeyConfigWindow::hideEvent(QHideEvent* e) {
  StopClock();
  QDialog::hideEvent(e);
}
