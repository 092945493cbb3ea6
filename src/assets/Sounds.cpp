#include "assets/Sounds.h"

#include "assets/AssetNames.h"
#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace {

struct SoundSlot {
  SoundPtr sound;
  bool loaded = false;  // the first call happened; the file is never read again
};

enum SoundIndex {
#define SKR_SOUND_INDEX(name) k##name,
  SKR_SOUNDS(SKR_SOUND_INDEX)
#undef SKR_SOUND_INDEX
      kSoundCount
};
static_assert(kSoundCount == 32);

SoundSlot soundSlots[kSoundCount];

// The one loading routine behind every accessor: the first call tries the
// file once; that result, a sound or none, answers every later call.
SoundPtr FetchSound(SoundSlot& slot, const char* fileName) {
  if (!slot.loaded) {
    slot.loaded = true;  // before the load, so a failing first call is not repeated
    const FolderItem folder = platform::ResourcesFolder();
    if (!folder.IsNone()) {
      const FolderItem file = folder.Child(fileName);
      if (file.IsNone()) FatalError(std::string("no file reference for ") + fileName);
      slot.sound = Sound::Load(file.Path().string());
    }
  }
  return slot.sound;
}

}  // namespace

#define SKR_DEFINE_SOUND_ACCESSOR(name) \
  SoundPtr name() { return FetchSound(soundSlots[k##name], #name ".wav"); }
SKR_SOUNDS(SKR_DEFINE_SOUND_ACCESSOR)
#undef SKR_DEFINE_SOUND_ACCESSOR

void ReleaseSounds() {
  // Alphabetical, the order of the list; `loaded` stays set.
  for (SoundSlot& slot : soundSlots) slot.sound.reset();
  // The modules follow, so that no sound outlives the backend in a global.
  ReleaseObjPictures();
  ReleaseGameSounds();
}
