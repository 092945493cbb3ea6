// Every enemy kind and launcher against its table: sheet, cell, explosion,
// constants, first cell and launchers of every kind after its set-up and a
// reset; what every launcher builds and where it puts it; the registries;
// the owners' launchers in slot order.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "engine/Replay.h"
#include "engine/TypeName.h"
#include "kinds/Kinds.h"
#include "kinds/Registry.h"

namespace {

// typeid on the dereferenced pointer gives the dynamic class, so a registry entry that makes the
// wrong subclass shows up here. A null pointer gives "none", the word the launcher table uses for
// a missing gunner.
template <class T>
std::string NameOf(T* object) {
  return object == nullptr ? std::string("none") : TypeName(typeid(*object));
}

// The names are joined by single spaces, with none leading or trailing. A kind without launchers
// gives the empty string that its table row holds.
std::string LauncherNames(const GameObjEnemy& kind) {
  std::string names;
  for (const auto& slave : kind.Launchers()) {
    if (!names.empty()) names += ' ';
    names += NameOf(slave.get());
  }
  return names;
}

// One started field for every case of the tables; each case empties its table.
class SharedField : public ::testing::Test {
 protected:
  // The field is started once for the whole suite, because starting it makes the sheets and sounds
  // that every case reads. It is held by a raw pointer and deleted when the suite ends.
  static void SetUpTestSuite() {
    hf = new HeadlessField;
    hf->Start();  // makes the sheets and sounds
  }
  static void TearDownTestSuite() {
    delete hf;
    hf = nullptr;
  }
  // The enemy table is emptied before and after each case. The launcher cases look up their enemy
  // by its index in that table, so they need it empty at the start.
  void SetUp() override { hf->Field().ClearEnemys(); }
  void TearDown() override { hf->Field().ClearEnemys(); }
  static HeadlessField* hf;
};
HeadlessField* SharedField::hf = nullptr;

// One kind as its table gives it.
struct KindCase {
  const char* name;
  // The class's own kRow. Its sheet pointer is compared with `sheet` by address, so the row must
  // name the very same sheet variable.
  const GameEnemyRow* row;  // the row the class was made from
  const PicturePtr* sheet;
  int width, height;
  const char* explosion;
  int score;
  double boundOut, boundIn;
  int attack, defense, life;
  double speed;
  int rotationMoment;
  // cellY -1 marks a kind whose first row is drawn at random; the row check is skipped for it.
  int cellX, cellY;   // the first cell; cellY -1: drawn at random
  // The sheet must be at least columns × width pixels wide and rows × height pixels high. For
  // example, the axes' 32 columns of 48 pixels need a sheet at least 1536 pixels wide.
  int columns, rows;  // the sheet area the kind draws from
  bool silent;
  // The class names of the kind's launchers, in slot order and separated by spaces. An empty
  // string means the kind has no launchers.
  const char* launchers;  // class names in slot order, space-separated
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const KindCase kKindCases[] = {
  // name                 row                       sheet                     w    h   explosion              score  out   in    atk   def   life  speed  turn cell    used   silent launchers
  {"GameObjBlock",       &GameObjBlock::kRow,       &ObjBlockPicture,        16,  16, "GameExplosion16",       10, 10.0,  6.0,  45,    0,   100, 1.5,    1,   0, 0,  2,  1, false, ""},
  {"GameObjWheel",       &GameObjWheel::kRow,       &ObjWheelPicture,        16,  16, "GameExplosion16",       15,  8.0,  8.0,  90,    0,   150, 2.0,    1,   0, 0,  4,  1, false, ""},
  {"GameObjMissile",     &GameObjMissile::kRow,     &ObjMissilePicture,      16,  16, "GameExplosion16",        1,  7.0,  3.0,  30,    0,     1, 4.0,    2,   0, 0,  4, 32, false, ""},
  {"GameObjRay",         &GameObjRay::kRow,         &ObjRayPicture,          32,  32, "GameExplosion32",       20, 14.0,  7.0,  80,    0,   150, 2.5,    3,   0, 0,  1, 32, false, ""},
  {"GameObjBigWheel",    &GameObjBigWheel::kRow,    &ObjBigWheelPicture,     32,  32, "GameExplosion32",      100, 16.0, 16.0, 150,   10,  1000, 1.0,    1,   0, 0,  8,  1, false, "GameSlaveMissile"},
  {"GameObjCarrier",     &GameObjCarrier::kRow,     &ObjCarrierPicture,      16,  16, "GameExplosion16",        5,  8.0,  8.0, 120,    0,   200, 1.8,    1,   0, 0,  1, 11, false, ""},
  {"GameObjWallR",       &GameObjWallR::kRow,       &ObjWallPicture,         16,  96, "GameExplosionWall",     50, 48.0,  8.0, 150,    0,   500, 1.0,    0,   0, 0,  8,  2, false, ""},
  {"GameObjWallL",       &GameObjWallL::kRow,       &ObjWallPicture,         16,  96, "GameExplosionWall",     50, 48.0,  8.0, 150,    0,   500, 1.0,    0,   0, 1,  8,  2, false, ""},
  {"GameObjTetra",       &GameObjTetra::kRow,       &ObjTetraPicture,        32,  32, "GameExplosion32",       20, 18.0,  8.0,  80,    0,   100, 2.0,    0,   0, -1, 1, 15, false, ""},
  {"GameObjAreadisp",    &GameObjAreadisp::kRow,    &ObjAreadispPicture,     48,  48, "GameExplosion48",        1, 24.0, 24.0,   5,    0,    10, 1.0,    0,   0, 0,  1, 10, false, ""},
  {"GameObjAxeR",        &GameObjAxeR::kRow,        &ObjAxePicture,          48,  48, "GameExplosion48",       50, 22.0,  4.0, 200,    0,   300, 1.5,    2,   0, 0, 32,  2, false, ""},
  {"GameObjAxeL",        &GameObjAxeL::kRow,        &ObjAxePicture,          48,  48, "GameExplosion48",       50, 22.0,  4.0, 200,    0,   300, 1.5,    2,   0, 1, 32,  2, false, ""},
  {"GameObjStealth",     &GameObjStealth::kRow,     &ObjStealthPicture,      16,  16, "GameExplosion16",       35,  7.0,  5.0,  40,   10,    70, 3.3,    1,   0, 0,  4,  1, false, ""},
  {"GameObjMsg",         &GameObjMsg::kRow,         &ObjMsgPicture,         128,  48, "GameExplosion48",        1, 69.0, 24.0,   1,    0,     1, 1.0,    0,   0, 0,  1,  1, false, ""},
  {"GameObjHedgehog",    &GameObjHedgehog::kRow,    &ObjHedgehogPicture,     64,  64, "GameExplosion16",       25,  6.0,  6.0,  20,    0,   200, 2.5,    1,   0, 0,  8,  1, false, ""},
  {"GameObjMine",        &GameObjMine::kRow,        &ObjMinePicture,        128, 128, "GameExplosion16",       30,  4.0,  2.0,  10,    0,    50, 1.0,    1,   0, 0, 10,  1, false, ""},
  {"GameObjHammer",      &GameObjHammer::kRow,      &ObjHammerPicture,       48,  48, "GameExplosion48",       50, 26.0, 10.0, 500,    0,   700, 1.7,    1,   0, 0, 32,  1, false, ""},
  {"GameObjFace",        &GameObjFace::kRow,        &ObjFacePicture,         16,  16, "GameExplosion16",       20,  8.0,  8.0, 120,    0,   180, 1.5,    2,   0, 0,  8,  1, false, ""},
  {"GameObjVortex",      &GameObjVortex::kRow,      &ObjVortexPicture,       32,  32, "GameExplosion16",       35, 15.0, 15.0,   1,  500,    10, 0.9,    0,   0, 0,  4,  1, false, ""},
  {"GameObjLight",       &GameObjLight::kRow,       &ObjLightPicture,        32,  32, "GameExplosion16",       25,  6.0,  6.0,   3,   70,   120, 2.0,    0,   0, 0,  8,  1, false, ""},
  {"GameObjTiger",       &GameObjTiger::kRow,       &ObjTigerPicture,        32,  32, "GameExplosion32",       70, 16.0, 16.0, 120,    5,   300, 2.0,    2,   0, 0,  8,  1, false, ""},
  {"GameObjBall",        &GameObjBall::kRow,        &ObjBallPicture,         48,  48, "GameExplosion32",       50, 22.0, 20.0, 200,   20,   500, 1.0,    1,   0, 0,  4,  1, false, "GameSlaveFire"},
  {"GameObjFire",        &GameObjFire::kRow,        &ObjFirePicture,         16,  16, "GameExplosion16",        2,  3.0,  3.0,  35,    5,    50, 3.5,    3,   0, 0,  1, 16, false, ""},
  {"GameObjHeavy",       &GameObjHeavy::kRow,       &ObjHeavyPicture,        80,  80, "GameExplosion64",      150, 39.0, 33.0, 300,   50,  2000, 0.5,    1,   0, 0, 16,  1, false,
   "GameSlaveTriangleUR GameSlaveTriangleDR GameSlaveTriangleDL GameSlaveTriangleUL"},
  {"GameObjTriangle",    &GameObjTriangle::kRow,    &ObjTrianglePicture,     16,  16, "GameExplosion16",       30,  8.0,  4.0,  80,   20,   500, 2.0,    1,   0, 0,  8,  1, false, ""},
  {"GameObjBigBoss1",    &GameObjBigBoss1::kRow,    &ObjBigBoss1Picture,     48,  48, "GameExplosion48",      200, 24.0, 24.0,   3,   10, 10000, 1.0,    1,  15, 0, 32,  2, true,
   "GameSlaveBoss2 GameSlaveStealthDR GameSlaveStealthDL"},
  {"GameObjBigBoss2",    &GameObjBigBoss2::kRow,    &ObjBigBoss2Picture,     32,  32, "GameExplosion32",      300, 16.0, 15.0, 180,   10,  5000, 1.0,    1,   0, 0,  8,  1, false, "GameSlaveBoss3"},
  {"GameObjBigBoss3",    &GameObjBigBoss3::kRow,    &ObjBigBoss3Picture,     16,  16, "GameExplosionBoss3",   500,  7.0,  7.0, 150,   10,  3000, 1.0,    1,   0, 0,  4,  1, false, ""},
  {"GameObjSuperBoss",   &GameObjSuperBoss::kRow,   &ObjSuperBossPicture,   128, 128, "GameExplosion48",     2000, 64.0, 64.0,   3,   10, 10000, 0.5,    1,   0, 0, 16,  1, true,
   "GameSlaveSuperShield GameSlaveSuperMinionR GameSlaveSuperMinionL GameSlaveSuperStealthR GameSlaveSuperStealthL GameSlaveSuperRunnerR GameSlaveSuperRunnerL"},
  {"GameObjSuperShield", &GameObjSuperShield::kRow, &ObjSuperShieldPicture,  48,  24, "GameExplosion16",        1, 27.0, 12.0,  10, 1000,     1, 0.5,   10,   0, 0,  9,  1, false, ""},
  {"GameObjSuperMinion", &GameObjSuperMinion::kRow, &ObjSuperMinionPicture,  16,  16, "GameExplosion16",       30,  8.0,  8.0, 100,   10,  1000, 3.0,    1,   0, 0,  4,  1, false, ""},
  {"GameObjSuperStelth", &GameObjSuperStelth::kRow, &ObjSuperStealthPicture, 16,  16, "GameExplosion16",       50,  8.0,  6.0,  30,   10,   150, 3.5,    1,   0, 0,  4,  1, false, ""},
  {"GameObjThorn",       &GameObjThorn::kRow,       &ObjThornPicture,        48,  48, "GameExplosion32",       70, 24.0, 16.0, 500,   25,   400, 1.0,    1,   0, 0,  8,  1, false, "GameSlaveBolt"},
  {"GameObjBolt",        &GameObjBolt::kRow,        &ObjBoltPicture,         16,  16, "GameExplosion16",        5,  8.0,  2.0,  25,    0,    50, 7.0,   10,   0, 0,  1, 32, false, ""},
  {"GameObjWave",        &GameObjWave::kRow,        &ObjWavePicture,         32,  32, "GameExplosion32",       30, 16.0, 10.0, 150,   10,   250, 2.0,    1,   0, 0,  8,  1, false,
   "GameSlaveLeafUR GameSlaveLeafDR GameSlaveLeafDL GameSlaveLeafUL"},
  {"GameObjLeaf",        &GameObjLeaf::kRow,        &ObjLeafPicture,         16,  16, "GameExplosion16",       20,  8.0,  4.0,  30,    2,    80, 3.0,    2,   0, 0, 16,  1, false, ""},
  {"GameObjPulser",      &GameObjPulser::kRow,      &ObjPulserPicture,       16,  16, "GameExplosion16",        3, 11.0,  5.0,  10,    0,    10, 1.0,    1,   0, 0,  2,  1, false, "GameSlavePulseField"},
  {"GameObjPulseField",  &GameObjPulseField::kRow,  &ObjPulseFieldPicture,  128, 128, "GameExplosion16",        1, 60.0, 60.0,   5, 1000,     1, 1.0,   10,   0, -1, 2,  4, false, ""},
  {"GameObjArcher",      &GameObjArcher::kRow,      &ObjArcherPicture,       16,  16, "GameExplosion16",       30,  8.0,  8.0, 150,    5,   100, 1.0,    1,   0, 0,  1, 32, false,
   "GameSlaveNeedle GameSlaveNeedle GameSlaveNeedle"},
  {"GameObjNeedle",      &GameObjNeedle::kRow,      &ObjNeedlePicture,       16,  16, "GameExplosion16",        1,  7.0,  1.0,   5, 1000,     1, 14.0, 1000,   0, 0,  1, 16, false, ""},
  {"GameObjJaws",        &GameObjJaws::kRow,        &ObjJawsPicture,         64,  64, "GameExplosion32",       40, 32.0,  6.0, 300,    5,   200, 2.0, 1000,   0, 0,  5, 32, false, ""},
  {"GameObjEdgeWheel",   &GameObjEdgeWheel::kRow,   &ObjEdgeWheelPicture,    32,  32, "GameExplosion32",       30, 10.0, 10.0,  50,    0,   200, 2.3,    2,   0, 0,  8,  5, false, ""},
  {"GameObjZigzag",      &GameObjZigzag::kRow,      &ObjZigzagPicture,       16,  16, "GameExplosion16",       25,  8.0,  6.0,  65,    0,    80, 3.2,    1,   0, 0,  2, 32, false, ""},
  {"GameObjCheckPoint",  &GameObjCheckPoint::kRow,  &ObjCheckPointPicture,   16,  16, "GameExplosion16g",     100,  8.0,  8.0,  10,    0,    50, 1.0,    2,   0, 0,  2,  1, false, ""},
  {"GameObjPentagon",    &GameObjPentagon::kRow,    &ObjPentagonPicture,     16,  16, "GameExplosion16",       20,  8.0,  7.0, 150,   10,   300, 1.5,    1,   0, 0,  8,  1, false, ""},
  {"GameObjRunner",      &GameObjRunner::kRow,      &ObjRunnerPicture,       16,  16, "GameExplosion16",        5,  8.0,  3.0,  20,    1,    10, 5.0,    3,   0, 0,  1, 32, false, ""},
  {"GameObjCross",       &GameObjCross::kRow,       &ObjCrossPicture,        48,  48, "GameExplosion48",       40, 24.0,  9.0, 350,   10,   600, 2.5,    1,   0, 0,  7,  1, false, ""},
  {"GameObjCrasher",     &GameObjCrasher::kRow,     &ObjCrasherPicture,     128, 128, "GameExplosion64",      150, 74.0, 53.0, 500,   50,  5000, 0.5,    2,   0, 0,  8,  1, false, ""},
  {"GameObjSharp",       &GameObjSharp::kRow,       &ObjSharpPicture,        16,  16, "GameExplosion16",       10,  8.0,  7.0, 200,    5,   300, 2.0,    5,   0, 0,  1, 16, false, ""},
  {"GameObjHarf",        &GameObjHarf::kRow,        &ObjHarfPicture,         16,  16, "GameExplosion16",        5,  8.0,  6.0,  50,    5,   100, 2.5,    1,   0, 0,  1, 32, false, ""},
  {"GameObjTrident",     &GameObjTrident::kRow,     &ObjTridentPicture,      16,  16, "GameExplosion16",       15,  8.0,  6.0,  15,    5,   500, 3.0,    3,   0, 0,  1, 32, false, ""},
};
// clang-format on

class KindTable : public SharedField, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTable, SetsItsConstantsAndFirstCellAtSetUpAndReset) {
  const KindCase& c = GetParam();
  // The kind is made through the registry by name, so this case also checks that the registry
  // holds it.
  const std::shared_ptr<GameObjEnemy> kind = MakeByName(KindMakers(), c.name);
  ASSERT_NE(kind, nullptr) << c.name << " is missing from the registry";
  EXPECT_EQ(NameOf(kind.get()), c.name) << "the registry's name is the class's";
  // Set-up comes first and a reset after it; every constant below is read after that reset.
  kind->GameSetup(&hf->Field());
  kind->GameReset();

