// The one main of every test program: an offscreen QApplication (pictures,
// fonts and widgets need one; a QGuiApplication for the programs of the
// layers without widgets), FatalError that throws instead of exiting, a
// fixed seed for Rnd() at the start of every test, so that a test meets the
// same numbers whether it runs alone or after others in the same process,
// and a record of every skipped case (SkippedCases.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#ifdef SKR_TEST_MAIN_GUI_ONLY
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

#include "common/SkippedCases.h"
#include "platform/Error.h"
#include "platform/Random.h"

namespace {

constexpr std::uint64_t kTestSeed = 12345;

class SeedEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { platform::SeedRandom(kTestSeed); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TestApplication app(argc, argv);
  platform::SetFatalErrorThrows(true);
  platform::SeedRandom(kTestSeed);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  unit.listeners().Append(new SeedEachTest);  // gtest owns it
  const std::filesystem::path skipFile = skipped_cases::FileOfThisRun(argv[0]);
  if (!skipFile.empty()) unit.listeners().Append(new skipped_cases::RecordSkips(skipFile));
  const int status = RUN_ALL_TESTS();
  // A run whose every case was skipped tells ctest so (SKIP_RETURN_CODE).
  if (status == 0 && unit.successful_test_count() == 0 && unit.skipped_test_count() > 0)
    return skipped_cases::kAllSkippedExit;
  return status;
}
