// The kinds and launchers of the first set against their design tables:
// sheet, cell, explosion, constants, first cell and launchers of every kind
// after its set-up and a reset; what every launcher builds; the registry.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <span>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/GameField.h"
#include "engine/Replay.h"
#include "engine/TypeName.h"
#include "kinds/EnemiesOne.h"
#include "kinds/Registry.h"

namespace {

// One kind as its design table gives it.
struct KindCase {
  const char* name;
  const GameEnemyRow* row;  // the row the class was made from
  const PicturePtr* sheet;
  int width, height;
  const char* explosion;
  int score;
  double boundOut, boundIn;
  int attack, defense, life;
  double speed;
  int rotationMoment;
  int cellX, cellY;   // the first cell; cellY -1: drawn at random
  int columns, rows;  // the sheet area the kind draws from
  bool silent;
  const char* launchers;  // class names in slot order, space-separated
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const KindCase kKindCases[] = {
  // name                row                      sheet                 w    h   explosion                score  out   in    atk  def  life   speed turn  cell   used    silent launchers
  {"GameObjBlock",      &GameObjBlock::kRow,      &ObjBlockPicture,     16,  16, "GameExplosion16",       10, 10.0,  6.0,  45,  0,   100, 1.5,  1,   0, 0,  2,  1, false, ""},
  {"GameObjWheel",      &GameObjWheel::kRow,      &ObjWheelPicture,     16,  16, "GameExplosion16",       15,  8.0,  8.0,  90,  0,   150, 2.0,  1,   0, 0,  4,  1, false, ""},
  {"GameObjMissile",    &GameObjMissile::kRow,    &ObjMissilePicture,   16,  16, "GameExplosion16",        1,  7.0,  3.0,  30,  0,     1, 4.0,  2,   0, 0,  4, 32, false, ""},
  {"GameObjRay",        &GameObjRay::kRow,        &ObjRayPicture,       32,  32, "GameExplosion32",       20, 14.0,  7.0,  80,  0,   150, 2.5,  3,   0, 0,  1, 32, false, ""},
  {"GameObjBigWheel",   &GameObjBigWheel::kRow,   &ObjBigWheelPicture,  32,  32, "GameExplosion32",      100, 16.0, 16.0, 150, 10,  1000, 1.0,  1,   0, 0,  8,  1, false, "GameSlaveMissile"},
  {"GameObjCarrier",    &GameObjCarrier::kRow,    &ObjCarrierPicture,   16,  16, "GameExplosion16",        5,  8.0,  8.0, 120,  0,   200, 1.8,  1,   0, 0,  1, 11, false, ""},
  {"GameObjWallR",      &GameObjWallR::kRow,      &ObjWallPicture,      16,  96, "GameExplosionWall",     50, 48.0,  8.0, 150,  0,   500, 1.0,  0,   0, 0,  8,  2, false, ""},
  {"GameObjWallL",      &GameObjWallL::kRow,      &ObjWallPicture,      16,  96, "GameExplosionWall",     50, 48.0,  8.0, 150,  0,   500, 1.0,  0,   0, 1,  8,  2, false, ""},
  {"GameObjTetra",      &GameObjTetra::kRow,      &ObjTetraPicture,     32,  32, "GameExplosion32",       20, 18.0,  8.0,  80,  0,   100, 2.0,  0,   0, -1, 1, 15, false, ""},
  {"GameObjAreadisp",   &GameObjAreadisp::kRow,   &ObjAreadispPicture,  48,  48, "GameExplosion48",        1, 24.0, 24.0,   5,  0,    10, 1.0,  0,   0, 0,  1, 10, false, ""},
  {"GameObjAxeR",       &GameObjAxeR::kRow,       &ObjAxePicture,       48,  48, "GameExplosion48",       50, 22.0,  4.0, 200,  0,   300, 1.5,  2,   0, 0, 32,  2, false, ""},
  {"GameObjAxeL",       &GameObjAxeL::kRow,       &ObjAxePicture,       48,  48, "GameExplosion48",       50, 22.0,  4.0, 200,  0,   300, 1.5,  2,   0, 1, 32,  2, false, ""},
  {"GameObjStealth",    &GameObjStealth::kRow,    &ObjStealthPicture,   16,  16, "GameExplosion16",       35,  7.0,  5.0,  40, 10,    70, 3.3,  1,   0, 0,  4,  1, false, ""},
  {"GameObjMsg",        &GameObjMsg::kRow,        &ObjMsgPicture,      128,  48, "GameExplosion48",        1, 69.0, 24.0,   1,  0,     1, 1.0,  0,   0, 0,  1,  1, false, ""},
  {"GameObjHedgehog",   &GameObjHedgehog::kRow,   &ObjHedgehogPicture,  64,  64, "GameExplosion16",       25,  6.0,  6.0,  20,  0,   200, 2.5,  1,   0, 0,  8,  1, false, ""},
  {"GameObjMine",       &GameObjMine::kRow,       &ObjMinePicture,     128, 128, "GameExplosion16",       30,  4.0,  2.0,  10,  0,    50, 1.0,  1,   0, 0, 10,  1, false, ""},
  {"GameObjHammer",     &GameObjHammer::kRow,     &ObjHammerPicture,    48,  48, "GameExplosion48",       50, 26.0, 10.0, 500,  0,   700, 1.7,  1,   0, 0, 32,  1, false, ""},
  {"GameObjFace",       &GameObjFace::kRow,       &ObjFacePicture,      16,  16, "GameExplosion16",       20,  8.0,  8.0, 120,  0,   180, 1.5,  2,   0, 0,  8,  1, false, ""},
  {"GameObjVortex",     &GameObjVortex::kRow,     &ObjVortexPicture,    32,  32, "GameExplosion16",       35, 15.0, 15.0,   1, 500,   10, 0.9,  0,   0, 0,  4,  1, false, ""},
  {"GameObjLight",      &GameObjLight::kRow,      &ObjLightPicture,     32,  32, "GameExplosion16",       25,  6.0,  6.0,   3, 70,   120, 2.0,  0,   0, 0,  8,  1, false, ""},
  {"GameObjTiger",      &GameObjTiger::kRow,      &ObjTigerPicture,     32,  32, "GameExplosion32",       70, 16.0, 16.0, 120,  5,   300, 2.0,  2,   0, 0,  8,  1, false, ""},
  {"GameObjBall",       &GameObjBall::kRow,       &ObjBallPicture,      48,  48, "GameExplosion32",       50, 22.0, 20.0, 200, 20,   500, 1.0,  1,   0, 0,  4,  1, false, "GameSlaveFire"},
  {"GameObjFire",       &GameObjFire::kRow,       &ObjFirePicture,      16,  16, "GameExplosion16",        2,  3.0,  3.0,  35,  5,    50, 3.5,  3,   0, 0,  1, 16, false, ""},
  {"GameObjHeavy",      &GameObjHeavy::kRow,      &ObjHeavyPicture,     80,  80, "GameExplosion64",      150, 39.0, 33.0, 300, 50,  2000, 0.5,  1,   0, 0, 16,  1, false,
   "GameSlaveTriangleUR GameSlaveTriangleDR GameSlaveTriangleDL GameSlaveTriangleUL"},
  {"GameObjTriangle",   &GameObjTriangle::kRow,   &ObjTrianglePicture,  16,  16, "GameExplosion16",       30,  8.0,  4.0,  80, 20,   500, 2.0,  1,   0, 0,  8,  1, false, ""},
  {"GameObjBigBoss1",   &GameObjBigBoss1::kRow,   &ObjBigBoss1Picture,  48,  48, "GameExplosion48",      200, 24.0, 24.0,   3, 10, 10000, 1.0,  1,  15, 0, 32,  2, true,
   "GameSlaveBoss2 GameSlaveStealthDR GameSlaveStealthDL"},
  {"GameObjBigBoss2",   &GameObjBigBoss2::kRow,   &ObjBigBoss2Picture,  32,  32, "GameExplosion32",      300, 16.0, 15.0, 180, 10,  5000, 1.0,  1,   0, 0,  8,  1, false, "GameSlaveBoss3"},
  {"GameObjBigBoss3",   &GameObjBigBoss3::kRow,   &ObjBigBoss3Picture,  16,  16, "GameExplosionBoss3",   500,  7.0,  7.0, 150, 10,  3000, 1.0,  1,   0, 0,  4,  1, false, ""},
};
// clang-format on

std::string LauncherNames(const GameObjEnemy& kind) {
  std::string names;
  for (const auto& slave : kind.Launchers()) {
    if (!names.empty()) names += ' ';
    names += TypeName(typeid(*slave));
  }
  return names;
}

template <class Base>
std::shared_ptr<Base> MakeByName(std::span<const NamedMaker<Base>> makers, const std::string& name) {
  for (const auto& m : makers) {
    if (name == m.name) return m.make();
  }
  return nullptr;
}

class KindOneTable : public ::testing::TestWithParam<KindCase> {
 protected:
  static void SetUpTestSuite() {
    hf = new HeadlessField();
    hf->Start();  // makes the sheets and sounds
  }
  static void TearDownTestSuite() {
    delete hf;
    hf = nullptr;
  }
  static HeadlessField* hf;
};
HeadlessField* KindOneTable::hf = nullptr;

TEST_P(KindOneTable, SetsItsDesignConstantsAtSetUpAndReset) {
  const KindCase& c = GetParam();
  hf->Field().ClearEnemys();
  std::shared_ptr<GameObjEnemy> kind = MakeByName(KindMakersOne(), c.name);
  ASSERT_NE(kind, nullptr) << "the registry makes it";
  EXPECT_EQ(TypeName(typeid(*kind)), c.name);
  kind->GameSetup(&hf->Field());
  kind->GameReset();

  EXPECT_EQ(c.row->sheet, c.sheet);
  ASSERT_NE(*c.sheet, nullptr);
  EXPECT_GE((*c.sheet)->Width(), c.columns * c.width) << "the sheet holds every column the kind uses";
  EXPECT_GE((*c.sheet)->Height(), c.rows * c.height) << "the sheet holds every row the kind uses";
  EXPECT_EQ(kind->RefWidth(), c.width);
  EXPECT_EQ(kind->RefHeight(), c.height);
  ASSERT_NE(kind->Explosion(), nullptr);
  EXPECT_EQ(TypeName(typeid(*kind->Explosion())), c.explosion);

  EXPECT_EQ(kind->Score(), c.score);
  EXPECT_DOUBLE_EQ(kind->RefBoundOut(), c.boundOut);
  EXPECT_DOUBLE_EQ(kind->RefBoundIn(), c.boundIn);
  EXPECT_EQ(kind->RefAttack(), c.attack);
  EXPECT_EQ(kind->Defense(), c.defense);
  EXPECT_EQ(kind->Life(), c.life);
  EXPECT_DOUBLE_EQ(kind->SpeedR(), c.speed);
  EXPECT_EQ(kind->RotationMoment(), c.rotationMoment);
  EXPECT_EQ(kind->SilentMode(), c.silent);
  EXPECT_EQ(kind->PictIndexX(), c.cellX);
  if (c.cellY >= 0) {
    EXPECT_EQ(kind->PictIndexY(), c.cellY);
  }
  EXPECT_EQ(kind->Status(), kObjReady);
  EXPECT_EQ(LauncherNames(*kind), c.launchers);
  hf->Field().ClearEnemys();
}

INSTANTIATE_TEST_SUITE_P(Design, KindOneTable, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One launcher as its design table gives it; every one places its enemy at
// its owner's centre and hands it no option.
struct LauncherCase {
  const char* name;
  const char* enemy;
  const char* behaviour;
  const char* gunner;  // "" for none
};

void PrintTo(const LauncherCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const LauncherCase kLauncherCases[] = {
  // launcher               enemy               behaviour                  gunner
  {"GameSlaveMissile",     "GameObjMissile",   "GameBhvChaseL",           ""},
  {"GameSlaveStealthDR",   "GameObjStealth",   "GameBhvDownRightChaseL",  ""},
  {"GameSlaveStealthDL",   "GameObjStealth",   "GameBhvDownLeftChaseL",   ""},
  {"GameSlaveBoss2",       "GameObjBigBoss2",  "GameBhvBoss2",            "GameGunnerSpotMid"},
  {"GameSlaveBoss3",       "GameObjBigBoss3",  "GameBhvBoss3",            "GameGunnerS120Shower"},
  {"GameSlaveFire",        "GameObjFire",      "GameBhvAim",              ""},
  {"GameSlaveTriangleUR",  "GameObjTriangle",  "GameBhvUpRightChaseL",    ""},
  {"GameSlaveTriangleDR",  "GameObjTriangle",  "GameBhvDownRightChaseL",  ""},
  {"GameSlaveTriangleDL",  "GameObjTriangle",  "GameBhvDownLeftChaseL",   ""},
  {"GameSlaveTriangleUL",  "GameObjTriangle",  "GameBhvUpLeftChaseL",     ""},
};
// clang-format on

class LauncherOneCase : public ::testing::TestWithParam<LauncherCase> {
 protected:
  static void SetUpTestSuite() {
    hf = new HeadlessField();
    hf->Start();
  }
  static void TearDownTestSuite() {
    delete hf;
    hf = nullptr;
  }
  static HeadlessField* hf;
};
HeadlessField* LauncherOneCase::hf = nullptr;

TEST_P(LauncherOneCase, BuildsItsEnemyAndRegistersIt) {
  const LauncherCase& c = GetParam();
  hf->Field().ClearEnemys();
  std::shared_ptr<GameSlave> slave = MakeByName(LauncherMakersOne(), c.name);
  ASSERT_NE(slave, nullptr) << "the registry makes it";
  EXPECT_EQ(TypeName(typeid(*slave)), c.name);
  slave->GameSetup(&hf->Field());
  GameObjEnemy* enemy = slave->SlaveEnemy();
  ASSERT_NE(enemy, nullptr);
  // Last: an enemy with launchers of its own has their enemies before it.
  EXPECT_EQ(hf->Field().RefObjEnemy(hf->Field().RefObjEnemyBound()), enemy) << "registered at its set-up";
  EXPECT_EQ(TypeName(typeid(*enemy)), c.enemy);
  ASSERT_NE(enemy->RefBihavior(), nullptr);
  EXPECT_EQ(TypeName(typeid(*enemy->RefBihavior())), c.behaviour);
  const std::string gunner = enemy->RefGunner() ? TypeName(typeid(*enemy->RefGunner())) : "";
  EXPECT_EQ(gunner, c.gunner);
  EXPECT_TRUE(IsOptionEmpty(enemy->Option()));
  EXPECT_EQ(slave->RefOffsetX(), 0);
  EXPECT_EQ(slave->RefOffsetY(), 0);
  EXPECT_EQ(enemy->Status(), kObjReady) << "it waits for its release";
  hf->Field().ClearEnemys();
}

INSTANTIATE_TEST_SUITE_P(Design, LauncherOneCase, ::testing::ValuesIn(kLauncherCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KindsOneRegistry, ListsEveryKindAndLauncherOnceUnderItsClassName) {
  std::set<std::string> kinds;
  for (const auto& m : KindMakersOne()) {
    EXPECT_EQ(TypeName(typeid(*m.make())), m.name);
    kinds.insert(m.name);
  }
  std::set<std::string> expectedKinds;
  for (const auto& c : kKindCases) expectedKinds.insert(c.name);
  EXPECT_EQ(kinds, expectedKinds);
  EXPECT_EQ(KindMakersOne().size(), std::size(kKindCases));

  std::set<std::string> launchers;
  for (const auto& m : LauncherMakersOne()) {
    EXPECT_EQ(TypeName(typeid(*m.make())), m.name);
    launchers.insert(m.name);
  }
  std::set<std::string> expectedLaunchers;
  for (const auto& c : kLauncherCases) expectedLaunchers.insert(c.name);
  EXPECT_EQ(launchers, expectedLaunchers);
  EXPECT_EQ(LauncherMakersOne().size(), std::size(kLauncherCases));
}

}  // namespace