  // Compares addresses, so a row that points at another sheet variable fails even if both sheets
  // hold the same picture.
  EXPECT_EQ(c.row->sheet, c.sheet);
  ASSERT_NE(*c.sheet, nullptr);
  // For example, the big wheel's 8 columns of 32 pixels need a sheet at least 256 pixels wide.
  EXPECT_GE((*c.sheet)->Width(), c.columns * c.width) << "the sheet holds every column the kind uses";
  EXPECT_GE((*c.sheet)->Height(), c.rows * c.height) << "the sheet holds every row the kind uses";
  EXPECT_EQ(kind->RefWidth(), c.width);
  EXPECT_EQ(kind->RefHeight(), c.height);
  ASSERT_NE(kind->Explosion(), nullptr);
  // The explosion is checked by the name of its dynamic class.
  EXPECT_EQ(NameOf(kind->Explosion().get()), c.explosion);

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
  // Only Tetra and PulseField have cellY -1, so only their rows go unchecked.
  if (c.cellY >= 0) {
    EXPECT_EQ(kind->PictIndexY(), c.cellY);
  }
  // Set-up and reset alone do not put a kind into play; that takes GameActive.
  EXPECT_EQ(kind->Status(), kObjReady) << "set up and reset, not yet in play";
  EXPECT_EQ(LauncherNames(*kind), c.launchers);
}

// Each instance is named after its class, which is a valid test name since it holds only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, KindTable, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           return std::string(info.param.name);
                         });

