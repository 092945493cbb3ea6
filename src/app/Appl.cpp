#include "app/Appl.h"

#include <QAction>
#include <QGuiApplication>
#include <cstdio>

#include "app/Menu.h"
#include "app/PreferenceString.h"
#include "assets/Sounds.h"
#include "dialogs/Dialogs.h"
#include "platform/Files.h"

Appl::Appl() = default;
Appl::~Appl() = default;

void Appl::Event_Open() {
  ItsPrefs = std::make_shared<ApplPreferences>("Skerrivanの設定", "Skrv");
  ItsPrefs->Restore();
  ItsSoundPlayer = std::make_shared<SoundPlayer>();
  ItsSoundPlayer->SetSacrifice(SilenceSnd(), 5);
  ItsDebugSoundPlayer = std::make_shared<SoundPlayer>();
  ItsDebugSoundPlayer->SetEnable(false);
  ItsPrefs->DefaultData("1");
  ItsSoundPlayer->RestoreData(ItsPrefs->GetPartData(prefs::kVolume, 1));
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    app->setQuitOnLastWindowClosed(true);
}

void Appl::Event_Close() {
  if (!ItsPrefs) return;
  saveStatus_ = ItsPrefs->Save();
  if (saveStatus_ == -4) {
    const FolderItem& file = ItsPrefs->SaveTarget();
    if (file.IsNone()) {
      std::fprintf(
          stderr,
          "Skerrivan: the preferences could not be saved: there is no preferences folder to save them "
          "in (neither $XDG_CONFIG_HOME nor $HOME/.config is a usable folder).\n");
    } else {
      // A failed save leaves the file as it was: there or not there.
      std::fprintf(stderr, "Skerrivan: the preferences could not be saved to %s; %s\n",
                   file.Path().string().c_str(),
                   file.Exists() ? "the previous file was kept." : "no file was written.");
    }
  }
}

void Appl::Event_EnableMenuItems() {
  const int step = ItsSoundPlayer ? ItsSoundPlayer->RefVolume() : 0;
  for (int i = 0; i <= 9; ++i) {
    QAction* item = GameMenuSoundVol(i);
    if (!item) continue;
    if (i == step) {
      item->setChecked(true);
    } else {
      item->setChecked(false);
      item->setEnabled(true);
    }
  }
}

bool Appl::_AppleAbout_Action() {
  ShowAboutWindow();
  return true;
}

bool Appl::_HelpApp_Action() {
  ShowHelpWindow();
  return true;
}

bool Appl::_GameMenuSoundVol_Action(int index) {
  ItsSoundPlayer->SetVolume(index);
  ItsSoundPlayer->Play(SoundVolSnd());
  ItsPrefs->SetPartData(ItsSoundPlayer->SaveData(), prefs::kVolume);
  return true;
}
