// The collision pass: two radii and the pixel test, shots against enemies,
// bullets against the fighter, the gift.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FieldTestKit.h"
#include "engine/GameCodes.h"
#include "engine/GameObjBeam.h"
#include "engine/GameObjFighter.h"
#include "engine/GameObjGift.h"
#include "engine/GameShell.h"
#include "engine/Replay.h"

using namespace fieldtest;

namespace {

class FieldCollision : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Start();
    field = static_cast<ProbeField*>(&run.Field());
  }
  std::shared_ptr<TestTarget> Target(TargetSpec spec, double centreX, double centreY) {
    auto t = std::make_shared<TestTarget>(spec);
    t->GameSetup(field);
    t->GameActive();
    t->Place(centreX - spec.size / 2, centreY - spec.size / 2);
    targets.push_back(t);
    return t;
  }

  ScopedScenario scenario{NoStage()};
  ScopedRecordingPlayer sounds;
  HeadlessField run{12345, std::make_unique<ProbeField>()};
  ProbeField* field = nullptr;
  std::vector<std::shared_ptr<TestTarget>> targets;  // outlive the field's references
};

struct GeometryCase {
  const char* what;
  double distance;  // between the centres, along x
  bool solid;       // a's sheet: solid, or white wherever the discs meet
  double aIn, bIn;  // inner radii (the outer are 10 and 8, half the cells)
  bool aActive;
  bool contact;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.what; }

class FieldCollisionGeometry : public FieldCollision, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(FieldCollisionGeometry, DecidesContactByTheInnerSumThenByTheEnemysPixels) {
  const GeometryCase c = GetParam();
  auto a = Target({.size = 20, .solid = c.solid, .life = 50, .attack = 10, .boundIn = c.aIn}, 110, 110);
  auto b =
      Target({.size = 16, .solid = true, .life = 50, .attack = 10, .boundIn = c.bIn}, 110 + c.distance, 110);
  if (!c.aActive) a->GameReset();
  field->CollisionObj(a.get(), b.get());
  EXPECT_EQ(a->Life() == 40, c.contact) << c.what;
  EXPECT_EQ(b->Life() == 40, c.contact) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldCollisionGeometry,
    ::testing::Values(GeometryCase{"inner sum less one, white sheet", 6.0, false, 4, 3, true, true},
                      GeometryCase{"just past the inner sum, white sheet", 6.1, false, 4, 3, true, false},
                      GeometryCase{"just past the inner sum, solid sheet", 6.1, true, 4, 3, true, true},
                      GeometryCase{"at the outer sum less one, solid", 17.0, true, 1, 1, true, true},
                      GeometryCase{"past the outer sum, solid", 17.01, true, 1, 1, true, false},
                      GeometryCase{"deep overlap, white sheet", 2.0, false, 1, 1, true, false},
                      GeometryCase{"an inactive enemy", 0.0, true, 4, 3, false, false}));

TEST_F(FieldCollision, BothSidesAreHitWithTheAttacksTheyHadBeforeTheContact) {
  GameObjBeam* shot = field->RefObjBeam(field->RefObjBeamIndex());
  field->BeamRelease(100, 200);
  for (int i = 0; i < 6; ++i) shot->GameStep();
  ASSERT_EQ(shot->RefAttack(), 70);
  auto enemy =
      Target({.size = 16, .life = 50, .attack = 30, .score = 100}, shot->RefCenterX(), shot->RefCenterY());
  field->CollisionObj(enemy.get(), shot);
  EXPECT_TRUE(enemy->IsObjDead());
  EXPECT_EQ(run.Score().Score, 100) << "the enemy's ObjOut adds its score";
  EXPECT_NE(field->RefExplosion(0), nullptr) << "and it explodes";
  EXPECT_TRUE(shot->IsObjActive()) << "defence 100 absorbs the enemy's attack of 30";
  EXPECT_EQ(shot->Energy(), 4) << "the contact halves the shot's energy";
}

