#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "app/Appl.h"
#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "platform/Files.h"
#include "support/ApplPreferences.h"

namespace {

TEST(Appl, NoFileOpensWithStringOneFullVolumeAndSilentDebugPlayer) {
  AppHarness h;
  _Startup();
  TheAppl()->Event_Open();
  EXPECT_EQ(TheAppl()->ItsPrefs->GetData(), "1");
  EXPECT_EQ(TheAppl()->ItsSoundPlayer->RefVolume(), 0);
  EXPECT_FALSE(TheAppl()->ItsDebugSoundPlayer->RefEnable());
  EXPECT_EQ(App(), TheAppl()) << "registered as the application object";
  ReleaseApplication();
}

TEST(Appl, VolumeCodeOfTheStoredString) {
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
  FailingPreferences() : ApplPreferences("Skerrivanの設定", "Skrv") {}
  int Save() override { return -4; }
};

TEST(Appl, FailedSaveIsReportedOnStderr) {
  AppHarness h;
  h.Start();
  h.App().ItsPrefs = std::make_shared<FailingPreferences>();
  testing::internal::CaptureStderr();
  h.Finish();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
  EXPECT_NE(err.find("previous file was kept"), std::string::npos) << err;
}

TEST(Appl, PrefsDataFileTypeIsRegisteredOnce) {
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
  h.Item("GameMenuLoad")->trigger();  // position 3 becomes "1"
  SaveOnUnexpectedExit(false);
  ASSERT_TRUE(h.PreferenceFileExists()) << "a fatal error or exit() lost the choices";
  const std::string saved = h.ReadPreferenceFile();
  EXPECT_EQ(saved.size(), 113u);
  EXPECT_EQ(saved.substr(2 + 2, 1), "1") << "the load display chosen before the failure";
  h.Item("GameMenuOpening")->trigger();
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
    if (w->isVisible() && w->isWindow() && w != static_cast<QWidget*>(&h.Window())) help = w;
  }
  ASSERT_NE(help, nullptr) << "the help window did not open";
  help->activateWindow();
  QApplication::processEvents();
  if (QApplication::activeWindow() != help) GTEST_SKIP() << "this platform does not activate windows";
  EXPECT_TRUE(h.Item("FileClose")->isEnabled()) << "enabled when the help window comes to the front";
  h.Item("FileClose")->trigger();
  EXPECT_FALSE(help->isVisible());
  h.Finish();
}

}  // namespace
