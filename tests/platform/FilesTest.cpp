/*
 * Exercises FolderItem and the platform folder functions against real files in a per-test
 * temporary folder. The tests check byte-exact round trips, exclusive creation with owner-only
 * mode, permissions read through symbolic links, moves, deletes, content swaps, type and creator
 * tags, and how the preferences folder is chosen from an override, XDG_CONFIG_HOME and HOME.
 * UmaskScope and EnvironmentScope set process-wide state for one case. The read-failure injection
 * and the preferences override are global, so each test that sets them clears them again before it
 * ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "common/ProcessScopes.h"
#include "common/TempFolder.h"
#include "platform/Files.h"

namespace {
// Records a test failure naming the path when ReadAll fails, yet still returns whatever ReadAll
// left in the string, so callers compare the result directly.
std::string Read(const FolderItem& f) {
  std::string s;
  EXPECT_TRUE(f.ReadAll(s)) << f.Path();
  return s;
}
}  // namespace

TEST(FolderItem, WriteAllAndReadAllKeepEveryByte) {
  TempFolder tmp;
  // The child name is not ASCII, so Name() is checked to give back the same UTF-8 bytes it was
  // given.
  const FolderItem f = FolderItem(tmp.Path()).Child("設定");
  // The length is passed explicitly because the literal holds a NUL, where the plain C-string
  // constructor would stop; the NUL, 0xff and CR LF together show that nothing is translated or
  // cut short.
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
  // Only the nine permission bits are compared, masking off the file-type bits that st_mode also
  // holds.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The second call must fail on the existing file, and the read below shows the first contents
  // were not overwritten.
  EXPECT_FALSE(f.CreateExclusive("again")) << "an existing file is never reused";
  EXPECT_EQ(Read(f), "new");
}

TEST(FolderItem, PermissionsAreReadThroughLinksAndSet) {
  TempFolder tmp;
  const FolderItem folder(tmp.Path());
  const FolderItem f = folder.Child("file"), link = folder.Child("link");
  ASSERT_TRUE(f.WriteAll("x"));
  // The link target is the relative name "file", resolved against the link's own folder.
  ASSERT_EQ(::symlink("file", link.Path().c_str()), 0);
  // 0464 gives the owner fewer rights than the group, so the mode must be stored exactly as given,
  // not normalised.
  for (int mode : {0644, 0600, 0640, 0464}) {
    EXPECT_TRUE(f.SetPermissions(mode));
    EXPECT_EQ(f.Permissions(), mode);
    EXPECT_EQ(link.Permissions(), mode) << "the file behind the link";
  }
  // A missing path and an empty FolderItem both answer -1 rather than some mode.
  EXPECT_EQ(folder.Child("missing").Permissions(), -1);
  EXPECT_FALSE(folder.Child("missing").SetPermissions(0644));
  EXPECT_EQ(FolderItem().Permissions(), -1);
}

TEST(Folders, ANewFilesDefaultModeIsTheMaskTakenFrom0666) {
  // Each pair is a umask and the mode 0666 gives with those bits cleared, e.g. 022: 0666 & ~022 =
  // 0644.
  const std::pair<mode_t, int> cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {027, 0640}, {0, 0666}};
  for (const auto& [mask, mode] : cases) {
    UmaskScope scope(mask);
    EXPECT_EQ(platform::DefaultFileMode(), mode) << std::oct << mask;
    // umask returns the previous mask while installing the new one, so this yields `mask` only if
    // DefaultFileMode put the mask back after reading it.
    EXPECT_EQ(::umask(mask), mask) << "the mask is left as it was";
  }
}

TEST(MemoryFile, HoldsItsBytesUnderAPathWhileItLives) {
  const std::string bytes("RIFF\0\xff data", 11);
  std::filesystem::path path;
  {
    const platform::MemoryFile file(bytes);
    // An empty Item means the object could not hold its bytes as a file here, so the test is
    // skipped rather than failed.
    if (file.Item().IsNone()) GTEST_SKIP() << "no files in memory here";
    path = file.Item().Path();
    EXPECT_EQ(Read(file.Item()), bytes);
    // The second read shows each ReadAll starts at offset zero instead of continuing from where
    // the last one stopped.
    EXPECT_EQ(Read(file.Item()), bytes) << "read again from the start";
    const platform::MemoryFile other("other");
    EXPECT_NE(other.Item().Path(), path);
    EXPECT_EQ(Read(other.Item()), "other");
  }
  std::string s;
  // After destruction the path may be gone or reused; the test only demands that these bytes can
  // no longer be read there.
  EXPECT_FALSE(FolderItem(path).ReadAll(s) && s == bytes) << "gone with the object";
}

TEST(FolderItem, ReadAllRefusesFoldersAndMissingFiles) {
  TempFolder tmp;
  std::string s = "old";
  EXPECT_FALSE(FolderItem(tmp.Path()).ReadAll(s));
  EXPECT_FALSE(FolderItem(tmp.Path()).Child("missing").ReadAll(s));
  // Failed reads empty the string, so stale contents never look like a successful read.
  EXPECT_TRUE(s.empty());
  EXPECT_FALSE(FolderItem().Exists());
}

TEST(FolderItem, DeleteAndMoveAnswerHonestly) {
  TempFolder tmp;
  const FolderItem folder(tmp.Path());
  const FolderItem a = folder.Child("a"), b = folder.Child("b");
  // Delete and MoveTo on a file that does not exist report failure rather than success.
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
  // An exchange with a missing partner fails, and the next check shows it left `a` as it was.
  EXPECT_FALSE(ExchangeFiles(a, folder.Child("missing")));
  EXPECT_EQ(Read(a), "second");
}

TEST(FolderItem, TypeAndCreatorAreKeptWhereTheFileSystemAllows) {
  TempFolder tmp;
  const FolderItem f = FolderItem(tmp.Path()).Child("p");
  ASSERT_TRUE(f.WriteAll("00"));
  // A freshly written file carries no type, so the answer is the empty string.
  EXPECT_EQ(f.MacType(), "");
  // Where user extended attributes are unsupported, setting the type fails and the test is skipped
  // instead of failed.
  if (!f.SetMacType("PREF")) GTEST_SKIP() << "no user extended attributes here";
  ASSERT_TRUE(f.SetMacCreator("Skrv"));
  EXPECT_EQ(f.MacType(), "PREF");
  EXPECT_EQ(f.MacCreator(), "Skrv");
}

TEST(Folders, PreferencesFolderIsTheOverrideOrTheConfigFolder) {
  TempFolder tmp;
  const auto nested = tmp.Path() / "made" / "here";
  // The override names two levels that do not exist yet; the next check shows PreferencesFolder
  // creates them.
  platform::SetPreferencesFolder(nested);
  EXPECT_EQ(platform::PreferencesFolder().Path(), nested);
  EXPECT_TRUE(platform::PreferencesFolder().IsFolder()) << "created when missing";
  // Clearing the override makes PreferencesFolder consult the environment again.
  platform::SetPreferencesFolder({});

  // The old value is saved by hand so that an unset variable is unset again afterwards, not left
  // set to an empty string.
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", tmp.Path().c_str(), 1);
  EXPECT_EQ(platform::PreferencesFolder().Path(), tmp.Path());
  std::filesystem::path tried;
  // The optional out-parameter receives the folder that was tried.
  EXPECT_EQ(platform::PreferencesFolder(&tried).Path(), tmp.Path());
  EXPECT_EQ(tried, tmp.Path()) << "the folder found is the one tried";
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(Folders, NoUsablePreferencesFolderGivesNone) {
  TempFolder tmp;
  const FolderItem home(tmp.Path());
  ASSERT_TRUE(home.Child("file").WriteAll("x"));
  // HOME's .config is a regular file, so the HOME fallback can never produce a folder.
  ASSERT_TRUE(home.Child(".config").WriteAll("x"));
  std::filesystem::create_directory(tmp.Path() / "usable");  // a home it must not fall back to
  platform::SetPreferencesFolder({});
  // A path under a regular file can never be created as a folder.
  const std::string underAFile = home.Child("file").Path().string() + "/x";
  struct Case {
    const char* what;
    std::optional<std::string> xdg, home;
    std::string tried;  // the folder it names as tried; empty for none
  } cases[] = {
      {"XDG_CONFIG_HOME names a file", home.Child("file").Path().string(),
       home.Child("usable").Path().string(), home.Child("file").Path().string()},
      {"XDG_CONFIG_HOME lies under a file", underAFile, home.Child("usable").Path().string(), underAFile},
      {"HOME's .config is a file", std::nullopt, home.Path().string(), home.Child(".config").Path().string()},
      {"XDG_CONFIG_HOME relative, HOME's .config a file", "usable", home.Path().string(),
       home.Child(".config").Path().string()},
      {"neither is set", std::nullopt, std::nullopt, ""},
      {"XDG_CONFIG_HOME relative, HOME not set", "usable", std::nullopt, ""}};
  for (const auto& c : cases) {
    // For each case both variables are set, or unset when the optional is empty.
    EnvironmentScope xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
    EXPECT_TRUE(platform::PreferencesFolder().IsNone()) << c.what;
    // Pre-filled with "unset" so a call that never writes `tried` is caught; the expected value is
    // empty when nothing was tried.
    std::filesystem::path tried = "unset";
    EXPECT_TRUE(platform::PreferencesFolder(&tried).IsNone()) << c.what;
    EXPECT_EQ(tried, c.tried) << c.what;
  }
  // Had HOME been tried after XDG_CONFIG_HOME failed, PreferencesFolder would have created
  // usable/.config.
  EXPECT_FALSE(home.Child("usable").Child(".config").Exists()) << "HOME is never tried after XDG_CONFIG_HOME";
}

TEST(Folders, ResourcesAreBesideTheProgramsFolder) {
  EXPECT_EQ(platform::ResourcesFolder().Name(), "Resources");
  // The temporary folder is the item's parent: /a/b/c gives /a/b.
  EXPECT_EQ(platform::TemporaryFolderFor(FolderItem("/a/b/c")).Path(), "/a/b");
}

TEST(FolderItem, ReadAllTellsWhyItFailed) {
  TempFolder tmp;
  const FolderItem folder(tmp.Path());
  const FolderItem file = folder.Child("file");
  ASSERT_TRUE(file.WriteAll("content"));
  ASSERT_EQ(::symlink("file", folder.Child("link").Path().c_str()), 0);
  // A link naming itself can never resolve, which ReadAll reports as ELOOP.
  ASSERT_EQ(::symlink("loop", folder.Child("loop").Path().c_str()), 0);
  struct Case {
    FolderItem item;
    bool ok;
    int error;
  } cases[] = {{file, true, 0},
               {folder.Child("link"), true, 0},
               {folder.Child("missing"), false, ENOENT},
               {folder.Child("loop"), false, ELOOP},
               {folder, false, EISDIR},
               {FolderItem(), false, ENOENT}};
  for (const auto& c : cases) {
    std::string s = "old";
    // Pre-filled with -1 so a failure that never sets the error code does not pass by chance.
    int error = -1;
    EXPECT_EQ(c.item.ReadAll(s, &error), c.ok) << c.item.Path();
    if (c.ok) {
      EXPECT_EQ(s, "content") << c.item.Path();
    } else {
      EXPECT_EQ(error, c.error) << c.item.Path();
      EXPECT_TRUE(s.empty()) << c.item.Path();
    }
  }
}

TEST(FolderItem, AnInjectedReadFailureHitsOnlyItsPathUntilLifted) {
  TempFolder tmp;
  const FolderItem a = FolderItem(tmp.Path()).Child("a"), b = FolderItem(tmp.Path()).Child("b");
  ASSERT_TRUE(a.WriteAll("first"));
  ASSERT_TRUE(b.WriteAll("second"));
  // Reads of exactly this path then fail with EACCES, independent of permission bits, while other
  // paths read normally.
  platform::SetReadFailure(a.Path(), EACCES);
  std::string s;
  int error = 0;
  EXPECT_FALSE(a.ReadAll(s, &error)) << "fails also for the superuser";
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(Read(b), "second");
  // An empty path with error 0 lifts the injected failure.
  platform::SetReadFailure({}, 0);
  EXPECT_EQ(Read(a), "first");
}

TEST(FolderItem, LinksAreFollowedToTheItemTheyFinallyName) {
  TempFolder tmp;
  const FolderItem folder(tmp.Path());
  std::filesystem::create_directory(tmp.Path() / "elsewhere");
  const FolderItem real = folder.Child("elsewhere").Child("real");
  ASSERT_TRUE(real.WriteAll("x"));
  const auto link = [&](const char* name, const std::string& to) {
    ASSERT_EQ(::symlink(to.c_str(), folder.Child(name).Path().c_str()), 0) << name;
  };
  link("absolute", real.Path().string());
  link("relative", "elsewhere/real");
  link("chain", "relative");
  link("dangling", "elsewhere/missing");
  link("loopA", "loopB");
  link("loopB", "loopA");
  link("self", "self");
  struct Case {
    const char* name;
    bool isLink;
    // Relative links resolve against the link's folder, chains are followed, a dangling link
    // resolves to its missing target, and loops give an empty path.
    std::filesystem::path resolved;  // empty: none
  } cases[] = {
      {"elsewhere/real", false, real.Path()},
      {"missing", false, tmp.Path() / "missing"},
      {"absolute", true, real.Path()},
      {"relative", true, tmp.Path() / "elsewhere/real"},
      {"chain", true, tmp.Path() / "elsewhere/real"},
      {"dangling", true, tmp.Path() / "elsewhere/missing"},
      {"loopA", true, {}},
      {"self", true, {}},
  };
  for (const auto& c : cases) {
    // Names such as "elsewhere/real" join into a nested path below the temporary folder.
    const FolderItem item(tmp.Path() / c.name);
    EXPECT_EQ(item.IsLink(), c.isLink) << c.name;
    EXPECT_EQ(item.ResolveLinks().Path(), c.resolved) << c.name;
  }
  EXPECT_TRUE(FolderItem().ResolveLinks().IsNone());
}