TEST_F(FieldCollision, AShotThatDiesOnAnEnemyTouchesNoEnemyBelowItInTheTable) {
  GameObjBeam* shot = field->RefObjBeam(field->RefObjBeamIndex());
  field->BeamRelease(100, 200);
  auto lower = Target({.size = 16, .life = 500, .attack = 10}, shot->RefCenterX(), shot->RefCenterY());
  auto upper = Target({.size = 16, .life = 500, .attack = 101}, shot->RefCenterX(), shot->RefCenterY());
  field->AddEnemy(lower.get());
  field->AddEnemy(upper.get());
  field->CollisionTest();
  EXPECT_TRUE(shot->IsObjDead());
  EXPECT_EQ(upper->Life(), 500 - 7) << "the higher slot is tested first";
  EXPECT_EQ(lower->Life(), 500);
}

// Logs every pairing the collision pass tries, by name, then tries it.
class OrderField : public ProbeField {
 public:
  std::map<const void*, std::string> names;
  std::vector<std::string> log;

 protected:
  void CollisionObj(GameObj* a, GameObj* b) override {
    log.push_back(names[a] + "<" + names[b]);
    ProbeField::CollisionObj(a, b);
  }
  void CollisionShell(GameShell* shell) override {
    log.push_back(names[shell]);
    ProbeField::CollisionShell(shell);
  }
  void CollisionGift() override {
    log.push_back("gift");
    ProbeField::CollisionGift();
  }
};

// The pass's order decides who dies first when one contact kills: the shots
// oldest first, each against the enemy table from its top slot down; then
// the enemies, top down, against the fighter; then the bullets in ring
// order; then the gift. Inactive enemies and idle bullets are not tried.
TEST(FieldCollisionOrder, ShotsOldestFirstEnemiesTopDownThenFighterBulletsAndGift) {
  ScopedScenario scenario{NoStage()};
  ScopedRecordingPlayer sounds;
  HeadlessField run{12345, std::make_unique<OrderField>()};
  run.Start();
  auto* field = static_cast<OrderField*>(&run.Field());
  // Bring the shot ring's index to its last slot, so that the older of the
  // two shots is in slot 9 and the newer in slot 0.
  for (int i = 0; i < GameField::kBeamUpper; ++i) {
    field->BeamRelease(100, 200);
    field->RefObjBeam(i)->GameReset();
  }
  ASSERT_EQ(field->RefObjBeamIndex(), GameField::kBeamUpper);
  field->BeamRelease(100, 200);
  field->BeamRelease(120, 200);
  field->names[field->RefObjBeam(GameField::kBeamUpper)] = "older shot";
  field->names[field->RefObjBeam(0)] = "newer shot";
  field->names[field->RefObjFighter()] = "fighter";
  std::vector<std::shared_ptr<TestTarget>> enemies;
  for (int i = 0; i < 3; ++i) {
    auto t = std::make_shared<TestTarget>(TargetSpec{});
    t->GameSetup(field);
    t->Place(300 + 20 * i, 40);  // far from every shot
    if (i != 1) t->GameActive();
    ASSERT_EQ(field->AddEnemy(t.get()), i);
    field->names[t.get()] = "enemy " + std::to_string(i);
    enemies.push_back(t);
  }
  // Two bullets in slots 0 and 1, far from the fighter.
  ASSERT_TRUE(field->ShellRelease(20, 20, 0.0, 0.0));
  ASSERT_TRUE(field->ShellRelease(40, 20, 0.0, 0.0));
  field->names[field->RefShell(0)] = "bullet 0";
  field->names[field->RefShell(1)] = "bullet 1";

  field->CollisionTest();
  const std::vector<std::string> expected = {"enemy 2<older shot", "enemy 0<older shot", "enemy 2<newer shot",
                                             "enemy 0<newer shot", "enemy 2<fighter",    "enemy 0<fighter",
                                             "bullet 0",           "bullet 1",           "gift"};
  EXPECT_EQ(field->log, expected);
  field->ClearEnemys();
}

struct BulletCase {
  const char* what;
  double offset;  // the bullet's centre from the fighter's, in x
  bool protectedFighter;
  bool hit;
};

void PrintTo(const BulletCase& c, std::ostream* os) { *os << c.what; }

