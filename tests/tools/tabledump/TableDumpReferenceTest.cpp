// The table dump held against its stored copy: any change to a kind,
// launcher, behaviour, gunner, stage or scenario list shows as a difference
// of tabledump.json, rewritten with SKR_REWRITE_REPLAYS=1 after a deliberate
// change.
#include <gtest/gtest.h>

#include <QProcess>
#include <string>

#include "common/ReferenceFile.h"

namespace {

constexpr const char* kRewrite = "SKR_REWRITE_REPLAYS=1 ctest -R TableDumpReference";

TEST(TableDumpReference, MatchesItsStoredFile) {
  QProcess p;
  p.start(QStringLiteral(SKR_TABLEDUMP_PATH), {});
  ASSERT_TRUE(p.waitForFinished(60'000)) << "tabledump did not finish";
  ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QByteArray out = p.readAllStandardOutput();
  ASSERT_FALSE(out.isEmpty());
  CheckReferenceText(out.toStdString(), SKR_TABLEDUMP_REFERENCE, "the table dump", kRewrite);
}

}  // namespace
