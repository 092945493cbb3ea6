#pragma once
#include <memory>

#include "ApplPreferences.h"
#include "SoundPlayer.h"

// What every part of the game reaches through App(): the preference store and
// the two sound players. The application shell's Appl derives from this and
// registers itself; without it (headless runs, tests) App() answers a plain
// instance with an in-memory store, an enabled main player and a disabled
// debug player.
class ApplCore {
 public:
  ApplCore();
  virtual ~ApplCore();

  std::shared_ptr<ApplPreferences> ItsPrefs;
  std::shared_ptr<SoundPlayer> ItsSoundPlayer;
  std::shared_ptr<SoundPlayer> ItsDebugSoundPlayer;
};

ApplCore* App();
// Registers the application object (nullptr: back to the plain instance).
void SetApp(ApplCore* app);
