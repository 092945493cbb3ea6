// The area selector: its commands, the end-of-game rules, its records and
// the area rows it draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestKinds.h"
#include "assets/Pictures.h"
#include "assets/Sounds.h"
#include "engine/GameCodes.h"
#include "engine/GameSelector.h"
#include "engine/ScenarioRegistry.h"
#include "platform/Error.h"

namespace {

// A scenario that only reports its condition.
class ConditionScenario : public GameScenario {
 public:
  // The stored code is written into ScenarioCondition by StagesSetup, so the selector learns
  // nothing from these scenarios but their condition.
  explicit ConditionScenario(int condition) : condition_(condition) {}

 protected:
  void StagesSetup() override { ScenarioCondition = condition_; }

 private:
  int condition_;
};

// SetUp registers ten scenarios: indexes 0..5 are offered and recorded, 6..9 are never offered.
// TearDown drops the factory so no other test builds through it.
class SelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace ScenarioConditionCode;
    Register({kOfferedAndRecorded, kOfferedAndRecorded, kOfferedAndRecorded, kOfferedAndRecorded,
              kOfferedAndRecorded, kOfferedAndRecorded, kNeverOffered, kNeverOffered, kNeverOffered,
              kNeverOffered});
  }
  void TearDown() override { RegisterScenarioFactory(nullptr); }

  // Conditions of scenarios 0..9, as the game's lists would set them.
  void Register(std::array<int, 10> conditions) {
    // The array is captured by value, so the factory keeps its own copy after Register returns and
    // a later Register replaces it whole.
    RegisterScenarioFactory([conditions](int i, GameField*) -> std::shared_ptr<GameScenario> {
      return std::make_shared<ConditionScenario>(conditions[i]);
    });
  }
  // Each selector gets a fresh 400 x 300 32-bit picture, kept in the fixture so the drawing tests
  // can read pixels back. The selector builds its scenarios through whatever factory is registered
  // when Make runs, so any Register must come before Make.
  std::unique_ptr<GameSelector> Make() {
    picture = Picture::Create(400, 300, 32);
    return std::make_unique<GameSelector>(nullptr, picture);
  }
  PicturePtr picture;
};

TEST_F(SelectorTest, CountsThePlayableAreasUpToTheFirstScenarioNotOffered) {
  using namespace ScenarioConditionCode;
  // Six offered indexes, 0..5, give five playable areas, 1..5; index 0 is the test area and is not
  // counted.
  EXPECT_EQ(Make()->RefValidScenario(), 5);
  // Here index 3 is never offered, so areas 4 and 5 are hidden even though they are offered,
  // leaving two.
  Register({kOfferedAndRecorded, kOfferedAndRecorded, kOfferedAndRecorded, kNeverOffered, kOfferedAndRecorded,
            kOfferedAndRecorded, kNeverOffered, kNeverOffered, kNeverOffered, kNeverOffered});
  EXPECT_EQ(Make()->RefValidScenario(), 2) << "a condition 0 in the middle hides every area after it";
  // With no factory every scenario is a plain empty one: nothing is counted, yet GetScenario still
  // answers an object.
  RegisterScenarioFactory(nullptr);
  auto bare = Make();
  EXPECT_EQ(bare->RefValidScenario(), 0) << "without a factory every scenario is empty";
  ASSERT_NE(bare->GetScenario(), nullptr);
}

// The factory answers null for index 7, and the selector's construction raises
// platform::FatalErrorRaised with a message containing "index 7". If nothing is thrown, what stays
// empty and the find fails the test.
TEST_F(SelectorTest, AnIndexTheFactoryDoesNotKnowIsAFatalErrorNamingIt) {
  RegisterScenarioFactory([](int i, GameField*) -> std::shared_ptr<GameScenario> {
    if (i == 7) return nullptr;
    return std::make_shared<ConditionScenario>(ScenarioConditionCode::kOfferedAndRecorded);
  });
  std::string what;
  try {
    Make();
  } catch (const platform::FatalErrorRaised& e) {
    what = e.what;
  }
  EXPECT_NE(what.find("index 7"), std::string::npos) << "message: " << what;
}