// One launcher as its table gives it.
struct LauncherCase {
  const char* name;
  const char* enemy;
  const char* bhv;
  const char* gunner;  // "none" for none
  // Only "-" means the option is empty. A text option and an integer option with the same digits
  // are written the same way here.
  const char* option;  // "-" none, else the text or the number as text
  int offsetX, offsetY;
};

void PrintTo(const LauncherCase& c, std::ostream* os) { *os << c.name; }

// A text option comes back as itself and an integer option as its decimal form. Anything else, the
// empty option included, gives "-".
std::string OptionText(const GameOption& option) {
  if (const auto* text = std::get_if<std::string>(&option)) return *text;
  if (const auto* n = std::get_if<int>(&option)) return std::to_string(*n);
  return "-";
}

// clang-format off
const LauncherCase kLauncherCases[] = {
  // launcher                  enemy                 behaviour                  gunner                  option  offset
  {"GameSlaveMissile",       "GameObjMissile",     "GameBhvChaseL",           "none",                 "-",      0,   0},
  {"GameSlaveFire",          "GameObjFire",        "GameBhvAim",              "none",                 "-",      0,   0},
  {"GameSlaveTriangleUR",    "GameObjTriangle",    "GameBhvUpRightChaseL",    "none",                 "-",      0,   0},
  {"GameSlaveTriangleDR",    "GameObjTriangle",    "GameBhvDownRightChaseL",  "none",                 "-",      0,   0},
  {"GameSlaveTriangleDL",    "GameObjTriangle",    "GameBhvDownLeftChaseL",   "none",                 "-",      0,   0},
  {"GameSlaveTriangleUL",    "GameObjTriangle",    "GameBhvUpLeftChaseL",     "none",                 "-",      0,   0},
  {"GameSlaveStealthDR",     "GameObjStealth",     "GameBhvDownRightChaseL",  "none",                 "-",      0,   0},
  {"GameSlaveStealthDL",     "GameObjStealth",     "GameBhvDownLeftChaseL",   "none",                 "-",      0,   0},
  {"GameSlaveBoss2",         "GameObjBigBoss2",    "GameBhvBoss2",            "GameGunnerSpotMid",    "-",      0,   0},
  {"GameSlaveBoss3",         "GameObjBigBoss3",    "GameBhvBoss3",            "GameGunnerS120Shower", "-",      0,   0},
  {"GameSlaveSuperShield",   "GameObjSuperShield", "GameBhvDown",             "none",                 "-",      0,  74},
  {"GameSlaveSuperMinionR",  "GameObjSuperMinion", "GameBhvRight100Stay",     "GameGunnerSpotSlow",   "R",     55,   0},
  {"GameSlaveSuperMinionL",  "GameObjSuperMinion", "GameBhvLeft100Stay",      "GameGunnerSpotSlow",   "L",    -55,   0},
  {"GameSlaveSuperStealthR", "GameObjSuperStelth", "GameBhvDown2RightChaseL", "none",                 "R",     23,  32},
  {"GameSlaveSuperStealthL", "GameObjSuperStelth", "GameBhvDown2LeftChaseL",  "none",                 "L",    -23,  32},
  {"GameSlaveSuperRunnerR",  "GameObjRunner",      "GameBhvUp2Right",         "none",                 "-",     23, -32},
  {"GameSlaveSuperRunnerL",  "GameObjRunner",      "GameBhvUp2Left",          "none",                 "-",    -23, -32},
  {"GameSlaveBolt",          "GameObjBolt",        "GameBhvAim",              "none",                 "-",      0,   0},
  {"GameSlaveLeafUR",        "GameObjLeaf",        "GameBhvUpRightChaseL",    "none",                 "2",      0,   0},
  {"GameSlaveLeafDR",        "GameObjLeaf",        "GameBhvDownRightChaseL",  "none",                 "6",      0,   0},
  {"GameSlaveLeafDL",        "GameObjLeaf",        "GameBhvDownLeftChaseL",   "none",                 "10",     0,   0},
  {"GameSlaveLeafUL",        "GameObjLeaf",        "GameBhvUpLeftChaseL",     "none",                 "14",     0,   0},
  {"GameSlavePulseField",    "GameObjPulseField",  "GameBhvChaseS",           "none",                 "-",      0,   0},
  {"GameSlaveNeedle",        "GameObjNeedle",      "GameBhvAim",              "none",                 "-",      0,   0},
};
// clang-format on

