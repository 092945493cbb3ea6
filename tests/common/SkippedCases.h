#pragma once
// Every case a test program skips goes, with the reason it gave, to a file of
// the skip folder, a line each: "Suite.Case<TAB>reason". ctest counts a suite
// whose other cases pass as passed, so scripts/skipped reads the folder after
// a run and names them. The folder is $SKR_SKIPPED_DIR, else the build's
// (SKR_DEFAULT_SKIPPED_DIR, given by tests/CMakeLists.txt). A program run
// writes one file, named after the program and the part of it the run covers
// (its filter and its shard), so that running the same part again replaces it.
// The file is made when the run starts, empty if nothing is skipped, so that
// scripts/skipped can tell a run that skipped nothing from no run at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skipped_cases {

// The test main's exit when every case it ran was skipped: ctest's
// SKIP_RETURN_CODE (GTestSuites.cmake).
inline constexpr int kAllSkippedExit = 77;

inline std::filesystem::path Folder() {
  if (const char* dir = std::getenv("SKR_SKIPPED_DIR"); dir && *dir) return dir;
#ifdef SKR_DEFAULT_SKIPPED_DIR
  return SKR_DEFAULT_SKIPPED_DIR;
#else
  return {};
#endif
}

// The file of this program run, or none without a folder. Called after
// InitGoogleTest, which reads the filter.
inline std::filesystem::path FileOfThisRun(const char* program) {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return {};
  std::string part = GTEST_FLAG_GET(filter);
  for (const char* shard : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS"}) {
    part += '|';
    if (const char* value = std::getenv(shard)) part += value;
  }
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(part));
  return folder / (std::filesystem::path(program).filename().string() + "-" + hash + ".txt");
}

class RecordSkips : public testing::EmptyTestEventListener {
 public:
  explicit RecordSkips(std::filesystem::path file) : file_(std::move(file)) {}

  // Replaces what an earlier run of this part skipped with an empty record.
  void OnTestProgramStart(const testing::UnitTest&) override {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream(file_, std::ios::trunc);
  }

  // The names come from the start events: gtest holds its lock while it
  // reports a result, so UnitTest::current_test_info() would wait forever here.
  void OnTestSuiteStart(const testing::TestSuite& suite) override {
    name_ = std::string(suite.name()) + ".*";
  }
  void OnTestStart(const testing::TestInfo& info) override {
    name_ = std::string(info.test_suite_name()) + "." + info.name();
  }
  void OnTestEnd(const testing::TestInfo& info) override {
    name_ = std::string(info.test_suite_name()) + ".*";
  }
  void OnTestSuiteEnd(const testing::TestSuite&) override { name_ = "(the program)"; }

  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.skipped()) return;
    std::string reason = result.message();
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    for (char& c : reason) {
      if (c == '\n' || c == '\t') c = ' ';
    }
    if (reason.empty()) reason = "no reason given";
    std::ofstream(file_, std::ios::app) << name_ << '\t' << reason << '\n';
  }

 private:
  std::filesystem::path file_;
  std::string name_ = "(the program)";
};

// The reasons recorded in a folder's files, in no particular order.
inline std::vector<std::string> ReasonsIn(const std::filesystem::path& folder) {
  std::vector<std::string> reasons;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::size_t tab = line.find('\t');
      reasons.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
  }
  return reasons;
}

}  // namespace skipped_cases