// A fresh selector stands on area 1 with only area 1 open, no new-record mark and no status. Its
// current scenario is the one at index 1.
TEST_F(SelectorTest, StartsOnAreaOneWithNoRecordMark) {
  auto s = Make();
  EXPECT_EQ(s->RefCurrentScenario(), 1);
  EXPECT_EQ(s->RefScenarioLimit(), 1);
  EXPECT_EQ(s->RefRecordUpIndex(), -1);
  EXPECT_EQ(s->RefGameStatus(), GameSelector::kStatusNone);
  EXPECT_EQ(s->GetScenario(), s->ScenarioAt(1));
}

// Each case gives the open limit, the start area and a command. The start area is reached first:
// area 0 through kTestArea, area 1 by default, and others by their number. For example, with limit
// 3 kUp moves from 2 to 1 but is refused from 1. kDown is refused at 3, a number is taken only up
// to the limit (3 yes, 4 no), and 0 and kRight are refused. With limit 0 even area 1 is refused.
TEST_F(SelectorTest, TakesOnlyTheCommandsItsRulesAllowAndPlaysTheSelectSoundForThose) {
  struct Case {
    int limit, from, code;
    bool accepted;
    int to;
  };
  using namespace GameCommandCode;
  const Case cases[] = {
      {3, 2, kTestArea, true, 0}, {3, 2, kUp, true, 1},    {3, 1, kUp, false, 1},    {3, 0, kUp, false, 0},
      {3, 0, kDown, true, 1},     {3, 2, kDown, true, 3},  {3, 3, kDown, false, 3},  {3, 1, 3, true, 3},
      {3, 1, 4, false, 1},        {3, 2, 0, false, 2},     {3, 2, kRight, false, 2}, {5, 1, 5, true, 5},
      {0, 1, 1, false, 1},        {0, 1, kDown, false, 1},
  };
  for (const auto& c : cases) {
    auto s = Make();
    // Record index -1 sets the highest open area, which RefScenarioLimit reports.
    s->SetRecord(-1, c.limit);
    if (c.from == 0)
      s->GameSelectCommand(kTestArea);
    else if (c.from != 1)
      s->GameSelectCommand(c.from);
    // The set-up move must itself have been accepted, otherwise the case would test from the wrong
    // area.
    ASSERT_EQ(s->RefCurrentScenario(), c.from);
    // The recorder is installed only after the set-up moves, so only the tested command's sound is
    // counted.
    testkinds::ScopedRecordingPlayers players;
    s->GameSelectCommand(c.code);
    EXPECT_EQ(s->RefCurrentScenario(), c.to)
        << "limit " << c.limit << " from " << c.from << " code " << c.code;
    // An accepted command plays exactly one sound on the main player, and it must be the select
    // sound; a refused one plays none.
    EXPECT_EQ(players.main->played.size(), c.accepted ? 1u : 0u)
        << "limit " << c.limit << " from " << c.from << " code " << c.code;
    if (c.accepted && !players.main->played.empty()) {
      EXPECT_EQ(players.main->played[0], SelectSnd());
    }
  }
}

// The inputs are the area played, the open limit, the area's stored mark, whether GameCheckPoint
// was passed, and the end status, level and score. The expected values are GameEnd's return, the
// new limit and current area, the mark, the area's record and the new-record index.
struct EndCase {
  const char* name;
  int area, limit, mark;
  bool key;
  int status, level, score;
  // expected
  bool changed;
  int newLimit, newCurrent, newMark, record, recordUp;
};

