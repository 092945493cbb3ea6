#pragma once
#include "platform/Sound.h"

// The sound catalogue: one accessor per sound file of the resource folder,
// named after the file ("AlartSnd.wav" for AlartSnd). The first call loads the
// file once and every call answers that result, a sound or none, for the rest
// of the run: a file put in place later is not seen.
SoundPtr AlartSnd();
SoundPtr AutoDockingSnd();
SoundPtr BaseCatchSnd();
SoundPtr BaseInSnd();
SoundPtr BaseOutSnd();
SoundPtr BeamSnd();
SoundPtr BeepSnd();
SoundPtr ExplodeBossSnd();
SoundPtr ExplodeLongSnd();
SoundPtr ExplodeMiniSnd();
SoundPtr ExplodeSnd();
SoundPtr FinalStageSnd();
SoundPtr GameClearSnd();
SoundPtr GameEndSnd();
SoundPtr GameOverSnd();
SoundPtr GiftPickupSnd();
SoundPtr KnockSnd();
SoundPtr NextStageSnd();
SoundPtr ObjArcherSnd();
SoundPtr ObjBigBossSnd();
SoundPtr ObjHedgehogSnd();
SoundPtr ObjJawsSnd();
SoundPtr ObjMineSnd();
SoundPtr ObjPulserSnd();
SoundPtr ObjThornSnd();
SoundPtr OpeningSnd();
SoundPtr RepairSnd();
SoundPtr SelectSnd();
SoundPtr ShellSnd();
SoundPtr SilenceSnd();
SoundPtr SoundVolSnd();
SoundPtr TractorSnd();

// The exit-time release, called once after the event loop has ended while the
// sound backend still exists: drops the catalogue's reference to every sound
// (in the order above), then the object modules' pictures and sounds
// (ReleaseObjPictures, ReleaseGameSounds). Holders elsewhere keep theirs.
void ReleaseSounds();
