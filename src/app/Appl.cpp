/*
 * Sets up the preference store and the two sound players when the application opens, saves the
 * preferences at close and explains on stderr why a save failed, and keeps the volume menu in step
 * with the main player. Event_Open must run first: Event_EnableMenuItems copes with a missing
 * player, but _GameMenuSoundVol_Action uses the player and the preferences unchecked. The volume
 * lives in the preference part prefs::kVolume, read once at open and written on every volume
 * choice.
 */
#include "app/Appl.h"

#include <QAction>
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "app/Menu.h"
#include "app/PreferenceString.h"
#include "assets/Sounds.h"
#include "dialogs/Dialogs.h"
#include "platform/Files.h"

Appl::Appl() = default;
Appl::~Appl() = default;

// The volume is read only after the preferences are restored and given their default, so the saved
// step is the one applied. The debug player starts disabled; the "?" key of the main window
// switches it on.
void Appl::Event_Open() {
  ItsPrefs = std::make_shared<ApplPreferences>("Skerrivanの設定", "Skrv");
  ItsPrefs->Restore();
  ItsSoundPlayer = std::make_shared<SoundPlayer>();
  ItsSoundPlayer->SetSacrifice(SilenceSnd(), 5);
  ItsDebugSoundPlayer = std::make_shared<SoundPlayer>();
  ItsDebugSoundPlayer->SetEnable(false);
  ItsPrefs->DefaultData("1");
  ItsSoundPlayer->RestoreData(ItsPrefs->GetPartData(prefs::kVolume, 1));
  // qobject_cast gives null when the running application is only a QCoreApplication, and the
  // setting is then skipped.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    app->setQuitOnLastWindowClosed(true);
}

// Does nothing if Event_Open never made the preferences. The save's answer is kept for
// RefSaveStatus, but only kNotSaved is reported.
void Appl::Event_Close() {
  if (!ItsPrefs) return;
  saveStatus_ = ItsPrefs->Save();
  if (saveStatus_ == ApplPreferences::kNotSaved) {
    const FolderItem& file = ItsPrefs->SaveTarget();
    const std::string folder = ItsPrefs->SearchFolder().string();
    // With no target file the message depends on how the search for one ended; with a target, on
    // whether the file is still on disk.
    if (file.IsNone()) {
      // No file to write: say what the search for one met.
      switch (ItsPrefs->LastFileSearch()) {
        case ApplPreferences::FileSearch::kNoFolderSet:
          std::fprintf(stderr,
                       "Skerrivan: the preferences could not be saved: there is no preferences folder to "
                       "save them in (neither $XDG_CONFIG_HOME, as an absolute path, nor $HOME is set).\n");
          break;
        case ApplPreferences::FileSearch::kEveryNameTaken:
          // The range named is the first and the last candidate name, 0 and NameCount() - 1.
          std::fprintf(stderr,
                       "Skerrivan: the preferences could not be saved: in the preferences folder %s, every "
                       "name from %s to %s is taken by a folder or another program's file.\n",
                       folder.c_str(), ItsPrefs->CandidateName(0).c_str(),
                       ItsPrefs->CandidateName(ItsPrefs->NameCount() - 1).c_str());
          break;
        default:  // kNoFolder: the folder looked for is not there and could not be made
          std::fprintf(stderr,
                       "Skerrivan: the preferences could not be saved: there is no preferences folder to "
                       "save them in (%s is not a usable folder).\n",
                       folder.c_str());
          break;
      }
    } else {
      // A failed save leaves the file as it was: there or not there.
      std::fprintf(stderr, "Skerrivan: the preferences could not be saved to %s; %s\n",
                   file.Path().string().c_str(),
                   file.Exists() ? "the previous file was kept." : "no file was written.");
    }
  }
}

// Checks the item of the current step (0 to 9) and unchecks and enables the others; with no
// player, step 0 is checked. Items not found in the bar are skipped.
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

// Plays the volume sound at the new step, then writes the step into the preferences so it is saved
// at close.
bool Appl::_GameMenuSoundVol_Action(int index) {
  ItsSoundPlayer->SetVolume(index);
  ItsSoundPlayer->Play(SoundVolSnd());
  ItsPrefs->SetPartData(ItsSoundPlayer->SaveData(), prefs::kVolume);
  return true;
}