// For example, an end with the key at level 1 or 2 opens the next area (limit 1 to 2). At level 0,
// or without the key, the score is only recorded. A game over changes nothing. A clear sets mark
// 9, 8 or 7 for levels 2, 1 and 0, and at levels 1 and 2 moves the cursor to the next area. A
// lower clear never replaces a higher mark. A zero score stores no record and leaves the
// new-record index at -1, but a changed limit still returns true. Area 5 and the test area open
// nothing further.
TEST_F(SelectorTest, AppliesTheEndOfGameRules) {
  using namespace EndStatusCode;
  using namespace DifficultyLevelCode;
  const EndCase cases[] = {
      {"end, key, level 2: next opened", 1, 1, 0, true, kGameEnd, kNormal, 100, true, 2, 1, 0, 100, 1},
      {"end, key, level 1: next opened", 1, 1, 0, true, kGameEnd, kEasy, 100, true, 2, 1, 0, 100, 1},
      {"end, key, level 0: record only", 1, 1, 0, true, kGameEnd, kVeryEasy, 100, true, 1, 1, 0, 100, 1},
      {"end, no key: record only", 1, 1, 0, false, kGameEnd, kNormal, 100, true, 1, 1, 0, 100, 1},
      {"end, key, below the highest open", 1, 2, 0, true, kGameEnd, kNormal, 100, true, 2, 1, 0, 100, 1},
      {"end, key, on the last area", 5, 5, 0, true, kGameEnd, kNormal, 100, true, 5, 5, 0, 100, 5},
      {"end without points: nothing", 1, 1, 0, false, kGameEnd, kNormal, 0, false, 1, 1, 0, 0, -1},
      {"game over: nothing", 1, 1, 0, true, kGameOver, kNormal, 100, false, 1, 1, 0, 0, -1},
      {"clear, level 2: mark 9, on to the next", 1, 1, 0, false, kGameClear, kNormal, 50, true, 2, 2, 9, 50,
       1},
      {"clear, level 1, next already open", 2, 4, 0, false, kGameClear, kEasy, 50, true, 4, 3, 8, 50, 2},
      {"clear, level 1 keeps a mark 9", 2, 2, 9, false, kGameClear, kEasy, 0, true, 3, 3, 9, 0, -1},
      {"clear, level 0: mark 7, stays", 1, 1, 0, false, kGameClear, kVeryEasy, 50, true, 1, 1, 7, 50, 1},
      {"clear, level 0 over mark 8: nothing", 1, 1, 8, false, kGameClear, kVeryEasy, 0, false, 1, 1, 8, 0,
       -1},
      {"clear of the last area", 5, 5, 0, false, kGameClear, kNormal, 50, true, 5, 5, 9, 50, 5},
      {"clear of the test area opens nothing", 0, 1, 0, false, kGameClear, kNormal, 50, true, 1, 0, 9, 50, 0},
  };
  for (const auto& c : cases) {
    auto s = Make();
    s->SetRecord(-1, c.limit);
    // Clear marks live at record index 10 + area, and scores at the area's own index.
    const int markIndex = 10 + c.area;
    s->SetRecord(markIndex, c.mark);
    // Area 0 must be reached with kTestArea, since the command 0 is refused.
    s->GameSelectCommand(c.area == 0 ? GameCommandCode::kTestArea : c.area);
    ASSERT_EQ(s->RefCurrentScenario(), c.area) << c.name;
    // GameStart comes first, so that the check point and GameEnd belong to this game.
    s->GameStart();
    if (c.key) s->GameCheckPoint();
    EXPECT_EQ(s->GameEnd(c.score, c.status, c.level), c.changed) << c.name;
    EXPECT_EQ(s->RefScenarioLimit(), c.newLimit) << c.name;
    EXPECT_EQ(s->RefCurrentScenario(), c.newCurrent) << c.name;
    EXPECT_EQ(s->GetRecord(markIndex), c.newMark) << c.name;
    EXPECT_EQ(s->GetRecord(c.area), c.record) << c.name;
    EXPECT_EQ(s->RefRecordUpIndex(), c.recordUp) << c.name;
  }
}

// A game over clears the new-record index left by the earlier game but keeps its stored 500, and
// its own 900 is not stored.
TEST_F(SelectorTest, AGameOverClearsThePreviousGamesRecordMark) {
  auto s = Make();
  s->GameStart();
  ASSERT_TRUE(s->GameEnd(500, EndStatusCode::kGameEnd, DifficultyLevelCode::kNormal));
  EXPECT_EQ(s->RefRecordUpIndex(), 1);
  s->GameStart();
  EXPECT_FALSE(s->GameEnd(900, EndStatusCode::kGameOver, DifficultyLevelCode::kNormal));
  EXPECT_EQ(s->RefRecordUpIndex(), -1);
  EXPECT_EQ(s->GetRecord(1), 500);
}

