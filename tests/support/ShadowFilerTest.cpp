#include <gtest/gtest.h>

#include <filesystem>

#include "common/TempFolder.h"
#include "support/ShadowFiler.h"

namespace {

std::string Read(const FolderItem& f) {
  std::string s;
  f.ReadAll(s);
  return s;
}

int CountEntries(const std::filesystem::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// A filer whose exchange always fails, so that CleanUp must take its fallback.
class NoExchangeFiler : public ShadowFiler {
 public:
  using ShadowFiler::ShadowFiler;

 protected:
  bool TbExchangeFiles(const FolderItem&, const FolderItem&) override { return false; }
};

class ShadowFilerTest : public ::testing::Test {
 protected:
  FolderItem Folder() const { return FolderItem(tmp.Path()); }
  FolderItem Target() const { return Folder().Child("Skerrivanの設定"); }
  // Writes the shadow the way the preference store does.
  static void WriteShadow(ShadowFiler& filer, const std::string& bytes) {
    ASSERT_TRUE(filer.RefShadowFile().CreateExclusive(bytes));
    filer.MarkShadowComplete();
  }
  TempFolder tmp;
};

}  // namespace

TEST_F(ShadowFilerTest, FirstSaveMovesTheShadowIntoPlace) {
  ShadowFiler filer(Target());
  EXPECT_EQ(filer.RefStatus(), 1);
  EXPECT_TRUE(filer.RefShadowAvail());
  EXPECT_EQ(filer.RefShadowFile().Path(), tmp.Path() / "Skerrivanの設定000001") << "beside the target";
  WriteShadow(filer, "00new");
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), 2);
  EXPECT_EQ(Read(Target()), "00new");
  EXPECT_EQ(CountEntries(tmp.Path()), 1) << "no shadow left";
  EXPECT_TRUE(filer.RefShadowFile().IsNone());
  EXPECT_FALSE(filer.RefShadowAvail());
}

TEST_F(ShadowFilerTest, LaterSavesExchangeAndDropTheOldContent) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  ShadowFiler filer(Target());
  WriteShadow(filer, "00new");
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), 2);
  EXPECT_EQ(Read(Target()), "00new");
  EXPECT_EQ(CountEntries(tmp.Path()), 1);
}

TEST_F(ShadowFilerTest, WithoutExchangeTheShadowIsRenamedOverTheTarget) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  NoExchangeFiler filer(Target());
  WriteShadow(filer, "00new");
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), 2);
  EXPECT_EQ(Read(Target()), "00new");
  EXPECT_EQ(CountEntries(tmp.Path()), 1);
}

TEST_F(ShadowFilerTest, ATakenShadowNameIsSkipped) {
  ASSERT_TRUE(Folder().Child("Skerrivanの設定000001").WriteAll("left over"));
  ShadowFiler filer(Target());
  EXPECT_EQ(filer.RefShadowFile().Name(), "Skerrivanの設定000002");
  filer.Abort();
  EXPECT_EQ(Read(Folder().Child("Skerrivanの設定000001")), "left over") << "an old shadow is not touched";
}

TEST_F(ShadowFilerTest, LongNamesAreCutToWholeCharactersWithin25Bytes) {
  struct Case {
    const char* name;
    const char* base;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwxy"},
      {"設定設定設定設定設定", "設定設定設定設定"},  // 30 bytes: eight characters, 24 bytes
      {"short", "short"},
  };
  for (const auto& c : cases) {
    ShadowFiler filer(Folder().Child(c.name));
    EXPECT_EQ(filer.RefShadowFile().Name(), std::string(c.base) + "000001") << c.name;
  }
}

TEST_F(ShadowFilerTest, AFolderTargetIsNeverReplaced) {
  ShadowFiler filer(Folder());
  EXPECT_EQ(filer.RefStatus(), 0);
  EXPECT_TRUE(filer.RefShadowFile().IsNone());
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), 2);
  EXPECT_TRUE(Folder().IsFolder());
}

TEST_F(ShadowFilerTest, NoFolderForAShadowHandsOverTheTargetItself) {
  const FolderItem target = Folder().Child("missing").Child("file");
  ShadowFiler filer(target);
  EXPECT_EQ(filer.RefStatus(), -2);
  EXPECT_FALSE(filer.RefShadowAvail());
  EXPECT_EQ(filer.RefShadowFile().Path(), target.Path());
}

TEST_F(ShadowFilerTest, AbortDeletesTheShadowAndKeepsTheTarget) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  ShadowFiler filer(Target());
  WriteShadow(filer, "00new");
  filer.Abort();
  EXPECT_EQ(filer.RefStatus(), 3);
  EXPECT_EQ(Read(Target()), "00old");
  EXPECT_EQ(CountEntries(tmp.Path()), 1);
  EXPECT_TRUE(filer.RefShadowFile().IsNone());
}

TEST_F(ShadowFilerTest, CleanUpWithoutAShadowTouchesNothing) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  ShadowFiler filer(Target());
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), 2);
  EXPECT_EQ(Read(Target()), "00old");
}

TEST_F(ShadowFilerTest, AnIncompleteShadowIsNeverCommitted) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  ShadowFiler filer(Target());
  ASSERT_TRUE(filer.RefShadowFile().WriteAll("00ha"));  // never marked complete
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), -4);
  EXPECT_EQ(Read(Target()), "00old");
  EXPECT_EQ(CountEntries(tmp.Path()), 1) << "the shadow is removed";
}

TEST_F(ShadowFilerTest, AFailedCommitKeepsTheTargetAndRemovesTheShadow) {
  // The target turns into a non-empty folder after the filer was made: neither
  // the exchange (refused here) nor the rename can replace it.
  ASSERT_TRUE(Target().WriteAll("00old"));
  NoExchangeFiler filer(Target());
  WriteShadow(filer, "00new");
  ASSERT_TRUE(Target().Delete());
  std::filesystem::create_directory(Target().Path());
  ASSERT_TRUE(Target().Child("inside").WriteAll("keep"));
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), -4);
  EXPECT_EQ(Read(Target().Child("inside")), "keep");
  EXPECT_EQ(CountEntries(tmp.Path()), 1);
}
