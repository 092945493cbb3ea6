// What the plain kinds take from their option and gift at reset: the
// carrier's speed and gift row, the area sign's row, the tetra's random look
// and the message board's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/FixtureKit.h"
#include "engine/GameCodes.h"
#include "engine/GameField.h"
#include "engine/Replay.h"
#include "engine/TestKinds.h"
#include "kinds/Kinds.h"
#include "platform/Graphics.h"

namespace {

// Gives the test the position of a kind, so it can be drawn at a chosen place.
template <class Kind>
class Probe : public Kind {
 public:
  // Writes the position fields directly; the behaviour does not move the kind here.
  void Place(double x, double y) {
    this->CurrentPosX = x;
    this->CurrentPosY = y;
  }
};

class KindOption : public fixturekit::EmptyFieldTest {
 protected:
  // Set up with the option, then reset again as a stage does once the
  // option is stored.
  template <class Kind>
  std::shared_ptr<Kind> Make(const GameOption& option) {
    // SetUpEnemy stores the option, so the GameReset that follows reads it as a stage's reset
    // would.
    auto kind = std::make_shared<Kind>();
    SetUpEnemy(kind.get(), &hf.Field(), std::make_shared<testkinds::TestBhvHover>(), nullptr, option);
    kind->GameReset();
    return kind;
  }
};

// The speed is 0.9 times an integer option: 1 gives 0.9, 3 gives 2.7, 4 gives 3.6. With no option
// or a text option, the speed stays at the table's 1.8, even when the text reads "3".
TEST_F(KindOption, TheCarrierTakesNineTenthsOfItsIntegerOptionAsItsSpeed) {
  struct Case {
    const char* what;
    GameOption option;
    double speed;
  };
  const Case cases[] = {
      {"no option", GameOption{}, 1.8}, {"0 stands still", GameOption{0}, 0.0},
      {"1", GameOption{1}, 0.9},        {"3", GameOption{3}, 2.7},
      {"4", GameOption{4}, 3.6},        {"a text", Text("3"), 1.8},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Make<GameObjCarrier>(c.option)->SpeedR(), c.speed) << c.what;
}

TEST_F(KindOption, TheCarrierShowsASureGiftInItsRow) {
  struct Case {
    const char* what;
    int type;
    int rate;
    int row;
  };
  // Rate 51 counts as sure and rate 50 does not, so blue shield at 50 shows row 0 and at 51 shows
  // row 3. A random gift and a rate of 0 also show row 0, and the area key shows row 10, the last
  // of the carrier's 11 rows.
  const Case cases[] = {
      {"rate 50 is not sure", GiftTypeCode::kBlueShield, 50, 0},
      {"rate 51 shows type 2", GiftTypeCode::kBlueShield, 51, 3},
      {"red shield", GiftTypeCode::kRedShield, 100, 1},
      {"a random gift", GiftTypeCode::kRandom, 100, 0},
      {"the area key", GiftTypeCode::kAreaKey, 100, 10},
      {"no gift", GiftTypeCode::kRedShield, 0, 0},
  };
  for (const Case& c : cases) {
    auto carrier = Make<GameObjCarrier>({});
    // The gift is set after set-up, so a second reset is needed before the row follows it.
    carrier->SetGift(c.type, c.rate);
    carrier->GameReset();
    EXPECT_EQ(carrier->PictIndexY(), c.row) << c.what;
    EXPECT_EQ(carrier->PictIndexX(), 0) << c.what;
  }
  // This carrier gets its gift only after activation and is never reset again; the single step
  // alone must move its row to 5.
  auto late = Make<GameObjCarrier>({});
  late->GameActive();
  late->SetGift(GiftTypeCode::kRepairGift, 100);
  late->GameStep();
  EXPECT_EQ(late->PictIndexY(), 5) << "the row is taken again at every step";
}

TEST_F(KindOption, TheAreaSignShowsTheRowOfItsIntegerOption) {
  // An integer option is the row. The text "3" falls back to row 0, the same as no option.
  EXPECT_EQ(Make<GameObjAreadisp>(GameOption{3})->PictIndexY(), 3);
  EXPECT_EQ(Make<GameObjAreadisp>(GameOption{0})->PictIndexY(), 0);
  EXPECT_EQ(Make<GameObjAreadisp>({})->PictIndexY(), 0);
  EXPECT_EQ(Make<GameObjAreadisp>(Text("3"))->PictIndexY(), 0);
}

TEST_F(KindOption, TheTetraDrawsOneOfFifteenLooksAtEveryReset) {
  auto tetra = Make<GameObjTetra>({});
  std::set<int> rows;
  // Two hundred resets must bring up all fifteen rows 0 to 14, and Type() must always equal the
  // row.
  for (int i = 0; i < 200; ++i) {
    tetra->GameReset();
    ASSERT_GE(tetra->PictIndexY(), 0);
    ASSERT_LE(tetra->PictIndexY(), 14);
    EXPECT_EQ(tetra->PictIndexY(), tetra->Type());
    EXPECT_EQ(tetra->PictIndexX(), 0);
    rows.insert(tetra->PictIndexY());
  }
  EXPECT_EQ(rows.size(), 15u) << "every look comes up";
  // Once in play, five steps leave the row drawn at the last reset unchanged.
  tetra->GameActive();
  const int row = tetra->PictIndexY();
  for (int i = 0; i < 5; ++i) tetra->GameStep();
  EXPECT_EQ(tetra->PictIndexY(), row) << "the look does not change in flight";
}

// The black pixels of a picture, as a bounding box.
struct Ink {
  int count = 0;
  // The start values put left and top at 1 << 20 (1048576), beyond any picture here, and right and
  // bottom at -1, so the first black pixel sets all four. With count 0 the box stays inverted.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

Ink InkOf(const Picture& p) {
  Ink ink;
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      // Only exact black counts; any other colour, grey included, is left out.
      if (p.Pixel(x, y) != 0x000000) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

TEST_F(KindOption, TheBoardWritesItsTextOptionAtResetAndDrawsItOverItself) {
  auto board = Make<Probe<GameObjMsg>>(Text("テスト用"));
  // The text picture has the board's own size of 128 by 48.
  const Picture& text = *board->MsgPicture();
  EXPECT_EQ(text.Width(), 128);
  EXPECT_EQ(text.Height(), 48);
  EXPECT_EQ(text.Transparent(), 1) << "its white ground lets the board show through";
  const Ink ink = InkOf(text);
  ASSERT_GT(ink.count, 0) << "the text is written";
  EXPECT_GE(ink.left, GameObjMsg::kTextX);
  // The ink must end within 4 pixels below the baseline, which holds only for a single line.
  EXPECT_LE(ink.bottom, GameObjMsg::kTextBaseline + 4) << "one line, on its baseline";

  // Drawn over the board at its position.
  PicturePtr screen = Picture::Create(400, 300, 32);
  // The board sits at (100, 50) on a 400 by 300 screen of depth 32, so text pixel (x, y) falls on
  // screen pixel (100 + x, 50 + y).
  board->Place(100, 50);
  board->GameActive();
  board->DrawObj(screen->GraphicsContext());
  int shown = 0;
  for (int y = 0; y < text.Height(); ++y) {
    for (int x = 0; x < text.Width(); ++x) {
      if (text.Pixel(x, y) == 0x000000 && screen->Pixel(100 + x, 50 + y) == 0x000000) ++shown;
    }
  }
  // Every black text pixel must come out black on the screen at its offset place.
  EXPECT_EQ(shown, ink.count) << "every black pixel of the text, over the board";
}

TEST_F(KindOption, ALongTextWrapsWithinTheBoardAndAnyOtherOptionKeepsThePicture) {
  auto board = Make<GameObjMsg>(Text("テスト用テスト用テスト用テスト用テスト用"));
  const Ink ink = InkOf(*board->MsgPicture());
  // Ink below a single line's reach shows that the text wrapped onto a second line.
  EXPECT_GT(ink.bottom, GameObjMsg::kTextBaseline + 4) << "a second line";
  EXPECT_LT(ink.right, GameObjMsg::kTextX + GameObjMsg::kWrapWidth) << "within the wrap width";

  // An unchanged revision after a reset with the same text shows that the picture was not written
  // again.
  const unsigned revision = board->MsgPicture()->Revision();
  board->GameReset();
  EXPECT_EQ(board->MsgPicture()->Revision(), revision) << "a relaunch finds its text written";

  // The image is copied so the comparison below is made against its state before the integer
  // option.
  const QImage before = board->MsgPicture()->Image().copy();
  board->SetOption(GameOption{5});
  board->GameReset();
  EXPECT_EQ(board->MsgPicture()->Image(), before) << "an integer option leaves the text as it was";
  // A board made with no option has a blank text picture.
  EXPECT_EQ(InkOf(*Make<GameObjMsg>({})->MsgPicture()).count, 0) << "no text, no ink";

  // The one-character text must leave less ink than the long one, so the old text is cleared
  // before the new text is written.
  board->SetOption(Text("テ"));
  board->GameReset();
  EXPECT_LT(InkOf(*board->MsgPicture()).count, ink.count) << "a new text replaces the old one";
}

}  // namespace
