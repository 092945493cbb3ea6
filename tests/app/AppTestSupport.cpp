/*
 * Runs the whole application under test control. It installs one recording sound backend per
 * process, points the preference folder at a temporary directory, and puts a fake clock and
 * keyboard in place. Start, the ticks and Finish are called by hand. The destructor clears these
 * global settings and releases the application only if Start ran without a matching Finish.
 */
#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>

#include "app/Appl.h"
#include "app/MainWindow.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "engine/GameCodes.h"
#include "platform/Files.h"
#include "support/ApplPreferences.h"
#include "support/PeriodicTimer.h"

namespace {
// The preference file name inside the temporary folder; the tests build the same path from the
// same literal.
const char* const kPrefsName = "Skerrivanの設定";
}

// The function-local statics mean the backend is installed on the first call only, and every
// harness later shares it and its recorded starts.
platform::RecordingSoundBackend& TestSoundBackend() {
  static platform::RecordingSoundBackend backend;
  static bool installed = false;
  if (!installed) {
    platform::SetSoundBackend(&backend);
    installed = true;
  }
  return backend;
}

AppHarness::AppHarness() {
  // Called before anything else, so the backend is in place before any sound loads.
  TestSoundBackend();
  platform::SetPreferencesFolder(dir_.path().toStdString());
  platform::SetClock(&clock);
  platform::SetKeyboard(&keyboard);
}

AppHarness::~AppHarness() {
  // Guarded by started_, so a test that already called Finish is not released twice.
  if (started_) ReleaseApplication();
  platform::SetKeyboard(nullptr);
  platform::SetClock(nullptr);
  platform::SetPreferencesFolder({});
}

void AppHarness::WritePreferenceFile(const std::string& data) {
  // WritePreferenceFile adds the two leading bytes, but ReadPreferenceFile returns them, which is
  // why tests strip them with substr(2).
  ASSERT_TRUE(FolderItem(dir_.path().toStdString()).Child(kPrefsName).WriteAll("00" + data));
}

std::string AppHarness::ReadPreferenceFile() const {
  std::string out;
  FolderItem(dir_.path().toStdString()).Child(kPrefsName).ReadAll(out);
  return out;
}

bool AppHarness::PreferenceFileExists() const {
  return FolderItem(dir_.path().toStdString()).Child(kPrefsName).Exists();
}

void AppHarness::Start(int luckyMonth, int luckyDay) {
  _Startup();
  // Set right after _Startup, so a failed assertion later on still lets the destructor release the
  // application.
  started_ = true;
  TheAppl()->Event_Open();
  // The date must be in place before Open, because lucky mode follows the date of the open.
  TheMainWindow()->SetDateForTest(luckyMonth, luckyDay);
  TheMainWindow()->Open();
}

void AppHarness::FireStartupDelay() { TheMainWindow()->StartupDelay_Action(); }

void AppHarness::Tick(int load) {
  // 33000 microseconds is one step at the clock's 33 ms interval, so time-based checks see one
  // step pass for each action.
  clock.Advance(33'000);
  TheMainWindow()->GameHeltz_PeriodicAction(load);
}

void AppHarness::HoldWindowClock() { TheMainWindow()->GameHeltz().SetMode(TimerControl::ModeOff); }

void AppHarness::RunToTitle() {
  FireStartupDelay();
  // The loop stops at 100 ticks, so a phase that never comes fails the assertion instead of
  // hanging.
  for (int i = 0; i < 100 && TheMainWindow()->TheGameField().Phase() != GamePhaseCode::kTitle; ++i) Tick();
  ASSERT_EQ(TheMainWindow()->TheGameField().Phase(), GamePhaseCode::kTitle) << "the title never came";
}

void AppHarness::RunToSelector() {
  RunToTitle();
  TheMainWindow()->Event_KeyDown(std::string(1, char(29)));  // right arrow: command 11
  Tick();
  ASSERT_TRUE(TheMainWindow()->TheGameField().IsSelectorReady()) << "the selector page is not shown";
}

void AppHarness::Finish() {
  FinishApplication();
  ReleaseApplication();
  started_ = false;
}

Appl& AppHarness::App() const { return *TheAppl(); }
MainWindow& AppHarness::Window() const { return *TheMainWindow(); }
Menu& AppHarness::Bar() const { return *Menu::Instance(); }
QAction* AppHarness::Item(const char* name, int index) const {
  return Menu::Instance()->FindItem(name, index);
}
std::string AppHarness::Prefs() const { return TheAppl()->ItsPrefs->GetData(); }

// Under the sanitizer build: fontconfig keeps its caches to the end of the
// process, which LeakSanitizer reports; they are not the program's leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