// Index 2 reports kOffered only. A clear there returns false, stores neither a score (index 2) nor
// a mark (index 12), and leaves the cursor on area 2.
TEST_F(SelectorTest, AScenarioThatDoesNotCountKeepsNoRecord) {
  using namespace ScenarioConditionCode;
  Register({kOfferedAndRecorded, kOfferedAndRecorded, kOffered, kOfferedAndRecorded, kOfferedAndRecorded,
            kOfferedAndRecorded, kNeverOffered, kNeverOffered, kNeverOffered, kNeverOffered});
  auto s = Make();
  s->SetRecord(-1, 5);
  s->GameSelectCommand(2);
  s->GameStart();
  s->GameCheckPoint();
  EXPECT_FALSE(s->GameEnd(1000, EndStatusCode::kGameClear, DifficultyLevelCode::kNormal));
  EXPECT_EQ(s->GetRecord(2), 0);
  EXPECT_EQ(s->GetRecord(12), 0);
  EXPECT_EQ(s->RefCurrentScenario(), 2);
}

// The limit at index -1 is clipped to the five playable areas, so 9 reads back 5, but 0 is kept.
// Scores are clamped to 999'999 and marks are kept as given. Only the counters of areas 1..5 are
// shown, so index 0 and the unplayable indexes stay hidden.
TEST_F(SelectorTest, RecordsGoInAndOutByIndex) {
  auto s = Make();
  s->SetRecord(-1, 9);
  EXPECT_EQ(s->GetRecord(-1), 5) << "the highest open area is cut to the playable areas";
  s->SetRecord(-1, 0);
  EXPECT_EQ(s->GetRecord(-1), 0) << "no lower bound";
  s->SetRecord(3, 1234);
  s->SetRecord(4, 2000000);
  s->SetRecord(13, 9);
  s->SetRecord(14, 5);
  EXPECT_EQ(s->GetRecord(3), 1234);
  EXPECT_EQ(s->GetRecord(4), 999999) << "records are clamped by their counters";
  EXPECT_EQ(s->GetRecord(13), 9);
  EXPECT_EQ(s->GetRecord(14), 5) << "marks are stored unchecked";
  for (int i = 0; i <= GameSelector::kAreaUpper; ++i) {
    EXPECT_EQ(const_cast<CounterPicture*>(s->RecordCounter(i))->RefVisible(), i >= 1 && i <= 5)
        << "counter " << i;
  }
}

// The menu sheet has one 16-pixel row per area: columns 0..49 hold the locked label and 50..99 the
// open one. With limit 2, areas 1 and 2 are open and area 3 is locked. Only pixels where the two
// halves differ, and that are not pure white, are compared, so drawing the wrong half fails. The
// count must be positive, so the sheet really tells the halves apart.
TEST_F(SelectorTest, DrawsAnOpenAreasLabelFromX50AndALockedOneFromX0) {
  const PicturePtr menu = AreaMenuPict();
  ASSERT_NE(menu, nullptr);
  auto s = Make();
  s->SetRecord(-1, 2);
  Graphics& g = picture->GraphicsContext();
  g.ForeColor = 0;
  g.FillRect(0, 0, 400, 300);
  s->DrawSelector();
  // Row i's label sits at (130, 110 + 16 (i - 1)) and comes from source row 16 (i - 1).
  for (int area = 1; area <= 3; ++area) {
    const bool open = area <= 2;
    const int sy = 16 * (area - 1);
    int telling = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 50; ++x) {
        // For example, area 2 (open) reads source x 50..99 and y 16..31 and must land at x
        // 130..179 and y 126..141.
        const Color want = menu->Pixel((open ? 50 : 0) + x, sy + y);
        const Color other = menu->Pixel((open ? 0 : 50) + x, sy + y);
        if (want == other || want == kPureWhite) continue;
        ++telling;
        ASSERT_EQ(picture->Pixel(130 + x, 110 + 16 * (area - 1) + y), want)
            << "area " << area << (open ? " (open)" : " (locked)") << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(telling, 0) << "the two halves of area " << area << "'s cell must differ somewhere";
  }
}

