/*
 * Tests the shadow filer, which places new file content in a numbered shadow file beside the
 * target and, on CleanUp, puts it in place of the target either by exchanging the two files or,
 * when the exchange fails, by renaming. A filer is made for a target, the caller writes the shadow
 * with CreateExclusive and calls MarkShadowComplete, and then CleanUp commits or Abort discards;
 * in the tests both leave no shadow behind. NoExchangeFiler forces the rename path so the commit
 * tests can run both ways through parameterised suites. Other tests cover shadow naming, folder
 * targets, missing folders, incomplete shadows, file modes and targets reached through symbolic
 * links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "common/ProcessScopes.h"
#include "common/TempFolder.h"
#include "support/ShadowFiler.h"

namespace {

std::string Read(const FolderItem& f) {
  std::string s;
  f.ReadAll(s);
  return s;
}

// Counts entries in a folder; the tests use it to show that no shadow is left.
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
    // The shadow must be marked complete after writing; CleanUp refuses one that was never marked,
    // as the incomplete-shadow test shows.
    ASSERT_TRUE(filer.RefShadowFile().CreateExclusive(bytes));
    filer.MarkShadowComplete();
  }
  TempFolder tmp;
};

// A filer for `target`; without `exchange`, one whose exchange fails.
std::unique_ptr<ShadowFiler> MakeFiler(const FolderItem& target, bool exchange) {
  // The flag chooses the real exchange or the NoExchangeFiler whose exchange always fails.
  return exchange ? std::make_unique<ShadowFiler>(target) : std::make_unique<NoExchangeFiler>(target);
}

// How a later save puts the new content in place of the old file.
struct CommitCase {
  const char* what;
  bool exchange;  // false: the exchange fails and the rename follows
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.what; }

class ShadowFilerCommitTest : public ShadowFilerTest, public ::testing::WithParamInterface<CommitCase> {};

}  // namespace

TEST_F(ShadowFilerTest, FirstSaveMovesTheShadowIntoPlace) {
  ShadowFiler filer(Target());
  // The shadow is ready right after construction: the target's name plus a six-digit counter
  // starting at 000001, in the target's folder.
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kShadowReady);
  EXPECT_TRUE(filer.RefShadowAvail());
  EXPECT_EQ(filer.RefShadowFile().Path(), tmp.Path() / "Skerrivanの設定000001") << "beside the target";
  WriteShadow(filer, "00new");
  // With no target yet, CleanUp moves the shadow into place and the folder then holds only the
  // target.
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kCommitted);
  EXPECT_EQ(Read(Target()), "00new");
  EXPECT_EQ(CountEntries(tmp.Path()), 1) << "no shadow left";
  EXPECT_TRUE(filer.RefShadowFile().IsNone());
  EXPECT_FALSE(filer.RefShadowAvail());
}

TEST_P(ShadowFilerCommitTest, LaterSavesReplaceTheOldContentAndLeaveNoShadow) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  const std::unique_ptr<ShadowFiler> filer = MakeFiler(Target(), GetParam().exchange);
  WriteShadow(*filer, "00new");
  filer->CleanUp();
  EXPECT_EQ(filer->RefStatus(), ShadowFiler::kCommitted);
  // Both ways replace the old content, and only the target remains in the folder.
  EXPECT_EQ(Read(Target()), "00new");
  EXPECT_EQ(CountEntries(tmp.Path()), 1);
}

INSTANTIATE_TEST_SUITE_P(Commits, ShadowFilerCommitTest,
                         ::testing::Values(CommitCase{"Exchanged", true},
                                           CommitCase{"RenamedWithoutExchange", false}),
                         [](const ::testing::TestParamInfo<CommitCase>& info) { return info.param.what; });

TEST_F(ShadowFilerTest, ATakenShadowNameIsSkipped) {
  // Name 000001 is already taken, so the counter moves on to 000002; Abort then leaves the file it
  // did not create untouched.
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
  // Names are cut to at most 25 bytes at character boundaries: 30 ASCII letters keep 25;
  // three-byte characters stop at eight (24 bytes) because a ninth would make 27.
  for (const auto& c : cases) {
    ShadowFiler filer(Folder().Child(c.name));
    EXPECT_EQ(filer.RefShadowFile().Name(), std::string(c.base) + "000001") << c.name;
  }
}

TEST_F(ShadowFilerTest, AFolderTargetIsNeverReplaced) {
  ShadowFiler filer(Folder());
  // A folder target gets no shadow; CleanUp reports kCommitted while the folder stays as it was.
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kTargetIsFolder);
  EXPECT_TRUE(filer.RefShadowFile().IsNone());
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kCommitted);
  EXPECT_TRUE(Folder().IsFolder());
}

TEST_F(ShadowFilerTest, NoFolderForAShadowHandsOverTheTargetItself) {
  const FolderItem target = Folder().Child("missing").Child("file");
  ShadowFiler filer(target);
  // The target's folder is missing, so no shadow is made and RefShadowFile answers the target path
  // itself.
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kNoShadowFolder);
  EXPECT_FALSE(filer.RefShadowAvail());
  EXPECT_EQ(filer.RefShadowFile().Path(), target.Path());
}

TEST_F(ShadowFilerTest, AbortDeletesTheShadowAndKeepsTheTarget) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  ShadowFiler filer(Target());
  WriteShadow(filer, "00new");
  // Abort deletes the written shadow and leaves the old content in the target.
  filer.Abort();
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kDiscarded);
  EXPECT_EQ(Read(Target()), "00old");
  EXPECT_EQ(CountEntries(tmp.Path()), 1);
  EXPECT_TRUE(filer.RefShadowFile().IsNone());
}

TEST_F(ShadowFilerTest, CleanUpWithoutAShadowTouchesNothing) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  ShadowFiler filer(Target());
  // Nothing was written to the shadow, so CleanUp leaves the old content and still reports
  // kCommitted.
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kCommitted);
  EXPECT_EQ(Read(Target()), "00old");
}

TEST_F(ShadowFilerTest, AnIncompleteShadowIsNeverCommitted) {
  ASSERT_TRUE(Target().WriteAll("00old"));
  ShadowFiler filer(Target());
  // Written but not marked complete: CleanUp reports kCommitFailed, keeps the target and deletes
  // the shadow.
  ASSERT_TRUE(filer.RefShadowFile().WriteAll("00ha"));  // never marked complete
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kCommitFailed);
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
  // A non-empty folder now stands at the target's path, so the rename after the refused exchange
  // cannot replace it either.
  std::filesystem::create_directory(Target().Path());
  ASSERT_TRUE(Target().Child("inside").WriteAll("keep"));
  filer.CleanUp();
  EXPECT_EQ(filer.RefStatus(), ShadowFiler::kCommitFailed);
  EXPECT_EQ(Read(Target().Child("inside")), "keep");
  EXPECT_EQ(CountEntries(tmp.Path()), 1);
}

TEST_F(ShadowFilerTest, TheNewContentTakesTheModeOfTheFileItReplaces) {
  struct Case {
    const char* what;
    int oldMode;    // -1: no target yet
    bool exchange;  // false: the exchange fails and the rename follows
    mode_t mask;
    unsigned expected;
  } cases[] = {
      {"exchanged over 0644", 0644, true, 077, 0644},   {"exchanged over 0600", 0600, true, 022, 0600},
      {"renamed over 0644", 0644, false, 077, 0644},    {"renamed over 0600", 0600, false, 022, 0600},
      {"new file under mask 022", -1, true, 022, 0644}, {"new file under mask 027", -1, true, 027, 0640},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const FolderItem target = FolderItem(folder.Path()).Child("Skerrivanの設定");
    if (c.oldMode >= 0) {
      ASSERT_TRUE(target.WriteAll("00old"));
      ASSERT_EQ(::chmod(target.Path().c_str(), static_cast<mode_t>(c.oldMode)), 0);
    }
    // Replacing a file keeps its mode whatever the mask; a new file gets 0666 without the masked
    // bits: 0644 under 022, 0640 under 027.
    UmaskScope mask(c.mask);
    const std::unique_ptr<ShadowFiler> filer = MakeFiler(target, c.exchange);
    WriteShadow(*filer, "00new");
    // The shadow is 0600 while it is written, whatever the mask.
    EXPECT_EQ(filer->RefShadowFile().Permissions(), 0600) << c.what << ": private while it is written";
    filer->CleanUp();
    EXPECT_EQ(filer->RefStatus(), ShadowFiler::kCommitted) << c.what;
    EXPECT_EQ(Read(target), "00new") << c.what;
    struct stat st {};
    ASSERT_EQ(::stat(target.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.expected) << c.what;
    // Target() still answers the same path after the commit.
    EXPECT_EQ(filer->Target().Path(), target.Path()) << c.what << ": still named after the commit";
  }
}

namespace {

// A target reached through symbolic links: where the shadow is made and which
// file ends up with the new content.
struct LinkCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> links;  // name in "prefs" -> where it points
  const char* oldContent;                                  // of dotfiles/real; nullptr: it does not exist
  bool exchange;                                           // false: the exchange fails and the rename follows
  const char* shadowFolder;                                // "dotfiles" or "prefs"
  const char* shadowName;
  const char* holder;  // the path (below the root) that holds the new content
  bool linkKept;       // prefs/Skerrivanの設定 is still the same link
};

// Names the case in a failure message.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }

class ShadowFilerLinkTest : public ::testing::TestWithParam<LinkCase> {};

std::string Describe(const ::testing::TestParamInfo<LinkCase>& info) { return info.param.what; }

}  // namespace

TEST_P(ShadowFilerLinkTest, TheFileBehindTheLinkIsReplacedAndTheLinkStays) {
  const LinkCase& c = GetParam();
  TempFolder tmp;
  const std::filesystem::path prefs = tmp.Path() / "prefs", dotfiles = tmp.Path() / "dotfiles";
  std::filesystem::create_directory(prefs);
  std::filesystem::create_directory(dotfiles);
  // Relative link targets resolve against the prefs folder, so "../dotfiles/real" points into
  // dotfiles.
  for (const auto& [name, to] : c.links) ASSERT_EQ(::symlink(to, (prefs / name).c_str()), 0) << name;
  if (c.oldContent) {
    ASSERT_TRUE(FolderItem(dotfiles / "real").WriteAll(c.oldContent));
  }
  const FolderItem target(prefs / "Skerrivanの設定");
  // Every case makes the target name a link, so reading it succeeds and gives a value to compare
  // after the commit.
  const std::string linkBefore = std::filesystem::read_symlink(target.Path()).string();

  const std::unique_ptr<ShadowFiler> filer = MakeFiler(target, c.exchange);
  EXPECT_EQ(filer->RefStatus(), ShadowFiler::kShadowReady);
  // The shadow lies beside the file that gets the content (the path may go
  // through the link's own folder, as a relative link does).
  EXPECT_TRUE(
      std::filesystem::equivalent(filer->RefShadowFile().Parent().Path(), tmp.Path() / c.shadowFolder))
      << filer->RefShadowFile().Path();
  EXPECT_EQ(filer->RefShadowFile().Name(), c.shadowName);
  // Target() is the file behind the chain of links when its folder exists; otherwise it stays the
  // name in prefs.
  EXPECT_TRUE(std::filesystem::equivalent(filer->Target().Parent().Path(), tmp.Path() / c.shadowFolder));
  EXPECT_EQ(filer->Target().Name(), std::filesystem::path(c.holder).filename().string());
  ASSERT_TRUE(filer->RefShadowFile().CreateExclusive("00new"));
  filer->MarkShadowComplete();
  filer->CleanUp();
  EXPECT_EQ(filer->RefStatus(), ShadowFiler::kCommitted);

  EXPECT_EQ(Read(FolderItem(tmp.Path() / c.holder)), "00new");
  EXPECT_EQ(Read(target), "00new") << "read through the name the writer gave";
  // Where the link cannot be followed, the commit puts a regular file in its place, so the target
  // is no longer a link.
  EXPECT_EQ(target.IsLink(), c.linkKept);
  if (c.linkKept) {
    EXPECT_EQ(std::filesystem::read_symlink(target.Path()).string(), linkBefore);
  }
  // No shadow is left in either folder.
  EXPECT_EQ(CountEntries(prefs), static_cast<int>(c.links.size()));
  // dotfiles holds real only if it existed before or received the new content.
  EXPECT_EQ(CountEntries(dotfiles), (c.oldContent || std::string(c.holder) == "dotfiles/real") ? 1 : 0);
}

// The dangling link into an existing folder creates real behind it; a link into a missing folder
// or a loop makes the shadow in prefs and replaces the link itself.
INSTANTIATE_TEST_SUITE_P(
    Links, ShadowFilerLinkTest,
    ::testing::Values(LinkCase{"LinkToAFileElsewhere",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               "00old",
                               true,
                               "dotfiles",
                               "real000001",
                               "dotfiles/real",
                               true},
                      LinkCase{"LinkWithoutExchange",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               "00old",
                               false,
                               "dotfiles",
                               "real000001",
                               "dotfiles/real",
                               true},
                      LinkCase{"ChainOfLinks",
                               {{"Skerrivanの設定", "middle"}, {"middle", "../dotfiles/real"}},
                               "00old",
                               true,
                               "dotfiles",
                               "real000001",
                               "dotfiles/real",
                               true},
                      LinkCase{"DanglingLinkIntoAFolderThatExists",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               nullptr,
                               true,
                               "dotfiles",
                               "real000001",
                               "dotfiles/real",
                               true},
                      LinkCase{"DanglingLinkIntoAMissingFolder",
                               {{"Skerrivanの設定", "../nowhere/real"}},
                               nullptr,
                               true,
                               "prefs",
                               "Skerrivanの設定000001",
                               "prefs/Skerrivanの設定",
                               false},
                      LinkCase{"LinkLoop",
                               {{"Skerrivanの設定", "loop"}, {"loop", "Skerrivanの設定"}},
                               nullptr,
                               true,
                               "prefs",
                               "Skerrivanの設定000001",
                               "prefs/Skerrivanの設定",
                               false}),
    Describe);
