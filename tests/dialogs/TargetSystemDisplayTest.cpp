// The about box's badge of the target system.
#include <gtest/gtest.h>

#include <QImage>

#include "common/TempFolder.h"
#include "dialogs/TargetSystemDisplay.h"
#include "platform/Color.h"
#include "platform/Files.h"
#include "platform/Picture.h"

namespace {

// Paints the control into a new 32-bit picture of the control's size by calling Event_Paint
// directly. Any pixel the control leaves alone stays kPureWhite.
PicturePtr Paint(CanvasControl& c) {
  PicturePtr screen = Picture::Create(c.Width, c.Height, 32);
  c.Event_Paint(screen->GraphicsContext());
  return screen;
}

// The control is 20x10, larger than one 16x8 badge, so white at (16, 0) and (0, 8) shows that no
// scaling happened.
TEST(TargetSystemDisplay, PaintsTheBadgeAtZero32UnscaledInItsCorner) {
  TempFolder resources;
  platform::SetResourcesFolder(resources.Path());
  TargetSystemDisplay badge;
  badge.Width = 20;
  badge.Height = 10;
  EXPECT_EQ(Paint(badge)->Pixel(0, 0), kPureWhite) << "no picture file: nothing is drawn";

  // A column of six badges, each its own colour; the one at 0, 32 has a dot at 3, 2.
  QImage column(16, 48, QImage::Format_RGB32);
  // Band k spans y = 8k..8k+7 and is coloured 0x10 * (k + 1). The band starting at y = 32 is k =
  // 4, so 0x50.
  for (int k = 0; k < 6; ++k)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) column.setPixel(x, 8 * k + y, 0xFF000000u | (0x10 * (k + 1)));
  // The dot at (3, 34) lands at (3, 2) in the badge, which shows that the strip at y = 32 is what
  // gets drawn.
  column.setPixel(3, 34, 0xFFFF0000u);
  ASSERT_TRUE(column.save(QString::fromStdString((resources.Path() / "TargetSystemPict.png").string())));

  const PicturePtr screen = Paint(badge);
  // The resource folder is cleared before the TempFolder is removed, so nothing later points at a
  // deleted folder.
  platform::SetResourcesFolder({});
  EXPECT_EQ(screen->Pixel(0, 0), 0x50u);
  EXPECT_EQ(screen->Pixel(15, 7), 0x50u);
  EXPECT_EQ(screen->Pixel(3, 2), 0xFF0000u);
  EXPECT_EQ(screen->Pixel(16, 0), kPureWhite) << "drawn at its own size";
  EXPECT_EQ(screen->Pixel(0, 8), kPureWhite);
  EXPECT_EQ(badge.VersionInfo(), "2011-12-22,1");
}

}  // namespace
