#include "dialogs/DialogSounds.h"

#include "assets/Sounds.h"
#include "support/App.h"

void PlayBeepNow() {
  const SoundPtr beep = BeepSnd();
  // The player must not be handed an empty sound.
  if (!beep) return;
  if (ApplCore* app = App(); app && app->ItsSoundPlayer) app->ItsSoundPlayer->Play(beep);
}
