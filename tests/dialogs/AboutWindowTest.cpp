/*
 * Drives AboutWindow through a fixture that shows a fresh box for each test. The tests check its
 * fixed layout, the pictures it paints, that any non-modifier key or mouse press hides it, and
 * that the pointer swaps its icon picture. The colours checked are those that the SavePicture
 * calls in the dialog test support wrote into the resources folder. The last test drives
 * ShowAboutWindow itself, acting from a timer that fires inside the modal run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "DialogTestSupport.h"
#include "assets/Pictures.h"
#include "common/StateWait.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/Dialogs.h"
#include "platform/qt/QtPlatform.h"

using namespace dialogs_test;

namespace {
class AboutWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    box = std::make_unique<AboutWindow>();
    box->show();
  }
  void Enter() {
    // The local point (5, 5) plus the icon's origin (16, 16) gives (21, 21), so the other two
    // points name the same spot in box coordinates.
    QEnterEvent e(QPointF(5, 5), QPointF(21, 21), QPointF(21, 21));
    QApplication::sendEvent(box->AppIconWidget(), &e);
  }
  void Leave() {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(box->AppIconWidget(), &e);
  }
  std::unique_ptr<AboutWindow> box;
};
}  // namespace

TEST_F(AboutWindowTest, IsAFixedModalBoxNamingTheProgram) {
  EXPECT_EQ(box->size(), QSize(200, 80));
  EXPECT_EQ(box->minimumSize(), box->maximumSize());
  EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Skerrivanについて"));
  EXPECT_TRUE(box->isModal());
  EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
  EXPECT_EQ(box->AppName()->text(), QString("Skerrivan 10.1.0"));
  EXPECT_TRUE(box->AppCopy()->text().contains("2026")) << box->AppCopy()->text().toStdString();
  EXPECT_EQ(box->AppIconWidget()->geometry(), QRect(16, 16, 32, 32));
  // An 8-row mark matches rows 32 to 39 of the 40-row TargetSystemPict that the test support
  // writes.
  EXPECT_EQ(box->TargetSystemWidget()->geometry(), QRect(180, 3, 16, 8));
}

TEST_F(AboutWindowTest, ShowsTheIconAndTheTargetSystemMark) {
  const QImage shot = box->grab().toImage();
  // (20, 20) lies inside the icon's 32 by 32 area at (16, 16), and that area is filled with one
  // colour.
  EXPECT_EQ(shot.pixel(20, 20) & 0xFFFFFF, kIconColor);
  // (185, 6) is the point (5, 3) inside the mark placed at (180, 3).
  EXPECT_EQ(shot.pixel(185, 6) & 0xFFFFFF, 0x2020C0u) << "the mark comes from rows 32.. of its picture";
}

TEST_F(AboutWindowTest, AnyKeyClosesIt) {
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Left}) {
    // Each key needs a newly shown box, since the one before was hidden; resetting the pointer
    // destroys the old one.
    box = std::make_unique<AboutWindow>();
    box->show();
    QTest::keyClick(box.get(), key);
    EXPECT_FALSE(box->isVisible()) << "key " << key;
  }
}

TEST_F(AboutWindowTest, AModifierAloneClosesNothing) {
  QTest::keyClick(box.get(), Qt::Key_Shift);
  EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutWindowTest, AMousePressClosesIt) {
  struct Case {
    const char* where;
    QPoint at;
  };
  for (const Case& c : {Case{"its own area", QPoint(100, 45)}, Case{"a label", QPoint(70, 30)}}) {
    box = std::make_unique<AboutWindow>();
    box->show();
    // The click goes to whichever child lies at the point, a label at (70, 30), with the point
    // mapped into that child's coordinates. Where no child is there, the box itself takes it.
    QWidget* target = box->childAt(c.at) ? box->childAt(c.at) : box.get();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(box.get(), c.at));
    EXPECT_FALSE(box->isVisible()) << c.where;
  }
}

TEST_F(AboutWindowTest, ThePointerSwapsTheIconOnEnterAndLeave) {
  ASSERT_TRUE(IconPict());
  ASSERT_TRUE(QuillmarshPict());
  EXPECT_EQ(box->AppIcon().Backdrop, IconPict());
  // A second round shows that the swap works again after a leave, not only once.
  for (int round = 0; round < 2; ++round) {
    Enter();
    EXPECT_EQ(box->AppIcon().Backdrop, QuillmarshPict()) << "round " << round;
    EXPECT_EQ(box->grab().toImage().pixel(20, 20) & 0xFFFFFF, kQuillmarshColor);
    Leave();
    EXPECT_EQ(box->AppIcon().Backdrop, IconPict()) << "round " << round;
  }
  EXPECT_TRUE(box->isVisible()) << "moving the pointer closes nothing";
}

TEST(ShowAboutWindow, ShowsTheBoxModallyUntilAKey) {
  bool seenModal = false;
  // A zero timer fires inside the modal loop that ShowAboutWindow runs, so it sees the box while
  // it is open.
  QTimer::singleShot(0, [&] {
    AboutWindow* w = AboutWindow::Instance();
    if (!w) return;
    seenModal = QApplication::activeModalWidget() == w;
    QTest::keyClick(w, Qt::Key_Escape);
  });
  // Never hang the run, whatever happened above; the guard goes with the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (AboutWindow* w = AboutWindow::Instance()) w->reject();
  });
  // Being a local, the guard stops with the test, so it cannot reject a later test's box.
  guard.start(kStateWaitMs);
  ShowAboutWindow();
  EXPECT_TRUE(seenModal);
  // Instance is null once ShowAboutWindow returns, so no box is kept for the next opening.
  EXPECT_EQ(AboutWindow::Instance(), nullptr) << "each opening builds a new box";
}
