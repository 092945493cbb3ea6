// The object modules: sprite sheets as transparent 32-bit copies, sounds as
// the catalogue's own objects.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "assets/Pictures.h"
#include "assets/Sounds.h"
#include "platform/Error.h"
#include "platform/Graphics.h"
#include "platform/Sound.h"

namespace assets_test {
namespace {

// Pairs a catalogue sheet accessor with the module variable that holds its transparent copy.
struct SheetPair {
  const char* name;
  PicturePtr (*source)();
  PicturePtr* value;
};

// Pasting "ure" onto each sheet name gives the module variable's name, for example ObjWallPict
// becomes ObjWallPicture.
#define SKR_PAIR(n) {#n, &n, &n##ure},
const SheetPair kPairs[] = {SKR_SHEET_PICTURES(SKR_PAIR)};
#undef SKR_PAIR

// A size mismatch answers false before any pixel is read.
bool SamePixels(const Picture& a, const Picture& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// The source has two filled shapes in distinct colours, so the pixel comparison covers more than a
// blank picture.
TEST(ObjPicturesModule, CopyIsANewTransparentThirtyTwoBitPictureWithTheSamePixels) {
  PicturePtr src = Picture::Create(64, 32, 8);
  ASSERT_NE(src, nullptr);
  Graphics& g = src->GraphicsContext();
  g.ForeColor = 0xFF0000;
  g.FillRect(4, 4, 20, 10);
  g.ForeColor = 0x123456;
  g.FillOval(30, 8, 20, 20);
  // MakeObjPicture answers a new 32-bit transparent picture with no mask and the same pixels, and
  // leaves the source untouched.
  const PicturePtr copy = MakeObjPicture(src);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, src);
  EXPECT_EQ(copy->Width(), 64);
  EXPECT_EQ(copy->Height(), 32);
  EXPECT_EQ(copy->Depth(), 32);
  EXPECT_EQ(copy->Transparent(), 1);
  EXPECT_FALSE(copy->HasMask());
  EXPECT_TRUE(SamePixels(*copy, *src));
  EXPECT_EQ(src->Transparent(), 0) << "the source is left as it was";
}

// A null source raises platform::FatalErrorRaised as an exception.
TEST(ObjPicturesModule, CopyOfNoPictureIsAFatalError) {
  EXPECT_THROW(MakeObjPicture(nullptr), platform::FatalErrorRaised);
}

// Checks every sheet named by SKR_SHEET_PICTURES. The module's value must be a separate copy,
// while the catalogue's sheet keeps Transparent() at 0.
TEST(ObjPicturesModule, MakeObjPicturesFillsEveryValueWithACopyOfItsSheet) {
  MakeObjPictures();
  for (const SheetPair& pair : kPairs) {
    const PicturePtr value = *pair.value;
    const PicturePtr source = pair.source();
    ASSERT_NE(value, nullptr) << pair.name;
    ASSERT_NE(source, nullptr) << pair.name;
    EXPECT_NE(value, source) << pair.name << ": the module holds a copy, not the catalogue's picture";
    EXPECT_EQ(value->Depth(), 32) << pair.name;
    EXPECT_EQ(value->Transparent(), 1) << pair.name;
    EXPECT_FALSE(value->HasMask()) << pair.name;
    EXPECT_EQ(source->Transparent(), 0) << pair.name << ": the catalogue's sheet stays as loaded";
    EXPECT_TRUE(SamePixels(*value, *source)) << pair.name;
  }
}

// A second MakeObjPictures replaces ObjWallPicture with a fresh copy. A holder's shared pointer
// still reaches the earlier copy, and both copies come from the same cached sheet.
TEST(ObjPicturesModule, ASecondFillMakesNewCopiesWhileHoldersKeepTheirs) {
  MakeObjPictures();
  const PicturePtr sheetBefore = ObjWallPict();
  const PicturePtr held = ObjWallPicture;
  MakeObjPictures();
  EXPECT_NE(ObjWallPicture, held);
  EXPECT_EQ(ObjWallPict(), sheetBefore) << "both fills copy the one loaded sheet";
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Width(), ObjWallPicture->Width());
}

// The copy's empty cell corner reads kPureWhite.
TEST(ObjPicturesModule, EmptySpriteAreasAreWhiteInTheCopy) {
  MakeObjPictures();
  ASSERT_NE(ObjFighterPicture, nullptr);
  EXPECT_EQ(ObjFighterPicture->Pixel(0, 0), kPureWhite) << "the corner of the fighter's cell is empty";
}

// The backend is installed only while the module fills its values. Each game-sound value must be
// the same object the catalogue accessor answers, not a copy.
TEST(GameSoundsModule, ValuesAreTheCatalogueSoundsThemselves) {
  platform::RecordingSoundBackend backend;
  platform::SetSoundBackend(&backend);
  MakeGameSounds();
  platform::SetSoundBackend(nullptr);
  const std::pair<SoundPtr, SoundPtr> pairs[] = {
      {OpeningSound, OpeningSnd()},
      {KnockSound, KnockSnd()},
      {BeamSound, BeamSnd()},
      {RepairSound, RepairSnd()},
      {AlartSound, AlartSnd()},
      {ShellSound, ShellSnd()},
      {BaseInSound, BaseInSnd()},
      {BaseOutSound, BaseOutSnd()},
      {BaseCatchSound, BaseCatchSnd()},
      {AutoDockingSound, AutoDockingSnd()},
      {TractorSound, TractorSnd()},
      {ObjBigBossSound, ObjBigBossSnd()},
      {ObjHedgehogSound, ObjHedgehogSnd()},
      {ObjMineSound, ObjMineSnd()},
      {ObjJawsSound, ObjJawsSnd()},
      {ObjThornSound, ObjThornSnd()},
      {ObjPulserSound, ObjPulserSnd()},
      {ObjArcherSound, ObjArcherSnd()},
      {GiftPickupSound, GiftPickupSnd()},
      {ExplodeSound, ExplodeSnd()},
      {ExplodeMiniSound, ExplodeMiniSnd()},
      {ExplodeLongSound, ExplodeLongSnd()},
      {ExplodeBossSound, ExplodeBossSnd()},
      {GameEndSound, GameEndSnd()},
      {GameOverSound, GameOverSnd()},
      {GameClearSound, GameClearSnd()},
  };
  for (const auto& [value, accessor] : pairs) {
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value, accessor) << value->Name();
  }
  // MakeGameSound passes its argument through: null stays null, and a sound is returned as the
  // same pointer.
  EXPECT_EQ(MakeGameSound(nullptr), nullptr);
  EXPECT_EQ(MakeGameSound(OpeningSound), OpeningSound);
}

}  // namespace
}  // namespace assets_test