class LauncherTable : public SharedField, public ::testing::WithParamInterface<LauncherCase> {};

TEST_P(LauncherTable, BuildsItsEnemyWithBehaviourGunnerOptionAndOffset) {
  const LauncherCase& c = GetParam();
  const std::shared_ptr<GameSlave> slave = MakeByName(LauncherMakers(), c.name);
  ASSERT_NE(slave, nullptr) << c.name << " is missing from the registry";
  EXPECT_EQ(NameOf(slave.get()), c.name);
  // The launcher's set-up builds its enemy and registers it in the shared field's enemy table.
  slave->GameSetup(&hf->Field());
  GameObjEnemy* enemy = slave->SlaveEnemy();
  ASSERT_NE(enemy, nullptr);
  // Last: an enemy with launchers of its own has their enemies before it.
  EXPECT_EQ(hf->Field().RefObjEnemy(hf->Field().RefObjEnemyBound()), enemy) << "registered at its set-up";
  // With no launchers of its own, the enemy is the only entry, at index 0.
  if (enemy->Launchers().empty()) {
    EXPECT_EQ(hf->Field().RefObjEnemy(0), enemy) << "alone in the field's table";
  }
  EXPECT_EQ(enemy->Status(), kObjReady) << "it waits, ready, for its release";
  EXPECT_EQ(NameOf(enemy), c.enemy);
  EXPECT_EQ(NameOf(enemy->RefBihavior()), c.bhv);
  EXPECT_EQ(NameOf(enemy->RefGunner()), c.gunner);
  // This comparison cannot tell a text option from an integer one with the same digits. The
  // leaves' "2", "6", "10" and "14" pass either way, since the next check only tells empty from
  // not empty.
  EXPECT_EQ(OptionText(enemy->Option()), c.option);
  EXPECT_EQ(IsOptionEmpty(enemy->Option()), std::string(c.option) == "-");
  // The offset is the launcher's own, not its enemy's.
  EXPECT_EQ(slave->RefOffsetX(), c.offsetX);
  EXPECT_EQ(slave->RefOffsetY(), c.offsetY);
}

