// RunThisCaseWithoutFileOverride judged through the test main's fixture
// program: its child cases run under one table of environments and
// capability sets, and each ends as file_override_probe says it must here,
// under the same environment and capabilities. As the superuser the case runs
// in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, and its pass
// or failure is the child's whatever gtest prints; where no such child can be
// made it skips and says why; where file modes bind it runs in place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcessEnvironment>
#include <QString>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/ProgramRun.h"
#include "common/SkippedCases.h"
#include "common/TempFolder.h"
#include "common/WithoutFileOverride.h"

namespace {

constexpr char kChildSaid[] = "in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, ";
constexpr char kOwnFailure[] = "the fixture's failure where file modes bind";
// Stands for the row's temporary folder in an environment value.
constexpr char kHere[] = "{here}";

enum class Ends { kPasses, kFails, kAborts, kExitsWithoutResult };

struct Row {
  std::string name;
  std::vector<std::string> env;      // NAME=value for the fixture
  std::vector<std::string> wrapper;  // a setpriv line the fixture runs under
  Ends ends;
};

std::vector<Row> Rows() {
  const std::vector<std::pair<std::string, std::vector<std::string>>> environments = {
      {"NoGtestVariable", {}},
      {"GtestColorYes", {"GTEST_COLOR=yes"}},
      {"GtestBrief", {"GTEST_BRIEF=1"}},
      {"GtestPrintTimeOff", {"GTEST_PRINT_TIME=0"}},
      {"GtestRepeatTwice", {"GTEST_REPEAT=2"}},
      {"GtestOutputXml", {std::string("GTEST_OUTPUT=xml:") + kHere + "/report.xml"}},
  };
  // The superuser's capability sets that the child must not carry over, and
  // one without the capability that makes the child.
  const std::vector<std::pair<std::string, std::vector<std::string>>> capabilities = {
      {"InheritableOverrides", {"setpriv", "--inh-caps", "+dac_override,+dac_read_search"}},
      {"AmbientOverrides",
       {"setpriv", "--inh-caps", "+dac_override,+dac_read_search", "--ambient-caps",
        "+dac_override,+dac_read_search"}},
      {"WithoutSetpcap", {"setpriv", "--bounding-set", "-setpcap"}},
  };
  std::vector<Row> rows;
  for (const auto& [name, env] : environments) {
    rows.push_back({name + "_Passes", env, {}, Ends::kPasses});
    rows.push_back({name + "_Fails", env, {}, Ends::kFails});
  }
  for (const auto& [name, wrapper] : capabilities) {
    rows.push_back({name + "_Passes", {}, wrapper, Ends::kPasses});
    rows.push_back({name + "_Fails", {}, wrapper, Ends::kFails});
  }
  rows.push_back({"ChildAborts", {"SKR_FIXTURE_CHILD_END=abort"}, {}, Ends::kAborts});
  rows.push_back({"ChildExitsWithoutResult", {"SKR_FIXTURE_CHILD_END=exit"}, {}, Ends::kExitsWithoutResult});
  return rows;
}

// Names the row in failures, not its bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

const char* CaseOf(Ends ends) {
  switch (ends) {
    case Ends::kPasses:
      return "ChildSuite.PassesWhereFileModesBind";
    case Ends::kFails:
      return "ChildSuite.FailsWhereFileModesBind";
    default:
      return "ChildSuite.EndsAsToldWhereFileModesBind";
  }
}

// Runs a program under the row's wrapper with none of this process's GTEST_
// variables (this suite may run in shards) and the given ones.
ProgramRun RunUnder(const Row& row, const char* program, const std::vector<std::string>& args,
                    const std::vector<std::string>& env) {
  std::vector<std::string> changes;
  for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
    if (name.startsWith(QLatin1String("GTEST_"))) changes.push_back(name.toStdString());
  }
  changes.insert(changes.end(), env.begin(), env.end());
  if (row.wrapper.empty()) return RunProgram(program, args, "", changes);
  std::vector<std::string> line(row.wrapper.begin() + 1, row.wrapper.end());
  line.push_back(program);
  line.insert(line.end(), args.begin(), args.end());
  return RunProgram(row.wrapper.front().c_str(), line, "", changes);
}

