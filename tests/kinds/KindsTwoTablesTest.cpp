// The later kinds' constants and the later launchers' make-up, as the design
// gives them, read back from objects made through the registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/GameExplosion.h"
#include "engine/GameField.h"
#include "engine/GameObjEnemy.h"
#include "engine/GameSlave.h"
#include "engine/Replay.h"
#include "engine/TypeName.h"
#include "kinds/EnemiesTwo.h"
#include "kinds/Registry.h"

namespace {

// Gives the class name of the object pointed at, as TypeName renders its typeid, or "none" for a
// null pointer; the launcher table relies on that "none" for an enemy with no gunner.
template <class T>
std::string NameOf(T* object) {
  return object == nullptr ? std::string("none") : TypeName(typeid(*object));
}

// Searches KindMakersTwo by name and builds the first match. It returns nullptr when the name is
// absent, so a test can fail on an assertion instead of dereferencing nothing.
std::shared_ptr<GameObjEnemy> MakeKind(const std::string& name) {
  for (const auto& maker : KindMakersTwo()) {
    if (name == maker.name) return maker.make();
  }
  return nullptr;
}

// The same lookup over LauncherMakersTwo: it builds the first launcher whose name matches, or
// returns nullptr.
std::shared_ptr<GameSlave> MakeLauncher(const std::string& name) {
  for (const auto& maker : LauncherMakersTwo()) {
    if (name == maker.name) return maker.make();
  }
  return nullptr;
}

// One row of what a kind must read back after GameSetup and GameReset. The launchers value is the
// number of launcher slots the kind owns, for example 7 for GameObjSuperBoss, matching the seven
// names in the slot test further down.
struct KindCase {
  const char* name;
  int width, height;
  const char* explosion;
  int score, life, attack, defense;
  double boundOut, boundIn, speed;
  int rotationMoment;
  int launchers;
};

// Lets gtest print a failing case by its class name rather than as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const KindCase kKindCases[] = {
  // name                  cell       explosion             score  life  atk   def   out   in    speed turn launchers
  {"GameObjSuperBoss",    128, 128, "GameExplosion48",    2000, 10000,   3,   10, 64.0, 64.0,  0.5,    1, 7},
  {"GameObjSuperShield",   48,  24, "GameExplosion16",       1,     1,  10, 1000, 27.0, 12.0,  0.5,   10, 0},
  {"GameObjSuperMinion",   16,  16, "GameExplosion16",      30,  1000, 100,   10,  8.0,  8.0,  3.0,    1, 0},
  {"GameObjSuperStelth",   16,  16, "GameExplosion16",      50,   150,  30,   10,  8.0,  6.0,  3.5,    1, 0},
  {"GameObjThorn",         48,  48, "GameExplosion32",      70,   400, 500,   25, 24.0, 16.0,  1.0,    1, 1},
  {"GameObjBolt",          16,  16, "GameExplosion16",       5,    50,  25,    0,  8.0,  2.0,  7.0,   10, 0},
  {"GameObjWave",          32,  32, "GameExplosion32",      30,   250, 150,   10, 16.0, 10.0,  2.0,    1, 4},
  {"GameObjLeaf",          16,  16, "GameExplosion16",      20,    80,  30,    2,  8.0,  4.0,  3.0,    2, 0},
  {"GameObjPulser",        16,  16, "GameExplosion16",       3,    10,  10,    0, 11.0,  5.0,  1.0,    1, 1},
  {"GameObjPulseField",   128, 128, "GameExplosion16",       1,     1,   5, 1000, 60.0, 60.0,  1.0,   10, 0},
  {"GameObjArcher",        16,  16, "GameExplosion16",      30,   100, 150,    5,  8.0,  8.0,  1.0,    1, 3},
  {"GameObjNeedle",        16,  16, "GameExplosion16",       1,     1,   5, 1000,  7.0,  1.0, 14.0, 1000, 0},
  {"GameObjJaws",          64,  64, "GameExplosion32",      40,   200, 300,    5, 32.0,  6.0,  2.0, 1000, 0},
  {"GameObjEdgeWheel",     32,  32, "GameExplosion32",      30,   200,  50,    0, 10.0, 10.0,  2.3,    2, 0},
  {"GameObjZigzag",        16,  16, "GameExplosion16",      25,    80,  65,    0,  8.0,  6.0,  3.2,    1, 0},
  {"GameObjCheckPoint",    16,  16, "GameExplosion16g",    100,    50,  10,    0,  8.0,  8.0,  1.0,    2, 0},
  {"GameObjPentagon",      16,  16, "GameExplosion16",      20,   300, 150,   10,  8.0,  7.0,  1.5,    1, 0},
  {"GameObjRunner",        16,  16, "GameExplosion16",       5,    10,  20,    1,  8.0,  3.0,  5.0,    3, 0},
  {"GameObjCross",         48,  48, "GameExplosion48",      40,   600, 350,   10, 24.0,  9.0,  2.5,    1, 0},
  {"GameObjCrasher",      128, 128, "GameExplosion64",     150,  5000, 500,   50, 74.0, 53.0,  0.5,    2, 0},
  {"GameObjSharp",         16,  16, "GameExplosion16",      10,   300, 200,    5,  8.0,  7.0,  2.0,    5, 0},
  {"GameObjHarf",          16,  16, "GameExplosion16",       5,   100,  50,    5,  8.0,  6.0,  2.5,    1, 0},
  {"GameObjTrident",       16,  16, "GameExplosion16",      15,   500,  15,    5,  8.0,  6.0,  3.0,    3, 0},
};
// clang-format on