INSTANTIATE_TEST_SUITE_P(Launchers, LauncherTable, ::testing::ValuesIn(kLauncherCases),
                         [](const ::testing::TestParamInfo<LauncherCase>& info) {
                           return std::string(info.param.name);
                         });

// Every maker of the table once, named by the class it makes, and nothing else.
template <class Base, class Case, size_t N>
void ExpectListsEveryCaseOnce(std::span<const NamedMaker<Base>> makers, const Case (&cases)[N]) {
  EXPECT_EQ(makers.size(), N);
  std::set<std::string> listed;
  for (const auto& m : makers) {
    // The object each maker builds is only a temporary for the name check and is dropped at once.
    EXPECT_EQ(NameOf(m.make().get()), m.name);
    listed.insert(m.name);
  }
  std::set<std::string> expected;
  for (const auto& c : cases) {
    expected.insert(c.name);
    int found = 0;
    // Counts by name, so a registry that lists a name twice fails here even when the set
    // comparison below would pass.
    for (const auto& m : makers) found += std::string(m.name) == c.name ? 1 : 0;
    EXPECT_EQ(found, 1) << c.name;
  }
  EXPECT_EQ(listed, expected);
}

// The kind table's names are the cases here, so a kind added to the registry without a table row
// fails the size check.
TEST(KindRegistry, ListsEveryKindOnceUnderItsClassName) {
  ExpectListsEveryCaseOnce(KindMakers(), kKindCases);
}

