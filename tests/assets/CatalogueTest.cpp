// The catalogue's caching rules. Each test uses accessors no other test of this
// program calls, since an accessor's cache lives for the whole process.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssetTestSupport.h"
#include "assets/Pictures.h"
#include "assets/Sounds.h"
#include "platform/Sound.h"

namespace assets_test {
namespace {

// A resource folder of our own, emptied and forgotten after each test.
class TempResources : public testing::Test {
 protected:
  // mkdtemp creates a uniquely named folder by rewriting the XXXXXX in place, which is why it gets
  // the string's writable buffer. Sounds created while this folder is in use go to backend_.
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "skr_assets_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    platform::SetResourcesFolder(dir_);
    platform::SetSoundBackend(&backend_);
  }
  // The folder and backend are reset before the folder is deleted, so no later test finds them
  // pointing at something that is gone.
  void TearDown() override {
    platform::SetResourcesFolder({});
    platform::SetSoundBackend(nullptr);
    std::filesystem::remove_all(dir_);
  }
  // Copies one file from the build's resource folder into this test's folder.
  void PutInPlace(const std::string& file) {
    std::filesystem::copy_file(BuildResources() / file, dir_ / file,
                               std::filesystem::copy_options::overwrite_existing);
    platform::SetResourcesFolder(dir_);  // BuildResources() restored the default
  }
  void Remove(const std::string& file) { std::filesystem::remove(dir_ / file); }

  std::filesystem::path dir_;
  platform::RecordingSoundBackend backend_;
};

// A missing picture is not remembered: each call looks again, and the first successful load is
// kept from then on.
TEST_F(TempResources, AMissingPictureIsFoundOnceItIsPutInPlaceAndThenKept) {
  EXPECT_EQ(GoPict(), nullptr);
  EXPECT_EQ(GoPict(), nullptr) << "still missing";
  PutInPlace("GoPict.png");
  const PicturePtr found = GoPict();
  ASSERT_NE(found, nullptr) << "the next call must look for the file again";
  Remove("GoPict.png");
  EXPECT_EQ(GoPict(), found) << "a loaded picture is kept after its file is gone";
}

// Unlike pictures, a sound accessor keeps its first answer, even a null one, for the whole
// process.
TEST_F(TempResources, AMissingSoundStaysMissingForTheWholeRun) {
  EXPECT_EQ(SelectSnd(), nullptr);
  PutInPlace("SelectSnd.wav");
  EXPECT_EQ(SelectSnd(), nullptr) << "a sound is looked for only at the first call";
}

TEST_F(TempResources, ASoundIsLoadedOnceAndKeptAfterItsFileIsGone) {
  PutInPlace("BeepSnd.wav");
  const SoundPtr first = BeepSnd();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "BeepSnd");
  Remove("BeepSnd.wav");
  EXPECT_EQ(BeepSnd(), first);
}

// Pointing at a folder that does not exist makes accessors answer null, without raising an error,
// on every call.
TEST_F(TempResources, WithoutAnyFilesAccessorsAnswerNoneAndRaiseNothing) {
  platform::SetResourcesFolder(dir_ / "no such folder");
  EXPECT_EQ(CompletedPict(), nullptr);
  EXPECT_EQ(NextStageSnd(), nullptr);
  EXPECT_EQ(NextStageSnd(), nullptr);
}

TEST(Catalogue, TwoCallsOfAPictureAccessorAnswerTheSameObject) {
  const PicturePtr first = StoryPict();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(StoryPict(), first);
}

// Of the pictures checked, only TitlePict and FadeMessagePict come back with Transparent() equal
// to 1.
TEST(Catalogue, TitleAndFadeMessageComeSeeThroughAndOthersAsLoaded) {
  ASSERT_NE(TitlePict(), nullptr);
  ASSERT_NE(FadeMessagePict(), nullptr);
  EXPECT_EQ(TitlePict()->Transparent(), 1);
  EXPECT_EQ(FadeMessagePict()->Transparent(), 1);
  for (const PicturePtr& p : {LoadingPict(), Guide1Pict(), PanelPict(), KeyConfigPict()}) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Transparent(), 0);
  }
}

// LoadPict is 50 pixels wide, and (10, 30) is the gauge band's blue that the status-strip tests
// expect around the line.
TEST(Catalogue, PicturesKeepTheirPixelsAsDrawn) {
  const PicturePtr load = LoadPict();
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->Width(), 50);
  EXPECT_EQ(load->Pixel(10, 30), 0x0000FFu);
}

// The sound's Play reaches the backend installed here. That backend records one start under the
// accessor's name, even after it is detached.
TEST(Catalogue, TwoCallsOfASoundAccessorAnswerTheSameObject) {
  platform::RecordingSoundBackend backend;
  platform::SetSoundBackend(&backend);
  const SoundPtr first = SoundVolSnd();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SoundVolSnd(), first);
  first->Play();
  platform::SetSoundBackend(nullptr);
  ASSERT_EQ(backend.starts.size(), 1u);
  EXPECT_EQ(backend.starts[0].name, "SoundVolSnd");
}

}  // namespace
}  // namespace assets_test
