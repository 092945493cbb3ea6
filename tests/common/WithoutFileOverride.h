#pragma once
// File modes do not bind the superuser, who reads and writes past them
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH). A case that needs them to bind
// runs, under the superuser, in a child of its own test program that stays
// the same user but has neither capability: it still owns the case's private
// temporary folders, which another user could not enter. The child's result
// (passed, failed with its output, or skipped with its reason) is the case's.
//
//   if (!FileModesBind()) return RunThisCaseWithoutFileOverride();
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/SkippedCases.h"
#include "common/StateWait.h"
#include "common/TempFolder.h"

// Whether this process is held by file modes: it has neither capability.
inline bool FileModesBind() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() != 0;
  const auto has = [&data](unsigned cap) {
    return (data[CAP_TO_INDEX(cap)].effective & CAP_TO_MASK(cap)) != 0;
  };
  return !has(CAP_DAC_OVERRIDE) && !has(CAP_DAC_READ_SEARCH);
}

namespace without_file_override {

// Marks the child, so that it never starts a child of its own.
inline constexpr char kChildMark[] = "SKR_CASE_WITHOUT_FILE_OVERRIDE";
// The child's exit when the capabilities could not be dropped (no CAP_SETPCAP).
inline constexpr int kCannotDrop = 125;

inline std::string Joined(const std::vector<std::string>& reasons) {
  std::string joined;
  for (const std::string& r : reasons) joined += (joined.empty() ? "" : "; ") + r;
  return joined.empty() ? "no reason recorded" : joined;
}

}  // namespace without_file_override

inline void RunThisCaseWithoutFileOverride() {
  using namespace without_file_override;
  const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info.test_suite_name()) + "." + info.name();
  if (std::getenv(kChildMark)) {
    GTEST_SKIP() << "file modes do not bind even without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH";
  }
  TempFolder records;  // what the child skipped, if it did
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* gtestPart : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_FILTER", "GTEST_OUTPUT"}) {
    environment.remove(QString::fromLatin1(gtestPart));
  }
  environment.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
  environment.insert(QStringLiteral("SKR_SKIPPED_DIR"), QString::fromStdString(records.Path().string()));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // Taken from the bounding set, the two are not among the superuser's
  // capabilities after exec.
  child.setChildProcessModifier([] {
    if (::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0) {
      ::_exit(kCannotDrop);
    }
  });
  child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
              {QString::fromStdString("--gtest_filter=" + name)});
  const bool finished = child.waitForFinished(kStateWaitMs);
  if (!finished) {
    child.kill();
    child.waitForFinished();
  }
  const std::string said = child.readAll().toStdString();
  const bool exited = finished && child.exitStatus() == QProcess::NormalExit;
  const int code = exited ? child.exitCode() : -1;
  if (code == kCannotDrop) {
    GTEST_SKIP() << "file modes do not bind the superuser, and no child without CAP_DAC_OVERRIDE and "
                    "CAP_DAC_READ_SEARCH could be made here (dropping them needs CAP_SETPCAP)";
  }
  if (code == skipped_cases::kAllSkippedExit) {  // its one case
    GTEST_SKIP() << "skipped in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH: "
                 << Joined(skipped_cases::ReasonsIn(records.Path()));
  }
  // Passed only if the child ran this very case and it passed.
  const std::string passed = "[       OK ] " + name;
  const std::size_t at = said.find(passed);
  const bool ranAndPassed = at != std::string::npos && at + passed.size() < said.size() &&
                            (said[at + passed.size()] == ' ' || said[at + passed.size()] == '\n');
  if (code == 0 && ranAndPassed) return;
  ADD_FAILURE() << "in a child without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, " << name
                << (!finished ? " did not finish"
                    : !exited ? " was ended by a signal"
                              : " exited with " + std::to_string(code))
                << ":\n"
                << said;
}
