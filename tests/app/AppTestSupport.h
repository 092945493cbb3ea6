#pragma once
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"

class Appl;
class MainWindow;
class Menu;
class QAction;

// The whole shell as the program starts it, on a fake clock and keyboard,
// with its preference folder in a temporary directory. Steps are run by
// hand: no event loop drives the clock.
class AppHarness {
 public:
  AppHarness();
  ~AppHarness();

  // Writes the preference file ("00" + data) before Start.
  void WritePreferenceFile(const std::string& data);
  // Reads the preference file; empty when there is none.
  std::string ReadPreferenceFile() const;
  bool PreferenceFileExists() const;

  // Start-up, the application's open and the window's open (not its
  // start-up timer): the state right after the window opened.
  void Start(int luckyMonth = 6, int luckyDay = 15);
  // The start-up timer's action.
  void FireStartupDelay();
  // One clock tick, the clock moved on by a step first.
  void Tick(int load = 0);
  // Stops the window's clock timer, its status left running, so that the
  // field steps only on Tick: a wait on the event loop lets that timer step
  // it too (it paces itself by its polls while the fake clock stands still).
  void HoldWindowClock();
  // Start-up delay, then steps until the title shows (phase 1).
  void RunToTitle();
  // From the title: command 11 shows the selector page.
  void RunToSelector();
  // The close path and the save, then everything released.
  void Finish();

  Appl& App() const;
  MainWindow& Window() const;
  Menu& Bar() const;
  QAction* Item(const char* name, int index = -1) const;
  std::string Prefs() const;  // the preference string in memory

  platform::FakeClock clock;
  platform::FakeKeyboard keyboard;

 private:
  QTemporaryDir dir_;
  bool started_ = false;
};

// The one recording backend of the test program (sounds load once per run).
platform::RecordingSoundBackend& TestSoundBackend();
