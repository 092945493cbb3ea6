#pragma once
#include "platform/Sound.h"

// The game objects' sounds: each value is the very sound that the catalogue
// accessor of the same name with "Snd" for "Sound" answers (or none). Filled
// by MakeGameSounds when the playing field makes its objects.

extern SoundPtr OpeningSound;
extern SoundPtr KnockSound;
extern SoundPtr BeamSound;
extern SoundPtr RepairSound;
extern SoundPtr AlartSound;
extern SoundPtr ShellSound;
extern SoundPtr BaseInSound;
extern SoundPtr BaseOutSound;
extern SoundPtr BaseCatchSound;
extern SoundPtr AutoDockingSound;
extern SoundPtr TractorSound;
extern SoundPtr ObjBigBossSound;
extern SoundPtr ObjHedgehogSound;
extern SoundPtr ObjMineSound;
extern SoundPtr ObjJawsSound;
extern SoundPtr ObjThornSound;
extern SoundPtr ObjPulserSound;
extern SoundPtr ObjArcherSound;
extern SoundPtr GiftPickupSound;
extern SoundPtr ExplodeSound;
extern SoundPtr ExplodeMiniSound;
extern SoundPtr ExplodeLongSound;
extern SoundPtr ExplodeBossSound;
extern SoundPtr GameEndSound;
extern SoundPtr GameOverSound;
extern SoundPtr GameClearSound;

// Answers s itself: the module keeps the catalogue's objects, never copies.
SoundPtr MakeGameSound(const SoundPtr& s);
// Sets every value above, in order; a missing sound stays none.
void MakeGameSounds();
// Drops every value; part of the exit-time ReleaseSounds (Sounds.h).
void ReleaseGameSounds();