// One started field for every case of the tables; each case empties its table.
class SharedField : public ::testing::Test {
 protected:
  // Builds and starts one field before the first test of the suite, so every case shares it
  // instead of starting a field each time.
  static void SetUpTestSuite() {
    hf = new HeadlessField;
    hf->Start();
  }
  static void TearDownTestSuite() {
    delete hf;
    hf = nullptr;
  }
  // Empties the enemy table after each case. Without this, enemies from earlier cases would hold
  // slot 0, and the launcher test's check on RefObjEnemy(0) would see the wrong object.
  void TearDown() override { hf->Field().ClearEnemys(); }
  static HeadlessField* hf;
};
// The shared field pointer is null until SetUpTestSuite runs.
HeadlessField* SharedField::hf = nullptr;

class KindsTwoTable : public SharedField, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindsTwoTable, AResetSetsTheKindsConstantsAndItsFirstCell) {
  const KindCase& c = GetParam();
  const std::shared_ptr<GameObjEnemy> kind = MakeKind(c.name);
  ASSERT_NE(kind, nullptr) << c.name << " is missing from the registry";
  EXPECT_EQ(NameOf(kind.get()), c.name) << "the registry's name is the class's";
  // The kind is given the field before it is reset, the same order the objects go through in play.
  kind->GameSetup(&hf->Field());
  kind->GameReset();
  EXPECT_EQ(kind->RefWidth(), c.width);
  EXPECT_EQ(kind->RefHeight(), c.height);
  EXPECT_EQ(NameOf(kind->Explosion().get()), c.explosion);
  EXPECT_EQ(kind->Score(), c.score);
  EXPECT_EQ(kind->Life(), c.life);
  EXPECT_EQ(kind->RefAttack(), c.attack);
  EXPECT_EQ(kind->Defense(), c.defense);
  EXPECT_DOUBLE_EQ(kind->RefBoundOut(), c.boundOut);
  EXPECT_DOUBLE_EQ(kind->RefBoundIn(), c.boundIn);
  EXPECT_DOUBLE_EQ(kind->SpeedR(), c.speed);
  EXPECT_EQ(kind->RotationMoment(), c.rotationMoment);
  // Counts only the slots; which launcher sits in each slot is checked by the owners' slot test.
  EXPECT_EQ(static_cast<int>(kind->Launchers().size()), c.launchers);
  EXPECT_EQ(kind->PictIndexX(), 0);
  if (c.name != std::string("GameObjPulseField")) {
    EXPECT_EQ(kind->PictIndexY(), 0) << "only the pulse field starts on a random row";
  }
  EXPECT_EQ(kind->Status(), 0) << "set up and reset, not yet in play";
}

