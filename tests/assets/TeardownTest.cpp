// A missing sprite sheet stops the fill; the exit-time release drops only the
// modules' and the catalogue's own references.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssetTestSupport.h"
#include "assets/GameSoundsModule.h"
#include "assets/ObjPicturesModule.h"
#include "assets/Pictures.h"
#include "assets/Sounds.h"
#include "platform/Error.h"
#include "platform/Sound.h"

namespace assets_test {
namespace {

TEST(ObjPicturesModule, AMissingSheetEndsTheFillWithAFatalErrorNamingIt) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "skr_assets_XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const std::filesystem::path dir = tmpl;
  const std::filesystem::path real = BuildResources();
  // The first nine sheets only: the tenth, ObjCarrierPict, is missing.
  const std::vector<std::string> sheets = SheetNames();
  for (int i = 0; i < 9; ++i)
    std::filesystem::copy_file(real / (sheets[i] + ".png"), dir / (sheets[i] + ".png"));
  platform::SetResourcesFolder(dir);
  try {
    MakeObjPictures();
    ADD_FAILURE() << "MakeObjPictures went on without ObjCarrierPict";
  } catch (const platform::FatalErrorRaised& e) {
    EXPECT_NE(e.what.find("ObjCarrierPict.png"), std::string::npos) << e.what;
  }
  platform::SetResourcesFolder({});
  std::filesystem::remove_all(dir);
  EXPECT_NE(ObjBasePicture, nullptr);
  EXPECT_NE(ObjBigWheelPicture, nullptr) << "row 9 is set before the failure";
  EXPECT_EQ(ObjCarrierPicture, nullptr);
  EXPECT_EQ(ObjWallPicture, nullptr);
  EXPECT_EQ(Explosion16gPicture, nullptr);
}

TEST(AssetRelease, ReleasingDropsOnlyTheModulesAndCataloguesReferences) {
  platform::RecordingSoundBackend backend;
  platform::SetSoundBackend(&backend);
  MakeGameSounds();
  const SoundPtr heldSound = ShellSound;
  ASSERT_NE(heldSound, nullptr);
  PicturePtr heldPicture = Picture::Create(8, 8, 32);
  ObjBasePicture = heldPicture;

  ReleaseSounds();  // the catalogue's sounds, then both modules

  EXPECT_EQ(ObjBasePicture, nullptr);
  EXPECT_EQ(ShellSound, nullptr);
  EXPECT_EQ(OpeningSound, nullptr);
  EXPECT_EQ(ShellSnd(), nullptr) << "after the release the accessor holds nothing and does not load again";
  EXPECT_EQ(heldSound.use_count(), 1) << "the holder's reference is the last one";
  EXPECT_EQ(heldPicture.use_count(), 1);
  heldSound->Play();  // still a working sound for its holder
  platform::SetSoundBackend(nullptr);
  ASSERT_FALSE(backend.starts.empty());
  EXPECT_EQ(backend.starts.back().name, "ShellSnd");
}

}  // namespace
}  // namespace assets_test
