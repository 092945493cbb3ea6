/*
 * Checks how the application object keeps its preference string. The volume is restored from the
 * stored code, and an unchanged run must leave the file alone. A failed save must print one stderr
 * message naming the file it was replacing, in each of several cases: a store that fails, a name
 * held by a folder or a link, no usable preferences folder, and every candidate name taken. Tests
 * at the end cover registering the file type once, saving once on an unexpected exit, and closing
 * the help window from the File menu.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "AppTestSupport.h"
#include "app/Appl.h"
#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "common/LockedFolder.h"
#include "common/ProcessScopes.h"
#include "common/TempFolder.h"
#include "common/WithoutFileOverride.h"
#include "platform/Files.h"
#include "support/ApplPreferences.h"

namespace {

TEST(Appl, NoFileOpensWithStringOneFullVolumeAndSilentDebugPlayer) {
  AppHarness h;
  // Starts without h.Start, so this test must release the application itself; the harness sees
  // started_ as false.
  _Startup();
  TheAppl()->Event_Open();
  EXPECT_EQ(TheAppl()->ItsPrefs->GetData(), "1");
  EXPECT_EQ(TheAppl()->ItsSoundPlayer->RefVolume(), 0);
  EXPECT_FALSE(TheAppl()->ItsDebugSoundPlayer->RefEnable());
  EXPECT_EQ(App(), TheAppl()) << "registered as the application object";
  ReleaseApplication();
}

TEST(Appl, VolumeCodeOfTheStoredString) {
  // Only the first character picks the volume: "0" turns sound off, letters map to their steps,
  // and "1" and "z" fall back to step 0.
  const std::vector<std::pair<std::string, int>> cases = {{"0", 9}, {"C", 2}, {"I", 8}, {"1", 0}, {"z", 0}};
  for (const auto& [code, step] : cases) {
    AppHarness h;
    h.WritePreferenceFile(code + "3");
    _Startup();
    TheAppl()->Event_Open();
    EXPECT_EQ(TheAppl()->ItsSoundPlayer->RefVolume(), step) << "code " << code;
    ReleaseApplication();
  }
}

TEST(Appl, UnchangedRunDoesNotRewriteTheFile) {
  AppHarness h;
  h.WritePreferenceFile(
      "130121****123124125126056053000000000000"
      "1" +
      std::string(70, '0'));
  // Compares inodes: a save that replaced the file would give the path a new inode even with the
  // same content.
  struct stat before {};
  const std::string path = platform::PreferencesFolder().Child("Skerrivanの設定").Path().string();
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  h.Start();
  h.RunToTitle();
  h.Finish();
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
}

// A store whose commit always fails, as a full disk would make it.
class FailingPreferences : public ApplPreferences {
 public:
  explicit FailingPreferences(const FolderItem& target) : ApplPreferences("Skerrivanの設定", "Skrv") {
    // Giving the store the real file's location makes the failure message name that path.
    saveTarget_ = target;
  }
  int Save() override { return kNotSaved; }
};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search restarts at at + 1, so overlapping matches count too.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The file exists before the failing save, so the message must say the previous file was kept.
TEST(Appl, FailedSaveIsReportedOnStderr) {
  AppHarness h;
  h.WritePreferenceFile("1");
  h.Start();
  const FolderItem file = platform::PreferencesFolder().Child("Skerrivanの設定");
  h.App().ItsPrefs = std::make_shared<FailingPreferences>(file);
  testing::internal::CaptureStderr();
  h.Finish();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not be saved to " + file.Path().string() + ";"), std::string::npos) << err;
  EXPECT_NE(err.find("previous file was kept"), std::string::npos) << err;
}

// Closes the shell, saving the defaults it padded in (a change when no file
// was read), and answers what it said on stderr.
std::string SaveAtClose(AppHarness& h) {
  testing::internal::CaptureStderr();
  h.Finish();
  return testing::internal::GetCapturedStderr();
}

// A folder under the name makes the store use the "_1" name, and a link sends the save to "real"
// in another folder. Locking the folder makes the save fail. The message must name the file
// actually being replaced, and it says kept or not written depending on whether that file existed.
TEST(Appl, AFailedSaveNamesTheFileItWasReplacing) {
  const std::string kName = "Skerrivanの設定";
  struct Case {
    const char* what;
    bool linked;       // the name is a link to real in another folder; else a folder holds the name
    bool oldFile;      // the file being replaced holds "00old"
    const char* name;  // of the file named, in its folder
    const char* after;
  } cases[] = {
      {"ClashNameNew", false, false, "Skerrivanの設定_1", "no file was written."},
      {"ClashNameKept", false, true, "Skerrivanの設定_1", "the previous file was kept."},
      {"LinkedFile", true, true, "real", "the previous file was kept."},
      {"DanglingLink", true, false, "real", "no file was written."},
  };
  // Where a folder cannot be locked here, the case is handed to RunThisCaseWithoutFileOverride
  // instead.
  if (!LockedFolder::PossibleHere()) return RunThisCaseWithoutFileOverride();
  for (const auto& c : cases) {
    TempFolder outside;
    AppHarness h;
    // Canonical paths are used so that the expected text matches the resolved path in the message.
    const std::filesystem::path prefs = std::filesystem::canonical(platform::PreferencesFolder().Path());
    const std::filesystem::path folder = c.linked ? std::filesystem::canonical(outside.Path()) : prefs;
    if (c.linked) {
      ASSERT_EQ(::symlink((folder / "real").c_str(), (prefs / kName).c_str()), 0);
    } else {
      std::filesystem::create_directory(prefs / kName);
    }
    if (c.oldFile) {
      ASSERT_TRUE(FolderItem(folder / c.name).WriteAll("00"));  // too short: read as no settings
    }
    h.Start();
    std::string said;
    {
      // The lock covers only the save, so the folder can be written again for TempFolder's
      // cleanup.
      LockedFolder lock(folder);
      ASSERT_TRUE(lock.Locked()) << c.what;
      said = SaveAtClose(h);
    }
    const std::string named = (folder / c.name).string();
    EXPECT_NE(said.find("could not be saved to " + named + "; " + c.after), std::string::npos)
        << c.what << ": " << said;
    // Exactly one prefixed line is expected for each failed save.
    EXPECT_EQ(Count(said, "Skerrivan:"), 1) << c.what << ": said once: " << said;
  }
}

// Each case clears the preferences folder, so the location comes from XDG_CONFIG_HOME or HOME. The
// message must give the reason and must not claim a save, and no .config folder may be created
// under HOME.
TEST(Appl, WithNoPreferencesFolderTheSaveSaysThereIsNone) {
  TempFolder tmp;
  const FolderItem file = FolderItem(tmp.Path()).Child("file");
  ASSERT_TRUE(file.WriteAll("x"));
  const FolderItem fileHome = FolderItem(tmp.Path()).Child("fileHome");  // its .config is a file
  std::filesystem::create_directory(fileHome.Path());
  ASSERT_TRUE(fileHome.Child(".config").WriteAll("x"));
  const std::string underAFile = file.Path().string() + "/x";
  const std::string neitherSet = "(neither $XDG_CONFIG_HOME, as an absolute path, nor $HOME is set).";
  struct Case {
    const char* what;
    std::optional<std::string> xdg, home;
    std::string says;  // after "save them in "
  } cases[] = {
      {"XDG_CONFIG_HOME names a file", file.Path().string(), tmp.Path().string(),
       "(" + file.Path().string() + " is not a usable folder)."},
      {"XDG_CONFIG_HOME lies under a file", underAFile, tmp.Path().string(),
       "(" + underAFile + " is not a usable folder)."},
      {"HOME's .config is a file", std::nullopt, fileHome.Path().string(),
       "(" + fileHome.Child(".config").Path().string() + " is not a usable folder)."},
      {"neither variable set", std::nullopt, std::nullopt, neitherSet},
      {"XDG_CONFIG_HOME relative, HOME not set", "config", std::nullopt, neitherSet},
  };
  for (const auto& c : cases) {
    AppHarness h;
    // Undoes the temporary folder that the harness constructor set, so the environment decides.
    platform::SetPreferencesFolder({});
    // A nullopt value unsets the variable for this iteration only.
    EnvironmentScope xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
    h.Start();
    const std::string said = SaveAtClose(h);
    EXPECT_NE(said.find("could not be saved: there is no preferences folder to save them in " + c.says),
              std::string::npos)
        << c.what << ": " << said;
    EXPECT_EQ(said.find("saved to"), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(Count(said, "Skerrivan:"), 1) << c.what << ": said once: " << said;
    EXPECT_FALSE(FolderItem(tmp.Path() / ".config").Exists()) << c.what << ": no folder made in HOME";
  }
}

// A store that tries three names, standing for the million a folder would
// have to hold to leave none free.
class ThreeNamePreferences : public ApplPreferences {
 public:
  // Three names make it possible to fill every candidate with folders; the message then spans the
  // base name to "_2".
  ThreeNamePreferences() : ApplPreferences("Skerrivanの設定", "Skrv") { namesToTry_ = 3; }
};

TEST(Appl, WhenEveryNameIsTakenTheSaveSaysSo) {
  AppHarness h;
  h.Start();
  const std::filesystem::path prefs = platform::PreferencesFolder().Path();
  auto store = std::make_shared<ThreeNamePreferences>();
  // Candidates 0 to 2 become folders, so no free name is left.
  for (int n = 0; n < 3; ++n) std::filesystem::create_directory(prefs / store->CandidateName(n));
  // New data gives the close a change to save.
  store->SetData("changed");
  h.App().ItsPrefs = store;
  const std::string said = SaveAtClose(h);
  EXPECT_NE(said.find("could not be saved: in the preferences folder " + prefs.string() +
                      ", every name from Skerrivanの設定 to Skerrivanの設定_2 is taken by a folder or "
                      "another program's file."),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("no preferences folder"), std::string::npos) << said;
  EXPECT_EQ(Count(said, "Skerrivan:"), 1) << "said once: " << said;
}

TEST(Appl, PrefsDataFileTypeIsRegisteredOnce) {
  // Called twice to check that a second registration adds no duplicate.
  _InitFileTypes();
  _InitFileTypes();
  EXPECT_EQ(FileTypes::PrefsData.Name, "PrefsData");
  EXPECT_EQ(FileTypes::PrefsData.MacType, "PREF");
  EXPECT_EQ(FileTypes::PrefsData.MacCreator, "Skrv");
  EXPECT_EQ(FileTypes::PrefsData.Extensions, "");
  int count = 0;
  for (const FileType& t : FileTypes::Registered()) count += t.Name == "PrefsData";
  EXPECT_EQ(count, 1);
}

}  // namespace

namespace {

TEST(Appl, AnUnexpectedExitStillSavesTheChoicesOnce) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  // The saved file carries the two leading bytes, so string position 3 sits at file offset 4; 113
  // is those 2 bytes plus the 111-character string.
  h.Item("GameMenuLoad")->trigger();  // position 3 becomes "1"
  SaveOnUnexpectedExit(false);
  ASSERT_TRUE(h.PreferenceFileExists()) << "a fatal error or exit() lost the choices";
  const std::string saved = h.ReadPreferenceFile();
  EXPECT_EQ(saved.size(), 113u);
  EXPECT_EQ(saved.substr(2 + 2, 1), "1") << "the load display chosen before the failure";
  h.Item("GameMenuOpening")->trigger();
  // A change made after the first save must not be written by the second call.
  SaveOnUnexpectedExit(false);
  EXPECT_EQ(h.ReadPreferenceFile(), saved) << "saved once: a second way out writes nothing";
  h.Finish();
}

TEST(Appl, FileCloseClosesTheHelpWindowWhileItIsInFront) {
  AppHarness h;
  h.Start();
  h.RunToTitle();
  h.Bar().Choose(h.Item("HelpApp"));
  QWidget* help = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Any other visible top-level window is taken as the help window.
    if (w->isVisible() && w->isWindow() && w != static_cast<QWidget*>(&h.Window())) help = w;
  }
  ASSERT_NE(help, nullptr) << "the help window did not open";
  help->activateWindow();
  QApplication::processEvents();
  // Without window activation the enabled state of FileClose cannot be checked, so the test skips.
  if (QApplication::activeWindow() != help) GTEST_SKIP() << "this platform does not activate windows";
  EXPECT_TRUE(h.Item("FileClose")->isEnabled()) << "enabled when the help window comes to the front";
  h.Item("FileClose")->trigger();
  EXPECT_FALSE(help->isVisible());
  h.Finish();
}

}  // namespace