// Names each instantiation after its class, for example
// Kinds/KindsTwoTable.AResetSetsTheKindsConstantsAndItsFirstCell/GameObjThorn. This works because
// every class name is a valid test-name identifier.
INSTANTIATE_TEST_SUITE_P(Kinds, KindsTwoTable, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           return std::string(info.param.name);
                         });

// The equal sizes and the one-hit-per-name check together pin the registry to exactly the table.
// With 23 rows, 23 makers and each of the 23 distinct names found once, there is no room for a
// duplicate or an extra maker.
TEST(KindsTwoRegistry, ListsEveryKindOfTheTableOnce) {
  EXPECT_EQ(KindMakersTwo().size(), std::size(kKindCases));
  for (const auto& c : kKindCases) {
    int found = 0;
    for (const auto& maker : KindMakersTwo()) found += std::string(maker.name) == c.name ? 1 : 0;
    EXPECT_EQ(found, 1) << c.name;
  }
}

// One row of what a launcher must build. The enemy, bhv and gunner fields are class names as
// NameOf gives them, and the offset is where the launcher sits relative to its owner.
struct LauncherCase {
  const char* name;
  const char* enemy;
  const char* bhv;
  const char* gunner;
  const char* option;  // "-" none, else the text or the number as text
  int offsetX, offsetY;
};

void PrintTo(const LauncherCase& c, std::ostream* os) { *os << c.name; }

// Turns the enemy's option variant into text so the table can hold it as a string. For example,
// int 6 becomes "6" and the string "R" stays "R"; any other alternative gives "-".
std::string OptionText(const GameOption& option) {
  if (const auto* text = std::get_if<std::string>(&option)) return *text;
  if (const auto* n = std::get_if<int>(&option)) return std::to_string(*n);
  return "-";
}

// clang-format off
const LauncherCase kLauncherCases[] = {
  // launcher                  enemy                 behaviour                  gunner                 option  offset
  {"GameSlaveSuperShield",   "GameObjSuperShield", "GameBhvDown",             "none",               "-",      0,  74},
  {"GameSlaveSuperMinionR",  "GameObjSuperMinion", "GameBhvRight100Stay",     "GameGunnerSpotSlow", "R",     55,   0},
  {"GameSlaveSuperMinionL",  "GameObjSuperMinion", "GameBhvLeft100Stay",      "GameGunnerSpotSlow", "L",    -55,   0},
  {"GameSlaveSuperStealthR", "GameObjSuperStelth", "GameBhvDown2RightChaseL", "none",               "R",     23,  32},
  {"GameSlaveSuperStealthL", "GameObjSuperStelth", "GameBhvDown2LeftChaseL",  "none",               "L",    -23,  32},
  {"GameSlaveSuperRunnerR",  "GameObjRunner",      "GameBhvUp2Right",         "none",               "-",     23, -32},
  {"GameSlaveSuperRunnerL",  "GameObjRunner",      "GameBhvUp2Left",          "none",               "-",    -23, -32},
  {"GameSlaveBolt",          "GameObjBolt",        "GameBhvAim",              "none",               "-",      0,   0},
  {"GameSlaveLeafUR",        "GameObjLeaf",        "GameBhvUpRightChaseL",    "none",               "2",      0,   0},
  {"GameSlaveLeafDR",        "GameObjLeaf",        "GameBhvDownRightChaseL",  "none",               "6",      0,   0},
  {"GameSlaveLeafDL",        "GameObjLeaf",        "GameBhvDownLeftChaseL",   "none",               "10",     0,   0},
  {"GameSlaveLeafUL",        "GameObjLeaf",        "GameBhvUpLeftChaseL",     "none",               "14",     0,   0},
  {"GameSlavePulseField",    "GameObjPulseField",  "GameBhvChaseS",           "none",               "-",      0,   0},
  {"GameSlaveNeedle",        "GameObjNeedle",      "GameBhvAim",              "none",               "-",      0,   0},
};
// clang-format on

