/*
 * Tests ApplPreferences, a preference string held in memory and kept in one file of a preferences
 * folder that each test points at a temporary folder through platform::SetPreferencesFolder. The
 * string is addressed by one-based byte positions, and integers, booleans and colors are read and
 * written on parts of it. Restore takes a file only when it starts with the header "00", and Save
 * writes that header plus the string, and only when the string differs from what was read, unless
 * the save mode is raised. Saves are driven through name clashes, links, file modes, locked
 * folders, failing writes and unreadable files, and each outcome is read back from the returned
 * status, SaveTarget, LastFileSearch and SearchFolder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <vector>

#include "common/LockedFolder.h"
#include "common/ProcessScopes.h"
#include "common/TempFolder.h"
#include "common/WithoutFileOverride.h"
#include "support/ApplPreferences.h"

namespace {

// The base file name. Every other candidate name is this one with a "_N" suffix, as CandidateName
// shows further down.
const std::string kName = "Skerrivanの設定";

// Exposes the protected data for checks.
class Store : public ApplPreferences {
 public:
  // The second argument comes back as the file's MacCreator after a save, when the file system
  // keeps Mac types.
  Store() : ApplPreferences(kName, "Skrv") {}
  using ApplPreferences::MacFileMake;
  using ApplPreferences::namesToTry_;
};

// Each test gets a fresh temporary folder as its preferences folder and a fresh Store.
class ApplPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetPreferencesFolder(tmp.Path()); }
  // Clears the override, so the next test does not inherit a folder that tmp deletes along with
  // the fixture.
  void TearDown() override { platform::SetPreferencesFolder({}); }
  FolderItem File(const std::string& name = kName) const { return FolderItem(tmp.Path()).Child(name); }
  // The result of ReadAll is ignored here. ReadBytes further down is the reader that fails the
  // test when reading fails.
  std::string Read(const FolderItem& f) const {
    std::string s;
    f.ReadAll(s);
    return s;
  }
  // Counts every entry in tmp, so a shadow left behind by a save, or a file written under a second
  // name, shows up as an extra entry.
  int Entries() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++n;
    return n;
  }
  // Writing, tagging and deleting a probe file tells whether this file system keeps Mac type data
  // at all. The tests that need it are skipped when it does not.
  static bool HasXattrs(const FolderItem& probe) {
    return probe.WriteAll("x") && probe.SetMacType("TEST") && probe.Delete();
  }
  // tmp is declared before store, so store is destroyed while the folder still exists.
  TempFolder tmp;
  Store store;
};

}  // namespace

TEST_F(ApplPreferencesTest, PartsAreAddressedByOneBasedBytePositions) {
  store.SetData("0123456789");
  struct Case {
    int pos, len;
    const char* expected;
  } reads[] = {{1, 3, "012"}, {9, 5, "89"}, {10, 1, "9"}, {11, 1, ""}, {0, 2, ""}, {3, 0, ""}};
  // With "0123456789": {9,5} starts at '8' and only two bytes remain, so it gives "89". {11,1}
  // starts one past the end and gives nothing. Position 0 and length 0 also read nothing.
  for (auto c : reads) EXPECT_EQ(store.GetPartData(c.pos, c.len), c.expected) << c.pos << "," << c.len;

  // A part write must fit inside the data as it stands. "abc" at 8 covers bytes 8 to 10 exactly,
  // while at 9 it would need byte 11, so nothing is written.
  store.SetPartData("abc", 9);
  EXPECT_EQ(store.GetData(), "0123456789") << "9 - 1 + 3 exceeds 10: ignored";
  store.SetPartData("abc", 8);
  EXPECT_EQ(store.GetData(), "0123456abc");
  store.SetPartData("x", 0);
  EXPECT_EQ(store.GetData(), "0123456abc");

  // A tail runs from the position to the end. A tail write replaces everything from there on: at 3
  // it leaves "01" plus "Z", and at length + 1 it appends.
  EXPECT_EQ(store.GetTailData(8), "abc");
  EXPECT_EQ(store.GetTailData(11), "");
  store.SetTailData("XY", 11);
  EXPECT_EQ(store.GetData(), "0123456abcXY") << "one past the end appends";
  store.SetTailData("Z", 3);
  EXPECT_EQ(store.GetData(), "01Z");
  store.SetTailData("Q", 5);
  EXPECT_EQ(store.GetData(), "01Z") << "beyond one past the end: ignored";
}

// DefaultData appends only the part of the defaults beyond the current length. "A" has length 1,
// so defaults[1..110] are added, 110 'd'. It returns true only when something was appended, so the
// second call returns false.
TEST_F(ApplPreferencesTest, DefaultDataOnlyAppendsWhatIsMissing) {
  const std::string defaults(111, 'd');
  store.SetData("A");
  EXPECT_TRUE(store.DefaultData(defaults));
  EXPECT_EQ(store.GetData(), std::string("A").append(110, 'd'));
  EXPECT_FALSE(store.DefaultData(defaults));
  EXPECT_EQ(store.GetData().size(), 111u);
}

// Integers are written in decimal, zero-padded to `digits` places: 56 in 3 gives "056". Only the
// last `digits` digits are kept when the number is wider: 1234567 in 6 gives "234567". INT_MAX
// needs all 10.
TEST_F(ApplPreferencesTest, TypedAccessorsReadWhatTheyWrite) {
  store.SetData(std::string(30, '*'));
  struct IntCase {
    int value, pos, digits;
    const char* written;
  } ints[] = {
      {56, 11, 3, "056"}, {1234567, 1, 6, "234567"}, {0, 20, 2, "00"}, {2147483647, 1, 10, "2147483647"}};
  for (auto c : ints) {
    store.SetPartInteger(c.value, c.pos, c.digits);
    EXPECT_EQ(store.GetPartData(c.pos, c.digits), c.written) << c.value;
  }
  EXPECT_EQ(store.GetPartInteger(11, 3), 56);
  // Bytes 25 to 27 are still the asterisks that no integer case reached.
  EXPECT_EQ(store.GetPartInteger(25, 3), 0) << "asterisks are no number";

  // Position 30 is the last byte of the 30-byte string.
  store.SetPartBoolean(false, 30);
  EXPECT_FALSE(store.GetPartBoolean(30));
  store.SetPartBoolean(true, 30);
  EXPECT_TRUE(store.GetPartBoolean(30));
  EXPECT_TRUE(store.GetPartBoolean(31)) << "past the end reads True";

  // A color takes six uppercase hex digits, RRGGBB, at bytes 21 to 26.
  store.SetPartColor(RGB(255, 128, 0), 21);
  EXPECT_EQ(store.GetPartData(21, 6), "FF8000");
  EXPECT_EQ(store.GetPartColor(21), RGB(255, 128, 0));
  EXPECT_EQ(store.GetPartColor(26), 0u) << "only five bytes left: black";
  // The lowercase digits read back as the same color, so parsing ignores letter case.
  store.SetData("ff8000");
  EXPECT_EQ(store.GetPartColor(1), RGB(255, 128, 0));
}

TEST_F(ApplPreferencesTest, FileRoundTripWritesOnlyChanges) {
  // Under umask 022 a new file gets 0666 & ~022 = 0644.
  UmaskScope mask(022);
  // With no file present, Restore gives empty data, and Save then finds nothing changed.
  store.Restore();
  EXPECT_EQ(store.GetData(), "");
  EXPECT_EQ(store.Save(), ApplPreferences::kNothingToWrite) << "nothing changed: nothing written";
  EXPECT_FALSE(File().Exists());

  // On empty data DefaultData appends all 111 bytes. The file holds them behind the "00" header.
  store.DefaultData("A00" + std::string(108, '0'));
  EXPECT_EQ(store.Save(), ApplPreferences::kWritten);
  EXPECT_EQ(Read(File()), "00A00" + std::string(108, '0'));
  // A single entry: the shadow used for writing is gone after the save.
  EXPECT_EQ(Entries(), 1);
  struct stat st {};
  ASSERT_EQ(::stat(File().Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u) << "a new file's default mode";
  // Mac type and creator are only checked where the file system keeps them.
  if (!File().MacType().empty()) {
    EXPECT_EQ(File().MacType(), "PREF");
    EXPECT_EQ(File().MacCreator(), "Skrv");
  }

  // A second Store reads the file written above, and its baseline for change detection is that
  // content.
  Store again;
  again.Restore();
  EXPECT_EQ(again.GetData(), store.GetData());
  EXPECT_EQ(again.Save(), ApplPreferences::kNothingToWrite);
  // Lowering the first byte and raising it again returns the data to what was read. The comparison
  // is on content, not on whether a setter ran.
  again.SetPartData("a", 1);
  again.SetPartData("A", 1);
  EXPECT_EQ(again.Save(), ApplPreferences::kNothingToWrite) << "changed back: no change";
  again.SetPartData("a", 1);
  EXPECT_EQ(again.Save(), ApplPreferences::kWritten) << "letter case counts";
  EXPECT_EQ(Read(File()).substr(0, 3), "00a");

  Store forced;
  forced.Restore();
  // Save mode 1 writes even though the data equals the file.
  forced.SetSaveMode(1);
  EXPECT_EQ(forced.Save(), ApplPreferences::kWritten) << "save mode above 0 always writes";
}

TEST_F(ApplPreferencesTest, RestoreTakesOnlyAValidFile) {
  struct Case {
    std::string content;
    std::string data;
  } cases[] = {{"00abc", "abc"},
               {"00", ""},
               {"0", ""},
               {"", ""},
               {"01abc", ""},
               {"x0abc", ""},
               {std::string("00\0\xff", 4), std::string("\0\xff", 2)}};
  // The same store and file are reused for every case. Each Restore replaces whatever data the
  // previous case left: "00" alone, a file shorter than the header, or a header other than "00"
  // gives empty data. Bytes after a valid header are kept verbatim, including NUL and 0xFF.
  for (const auto& c : cases) {
    ASSERT_TRUE(File().WriteAll(c.content));
    store.Restore();
    EXPECT_EQ(store.GetData(), c.data) << "file '" << c.content << "'";
  }
}

TEST_F(ApplPreferencesTest, AFolderOrAForeignFileOfThatNameIsPassedOver) {
  // A folder holding the preference name is ignored by Restore, and the save moves on to the next
  // candidate, kName_1.
  std::filesystem::create_directory(File().Path());
  store.Restore();
  EXPECT_EQ(store.GetData(), "");
  store.SetData("x");
  EXPECT_EQ(store.Save(), ApplPreferences::kWritten);
  EXPECT_EQ(Read(File(kName + "_1")), "00x");

  // The rest relabels files by Mac type and creator, so it needs a file system that keeps them.
  if (!HasXattrs(File("probe"))) GTEST_SKIP() << "no user extended attributes here";
  ASSERT_TRUE(File(kName + "_2").WriteAll("00foreign"));
  ASSERT_TRUE(File(kName + "_1").SetMacCreator("ttxt"));
  ASSERT_TRUE(File(kName + "_1").SetMacType("TEXT"));
  Store next;
  // kName_1 now carries a foreign type and creator and is passed over. kName_2 has no type data
  // and is taken as the store's own file.
  EXPECT_EQ(next.MacFileMake(false).Name(), kName + "_2") << "a plain file counts as ours";
  ASSERT_TRUE(File(kName + "_2").SetMacType("PREF"));
  ASSERT_TRUE(File(kName + "_2").SetMacCreator("Other"));
  // With kName_2 tagged with another creator, no existing candidate qualifies. The false argument
  // then yields none, and true yields the first unused name, kName_3.
  EXPECT_TRUE(next.MacFileMake(false).IsNone());
  EXPECT_EQ(next.MacFileMake(true).Name(), kName + "_3");
  next.SetData("y");
  // The save goes to kName_3, as the reads below confirm, and both foreign files keep their
  // content.
  next.Save();
  EXPECT_EQ(Read(File(kName + "_1")), "00x") << "a foreign file is never touched";
  EXPECT_EQ(Read(File(kName + "_2")), "00foreign");
  EXPECT_EQ(Read(File(kName + "_3")), "00y");
}

TEST_F(ApplPreferencesTest, AFailingWriteKeepsTheOldFile) {
  ASSERT_TRUE(File().WriteAll("00old"));
  store.Restore();
  // 100000 bytes is far past the 4096-byte file size limit set below.
  store.SetData(std::string(100000, 'n'));
  // The file size limit makes the shadow's write fail part-way (EFBIG).
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  // With SIGXFSZ ignored, a write over RLIMIT_FSIZE fails with EFBIG instead of the signal ending
  // the process, as POSIX specifies.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit and the signal handler are restored right after the save, before any assertion can
  // return early and leave them in place.
  const int status = store.Save();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(status, ApplPreferences::kNotSaved);
  // The old file is untouched, and Entries shows the partly written shadow was removed.
  EXPECT_EQ(Read(File()), "00old");
  EXPECT_EQ(Entries(), 1) << "no shadow is left behind";
}

TEST_F(ApplPreferencesTest, AnUnwritableFolderKeepsTheOldFile) {
  if (!LockedFolder::PossibleHere()) return RunThisCaseWithoutFileOverride();
  ASSERT_TRUE(File().WriteAll("00old"));
  store.Restore();
  store.SetData("new");
  int status = 0;
  {
    // The lock lasts only for the save. It is released before the checks, so the folder can be
    // read and cleaned up afterwards.
    LockedFolder lock(tmp.Path());
    ASSERT_TRUE(lock.Locked());
    status = store.Save();
  }
  EXPECT_EQ(status, ApplPreferences::kNotSaved);
  EXPECT_EQ(Read(File()), "00old");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(ApplPreferencesTest, RestoreSurvivesRandomAndTruncatedFiles) {
  // A fixed seed makes every round reproducible, so a failing round number in a message can be
  // rerun.
  std::mt19937 rng(20240601);
  const std::string valid = "00A0" + std::string(107, '1');
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    // Rounds cycle through three inputs: a prefix of a valid file of 0 to 111 bytes, up to 299
    // random bytes, and a valid file with five bytes overwritten.
    switch (round % 3) {
      case 0:
        bytes = valid.substr(0, rng() % (valid.size() + 1));
        break;
      case 1:
        bytes.resize(rng() % 300);
        for (char& c : bytes) c = static_cast<char>(rng());
        break;
      default:
        bytes = valid;
        for (int k = 0; k < 5; ++k) bytes[rng() % bytes.size()] = static_cast<char>(rng());
        break;
    }
    ASSERT_TRUE(File().WriteAll(bytes));
    Store s;
    s.Restore();
    // A file is accepted only with the "00" header and at least one byte after it. A truncation to
    // exactly "00" gives empty data either way.
    const bool ok = bytes.size() >= 3 && bytes[0] == '0' && bytes[1] == '0';
    ASSERT_EQ(s.GetData(), ok ? bytes.substr(2) : std::string()) << "round " << round;
    // Every accessor stays within the data, whatever it holds.
    for (int pos = 0; pos <= 120; pos += 7) {
      (void)s.GetPartInteger(pos, 6);
      (void)s.GetPartColor(pos);
      (void)s.GetPartBoolean(pos);
      // Writes are tried at position 0 and at positions past the end of short data as well, where
      // they must be ignored rather than grow or break the string.
      s.SetPartInteger(pos, pos, 3);
    }
    // Rounds 0, 50 through 250 also save, so the write path runs over files of every kind.
    if (round % 50 == 0) {
      s.SetData("saved" + std::to_string(round));
      ASSERT_EQ(s.Save(), ApplPreferences::kWritten);
      ASSERT_EQ(Read(File()), "00saved" + std::to_string(round));
    }
  }
  // Every round writes the same file name, so any extra entry would be a leftover shadow.
  EXPECT_EQ(Entries(), 1);
}

TEST_F(ApplPreferencesTest, AnOversizedFileCountsAsNoPreferences) {
  // 2 << 20 is 2 MiB of data behind a valid header. Restore treats a file this large as no
  // preferences.
  ASSERT_TRUE(File().WriteAll("00" + std::string(2 << 20, 'x')));
  store.Restore();
  EXPECT_EQ(store.GetData(), "");
}

TEST_F(ApplPreferencesTest, ASaveWithNoPreferencesFolderReportsTheLoss) {
  // A plain file where the folder should be: no folder can be had.
  const FolderItem blocker = File("not-a-folder");
  ASSERT_TRUE(blocker.WriteAll("x"));
  // The preferences folder is set to the plain file's path. The fixture's TearDown clears this
  // override.
  platform::SetPreferencesFolder(blocker.Path());
  store.Restore();
  store.SetData("changed");
  // The save must fail without touching the blocking file. SaveTarget is empty, LastFileSearch
  // says kNoFolder, and SearchFolder still reports the path that was tried.
  EXPECT_EQ(store.Save(), ApplPreferences::kNotSaved) << "unsaved changes must not be reported as saved";
  EXPECT_EQ(Read(blocker), "x");
  EXPECT_TRUE(store.SaveTarget().IsNone()) << "no file was being replaced";
  EXPECT_EQ(store.LastFileSearch(), ApplPreferences::FileSearch::kNoFolder);
  EXPECT_EQ(store.SearchFolder(), blocker.Path()) << "the folder tried is named";
}

// CandidateName(0) is kName itself, and index n > 0 appends "_n", so the last index, 999999, ends
// in "_999999".
TEST_F(ApplPreferencesTest, TheNameSearchTriesAMillionNames) {
  EXPECT_EQ(store.NameCount(), 1'000'000);
  EXPECT_EQ(store.CandidateName(0), kName);
  EXPECT_EQ(store.CandidateName(1), kName + "_1");
  EXPECT_EQ(store.CandidateName(store.NameCount() - 1), kName + "_999999");
}

TEST_F(ApplPreferencesTest, WhenEveryNameIsTakenTheSaveSaysSo) {
  // Three names tried stand for the million: folders hold the first `taken`.
  struct Case {
    const char* what;
    int taken;
    int status;
    const char* target;  // nullptr: none
    ApplPreferences::FileSearch search;
  } cases[] = {
      {"TheLastNameFree", 2, ApplPreferences::kWritten, "Skerrivanの設定_2",
       ApplPreferences::FileSearch::kDone},
      {"EveryNameTaken", 3, ApplPreferences::kNotSaved, nullptr,
       ApplPreferences::FileSearch::kEveryNameTaken},
  };
  for (const auto& c : cases) {
    // Each case has its own preferences folder and Store, so the folders made for one case cannot
    // block the next.
    TempFolder prefs;
    platform::SetPreferencesFolder(prefs.Path());
    Store s;
    // Limiting the search to CandidateName(0), (1) and (2) lets folders fill every name. With two
    // taken the save lands on "_2" with kDone; with all three taken it reports kEveryNameTaken and
    // names no target.
    s.namesToTry_ = 3;
    for (int n = 0; n < c.taken; ++n) std::filesystem::create_directory(prefs.Path() / s.CandidateName(n));
    s.SetData("new");
    EXPECT_EQ(s.Save(), c.status) << c.what;
    EXPECT_EQ(s.LastFileSearch(), c.search) << c.what;
    EXPECT_EQ(s.SearchFolder(), prefs.Path()) << c.what;
    if (c.target) {
      EXPECT_EQ(s.SaveTarget().Name(), c.target) << c.what;
      EXPECT_EQ(Read(FolderItem(prefs.Path()).Child(c.target)), "00new") << c.what;
    } else {
      EXPECT_TRUE(s.SaveTarget().IsNone()) << c.what;
    }
    // In both cases the search stops at its limit and never creates a fourth name.
    EXPECT_FALSE(FolderItem(prefs.Path()).Child(kName + "_3").Exists()) << c.what << ": no fourth name tried";
  }
}

TEST_F(ApplPreferencesTest, TheSaveNamesTheFileItReplacedOrTriedTo) {
  struct Case {
    const char* what;
    bool clash;   // a folder holds the file's own name
    bool linked;  // the name is a link to dotfiles/real
    bool locked;  // the folder that would receive the file refuses new files
    const char* target;
    int status;
  } cases[] = {
      {"Plain", false, false, false, "prefs/Skerrivanの設定", ApplPreferences::kWritten},
      {"ClashName", true, false, false, "prefs/Skerrivanの設定_1", ApplPreferences::kWritten},
      {"Linked", false, true, false, "dotfiles/real", ApplPreferences::kWritten},
      {"ClashNameLocked", true, false, true, "prefs/Skerrivanの設定_1", ApplPreferences::kNotSaved},
      {"LinkedLocked", false, true, true, "dotfiles/real", ApplPreferences::kNotSaved},
  };
  // Every case here depends on LockedFolder, so the whole table is skipped together when locking
  // is not possible.
  if (!LockedFolder::PossibleHere()) return RunThisCaseWithoutFileOverride();
  for (const auto& c : cases) {
    TempFolder root;
    const std::filesystem::path prefs = root.Path() / "prefs", dotfiles = root.Path() / "dotfiles";
    // create_directories also makes prefs itself. The sub-folder is named kName only in clash
    // cases, where it takes the preference name.
    std::filesystem::create_directories(prefs / (c.clash ? kName : "unused"));
    std::filesystem::create_directory(dotfiles);
    if (c.linked) {
      ASSERT_EQ(::symlink("../dotfiles/real", (prefs / kName).c_str()), 0);
    }
    platform::SetPreferencesFolder(prefs);
    Store s;
    s.SetData("new");
    int status = 0;
    {
      std::optional<LockedFolder> lock;
      if (c.locked) {
        // The lock goes on the folder that would actually receive the file: dotfiles when the name
        // is a link, otherwise prefs.
        lock.emplace(c.linked ? dotfiles : prefs);
        ASSERT_TRUE(lock->Locked()) << c.what;
      }
      // A failed save still records the file it tried to replace, so the locked cases name the
      // same target as their unlocked twins.
      status = s.Save();
    }
    EXPECT_EQ(status, c.status) << c.what;
    // SaveTarget gives the path with links resolved, so it is compared with the canonical root.
    // Links above the temporary root then do not cause a mismatch.
    EXPECT_EQ(s.SaveTarget().Path(), std::filesystem::canonical(root.Path()) / c.target) << c.what;
  }
}

// A replaced file keeps its old mode whatever the umask: 0600 under 022 stays 0600. A new file
// gets 0666 & ~mask: 077 gives 0600, 027 gives 0640, and 002 gives 0664. A new file behind a
// dangling link is created at the link's target.
TEST_F(ApplPreferencesTest, AReplacedFileKeepsItsModeAndANewFileGetsTheDefault) {
  struct Case {
    const char* what;
    int oldMode;  // -1: no file yet
    bool linked;  // the file is dotfiles/real, reached through a link
    mode_t mask;
    unsigned expected;
  } cases[] = {
      {"Shared0644", 0644, false, 077, 0644},    {"Private0600", 0600, false, 022, 0600},
      {"Group0640", 0640, false, 002, 0640},     {"Linked0644", 0644, true, 077, 0644},
      {"NewUnderMask022", -1, false, 022, 0644}, {"NewUnderMask077", -1, false, 077, 0600},
      {"NewUnderMask027", -1, false, 027, 0640}, {"NewBehindADanglingLink", -1, true, 002, 0664},
  };
  for (const auto& c : cases) {
    TempFolder root;
    const std::filesystem::path prefs = root.Path() / "prefs", dotfiles = root.Path() / "dotfiles";
    std::filesystem::create_directory(prefs);
    std::filesystem::create_directory(dotfiles);
    const FolderItem file = c.linked ? FolderItem(dotfiles / "real") : FolderItem(prefs / kName);
    if (c.linked) {
      // The link target is relative, so it resolves from prefs into the sibling dotfiles.
      ASSERT_EQ(::symlink("../dotfiles/real", (prefs / kName).c_str()), 0);
    }
    if (c.oldMode >= 0) {
      ASSERT_TRUE(file.WriteAll("00old"));
      ASSERT_EQ(::chmod(file.Path().c_str(), static_cast<mode_t>(c.oldMode)), 0);
    }
    platform::SetPreferencesFolder(prefs);
    // The umask is set after the old file's chmod, so only the file the save creates is affected
    // by it.
    UmaskScope mask(c.mask);
    Store s;
    s.Restore();
    s.SetData("new");
    ASSERT_EQ(s.Save(), ApplPreferences::kWritten) << c.what;
    struct stat st {};
    ASSERT_EQ(::stat(file.Path().c_str(), &st), 0) << c.what;
    // 07777 also takes in the setuid, setgid and sticky bits, so none may appear.
    EXPECT_EQ(st.st_mode & 07777, c.expected) << c.what;
    EXPECT_EQ(Read(file), "00new") << c.what;
    // A link at the preference name must survive the save, and a plain file must not become one.
    EXPECT_EQ(FolderItem(prefs / kName).IsLink(), c.linked) << c.what;
  }
}

namespace {

// How the preference file is kept from being read, if it is.
enum class Unreadable { kNo, kFileMode000, kFolderMode000, kInjectedFailure };

// A preference file reached through links, or one that cannot be read.
struct FileCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> links;  // name in "prefs" -> where it points
  const char* oldAt;  // below the root, the file holding "00old"; nullptr: none
  Unreadable unreadable;
  const char* restored;  // the preference string Restore gives
  // kFileUnreadable marks cases where the save must refuse rather than overwrite a file it could
  // not read.
  int saveStatus;
  const char* newAt;  // for a save that writes: below the root, the file that gets "00new"
  bool linkKept;      // prefs/Skerrivanの設定 is still the same link after the save
};

// Names the case in a failure message.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }

// prefs and dotfiles are initialised from tmp.Path(), which works only because tmp is declared
// before them.
class PreferenceFileTest : public ::testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(prefs);
    std::filesystem::create_directory(dotfiles);
    platform::SetPreferencesFolder(prefs);
  }
  // Undoes the injected read failure and restores dotfiles permissions even after a failed
  // assertion, so TempFolder can remove the tree. The error_code overload keeps this from
  // throwing.
  void TearDown() override {
    platform::SetReadFailure({}, 0);
    platform::SetPreferencesFolder({});
    std::error_code ec;
    std::filesystem::permissions(dotfiles, std::filesystem::perms::owner_all, ec);
  }
  TempFolder tmp;
  const std::filesystem::path prefs = tmp.Path() / "prefs", dotfiles = tmp.Path() / "dotfiles";
  const FolderItem file = FolderItem(prefs).Child(kName);
};

// Test names come from `what`, so every case name has to be a valid gtest name: letters, digits
// and underscores.
std::string CaseName(const ::testing::TestParamInfo<FileCase>& info) { return info.param.what; }

std::string ReadBytes(const FolderItem& f) {
  std::string s;
  EXPECT_TRUE(f.ReadAll(s)) << f.Path();
  return s;
}

// Lists the entry names in one folder, without descending into sub-folders. Links are listed by
// their own names.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

}  // namespace

TEST_P(PreferenceFileTest, LinksAreKeptAndAnUnreadableFileIsNeverOverwritten) {
  const FileCase& c = GetParam();
  const bool needsPermissions =
      c.unreadable == Unreadable::kFileMode000 || c.unreadable == Unreadable::kFolderMode000;
  // Only the two mode-based kinds depend on FileModesBind(). kNo and kInjectedFailure cases run
  // everywhere.
  if (needsPermissions && !FileModesBind()) return RunThisCaseWithoutFileOverride();
  // Link targets are relative to prefs, where each link is made.
  for (const auto& [name, to] : c.links) ASSERT_EQ(::symlink(to, (prefs / name).c_str()), 0) << name;
  const std::filesystem::path old = c.oldAt ? tmp.Path() / c.oldAt : std::filesystem::path();
  if (c.oldAt) {
    ASSERT_TRUE(FolderItem(old).WriteAll("00old"));
  }
  // lstat records the old file's own inode and mode, not following links, so the checks below can
  // show it was neither replaced nor altered.
  struct stat before {};
  if (c.oldAt) {
    ASSERT_EQ(::lstat(old.c_str(), &before), 0);
  }
  const std::string linkBefore = file.IsLink() ? std::filesystem::read_symlink(file.Path()).string() : "";
  switch (c.unreadable) {
    case Unreadable::kNo:
      break;
    case Unreadable::kFileMode000:
      // Mode 000 on the file itself. kFolderMode000 instead blocks passing through dotfiles, and
      // both give EACCES.
      std::filesystem::permissions(old, std::filesystem::perms::none);
      break;
    case Unreadable::kFolderMode000:
      std::filesystem::permissions(dotfiles, std::filesystem::perms::none);
      break;
    case Unreadable::kInjectedFailure:
      // The failure is injected on the path under prefs, even when that path is a link.
      platform::SetReadFailure(file.Path(), EIO);
      break;
  }

  // stderr is captured across both Restore and Save, so a report repeated by the save would be
  // counted.
  testing::internal::CaptureStderr();
  Store store;
  store.Restore();
  const std::string restored = store.GetData();
  store.SetData("new");
  const int status = store.Save();
  const std::string said = testing::internal::GetCapturedStderr();
  // Both blockers are lifted before any check, because the lstat and reads below must reach the
  // old file.
  platform::SetReadFailure({}, 0);
  std::filesystem::permissions(dotfiles, std::filesystem::perms::owner_all);

  EXPECT_EQ(restored, c.restored);
  EXPECT_EQ(status, c.saveStatus);
  if (c.unreadable == Unreadable::kNo) {
    EXPECT_EQ(said, "") << "nothing to report";
  } else {
    // Exactly one "could not read" message, naming the path under prefs and carrying the system
    // message for EIO when injected, otherwise EACCES.
    const std::size_t at = said.find("could not read");
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find("could not read", at + 1), std::string::npos) << "said once: " << said;
    EXPECT_NE(said.find(file.Path().string()), std::string::npos) << "names the file: " << said;
    const int reason = c.unreadable == Unreadable::kInjectedFailure ? EIO : EACCES;
    EXPECT_NE(said.find(std::system_category().message(reason)), std::string::npos)
        << "gives the reason: " << said;
  }

  if (c.saveStatus == ApplPreferences::kWritten) {
    EXPECT_EQ(ReadBytes(FolderItem(tmp.Path() / c.newAt)), "00new");
    // Reading through the preference name, link or not, must give what was written at newAt.
    EXPECT_EQ(ReadBytes(file), "00new") << "the next run reads what was saved";
  } else {
    // Left exactly as it was: the same file, its mode and its content.
    struct stat after {};
    ASSERT_EQ(::lstat(old.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // Mode 000 left only the file type bits, so in that case the type bits alone are compared.
    // Otherwise the whole mode must match.
    EXPECT_EQ(after.st_mode,
              c.unreadable == Unreadable::kFileMode000 ? (before.st_mode & ~07777) : before.st_mode);
    // The owner read bit is restored so the content can be checked.
    std::filesystem::permissions(old, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadBytes(FolderItem(old)), "00old");
  }
  EXPECT_EQ(file.IsLink(), c.linkKept);
  if (c.linkKept) {
    EXPECT_EQ(std::filesystem::read_symlink(file.Path()).string(), linkBefore);
  }
  // Each folder holds exactly the links and files the case made: no shadow is
  // left behind, and nothing was written anywhere else.
  std::set<std::string> inPrefs, inDotfiles;
  for (const auto& [name, to] : c.links) inPrefs.insert(name);
  // A set, so a newAt equal to a link's name counts once. In DanglingLinkIntoAMissingFolder and
  // LinkLoop the plain file replaces the link under the same name, and in LinkLoop "loop" remains.
  for (const char* at : {c.oldAt, c.saveStatus == ApplPreferences::kWritten ? c.newAt : nullptr}) {
    if (!at) continue;
    const std::filesystem::path rel(at);
    (rel.begin()->string() == "prefs" ? inPrefs : inDotfiles).insert(rel.filename().string());
  }
  EXPECT_EQ(NamesIn(prefs), inPrefs);
  EXPECT_EQ(NamesIn(dotfiles), inDotfiles);
}

// Links are followed to their final target, through chains as well, including a dangling one whose
// folder exists. A dangling link into a missing folder, or a loop, is replaced by a plain file. An
// unreadable file, whether through its mode, a folder that cannot be entered or an injected
// failure, is restored as empty, and the save refuses to overwrite it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceFileTest,
    ::testing::Values(FileCase{"LinkedFile",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               "dotfiles/real",
                               Unreadable::kNo,
                               "old",
                               ApplPreferences::kWritten,
                               "dotfiles/real",
                               true},
                      FileCase{"ChainOfLinks",
                               {{"Skerrivanの設定", "middle"}, {"middle", "../dotfiles/real"}},
                               "dotfiles/real",
                               Unreadable::kNo,
                               "old",
                               ApplPreferences::kWritten,
                               "dotfiles/real",
                               true},
                      FileCase{"DanglingLink",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               nullptr,
                               Unreadable::kNo,
                               "",
                               ApplPreferences::kWritten,
                               "dotfiles/real",
                               true},
                      FileCase{"DanglingLinkIntoAMissingFolder",
                               {{"Skerrivanの設定", "../nowhere/real"}},
                               nullptr,
                               Unreadable::kNo,
                               "",
                               ApplPreferences::kWritten,
                               "prefs/Skerrivanの設定",
                               false},
                      FileCase{"LinkLoop",
                               {{"Skerrivanの設定", "loop"}, {"loop", "Skerrivanの設定"}},
                               nullptr,
                               Unreadable::kNo,
                               "",
                               ApplPreferences::kWritten,
                               "prefs/Skerrivanの設定",
                               false},
                      FileCase{"UnreadableFile",
                               {},
                               "prefs/Skerrivanの設定",
                               Unreadable::kFileMode000,
                               "",
                               ApplPreferences::kFileUnreadable,
                               nullptr,
                               false},
                      FileCase{"UnreadableLinkedFile",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               "dotfiles/real",
                               Unreadable::kFileMode000,
                               "",
                               ApplPreferences::kFileUnreadable,
                               nullptr,
                               true},
                      FileCase{"LinkIntoAFolderThatCannotBeEntered",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               "dotfiles/real",
                               Unreadable::kFolderMode000,
                               "",
                               ApplPreferences::kFileUnreadable,
                               nullptr,
                               true},
                      FileCase{"ReadFailureAlsoForTheSuperuser",
                               {},
                               "prefs/Skerrivanの設定",
                               Unreadable::kInjectedFailure,
                               "",
                               ApplPreferences::kFileUnreadable,
                               nullptr,
                               false},
                      FileCase{"ReadFailureThroughALink",
                               {{"Skerrivanの設定", "../dotfiles/real"}},
                               "dotfiles/real",
                               Unreadable::kInjectedFailure,
                               "",
                               ApplPreferences::kFileUnreadable,
                               nullptr,
                               true}),
    CaseName);