class FieldCollisionBullet : public FieldCollision, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(FieldCollisionBullet, HitsTheFighterWithinItsInnerRadiusUnlessItsAttackIsZero) {
  const BulletCase c = GetParam();
  GameObjFighter* fighter = field->RefObjFighter();
  fighter->GameReset();
  fighter->GameActive();
  if (c.protectedFighter) {
    fighter->BaseCommand(BaseCommandCode::kHold);
    fighter->GameStep();  // the docking protection sets attack 0
  }
  GameShell* bullet = field->RefShell(field->RefShellIndex());
  ASSERT_TRUE(field->ShellRelease(fighter->RefCenterX() + c.offset, fighter->RefCenterY(), 0.0, 0.0));
  field->CollisionShell(bullet);
  EXPECT_EQ(fighter->IsObjDead(), c.hit) << c.what;
  EXPECT_EQ(bullet->IsShellBusy(), !c.hit) << c.what;
  EXPECT_EQ(sounds->CountQueued("ShellSnd"), c.hit ? 1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, FieldCollisionBullet,
                         ::testing::Values(BulletCase{"well inside", 15.0, false, true},
                                           BulletCase{"at the inner radius", 15.2, false, true},
                                           BulletCase{"outside", 15.5, false, false},
                                           BulletCase{"dead centre, docking protection", 0.0, true, false}));

TEST_F(FieldCollision, TheGiftIsTakenOnlyByAFreeFighterWithinTheSumOfTheRadii) {
  GameObjFighter* fighter = field->RefObjFighter();
  fighter->GameReset();
  fighter->GameActive();
  fighter->BaseCommand(BaseCommandCode::kHold);
  fighter->LockPosition(100, 100);  // centre 116, 116
  field->ThrowGift(GiftTypeCode::kRedShield, 116 + 19.6, 116, 0.0, kNorth);
  GameObjGift* gift = field->RefObjGift();
  ASSERT_TRUE(gift->IsObjActive());
  field->CollisionGift();
  EXPECT_TRUE(gift->IsObjActive()) << "a docked fighter picks up nothing";
  fighter->BaseCommand(BaseCommandCode::kRelease);
  field->CollisionGift();
  EXPECT_FALSE(gift->IsObjActive());
  EXPECT_EQ(fighter->ShieldType(), GiftTypeCode::kRedShield);

  field->ThrowGift(GiftTypeCode::kYellowShield, 116 + 19.8, 116, 0.0, kNorth);
  field->CollisionGift();
  EXPECT_TRUE(gift->IsObjActive()) << "19.8 pixels is beyond 4 + 15.2 + 0.5";
}

// A bare object over a sheet of our own, to read its pixels.
class PixelProbe : public GameObj {
 public:
  void Use(const PicturePtr& sheet, int w, int h, int column) {
    SetSourcePict(sheet);
    ItsWidth = w;
    ItsHeight = h;
    ItsPictIndexX = column;
  }
};

TEST(ObjPixel, WhiteIsEmptyEveryOtherColourIsSolidAndOutsideTheCellIsEmpty) {
  PicturePtr sheet = Picture::Create(8, 4, 32);  // two 4 x 4 cells, white
  sheet->Image().setPixel(5, 1, 0xFFFEFFFF);     // &hFEFFFF in the second cell
  sheet->Image().setPixel(0, 0, 0xFF000000);     // black in the first
  PixelProbe probe;
  probe.Use(sheet, 4, 4, 1);
  EXPECT_TRUE(probe.TestPixel(1, 1)) << "&hFEFFFF is solid";
  EXPECT_FALSE(probe.TestPixel(2, 1)) << "white is empty";
  EXPECT_FALSE(probe.TestPixel(-1, 0)) << "left of the cell";
  EXPECT_FALSE(probe.TestPixel(4, 1)) << "x = width lies in the next cell, not this one";
  probe.Use(sheet, 4, 4, 0);
  EXPECT_TRUE(probe.TestPixel(0, 0));
  EXPECT_FALSE(probe.TestPixel(1, 1));
}

}  // namespace
