#pragma once
// File modes do not bind the superuser, who reads and writes past them
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH). A case that needs them to bind
// runs, under the superuser, in a child of its own test program that stays
// the same user but holds neither capability: it still owns the case's
// private temporary folders, which another user could not enter. The child's
// result (passed, failed with its output, or skipped with its reason) is the
// case's.
//
//   if (!FileModesBind()) return RunThisCaseWithoutFileOverride();
//
// The verdict is read from the result file the child writes (gtest's JSON
// report, in a private folder) and from how it ended, never from what it
// printed. The child runs exactly this one case, with none of the parent's
// GTEST_ variables (nor those of a test runner gtest reads): only the command
// line below sets how it runs.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/SkippedCases.h"
#include "common/StateWait.h"
#include "common/TempFolder.h"

namespace without_file_override {

// The two capabilities that let the superuser past file modes.
inline constexpr unsigned kFileOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
inline constexpr const char* kFileOverrideNames[] = {"CAP_DAC_OVERRIDE", "CAP_DAC_READ_SEARCH"};

// This process's capability sets, read from and written to the kernel.
struct Capabilities {
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};

  bool Read() { return Call(SYS_capget); }
  bool Write() { return Call(SYS_capset); }
  bool Effective(unsigned cap) const { return (sets[CAP_TO_INDEX(cap)].effective & CAP_TO_MASK(cap)) != 0; }

 private:
  bool Call(long number) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(number, &header, sets) == 0;
  }
};

// This process's capability sets; none where the kernel does not tell them.
inline std::optional<Capabilities> OwnCapabilities() {
  Capabilities caps;
  if (!caps.Read()) return std::nullopt;
  return caps;
}

// Marks the child, so that it never starts a child of its own.
inline constexpr char kChildMark[] = "SKR_CASE_WITHOUT_FILE_OVERRIDE";
// The child's exit when it could not give up the capabilities before exec.
inline constexpr int kCannotDrop = 125;

}  // namespace without_file_override

// The names of the two that this process holds in its effective set, joined
// by " and "; empty where it holds neither. Without a kernel answer the
// superuser is taken to hold both.
inline std::string HeldFileOverrides() {
  using namespace without_file_override;
  const std::optional<Capabilities> caps = OwnCapabilities();
  if (!caps && ::geteuid() != 0) return {};
  std::string held;
  for (std::size_t i = 0; i < std::size(kFileOverrides); ++i) {
    if (caps && !caps->Effective(kFileOverrides[i])) continue;
    held += (held.empty() ? "" : " and ") + std::string(kFileOverrideNames[i]);
  }
  return held;
}

// Whether this process is held by file modes: it has neither capability.
inline bool FileModesBind() { return HeldFileOverrides().empty(); }

// Why no child without the two can be made here, or empty where one can. The
// child gives them up from its inheritable and ambient sets, which needs no
// privilege, and from its bounding set, which needs CAP_SETPCAP unless they
// are out of it already. RunThisCaseWithoutFileOverride decides by this, and
// so do the tests that predict what it does (file_override_probe).
inline std::string WhyNoChildWithoutFileOverride() {
  using namespace without_file_override;
  bool bounded = false;
  for (unsigned cap : kFileOverrides) bounded = bounded || ::prctl(PR_CAPBSET_READ, cap, 0, 0, 0) != 0;
  if (!bounded) return {};
  const std::optional<Capabilities> caps = OwnCapabilities();
  if (caps && caps->Effective(CAP_SETPCAP)) return {};
  return "dropping them from the bounding set needs CAP_SETPCAP";
}

namespace without_file_override {

// Run in the forked child before exec, so only system calls. The superuser's
// permitted set after exec is its inheritable set joined with its bounding
// set (and the ambient set), so the two leave all three.
inline bool DropFileOverridesForExec() {
  Capabilities caps;
  if (!caps.Read()) return false;
  for (unsigned cap : kFileOverrides) caps.sets[CAP_TO_INDEX(cap)].inheritable &= ~CAP_TO_MASK(cap);
  if (!caps.Write()) return false;
  for (unsigned cap : kFileOverrides) {
    // EINVAL: a kernel without ambient capabilities, so none to lower.
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_LOWER, cap, 0, 0) != 0 && errno != EINVAL) return false;
    if (::prctl(PR_CAPBSET_READ, cap, 0, 0, 0) == 1 && ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
      return false;
  }
  return true;
}

// The parent's environment without anything that tells gtest how to run:
// its own variables and those of a test runner it reads (a filter, fail
// fast, a report file, the runner's premature-exit file, which the child
// would delete).
inline QProcessEnvironment ChildEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : environment.keys()) {
    if (name.startsWith(QLatin1String("GTEST_")) || name.startsWith(QLatin1String("TESTBRIDGE_")) ||
        name == QLatin1String("TEST_PREMATURE_EXIT_FILE") || name == QLatin1String("XML_OUTPUT_FILE")) {
      environment.remove(name);
    }
  }
  environment.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
  return environment;
}

enum class Outcome { kPassed, kFailed, kSkipped, kNoResult };

struct Result {
  Outcome outcome = Outcome::kNoResult;
  std::string why;  // for kNoResult: what the report lacked
};

