/*
 * Holds the game objects' 26 sounds in globals filled from the sound catalogue. kSounds pairs each
 * catalogue accessor with the global it feeds. MakeGameSounds walks the table in order, and
 * ReleaseGameSounds walks it again to empty every global.
 */
#include "assets/GameSoundsModule.h"

#include <iterator>

#include "assets/Sounds.h"

SoundPtr OpeningSound;
SoundPtr KnockSound;
SoundPtr BeamSound;
SoundPtr RepairSound;
SoundPtr AlartSound;
SoundPtr ShellSound;
SoundPtr BaseInSound;
SoundPtr BaseOutSound;
SoundPtr BaseCatchSound;
SoundPtr AutoDockingSound;
SoundPtr TractorSound;
SoundPtr ObjBigBossSound;
SoundPtr ObjHedgehogSound;
SoundPtr ObjMineSound;
SoundPtr ObjJawsSound;
SoundPtr ObjThornSound;
SoundPtr ObjPulserSound;
SoundPtr ObjArcherSound;
SoundPtr GiftPickupSound;
SoundPtr ExplodeSound;
SoundPtr ExplodeMiniSound;
SoundPtr ExplodeLongSound;
SoundPtr ExplodeBossSound;
SoundPtr GameEndSound;
SoundPtr GameOverSound;
SoundPtr GameClearSound;

namespace {

// source is a catalogue accessor, and value is the global that MakeGameSounds sets from it.
struct SoundRow {
  SoundPtr (*source)();
  SoundPtr* value;
};

constexpr SoundRow kSounds[] = {
    {&OpeningSnd, &OpeningSound},
    {&KnockSnd, &KnockSound},
    {&BeamSnd, &BeamSound},
    {&RepairSnd, &RepairSound},
    {&AlartSnd, &AlartSound},
    {&ShellSnd, &ShellSound},
    {&BaseInSnd, &BaseInSound},
    {&BaseOutSnd, &BaseOutSound},
    {&BaseCatchSnd, &BaseCatchSound},
    {&AutoDockingSnd, &AutoDockingSound},
    {&TractorSnd, &TractorSound},
    {&ObjBigBossSnd, &ObjBigBossSound},
    {&ObjHedgehogSnd, &ObjHedgehogSound},
    {&ObjMineSnd, &ObjMineSound},
    {&ObjJawsSnd, &ObjJawsSound},
    {&ObjThornSnd, &ObjThornSound},
    {&ObjPulserSnd, &ObjPulserSound},
    {&ObjArcherSnd, &ObjArcherSound},
    {&GiftPickupSnd, &GiftPickupSound},
    {&ExplodeSnd, &ExplodeSound},
    {&ExplodeMiniSnd, &ExplodeMiniSound},
    {&ExplodeLongSnd, &ExplodeLongSound},
    {&ExplodeBossSnd, &ExplodeBossSound},
    {&GameEndSnd, &GameEndSound},
    {&GameOverSnd, &GameOverSound},
    {&GameClearSnd, &GameClearSound},
};
// Guards the row count: adding or dropping a row fails to compile until 26 is changed too.
static_assert(std::size(kSounds) == 26);

}  // namespace

// Answers its argument unchanged, so each global holds what the accessor answered, including none.
SoundPtr MakeGameSound(const SoundPtr& s) { return s; }

void MakeGameSounds() {
  for (const SoundRow& row : kSounds) *row.value = MakeGameSound(row.source());
}

void ReleaseGameSounds() {
  // Afterwards every global is empty until MakeGameSounds runs again.
  for (const SoundRow& row : kSounds) row.value->reset();
}
