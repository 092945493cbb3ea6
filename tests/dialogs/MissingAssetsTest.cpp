/*
 * Runs the dialogs with an empty resource folder, with no pictures and no BeepSnd. It checks that
 * the key grid still assigns codes while drawing and playing nothing. It checks that the key
 * dialog still stores codes and that the about box still shows and swaps its icon. No sound start
 * may be recorded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <memory>

#include "DialogTestSupport.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/GameKeyConfig.h"
#include "dialogs/KeyConfigWindow.h"
#include "platform/Keyboard.h"
#include "platform/qt/QtPlatform.h"
#include "support/App.h"

using namespace dialogs_test;

namespace {
// Installed once during static initialisation, here without assets, for every test in this
// program.
const bool kEnvironment = (InstallEnvironment(false), true);

class MissingAssetsTest : public testing::Test {
 protected:
  void SetUp() override { platform::SetKeyboard(&keyboard); }
  void TearDown() override { platform::SetKeyboard(nullptr); }
  platform::FakeKeyboard keyboard;
};
}  // namespace

// The grid keeps its default placement at the origin, so (3 * 32 + 5, 2 * 32 + 5) is column 3, row
// 2, the left slot. One tick with the key down is enough to assign it.
TEST_F(MissingAssetsTest, TheKeyGridDrawsNothingAndAssignsSilently) {
  FakeHost host;
  GameKeyConfig grid;
  grid.Width = GameKeyConfig::kGridWidth;
  grid.Height = GameKeyConfig::kGridHeight;
  grid.SetHost(&host);
  grid.Created = [&] { grid.CreateOffscreen(8, true); };
  grid.Event_Open();
  host.mouseX = 3 * 32 + 5;  // left slot
  host.mouseY = 2 * 32 + 5;
  keyboard.Press(30);
  grid.ConfigStep();
  EXPECT_EQ(grid.GetKeyCode(GameKeyConfig::SlotLeft), 30);
  EXPECT_TRUE(SoundRecord().starts.empty()) << "no beep to play";
  ASSERT_TRUE(grid.RefOffscreenPicture());
  EXPECT_EQ(grid.RefOffscreenPicture()->Pixel(3 * 32 + 5, 2 * 32 + 5), kPureWhite) << "nothing drawn";
}

// grab() forces a paint, and the direct PeriodicAction call gives one tick, both without a
// picture. 設定 still stores the default codes.
TEST_F(MissingAssetsTest, TheKeyConfigWindowWorksWithoutPictureOrBeep) {
  App()->ItsPrefs->SetData(PrefsWithKeys("001002003004005006"));
  KeyConfigWindow window;
  window.show();
  window.DefaultButton()->click();
  (void)window.grab();
  window.ConfigHeltz_PeriodicAction(0);
  window.OkButton()->click();
  EXPECT_EQ(App()->ItsPrefs->GetPartData(11, 18), "123124125126056053");
  EXPECT_TRUE(SoundRecord().starts.empty());
}

TEST_F(MissingAssetsTest, TheAboutBoxShowsAndSwapsWithoutPictures) {
  AboutWindow box;
  box.show();
  (void)box.grab();
  // Pointer enter and leave are sent straight to the icon widget to make the box swap its picture
  // and back. Pixel values are masked to RGB before comparing.
  QEnterEvent enter(QPointF(5, 5), QPointF(21, 21), QPointF(21, 21));
  QApplication::sendEvent(box.AppIconWidget(), &enter);
  (void)box.grab();
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(box.AppIconWidget(), &leave);
  const QImage shot = box.grab().toImage();
  EXPECT_EQ(shot.pixel(100, 45) & 0xFFFFFF, 0xFFFFFFu) << "the white box is still drawn";
  EXPECT_EQ(shot.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu) << "no icon: the box's white shows";
  EXPECT_EQ(shot.pixel(185, 6) & 0xFFFFFF, 0xFFFFFFu) << "no mark: the box's white shows";
  EXPECT_TRUE(box.isVisible());
}
