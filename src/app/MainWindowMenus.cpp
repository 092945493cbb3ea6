// The game window's menu commands and its enabling hook.
#include <QAction>

#include "app/MainWindow.h"
#include "app/Menu.h"
#include "app/PreferenceString.h"
#include "dialogs/Dialogs.h"
#include "engine/GameCodes.h"
#include "platform/Keyboard.h"
#include "support/App.h"

namespace {
// Both helpers skip a null action, so an item the accessors cannot find is left alone instead of
// being dereferenced.
void Enable(QAction* a) {
  if (a) a->setEnabled(true);
}
void Check(QAction* a, bool on) {
  if (a) a->setChecked(on);
}
}  // namespace

// Binds each game command by item name in the window scope, so Menu::Choose tries these before any
// application handler; if the menu bar is not a Menu, nothing is bound.
void MainWindow::AddMenuHandlers() {
  Menu* bar = dynamic_cast<Menu*>(menuBar());
  if (!bar) return;
  using S = Menu::Scope;
  bar->AddHandler(S::Window, "GameMenuStart", [this](int) { return _GameMenuStart_Action(); });
  bar->AddHandler(S::Window, "GameMenuLoad", [this](int) { return _GameMenuLoad_Action(); });
  bar->AddHandler(S::Window, "GameMenuConfig", [this](int) { return _GameMenuConfig_Action(); });
  bar->AddHandler(S::Window, "GameMenuOpening", [this](int) { return _GameMenuOpening_Action(); });
  bar->AddHandler(S::Window, "GameMenuEasy", [this](int) { return _GameMenuEasy_Action(); });
  bar->AddHandler(S::Window, "GameMenuThread", [this](int) { return _GameMenuThread_Action(); });
  bar->AddEnablingHook(S::Window, [this] { Event_EnableMenuItems(); });
}

// Runs inside the enabling pass, after items with the auto-enable flag off were disabled; these
// game items are off, so they are enabled only here.
void MainWindow::Event_EnableMenuItems() {
  GameField& field = TheGameField();
  if (field.IsSelectorReady()) Enable(GameMenuStart());
  if (field.IsGameReady()) {
    Enable(GameMenuEasy());
    Enable(GameMenuConfig());
    Enable(GameMenuOpening());
  }
  // Checked unless the stored part reads "2", so an unset value shows as on.
  Check(GameMenuOpening(), App()->ItsPrefs->GetPartData(prefs::kOpening, 1) != "2");
  if (QAction* easy = GameMenuEasy()) {
    const int level = field.RefDifficultyLevel();
    // Checked at any level but normal; normal and easy are titled "弱虫モード", every other level
    // "超弱虫モード".
    easy->setChecked(level != DifficultyLevelCode::kNormal);
    easy->setText(QString::fromUtf8(
        level == DifficultyLevelCode::kNormal || level == DifficultyLevelCode::kEasy ? "弱虫モード"
                                                                                     : "超弱虫モード"));
  }
  Enable(GameMenuThread());
  Check(GameMenuThread(), GameHeltz().RefThreadMode());
  Enable(GameMenuLoad());
  Check(GameMenuLoad(), TheGameLoad().RefEnable());
}

bool MainWindow::_GameMenuStart_Action() {
  // Returns true even when the game is not ready, so no application handler runs for this item.
  if (TheGameField().IsGameReady()) TheGameField().GameStart();
  return true;
}

bool MainWindow::_GameMenuEasy_Action() {
  GameField& field = TheGameField();
  // Levels below normal go back to normal; from normal, holding Option picks very easy, otherwise
  // easy.
  if (field.RefDifficultyLevel() < DifficultyLevelCode::kNormal) {
    field.SetDifficultyLevel(DifficultyLevelCode::kNormal);
    App()->ItsPrefs->SetPartInteger(DifficultyLevelCode::kNormal, prefs::kDifficulty, 1);
  } else {
    field.SetDifficultyLevel(platform::Keyboard().OptionKey() ? DifficultyLevelCode::kVeryEasy
                                                              : DifficultyLevelCode::kEasy);
    // The very easy level is kept as easy.
    App()->ItsPrefs->SetPartInteger(DifficultyLevelCode::kEasy, prefs::kDifficulty, 1);
  }
  return true;
}

bool MainWindow::_GameMenuConfig_Action() {
  ShowKeyConfigWindow([this] { SetupKeyCode(); });
  return true;
}

bool MainWindow::_GameMenuOpening_Action() {
  ApplPreferences& p = *App()->ItsPrefs;
  // Flips "2" to "1"; any other stored value, including an unset one, becomes "2".
  p.SetPartData(p.GetPartData(prefs::kOpening, 1) == "2" ? "1" : "2", prefs::kOpening);
  return true;
}

bool MainWindow::_GameMenuLoad_Action() {
  const bool on = !TheGameLoad().RefEnable();
  TheGameLoad().SetEnable(on);
  App()->ItsPrefs->SetPartData(on ? "1" : "0", prefs::kLoadDisplay);
  return true;
}

bool MainWindow::_GameMenuThread_Action() {
  PeriodicTimer& clock = GameHeltz();
  const bool threadMode = !clock.RefThreadMode();
  // A running clock is stopped before its mode changes and restarted with TimerStart(1); a stopped
  // clock only changes mode and stays stopped.
  if (clock.RefStatus() > PeriodicTimer::kStopped) {
    clock.TimerStop();
    clock.SetThreadMode(threadMode);
    // The preference stores 2 for thread mode and 1 otherwise.
    App()->ItsPrefs->SetPartInteger(threadMode ? 2 : 1, prefs::kClockMode, 1);
    clock.TimerStart(1);
  } else {
    clock.SetThreadMode(threadMode);
    App()->ItsPrefs->SetPartInteger(threadMode ? 2 : 1, prefs::kClockMode, 1);
  }
  return true;
}