class KindsTwoLauncherTable : public SharedField, public ::testing::WithParamInterface<LauncherCase> {};

TEST_P(KindsTwoLauncherTable, BuildsItsEnemyWithBehaviourGunnerOptionAndOffset) {
  const LauncherCase& c = GetParam();
  const std::shared_ptr<GameSlave> slave = MakeLauncher(c.name);
  ASSERT_NE(slave, nullptr) << c.name << " is missing from the registry";
  EXPECT_EQ(NameOf(slave.get()), c.name);
  // Setting up the launcher builds its enemy and puts it in the field's enemy table. Because
  // TearDown emptied that table, the enemy must land in slot 0.
  slave->GameSetup(&hf->Field());
  GameObjEnemy* enemy = slave->SlaveEnemy();
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(hf->Field().RefObjEnemy(0), enemy) << "registered in the field's table";
  EXPECT_EQ(enemy->Status(), 0) << "it waits, ready, for its release";
  EXPECT_EQ(NameOf(enemy), c.enemy);
  EXPECT_EQ(NameOf(enemy->RefBihavior()), c.bhv);
  EXPECT_EQ(NameOf(enemy->RefGunner()), c.gunner);
  EXPECT_EQ(OptionText(enemy->Option()), c.option);
  EXPECT_EQ(slave->RefOffsetX(), c.offsetX);
  EXPECT_EQ(slave->RefOffsetY(), c.offsetY);
}

INSTANTIATE_TEST_SUITE_P(Launchers, KindsTwoLauncherTable, ::testing::ValuesIn(kLauncherCases),
                         [](const ::testing::TestParamInfo<LauncherCase>& info) {
                           return std::string(info.param.name);
                         });

// Same exact-match reasoning as for the kinds: 14 rows, 14 makers, and each name found once.
TEST(KindsTwoRegistry, ListsEveryLauncherOfTheTableOnce) {
  EXPECT_EQ(LauncherMakersTwo().size(), std::size(kLauncherCases));
  for (const auto& c : kLauncherCases) {
    int found = 0;
    for (const auto& maker : LauncherMakersTwo()) found += std::string(maker.name) == c.name ? 1 : 0;
    EXPECT_EQ(found, 1) << c.name;
  }
}

// An owner and the launcher class names expected in its slots, in order. A name may repeat, as
// with the archer's three needle launchers.
struct SlotCase {
  const char* owner;
  std::vector<std::string> launchers;
};

// Runs on its own field rather than the shared one, because the check is about where each enemy
// lands in a table emptied for each owner.
TEST(KindsTwoOwners, SetUpTheirLaunchersInSlotOrderAheadOfThemselvesInTheEnemyTable) {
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
    // Clears the table before each owner, so the i-th launcher's enemy is expected at index i.
    // Leftovers from the previous owner would shift every index.
    hf.Field().ClearEnemys();
    const std::shared_ptr<GameObjEnemy> owner = MakeKind(c.owner);
    ASSERT_NE(owner, nullptr) << c.owner;
    owner->GameSetup(&hf.Field());
    std::vector<std::string> got;
    // For each slot, checks that the launcher points back at its owner and that its enemy sits at
    // table index i. Slots 0 to n-1 going to launchers means they were registered before the owner
    // itself.
    for (size_t i = 0; i < owner->Launchers().size(); ++i) {
      const auto& slave = owner->Launchers()[i];
      got.push_back(NameOf(slave.get()));
      EXPECT_EQ(slave->Owner(), owner.get()) << c.owner;
      EXPECT_EQ(hf.Field().RefObjEnemy(static_cast<int>(i)), slave->SlaveEnemy()) << c.owner << " slot " << i;
    }
    EXPECT_EQ(got, c.launchers) << c.owner;
  }
  // Leaves the field empty before it is destroyed.
  hf.Field().ClearEnemys();
}

}  // namespace
