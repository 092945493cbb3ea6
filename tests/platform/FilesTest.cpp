#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/TempFolder.h"
#include "platform/Files.h"

namespace {
std::string Read(const FolderItem& f) {
  std::string s;
  EXPECT_TRUE(f.ReadAll(s)) << f.Path();
  return s;
}
}  // namespace

TEST(FolderItem, WriteAllAndReadAllKeepEveryByte) {
  TempFolder tmp;
  const FolderItem f = FolderItem(tmp.Path()).Child("設定");
  const std::string bytes("00\0\xff\r\nabc", 9);
  ASSERT_TRUE(f.WriteAll(bytes));
  EXPECT_EQ(Read(f), bytes);
  EXPECT_EQ(f.Name(), "設定");
}

TEST(FolderItem, CreateExclusiveMakesAPrivateNewFileOnly) {
  TempFolder tmp;
  const FolderItem f = FolderItem(tmp.Path()).Child("shadow000001");
  ASSERT_TRUE(f.CreateExclusive("new"));
  struct stat st {};
  ASSERT_EQ(::stat(f.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(f.CreateExclusive("again")) << "an existing file is never reused";
  EXPECT_EQ(Read(f), "new");
}

TEST(FolderItem, ReadAllRefusesFoldersAndMissingFiles) {
  TempFolder tmp;
  std::string s = "old";
  EXPECT_FALSE(FolderItem(tmp.Path()).ReadAll(s));
  EXPECT_FALSE(FolderItem(tmp.Path()).Child("missing").ReadAll(s));
  EXPECT_TRUE(s.empty());
  EXPECT_FALSE(FolderItem().Exists());
}

TEST(FolderItem, DeleteAndMoveAnswerHonestly) {
  TempFolder tmp;
  const FolderItem folder(tmp.Path());
  const FolderItem a = folder.Child("a"), b = folder.Child("b");
  EXPECT_FALSE(a.Delete());
  EXPECT_FALSE(a.MoveTo(b));
  ASSERT_TRUE(a.WriteAll("x"));
  EXPECT_TRUE(a.MoveTo(b));
  EXPECT_FALSE(a.Exists());
  EXPECT_EQ(Read(b), "x");
  EXPECT_TRUE(b.Delete());
  EXPECT_FALSE(b.Exists());
}

TEST(FolderItem, ExchangeSwapsContentsOrChangesNothing) {
  TempFolder tmp;
  const FolderItem folder(tmp.Path());
  const FolderItem a = folder.Child("a"), b = folder.Child("b");
  ASSERT_TRUE(a.WriteAll("first"));
  ASSERT_TRUE(b.WriteAll("second"));
  ASSERT_TRUE(ExchangeFiles(a, b)) << "renameat2 is available on this file system";
  EXPECT_EQ(Read(a), "second");
  EXPECT_EQ(Read(b), "first");
  EXPECT_FALSE(ExchangeFiles(a, folder.Child("missing")));
  EXPECT_EQ(Read(a), "second");
}

TEST(FolderItem, TypeAndCreatorAreKeptWhereTheFileSystemAllows) {
  TempFolder tmp;
  const FolderItem f = FolderItem(tmp.Path()).Child("p");
  ASSERT_TRUE(f.WriteAll("00"));
  EXPECT_EQ(f.MacType(), "");
  if (!f.SetMacType("PREF")) GTEST_SKIP() << "no user extended attributes here";
  ASSERT_TRUE(f.SetMacCreator("Skrv"));
  EXPECT_EQ(f.MacType(), "PREF");
  EXPECT_EQ(f.MacCreator(), "Skrv");
}

TEST(Folders, PreferencesFolderIsTheOverrideOrTheConfigFolder) {
  TempFolder tmp;
  const auto nested = tmp.Path() / "made" / "here";
  platform::SetPreferencesFolder(nested);
  EXPECT_EQ(platform::PreferencesFolder().Path(), nested);
  EXPECT_TRUE(platform::PreferencesFolder().IsFolder()) << "created when missing";
  platform::SetPreferencesFolder({});

  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", tmp.Path().c_str(), 1);
  EXPECT_EQ(platform::PreferencesFolder().Path(), tmp.Path());
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

TEST(Folders, ResourcesAreBesideTheProgramsFolder) {
  EXPECT_EQ(platform::ResourcesFolder().Name(), "Resources");
  EXPECT_EQ(platform::TemporaryFolderFor(FolderItem("/a/b/c")).Path(), "/a/b");
}
