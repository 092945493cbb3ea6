// Enemy bullets: release geometry, flight and the margins, power, the hit.
#include <gtest/gtest.h>

#include <cmath>

#include "TestKinds.h"
#include "assets/GameSoundsModule.h"
#include "engine/GameCodes.h"
#include "engine/GameShell.h"
#include "engine/SoundPriority.h"
#include "platform/Picture.h"

namespace {

// Pi is computed as twice acos(0).
const double kPi = std::acos(0.0) * 2;

// The release moves the centre 13 along the angle, so pi / 2 gives (213, 150). The top-left is the
// centre minus 2, giving (211, 148). A move adds 3.5 along the angle, so pi / 2 heads toward +x
// and only x changes.
TEST(Shell, IsReleasedWithItsCentreAdvancedAlongTheAngleAndMovesAt3Point5) {
  GameShell s;
  EXPECT_FALSE(s.IsShellBusy());
  s.ShellRelease(200, 150, kPi / 2, 13);
  ASSERT_TRUE(s.IsShellBusy());
  EXPECT_NEAR(s.PosX(), 211.0, 1e-9);
  EXPECT_NEAR(s.PosY(), 148.0, 1e-9);
  EXPECT_NEAR(s.RefCenterX(), 213.0, 1e-9);
  EXPECT_NEAR(s.RefCenterY(), 150.0, 1e-9);
  s.ShellRelease(10, 10, 0, 0);
  EXPECT_NEAR(s.PosX(), 211.0, 1e-9) << "a flying bullet ignores a release";
  EXPECT_NEAR(s.Angle(), kPi / 2, 1e-12);
  s.GameMove();
  EXPECT_NEAR(s.PosX(), 214.5, 1e-9);
  EXPECT_NEAR(s.PosY(), 148.0, 1e-9);
}

// A bullet stays busy while its top-left is within -12..408 in x and -12..308 in y, and is freed
// half a pixel beyond. Angle pi moves toward +y, so releasing at the centre (x + 2, y + 2 - 3.5)
// lands the top-left on (x, y) after one move.
TEST(Shell, IsFreedAtItsFirstMoveBeyondTheMargins) {
  struct Case {
    double x, y;  // top-left after the move
    bool flying;
  };
  const Case cases[] = {{-12, 100, true}, {-12.5, 100, false}, {408, 100, true}, {408.5, 100, false},
                        {100, -12, true}, {100, -12.5, false}, {100, 308, true}, {100, 308.5, false}};
  for (const auto& c : cases) {
    GameShell s;
    // Released so that one move of 3.5 straight down lands on (x, y).
    s.ShellRelease(c.x + 2, c.y + 2 - 3.5, kPi, 0);
    s.GameMove();
    EXPECT_NEAR(s.PosY(), c.y, 1e-9);
    EXPECT_EQ(s.IsShellBusy(), c.flying) << "at " << c.x << ", " << c.y;
  }
}

// The power is 0, 1 and 2 for very easy, easy and normal, and any other level, 7 or -1 alike,
// counts as normal. The attack is 2, 5 or 10, and lucky mode lowers easy and normal by 1 but
// leaves very easy at 2.
TEST(Shell, PowerFollowsTheDifficultyLevelAndLuckyMode) {
  struct Case {
    int level;
    bool lucky;
    int power, attack;
  };
  using namespace DifficultyLevelCode;
  const Case cases[] = {{kVeryEasy, false, 0, 2}, {kVeryEasy, true, 0, 2}, {kEasy, false, 1, 5},
                        {kEasy, true, 1, 4},      {kNormal, false, 2, 10}, {kNormal, true, 2, 9},
                        {7, false, 2, 10},        {-1, true, 2, 9}};
  for (const auto& c : cases) {
    GameShell s;
    s.SetPowerLevel(c.level, c.lucky);
    EXPECT_EQ(s.PowerLevel(), c.power) << "level " << c.level << " lucky " << c.lucky;
    EXPECT_EQ(s.RefAttack(), c.attack) << "level " << c.level << " lucky " << c.lucky;
    s.GameReset();
    EXPECT_EQ(s.RefAttack(), 10) << "a reset bullet has the normal power";
  }
}

// A release at (12, 12) with offset 0 puts the top-left at (10, 10). Only (11, 11) and (12, 12)
// take the easy colour; (10, 10) and (13, 13) stay black.
TEST(Shell, IsDrawnAsATwoPixelDotInItsPowerColour) {
  PicturePtr p = Picture::Create(40, 40, 32);
  Graphics& g = p->GraphicsContext();
  g.ForeColor = 0;
  g.FillRect(0, 0, 40, 40);
  GameShell s;
  s.SetPowerLevel(DifficultyLevelCode::kEasy, false);
  s.DrawShell(g);
  EXPECT_EQ(p->Pixel(11, 11), 0u) << "a free bullet draws nothing";
  s.ShellRelease(12, 12, 0, 0);  // top-left (10, 10)
  s.DrawShell(g);
  EXPECT_EQ(p->Pixel(11, 11), RGB(255, 153, 0));
  EXPECT_EQ(p->Pixel(12, 12), RGB(255, 153, 0));
  EXPECT_EQ(p->Pixel(13, 13), 0u);
  EXPECT_EQ(p->Pixel(10, 10), 0u);
}

// MakeGameSounds must run first so that ShellSound exists. The hit pushes it onto the main
// player's queue at priority kHit, frees the bullet and leaves its centre where it was.
TEST(Shell, AHitQueuesItsSoundAtPriority3AndFreesTheBullet) {
  MakeGameSounds();
  ASSERT_NE(ShellSound, nullptr);
  testkinds::ScopedRecordingPlayers players;
  GameShell s;
  s.ShellRelease(50, 50, 0, 0);
  s.GameHit();
  EXPECT_FALSE(s.IsShellBusy());
  ASSERT_EQ(players.main->pushed.size(), 1u);
  EXPECT_EQ(players.main->pushed[0].sound, ShellSound);
  EXPECT_EQ(players.main->pushed[0].priority, sound_priority::kHit);
  EXPECT_NEAR(s.RefCenterX(), 50.0, 1e-9) << "a free bullet keeps its last position";
}

}  // namespace