std::string Replaced(std::string text, const std::string& by) {
  for (std::size_t at; (at = text.find(kHere)) != std::string::npos;) text.replace(at, sizeof kHere - 1, by);
  return text;
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

class ChildVerdict : public testing::TestWithParam<Row> {};

TEST_P(ChildVerdict, EndsAsTheProbeSays) {
  const Row& row = GetParam();
  const TempFolder here;
  std::vector<std::string> env;
  for (const std::string& e : row.env) env.push_back(Replaced(e, here.Path().string()));
  env.push_back("SKR_SKIPPED_DIR=" + (here.Path() / "skipped").string());

  const ProgramRun probe = RunUnder(row, SKR_FILE_OVERRIDE_PROBE, {}, env);
  const bool probed = probe.exited && probe.exitCode == 0;
  // A normal user cannot raise these capabilities, nor drop CAP_SETPCAP.
  if (!row.wrapper.empty() && !probed)
    GTEST_SKIP() << "setpriv cannot set the capabilities up here: " << probe.err;
  ASSERT_TRUE(probed) << probe.out << probe.err;
  const std::string where = probe.out.substr(0, probe.out.find('\n'));
  const bool inPlace = where == "in place";
  const bool inAChild = where == "in a child";
  const std::string noChild = "no child: ";
  ASSERT_TRUE(inPlace || inAChild || where.rfind(noChild, 0) == 0) << where;
  if (inPlace && (row.ends == Ends::kAborts || row.ends == Ends::kExitsWithoutResult)) {
    GTEST_SKIP() << "file modes bind here, so the child never starts, and in place the case would end the "
                    "fixture itself";
  }

  const std::string name = CaseOf(row.ends);
  const ProgramRun run = RunUnder(row, SKR_TEST_MAIN_FIXTURE, {"--gtest_filter=" + name}, env);
  const std::string said = run.out + run.err;
  ASSERT_TRUE(run.exited) << "the fixture itself ended by a signal or did not finish:\n" << said;

  const std::vector<std::string> reasons = skipped_cases::ReasonsIn(here.Path() / "skipped");
  if (!inPlace && !inAChild) {
    EXPECT_EQ(run.exitCode, skipped_cases::kAllSkippedExit) << where << "\n" << said;
    ASSERT_FALSE(reasons.empty()) << said;
    for (const std::string& reason : reasons)
      EXPECT_NE(reason.find("could be made here (" + where.substr(noChild.size()) + ")"), std::string::npos)
          << reason;
  } else {
    EXPECT_EQ(run.exitCode, row.ends == Ends::kPasses ? 0 : 1) << where << "\n" << said;
    EXPECT_TRUE(reasons.empty()) << where << ": skipped, " << reasons.front();
    const std::string childSays = kChildSaid + name;
    switch (row.ends) {
      case Ends::kPasses:
        EXPECT_EQ(said.find(kChildSaid), std::string::npos) << said;
        break;
      case Ends::kFails:
        EXPECT_NE(said.find(kOwnFailure), std::string::npos) << said;
        if (inAChild) {
          EXPECT_NE(said.find(childSays + " failed (it exited with 1)"), std::string::npos) << said;
        } else {
          EXPECT_EQ(said.find(kChildSaid), std::string::npos) << said;
        }
        break;
      case Ends::kAborts:
        EXPECT_NE(said.find(childSays + " was ended by a signal"), std::string::npos) << said;
        break;
      case Ends::kExitsWithoutResult:
        EXPECT_NE(said.find(childSays + " wrote no result"), std::string::npos) << said;
        break;
    }
  }
  // A report the parent was asked for is still written, with this case in it.
  if (std::any_of(row.env.begin(), row.env.end(),
                  [](const std::string& e) { return e.rfind("GTEST_OUTPUT=", 0) == 0; })) {
    const std::string xml = Contents(here.Path() / "report.xml");
    EXPECT_NE(xml.find("name=\"" + name.substr(name.find('.') + 1) + "\""), std::string::npos) << xml;
  }
}

// A child that was meant to lose the overrides but holds one still says so,
// and which, before the case goes on: run here as if it were that child.
TEST(ChildVerdictOfItsOwn, AChildStillHoldingAnOverrideNamesItInItsSkip) {
  const std::string held = HeldFileOverrides();
  if (held.empty()) GTEST_SKIP() << "file modes bind here: this process holds neither override";
  const TempFolder here;
  const Row row{"MarkedAsTheChild", {}, {}, Ends::kPasses};
  const ProgramRun run = RunUnder(
      row, SKR_TEST_MAIN_FIXTURE, {"--gtest_filter=ChildSuite.PassesWhereFileModesBind"},
      {std::string(without_file_override::kChildMark) + "=1", "SKR_SKIPPED_DIR=" + here.Path().string()});
  EXPECT_TRUE(run.exited && run.exitCode == skipped_cases::kAllSkippedExit) << run.out << run.err;
  EXPECT_EQ(
      skipped_cases::ReasonsIn(here.Path()),
      std::vector<std::string>{"the child made to run without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH still "
                               "holds " +
                               held + " in its effective set"});
}

INSTANTIATE_TEST_SUITE_P(Rows, ChildVerdict, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
