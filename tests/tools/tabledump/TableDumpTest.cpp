// tabledump prints one JSON document whose behaviour and gunner sections name
// every variant, with the shape the review reads.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cmath>
#include <set>
#include <string>

#include "kinds/Registry.h"

namespace {

// Runs tabledump once for the whole suite and keeps its parsed stdout in the static root_, which
// every test reads.
class TableDump : public ::testing::Test {
 protected:
  // An ASSERT failure here only returns from this static function and leaves root_ null. SetUp
  // then fails each test with a message instead of dereferencing null. The wait is at most 60 s,
  // and a nonzero exit shows the program's stderr.
  static void SetUpTestSuite() {
    QProcess p;
    p.start(QStringLiteral(SKR_TABLEDUMP_PATH), {});
    ASSERT_TRUE(p.waitForFinished(60'000)) << "tabledump did not finish";
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(doc.isObject());
    // root_ is set only once every check above has passed; TearDownTestSuite frees it.
    root_ = new QJsonObject(doc.object());
  }
  static void TearDownTestSuite() {
    delete root_;
    // Reset so the null check in SetUp still holds if the suite runs again in the same process.
    root_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(root_, nullptr) << "the document did not parse"; }

  // Collects the name member of each maker into a set, so order and duplicates drop out. Because
  // JSON keys are unique too, comparing with Keys checks that the dump and the registry name the
  // same variants.
  template <class Makers>
  static std::set<std::string> Names(const Makers& makers) {
    std::set<std::string> names;
    for (const auto& m : makers) names.insert(m.name);
    return names;
  }
  static std::set<std::string> Keys(const QJsonObject& o) {
    std::set<std::string> keys;
    for (const QString& k : o.keys()) keys.insert(k.toStdString());
    return keys;
  }

  static QJsonObject* root_;
};

QJsonObject* TableDump::root_ = nullptr;

TEST_F(TableDump, NamesAll35BehavioursWithTheirRows) {
  const QJsonObject bhv = (*root_)["behaviours"].toObject();
  // The count guards what set equality alone cannot show: a duplicate name in the registry would
  // shrink the set but not the JSON.
  EXPECT_EQ(bhv.size(), 35);
  EXPECT_EQ(Keys(bhv), Names(BehaviourMakers()));
  for (const QString& name : bhv.keys()) {
    const QJsonObject b = bhv[name].toObject();
    for (const char* key : {"initialPosX", "initialPosY", "initialSpeedD", "score", "actions"})
      EXPECT_TRUE(b.contains(key)) << name.toStdString() << " lacks " << key;
    EXPECT_FALSE(b["actions"].toArray().isEmpty()) << name.toStdString();
    // Each action row must have six entries, as in the two rows checked in full below.
    for (const QJsonValue& a : b["actions"].toArray()) EXPECT_EQ(a.toArray().size(), 6) << name.toStdString();
  }
  // Two rows in full: the projectile aim and a looping chase.
  // One action: the element is wrapped in a QJsonValue, since a braced list of
  // one QJsonArray is a copy of it to Clang and a list of one to GCC.
  EXPECT_EQ(bhv["GameBhvAim"].toObject()["actions"].toArray(),
            (QJsonArray{QJsonValue(QJsonArray{1, 0, 0, 5, 2, -1})}));
  // These two rows are checked field by field, alongside the contains checks above.
  EXPECT_EQ(bhv["GameBhvAim"].toObject()["initialSpeedD"].toInt(), -1);
  EXPECT_EQ(bhv["GameBhvAim"].toObject()["score"].toInt(), 2);
  EXPECT_EQ(bhv["GameBhvChaseL"].toObject()["actions"].toArray(),
            (QJsonArray{QJsonArray{1, 0, 0, 15, 0, -1}, QJsonArray{-1, 0, 0, 50, 0, 0}}));
}

// Besides the names, each gunner needs a positive score and at least one fire step and shot.
TEST_F(TableDump, NamesAll20GunnersWithTheirShotsInTheCanonicalSetting) {
  const QJsonObject gun = (*root_)["gunners"].toObject();
  EXPECT_EQ(gun.size(), 20);
  EXPECT_EQ(Keys(gun), Names(GunnerMakers()));
  for (const QString& name : gun.keys()) {
    const QJsonObject g = gun[name].toObject();
    EXPECT_GT(g["score"].toInt(), 0) << name.toStdString();
    EXPECT_FALSE(g["fires"].toArray().isEmpty()) << name.toStdString() << ": the fighter is in every reach";
    EXPECT_FALSE(g["shots"].toArray().isEmpty()) << name.toStdString();
  }
  // The fighter straight below the owner: aimed bullets fly at pi.
  const QJsonObject spot = gun["GameGunnerSpotSlow"].toObject();
  EXPECT_EQ(spot["fires"].toArray().first().toInt(), 4);
  // Fire steps 4 to 376 at the interval of 31 that the message lists give (376 - 4) / 31 + 1 = 13
  // entries.
  EXPECT_EQ(spot["fires"].toArray().size(), 13) << "4, 35, ... 376 within 400 gun steps";
  // The second entry of each shot is compared with pi within 1e-12, since it is a computed double.
  for (const QJsonValue& s : spot["shots"].toArray()) EXPECT_NEAR(s.toArray()[1].toDouble(), M_PI, 1e-12);
  const QJsonObject nova = gun["GameGunnerNova"].toObject();
  // Nova's three fire steps are 151 apart: 5, 156, 307.
  EXPECT_EQ(nova["fires"].toArray(), (QJsonArray{5, 156, 307}));
  EXPECT_EQ(nova["shots"].toArray().size(), 32);
}

// Scenarios and stages are only counted, while kinds and launchers are also matched by name
// against the registry.
TEST_F(TableDump, NamesEveryKindLauncherScenarioAndStageReadBackFromTheBuiltObjects) {
  EXPECT_EQ((*root_)["kinds"].toObject().size(), 51);
  EXPECT_EQ((*root_)["launchers"].toObject().size(), 24);
  EXPECT_EQ((*root_)["scenarios"].toObject().size(), 10);
  EXPECT_EQ((*root_)["stages"].toObject().size(), 72);
  EXPECT_EQ(Keys((*root_)["kinds"].toObject()), Names(KindMakers()));
  EXPECT_EQ(Keys((*root_)["launchers"].toObject()), Names(LauncherMakers()));

  // One row of each section in full.
  const QJsonObject block = (*root_)["kinds"].toObject()["GameObjBlock"].toObject();
  EXPECT_EQ(block["score"].toInt(), 10);
  EXPECT_EQ(block["life"].toInt(), 100);
  EXPECT_EQ(block["cell"].toArray(), (QJsonArray{16, 16}));
  EXPECT_EQ(block["explosion"].toString(), QStringLiteral("GameExplosion16"));
  const QJsonObject fire = (*root_)["launchers"].toObject()["GameSlaveFire"].toObject();
  EXPECT_EQ(fire["enemy"].toString(), QStringLiteral("GameObjFire"));
  EXPECT_EQ(fire["behaviour"].toString(), QStringLiteral("GameBhvAim"));
  // A launcher without a gunner has that field written as JSON null.
  EXPECT_TRUE(fire["gunner"].isNull());
  const QJsonObject area1 = (*root_)["scenarios"].toObject()["GameScenario1"].toObject();
  EXPECT_EQ(area1["condition"].toInt(), 2);
  EXPECT_EQ(area1["stages"].toArray().size(), 8);
  const QJsonObject opening = (*root_)["stages"].toObject()["GameStg1000"].toObject();
  const QJsonObject sign = opening["objects"].toArray().first().toObject();
  EXPECT_EQ(sign["enemy"].toString(), QStringLiteral("GameObjAreadisp"));
  EXPECT_EQ(sign["option"].toObject()["int"].toInt(), 1);
  EXPECT_EQ(sign["gift"].toObject()["rate"].toInt(), 5);
  const QJsonObject event = opening["events"].toArray().first().toObject();
  EXPECT_EQ(event["step"].toInt(), 60);
  EXPECT_EQ(event["y"].toInt(), -30);
}

}  // namespace