TEST(LauncherRegistry, ListsEveryLauncherOnceUnderItsClassName) {
  ExpectListsEveryCaseOnce(LauncherMakers(), kLauncherCases);
}

struct SlotCase {
  const char* owner;
  std::vector<std::string> launchers;
};

// Its own started field, outside the suite's shared one; this test is not part of SharedField.
TEST(LauncherOwners, SetUpTheirLaunchersInSlotOrderAheadOfThemselvesInTheEnemyTable) {
  // The archer owns three identical needle launchers, so the slots are also checked by index, not
  // only by name.
  const SlotCase cases[] = {
      {"GameObjSuperBoss",
       {"GameSlaveSuperShield", "GameSlaveSuperMinionR", "GameSlaveSuperMinionL", "GameSlaveSuperStealthR",
        "GameSlaveSuperStealthL", "GameSlaveSuperRunnerR", "GameSlaveSuperRunnerL"}},
      {"GameObjThorn", {"GameSlaveBolt"}},
      {"GameObjWave", {"GameSlaveLeafUR", "GameSlaveLeafDR", "GameSlaveLeafDL", "GameSlaveLeafUL"}},
      {"GameObjPulser", {"GameSlavePulseField"}},
      {"GameObjArcher", {"GameSlaveNeedle", "GameSlaveNeedle", "GameSlaveNeedle"}},
  };
  HeadlessField hf;
  hf.Start();
  for (const auto& c : cases) {
    // Emptying the table before each owner lets slot i match enemy table index i.
    hf.Field().ClearEnemys();
    const std::shared_ptr<GameObjEnemy> owner = MakeByName(KindMakers(), c.owner);
    ASSERT_NE(owner, nullptr) << c.owner;
    // The owner's set-up sets up its launchers. Their enemies must then sit at indices 0 to n - 1
    // in slot order, ahead of the owner itself.
    owner->GameSetup(&hf.Field());
    std::vector<std::string> got;
    for (size_t i = 0; i < owner->Launchers().size(); ++i) {
      const auto& slave = owner->Launchers()[i];
      got.push_back(NameOf(slave.get()));
      // Each launcher must point back to the owner that set it up.
      EXPECT_EQ(slave->Owner(), owner.get()) << c.owner;
      EXPECT_EQ(hf.Field().RefObjEnemy(static_cast<int>(i)), slave->SlaveEnemy()) << c.owner << " slot " << i;
    }
    EXPECT_EQ(got, c.launchers) << c.owner;
  }
  // The last owner's enemies are cleared before the field is destroyed at the end of the test.
  hf.Field().ClearEnemys();
}

}  // namespace
