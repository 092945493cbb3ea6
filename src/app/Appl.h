#pragma once
#include "support/App.h"

// The application object: the preference store and the two sound players for
// the life of the process, the volume menu and the about and help commands.
// Registered with SetApp, so that App() answers it.
class Appl : public ApplCore {
 public:
  Appl();
  ~Appl() override;

  virtual void Event_Close();
  virtual void Event_Open();
  virtual void Event_EnableMenuItems();
  virtual bool _AppleAbout_Action();
  virtual bool _HelpApp_Action();
  virtual bool _GameMenuSoundVol_Action(int index);
  virtual void Constructor() {}

  // The status of the last save: what ApplPreferences::Save answered.
  int RefSaveStatus() const { return saveStatus_; }

 private:
  int saveStatus_ = ApplPreferences::kNothingToWrite;  // until the save at close
};
