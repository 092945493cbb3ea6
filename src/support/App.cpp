#include "App.h"

ApplCore::ApplCore()
    : ItsPrefs(std::make_shared<ApplPreferences>("Skerrivanの設定", "Skrv")),
      ItsSoundPlayer(std::make_shared<SoundPlayer>()),
      ItsDebugSoundPlayer(std::make_shared<SoundPlayer>()) {
  ItsDebugSoundPlayer->SetEnable(false);
}

ApplCore::~ApplCore() = default;

namespace {
ApplCore* g_app = nullptr;

// Headless runs and tests: an in-memory store that touches no file until Save.
ApplCore& PlainApp() {
  static ApplCore plain;
  return plain;
}
}  // namespace

ApplCore* App() { return g_app ? g_app : &PlainApp(); }

void SetApp(ApplCore* app) { g_app = app; }