// Counts the pixels of the source area that tell something (neither black
// nor white) and expects each at its place in the target.
int ExpectDrawn(const PicturePtr& target, const PicturePtr& source, int sx, int sy, int w, int h, int dx,
                int dy, const char* what) {
  // Black pixels are skipped because the target is filled black, and white ones are not compared.
  // The loop returns at the first mismatch, so one wrong image reports one failure. A positive
  // count also shows the source region was not blank.
  int telling = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color c = source->Pixel(sx + x, sy + y);
      if (c == 0 || c == kPureWhite) continue;
      ++telling;
      EXPECT_EQ(target->Pixel(dx + x, dy + y), c) << what << " at " << x << ", " << y;
      if (target->Pixel(dx + x, dy + y) != c) return telling;
    }
  }
  return telling;
}

// Answers true only if every pixel of the w x h box at (x0, y0) is still 0, the fill colour, so
// nothing was drawn there.
bool AllBlack(const PicturePtr& target, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      if (target->Pixel(x, y) != 0) return false;
    }
  }
  return true;
}

// Areas 1..3 are open and carry marks 9, 8 and 7. A game on area 3 ends with a new record, making
// area 3 the new-record row, and the cursor then moves to area 2. Rows start 16 pixels apart from
// y 110. The cursor sits one pixel below its row top at x 110, the clear marks are at x 193 (mark
// 9 is the sheet's first 15-pixel row and mark 8 the second), and the new-record mark is at x 275.
TEST_F(SelectorTest, DrawsTheCursorTheClearMarksAndTheNewRecordMarkOnTheirRows) {
  const PicturePtr cursor = AreaIndexPict();
  const PicturePtr marks = AreaClearPict();
  const PicturePtr up = AreaUpPict();
  ASSERT_TRUE(cursor && marks && up);
  auto s = Make();
  s->SetRecord(-1, 3);
  s->SetRecord(11, 9);
  s->SetRecord(12, 8);
  s->SetRecord(13, 7);
  s->GameSelectCommand(3);
  s->GameStart();
  // A new record for area 3.
  ASSERT_TRUE(s->GameEnd(100, EndStatusCode::kGameEnd, DifficultyLevelCode::kNormal));
  s->GameSelectCommand(2);

  Graphics& g = picture->GraphicsContext();
  g.ForeColor = 0;
  g.FillRect(0, 0, 400, 300);
  s->DrawSelector();
  // Rows start at y 110, 126, 142.
  EXPECT_GT(ExpectDrawn(picture, cursor, 0, 0, 16, 14, 110, 127, "cursor on row 2"), 0);
  EXPECT_TRUE(AllBlack(picture, 110, 111, 16, 14)) << "no cursor on row 1";
  EXPECT_TRUE(AllBlack(picture, 110, 143, 16, 14)) << "no cursor on row 3";
  EXPECT_GT(ExpectDrawn(picture, marks, 0, 0, 15, 15, 193, 111, "mark 9 on row 1"), 0);
  EXPECT_GT(ExpectDrawn(picture, marks, 0, 15, 15, 15, 193, 127, "mark 8 on row 2"), 0);
  // Mark 7 has no image, so row 3's mark box stays black.
  EXPECT_TRUE(AllBlack(picture, 193, 143, 15, 15)) << "mark 7 is not drawn";
  EXPECT_GT(ExpectDrawn(picture, up, 0, 0, 28, 14, 275, 143, "new-record mark on row 3"), 0);
  // A height of 30 covers y 111..140, that is rows 1 and 2.
  EXPECT_TRUE(AllBlack(picture, 275, 111, 28, 30)) << "no new-record mark on rows 1 and 2";

  s->GameSelectCommand(GameCommandCode::kTestArea);  // the test area has no row
  g.FillRect(0, 0, 400, 300);
  s->DrawSelector();
  // The box x 110..125 and y 110..157 spans all three rows' cursor places.
  EXPECT_TRUE(AllBlack(picture, 110, 110, 16, 48)) << "no cursor while the test area is selected";
}

}  // namespace
