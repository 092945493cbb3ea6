/*
 * Builds the game window: a fixed 400 x 320 client area with the 400 x 300 playing field on top
 * and the strip below it (load gauge, panel, score), a step timer, a start-up delay and a key
 * dispatcher, each wired to a member handler through callbacks. Open shows the window and reads
 * the preferences; the start-up delay then prepares the field and starts the step timer. Each tick
 * sets the gauge, steps the field, flushes drawing and sounds, and refreshes the menus if the
 * field's state changed. Closing stops the timer and finishes the field once, guarded by closed_.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <cctype>

#include "app/Menu.h"
#include "app/PreferenceString.h"
#include "engine/GameCodes.h"
#include "engine/GameObjFighter.h"
#include "engine/GameSelector.h"
#include "platform/qt/QtPlatform.h"
#include "support/App.h"

namespace {
// The window last constructed, answered by Instance; cleared only when that same window is
// destroyed.
MainWindow* theWindow = nullptr;

// The widget is parented to the client area, so Qt deletes it with the client; the canvas must
// already be placed, as its Left, Top, Width and Height fix the widget's geometry.
void HostCanvas(OffscreenCanvas& canvas, QWidget* parent) {
  auto* w = new platform::CanvasWidget(canvas, parent);
  w->setGeometry(canvas.Left, canvas.Top, canvas.Width, canvas.Height);
}

void Place(CanvasControl& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}
}  // namespace

void MainWindowStartupDelay::Event_Action() { Window->StartupDelay_Action(); }

MainWindow::MainWindow() {
  theWindow = this;
  // Layout must come first: the controls' widgets are parented to client_, which it makes.
  Layout();
  CreateControls();
  AddMenuHandlers();
}

MainWindow::~MainWindow() {
  // The timers stop first so that no tick reaches a window being torn down.
  if (heltz_) heltz_->TimerStop();
  if (startupDelay_) startupDelay_->SetMode(TimerControl::ModeOff);
  if (Menu* bar = Bar()) {
    bar->RemoveHandlers(Menu::Scope::Window);
    bar->RemoveEnablingHooks(Menu::Scope::Window);
    // The bar outlives the window: it is the application's as well.
    bar->setParent(nullptr);
  }
  // The canvas widgets go before the controls they show.
  delete client_;
  // The body runs before the members are destroyed, so the widgets go while the canvases they draw
  // still exist.
  client_ = nullptr;
  if (theWindow == this) theWindow = nullptr;
}

MainWindow* MainWindow::Instance() { return theWindow; }

void MainWindow::Layout() {
  setMenuBar(Menu::Instance());
  setWindowTitle("Skerrivan");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  client_ = new QWidget(this);
  client_->setFixedSize(400, 320);
  setCentralWidget(client_);
  // 400 x 320 client area; the window cannot be resized or zoomed.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setFocusPolicy(Qt::StrongFocus);
}

void MainWindow::CreateControls() { _CreateControls0(); }

// The strip fills the row at y 300: gauge x 0 to 49, panel x 50 to 319, score x 320 to 399. Both
// timers are made switched off; Event_Open starts the delay and the delay starts the step timer.
void MainWindow::_CreateControls0() {
  field_ = std::make_unique<GameField>();
  Place(*field_, 0, 0, 400, 300);
  field_->RecordUpdated = [this] { TheGameField_RecordUpdated(); };
  field_->GetPrefs = [this] { TheGameField_GetPrefs(); };
  field_->StatusChanged = [this] { TheGameField_StatusChanged(); };
  field_->Created = [this] { TheGameField_Created(); };
  field_->TimerSync = [this] { TheGameField_TimerSync(); };
  HostCanvas(*field_, client_);

  heltz_ = std::make_unique<MainWindowGameHeltz>(this);
  heltz_->SetPeriod(3);
  heltz_->SetMode(TimerControl::ModeOff);
  heltz_->PeriodicAction = [this](int load) { GameHeltz_PeriodicAction(load); };

  panel_ = std::make_unique<GamePanel>();
  Place(*panel_, 50, 300, 270, 20);
  panel_->Created = [this] { TheGamePanel_Created(); };
  HostCanvas(*panel_, client_);

  load_ = std::make_unique<GameLoad>();
  Place(*load_, 0, 300, 50, 20);
  load_->Created = [this] { TheGameLoad_Created(); };
  HostCanvas(*load_, client_);

  score_ = std::make_unique<GameScore>();
  Place(*score_, 320, 300, 80, 20);
  score_->Created = [this] { TheGameScore_Created(); };
  HostCanvas(*score_, client_);

  dispatcher_ = std::make_unique<MainWindowTheKeyDispatcher>(this);
  dispatcher_->TenKeyArrow = false;
  dispatcher_->EnterKey = [this] { TheKeyDispatcher_EnterKey(); };
  dispatcher_->ReturnKey = [this] { TheKeyDispatcher_ReturnKey(); };
  dispatcher_->ArrowLeft = [this] { TheKeyDispatcher_ArrowLeft(); };
  dispatcher_->ArrowDown = [this] { TheKeyDispatcher_ArrowDown(); };
  dispatcher_->ArrowRight = [this] { TheKeyDispatcher_ArrowRight(); };
  dispatcher_->ArrowUp = [this] { TheKeyDispatcher_ArrowUp(); };

  startupDelay_ = std::make_unique<MainWindowStartupDelay>(this);
  startupDelay_->SetPeriod(10);
  startupDelay_->SetMode(TimerControl::ModeOff);
}

GameField& MainWindow::TheGameField() { return *field_; }
PeriodicTimer& MainWindow::GameHeltz() { return *heltz_; }
GamePanel& MainWindow::TheGamePanel() { return *panel_; }
GameLoad& MainWindow::TheGameLoad() { return *load_; }
GameScore& MainWindow::TheGameScore() { return *score_; }
KeyDispatcher& MainWindow::TheKeyDispatcher() { return *dispatcher_; }
TimerControl& MainWindow::StartupDelay() { return *startupDelay_; }

void MainWindow::TheGameField_RecordUpdated() { UpdateRecord(); }

void MainWindow::TheGameField_GetPrefs() {
  SetupKeyCode();
  SetupRecord();
}

void MainWindow::TheGameField_StatusChanged() {
  // Typed keys are ignored until the field reports that it is ready.
  IsKeydownAvail = TheGameField().IsGameReady();
  // A shortcut must never act on the state before the change.
  if (Menu* bar = Bar()) bar->EnableMenuItems();
}

void MainWindow::TheGameField_Created() { TheGameField().CreateOffscreen(32, true); }

void MainWindow::TheGameField_TimerSync() { GameHeltz().TimerSync(); }

// The gauge takes the load rate before the step; the step's drawing is flushed before the queued
// sounds play, and the menus are refreshed last.
void MainWindow::GameHeltz_PeriodicAction(int loadRate) {
  TheGameLoad().SetValue(loadRate);
  TheGameField().GameStep();
  UpdateNow();
  App()->ItsSoundPlayer->PlayQueue();
  App()->ItsDebugSoundPlayer->PlayQueue();
  RefreshMenusIfStateChanged();
}

void MainWindow::UpdateNow() {
  // What the step invalidated reaches the screen now, before the sounds
  // start; the rest of the window (the menu bar, unchanged canvases) is not
  // drawn again.
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainWindow::TheGamePanel_Created() { TheGamePanel().CreateOffscreen(8, true); }
void MainWindow::TheGameLoad_Created() { TheGameLoad().CreateOffscreen(8, true); }
void MainWindow::TheGameScore_Created() { TheGameScore().CreateOffscreen(8, true); }

void MainWindow::TheKeyDispatcher_EnterKey() { TheGameField().GameCommand(GameCommandCode::kConfirm); }
void MainWindow::TheKeyDispatcher_ReturnKey() { TheGameField().GameCommand(GameCommandCode::kConfirm); }
void MainWindow::TheKeyDispatcher_ArrowLeft() { TheGameField().GameCommand(GameCommandCode::kLeft); }
void MainWindow::TheKeyDispatcher_ArrowDown() { TheGameField().GameCommand(GameCommandCode::kDown); }
void MainWindow::TheKeyDispatcher_ArrowRight() { TheGameField().GameCommand(GameCommandCode::kRight); }
void MainWindow::TheKeyDispatcher_ArrowUp() { TheGameField().GameCommand(GameCommandCode::kUp); }

// A one-shot: it switches itself off before anything else. Thread mode is chosen when the
// clock-mode part reads 2, timer mode otherwise. The menus are refreshed after the timer starts so
// their items match the running state.
void MainWindow::StartupDelay_Action() {
  StartupDelay().SetMode(TimerControl::ModeOff);
  TheGameField().PreProcess();
  GameHeltz().Setup(11, 33);
  GameHeltz().SetThreadMode(App()->ItsPrefs->GetPartInteger(prefs::kClockMode, 1) == 2);
  GameHeltz().TimerStart(1);
  if (Menu* bar = Bar()) bar->EnableMenuItems();
}

// Each accessor looks in the window's own menu bar.
Menu* MainWindow::Bar() const { return dynamic_cast<Menu*>(menuBar()); }

// Null when the window has no Menu bar or the bar has no such item; every caller must check.
QAction* MainWindow::Item(const char* name, int index) const {
  Menu* bar = Bar();
  return bar ? bar->FindItem(name, index) : nullptr;
}

QAction* MainWindow::UntitledMenu0() { return Item("UntitledMenu0"); }
QAction* MainWindow::HelpApp() { return Item("HelpApp"); }
QAction* MainWindow::AppleAbout() { return Item("AppleAbout"); }
QAction* MainWindow::UntitledMenu1() { return Item("UntitledMenu1"); }
QAction* MainWindow::GameMenuLoad() { return Item("GameMenuLoad"); }
QAction* MainWindow::GameMenuThread() { return Item("GameMenuThread"); }
QAction* MainWindow::UntitledSeparator() { return Item("UntitledSeparator"); }
QAction* MainWindow::GameMenuSound() { return Item("GameMenuSound"); }
QAction* MainWindow::GameMenuSoundVol(int index) { return Item("GameMenuSoundVol", index); }
QAction* MainWindow::GameMenuOpening() { return Item("GameMenuOpening"); }
QAction* MainWindow::GameMenuConfig() { return Item("GameMenuConfig"); }
QAction* MainWindow::UntitledMenu2() { return Item("UntitledMenu2"); }
QAction* MainWindow::GameMenuEasy() { return Item("GameMenuEasy"); }
QAction* MainWindow::GameMenuStart() { return Item("GameMenuStart"); }
QAction* MainWindow::UntitledMenu3() { return Item("UntitledMenu3"); }
QAction* MainWindow::EditClear() { return Item("EditClear"); }
QAction* MainWindow::EditPaste() { return Item("EditPaste"); }
QAction* MainWindow::EditCopy() { return Item("EditCopy"); }
QAction* MainWindow::EditCut() { return Item("EditCut"); }
QAction* MainWindow::UntitledMenu4() { return Item("UntitledMenu4"); }
QAction* MainWindow::EditUndo() { return Item("EditUndo"); }
QAction* MainWindow::UntitledMenu5() { return Item("UntitledMenu5"); }
QAction* MainWindow::FileQuit() { return Item("FileQuit"); }
QAction* MainWindow::UntitledMenu6() { return Item("UntitledMenu6"); }
QAction* MainWindow::FileClose() { return Item("FileClose"); }

// The preferences are completed and migrated before any part is read. The start-up delay is
// switched on last, so its action runs only after everything here is set.
void MainWindow::Event_Open() {
  ApplPreferences& p = *App()->ItsPrefs;
  prefs::CompleteAndMigrate(p);
  prefs::NormaliseClockMode(p);
  TheGameField().SetOpeningMode(prefs::DecimalValue(p.GetPartData(prefs::kOpening, 1)));
  TheGameField().SetDifficultyLevel(prefs::DecimalValue(p.GetPartData(prefs::kDifficulty, 1)));
  TheGameLoad().SetEnable(p.GetPartData(prefs::kLoadDisplay, 1) == "1");
  IsKeydownAvail = false;
  TheGameField().SetGamePanel(&TheGamePanel(), &TheGameScore());
  CheckLuckyDay();
  StartupDelay().SetMode(TimerControl::ModeSingle);
}

// Answers false on every path. The dispatcher takes Enter, Return and the arrows first; other keys
// are compared in upper case, so "t" also starts a game, and a digit passes as the command of that
// number: "7" sends GameCommand(7).
bool MainWindow::Event_KeyDown(const std::string& key) {
  if (!IsKeydownAvail) return false;
  if (TheKeyDispatcher().KeyDispatch(key)) return false;
  std::string upper = key;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "T") {
    TheGameField().GameStart();
  } else if (upper == "!") {
    TheGameField().GameCommand(GameCommandCode::kTestArea);
  } else if (upper == "?") {
    App()->ItsDebugSoundPlayer->SetEnable(true);
  } else if (upper.size() == 1 && upper[0] >= '0' && upper[0] <= '9') {
    TheGameField().GameCommand(upper[0] - '0');
  }
  return false;
}

// Never cancels. When only this window closes, every other visible top-level window is closed as
// well; QPointer skips one deleted by an earlier close in the same loop.
bool MainWindow::Event_CancelClose(bool appQuitting) {
  if (appQuitting) return false;
  // Over a copy: closing a window changes the list.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* w : windows) {
    QPointer<QWidget> guard(w);
    if (guard && guard != this && guard->isWindow() && guard->isVisible()) guard->close();
  }
  return false;
}

void MainWindow::Event_Close() {
  GameHeltz().TimerStop();
  TheGameField().PostProcess();
}

void MainWindow::SetupKeyCode() {
  GameObjFighter* fighter = TheGameField().RefObjFighter();
  // The six codes reach the fighter in the order left, right, down, up, fire, sixth.
  if (!fighter) return;  // the game objects are made by the start-up step
  const KeyCodes k = prefs::ReadKeyCodes(*App()->ItsPrefs);
  fighter->SetKeyCode(k[kKeyLeft], k[kKeyRight], k[kKeyDown], k[kKeyUp], k[kKeyFire], k[kKeySixth]);
}

void MainWindow::SetupRecord() {
  // Records go from the preferences into the selector; UpdateRecord below copies them back the
  // other way. Both do nothing until a selector exists.
  GameSelector* selector = TheGameField().RefGameSelector();
  if (!selector) return;
  prefs::ReadAreaBlock(*App()->ItsPrefs,
                       [selector](int index, int value) { selector->SetRecord(index, value); });
}

void MainWindow::UpdateRecord() {
  GameSelector* selector = TheGameField().RefGameSelector();
  if (!selector) return;
  prefs::WriteAreaBlock(*App()->ItsPrefs, [selector](int index) { return selector->GetRecord(index); });
}

void MainWindow::CheckLuckyDay() {
  // A month of 0 means no test date, and the current date is used; SetDateForTest(0, 0) returns to
  // it.
  int month = testMonth_;
  int day = testDay_;
  if (month == 0) {
    const QDate today = QDate::currentDate();
    month = today.month();
    day = today.day();
  }
  if (prefs::IsLuckyDay(month, day)) TheGameField().SetLuckyMode(true);
}

void MainWindow::SetDateForTest(int month, int day) {
  testMonth_ = month;
  testDay_ = day;
}

// Event_Open runs only once every canvas is open, and the menu items take their first state after
// it, from the preferences it applied.
void MainWindow::Open() {
  show();
  // The canvases open as they are first shown; one that has not (a window
  // that could not be shown) is opened here, so the order holds.
  for (OffscreenCanvas* c :
       {static_cast<OffscreenCanvas*>(field_.get()), static_cast<OffscreenCanvas*>(panel_.get()),
        static_cast<OffscreenCanvas*>(load_.get()), static_cast<OffscreenCanvas*>(score_.get())}) {
    if (!c->RefOffscreenAvail()) c->Event_Open();
  }
  setFocus();
  activateWindow();
  Event_Open();
  // The items' first state, so that shortcuts work before any menu opens.
  if (Menu* bar = Bar()) bar->EnableMenuItems();
}

// appQuitting_ holds the flag just for the close() call, so closeEvent can pass it to
// Event_CancelClose.
void MainWindow::CloseWindow(bool appQuitting) {
  appQuitting_ = appQuitting;
  close();
  appQuitting_ = false;
  // A window that was never shown gets no close event; its close path runs anyway.
  if (!closed_) {
    Event_CancelClose(appQuitting);
    Event_Close();
    closed_ = true;
  }
}

// The event is always accepted, so no key press, used or not, reaches the parent widget.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Ctrl stands for the Command key: Ctrl and a letter is a menu shortcut,
  // never a typed key. Its text is a control character that would otherwise
  // pass for a special key (Ctrl+C is 3, Enter; Ctrl+M is 13, Return).
  if (!(event->modifiers() & Qt::ControlModifier)) {
    const std::string key = platform::TypedKeyString(*event);
    if (!key.empty()) Event_KeyDown(key);
  }
  event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // closed_ makes the close path run once, whether it comes from CloseWindow or from the window
  // system.
  if (!closed_) {
    if (Event_CancelClose(appQuitting_)) {
      event->ignore();
      return;
    }
    Event_Close();
    closed_ = true;
  }
  event->accept();
}

void MainWindow::RefreshMenusIfStateChanged() {
  // Pages of the title change without a status event; keep the items (and
  // so their shortcuts) in step with what the field takes at this moment.
  GameField& f = TheGameField();
  // Bit 0 the game ready, bit 1 the selector ready, bits 2 to 4 the low three bits of the
  // difficulty: ready, no selector, difficulty 2 gives 1 + 0 + 8 = 9. The bar is refreshed only
  // when this number changes.
  const int state =
      (f.IsGameReady() ? 1 : 0) | (f.IsSelectorReady() ? 2 : 0) | ((f.RefDifficultyLevel() & 7) << 2);
  if (state == menuState_) return;
  menuState_ = state;
  if (Menu* bar = Bar()) bar->EnableMenuItems();
}
