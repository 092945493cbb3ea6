#pragma once

// Plays BeepSnd at once on the application's main sound player; a beep whose
// file could not be loaded plays nothing.
void PlayBeepNow();