// What the child's report says of Suite.Case, which must be the one case it
// ran. A failure anywhere in the report (also outside a case) fails it.
inline Result ResultIn(const std::filesystem::path& report, const std::string& suite,
                       const std::string& name) {
  QFile file(QString::fromStdString(report.string()));
  if (!file.open(QIODevice::ReadOnly)) return {Outcome::kNoResult, "wrote no result"};
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return {Outcome::kNoResult, "wrote a result that is not a JSON report"};
  bool failures = false;
  std::vector<QJsonObject> ours;
  std::string other;  // the first case run besides this one
  for (const QJsonValue suiteEntry : document.object().value(QLatin1String("testsuites")).toArray()) {
    const QString suiteName = suiteEntry.toObject().value(QLatin1String("name")).toString();
    for (const QJsonValue caseEntry : suiteEntry.toObject().value(QLatin1String("testsuite")).toArray()) {
      const QJsonObject c = caseEntry.toObject();
      failures = failures || !c.value(QLatin1String("failures")).toArray().isEmpty();
      const QString caseName = c.value(QLatin1String("name")).toString();
      if (suiteName.toStdString() == suite && caseName.toStdString() == name)
        ours.push_back(c);
      else if (c.value(QLatin1String("status")).toString() == QLatin1String("RUN"))
        other = other.empty() ? (suiteName + u'.' + caseName).toStdString() : other;
    }
  }
  if (failures) return {Outcome::kFailed, {}};
  if (!other.empty()) return {Outcome::kNoResult, "ran other cases too (" + other + ")"};
  if (ours.size() != 1 || ours.front().value(QLatin1String("status")).toString() != QLatin1String("RUN"))
    return {Outcome::kNoResult, "did not report this case as run"};
  const QString result = ours.front().value(QLatin1String("result")).toString();
  if (result == QLatin1String("COMPLETED")) return {Outcome::kPassed, {}};
  if (result == QLatin1String("SKIPPED")) return {Outcome::kSkipped, {}};
  return {Outcome::kNoResult, "reported the result \"" + result.toStdString() + "\""};
}

inline std::string Joined(const std::vector<std::string>& reasons) {
  std::string joined;
  for (const std::string& r : reasons) joined += (joined.empty() ? "" : "; ") + r;
  return joined.empty() ? "no reason recorded" : joined;
}

}  // namespace without_file_override

inline void RunThisCaseWithoutFileOverride() {
  using namespace without_file_override;
  const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string suite = info.test_suite_name();
  const std::string name = suite + "." + info.name();
  if (std::getenv(kChildMark)) {
    // Checked before the case goes on, so that the reason is true.
    if (const std::string held = HeldFileOverrides(); !held.empty()) {
      GTEST_SKIP() << "the child made to run without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH still holds "
                   << held << " in its effective set";
    }
    GTEST_SKIP() << "file modes do not bind even without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH";
  }
  if (const std::string why = WhyNoChildWithoutFileOverride(); !why.empty()) {
    GTEST_SKIP() << "file modes do not bind the superuser, and no child without CAP_DAC_OVERRIDE and "
                    "CAP_DAC_READ_SEARCH could be made here ("
                 << why << ")";
  }
  const TempFolder own;  // the child's report and what it skipped
  const std::filesystem::path report = own.Path() / "result.json";
  const std::filesystem::path records = own.Path() / "skipped";
  QProcessEnvironment environment = ChildEnvironment();
  environment.insert(QStringLiteral("SKR_SKIPPED_DIR"), QString::fromStdString(records.string()));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.setChildProcessModifier([] {
    if (!DropFileOverridesForExec()) ::_exit(kCannotDrop);
  });
  // The parent runs this case, so the child runs it too, were it a disabled one.
  child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
              {QString::fromStdString("--gtest_filter=" + name),
               QString::fromStdString("--gtest_output=json:" + report.string()),
               QStringLiteral("--gtest_also_run_disabled_tests")});
  const bool started = child.waitForStarted(kStateWaitMs);
  const bool finished = started && child.waitForFinished(kStateWaitMs);
  if (started && !finished) {
    child.kill();
    child.waitForFinished();
  }
  const std::string said = child.readAll().toStdString();
  const bool exited = finished && child.exitStatus() == QProcess::NormalExit;
  const int code = exited ? child.exitCode() : -1;
  const Result result = exited && code != kCannotDrop ? ResultIn(report, suite, info.name()) : Result{};
  if (result.outcome == Outcome::kPassed && code == 0) return;
  if (result.outcome == Outcome::kSkipped && code == skipped_cases::kAllSkippedExit) {
    GTEST_SKIP() << "skipped in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH: "
                 << Joined(skipped_cases::ReasonsIn(records));
  }
  const std::string exitNote = " (it exited with " + std::to_string(code) + ")";
  const auto how = [&]() -> std::string {
    if (!started) return "could not be started: " + child.errorString().toStdString();
    if (!finished) return "did not finish within " + std::to_string(kStateWaitMs / 1000) + " s";
    if (!exited) return "was ended by a signal";
    if (code == kCannotDrop)
      return "could not give up CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH before it started";
    switch (result.outcome) {
      case Outcome::kFailed:
        return "failed" + exitNote;
      case Outcome::kNoResult:
        return result.why + exitNote;
      case Outcome::kPassed:
        return "reported the case passed" + exitNote;
      case Outcome::kSkipped:
        return "reported the case skipped" + exitNote;
    }
    return {};
  };
  ADD_FAILURE() << "in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, " << name << " " << how()
                << ":\n"
                << said;
}
