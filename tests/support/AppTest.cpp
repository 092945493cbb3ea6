/*
 * Checks the shared App() instance: an enabled sound player, a disabled debug player and empty
 * preferences, and that SetApp(nullptr) brings that instance back.
 */
#include <gtest/gtest.h>

#include "support/App.h"

TEST(App, PlainInstanceHasAnInMemoryStoreAndTwoPlayers) {
  ApplCore* app = App();
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(app->ItsPrefs);
  EXPECT_TRUE(app->ItsSoundPlayer->RefEnable());
  EXPECT_FALSE(app->ItsDebugSoundPlayer->RefEnable());
  EXPECT_EQ(app->ItsPrefs->GetData(), "") << "nothing is read from disk";

  ApplCore mine;
  SetApp(&mine);
  EXPECT_EQ(App(), &mine);
  SetApp(nullptr);
  EXPECT_EQ(App(), app);
}
