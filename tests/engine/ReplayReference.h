#pragma once
// Stored replay references: a whole game replayed for an (area, seed,
// difficulty) input, its result and checksums compared with a reference
// file named after the input (e.g. replays/test-stage_seed12345_level2.txt).
// After a deliberate change of play, rewrite the files with
//   SKR_REWRITE_REPLAYS=1 ctest --test-dir <build> -R ReplayReference
// and review the difference before committing it.
//
// A test program adds an input with one line of its table:
//   const ReplayReferenceCase kCases[] = {
//       {"test-stage", 0, 12345, 2},  // name, scenario index, seed, difficulty
//   };
// with the scenario factory that knows the area registered while it runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/ReferenceFile.h"
#include "engine/Replay.h"

struct ReplayReferenceCase {
  const char* name;  // the area's name in the file name
  int area;          // a scenario index the registered factory knows
  std::uint64_t seed;
  int difficulty;
};

inline std::string ReplayReferenceFileName(const ReplayReferenceCase& c) {
  return std::string(c.name) + "_seed" + std::to_string(c.seed) + "_level" + std::to_string(c.difficulty) +
         ".txt";
}

// A readable name for a parameterised case (letters, digits and '_' only).
inline std::string ReplayReferenceTestName(const ReplayReferenceCase& c) {
  std::string s = ReplayReferenceFileName(c);
  s.resize(s.size() - 4);  // without ".txt"
  for (char& ch : s) {
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) ch = '_';
  }
  return s;
}

// The test-name generator of a suite of cases:
//   INSTANTIATE_TEST_SUITE_P(Areas, Suite, testing::ValuesIn(kCases), ReplayReferenceCaseName());
struct ReplayReferenceCaseName {
  std::string operator()(const testing::TestParamInfo<ReplayReferenceCase>& info) const {
    return ReplayReferenceTestName(info.param);
  }
};

inline void PrintTo(const ReplayReferenceCase& c, std::ostream* os) {
  *os << c.name << " (area " << c.area << ", seed " << c.seed << ", difficulty " << c.difficulty << ")";
}

// The keys of a reference game: a move held for 8 steps at a time, drawn from
// the seed, with the fire key mostly down; released after 3000 steps.
inline std::vector<std::uint8_t> ReplayReferenceKeys(std::uint64_t seed) {
  std::vector<std::uint8_t> keys;
  std::uint64_t x = seed * 2862933555777941757ull + 3037000493ull;
  static constexpr std::uint8_t kMoves[] = {0,
                                            kReplayLeft,
                                            kReplayRight,
                                            kReplayUp,
                                            kReplayDown,
                                            kReplayLeft | kReplayUp,
                                            kReplayRight | kReplayUp};
  while (keys.size() < 3000) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    const auto r = static_cast<std::uint32_t>(x >> 33);
    std::uint8_t k = kMoves[r % std::size(kMoves)];
    if ((r >> 8) % 4 != 0) k |= kReplayFire;
    keys.insert(keys.end(), 8, k);
  }
  return keys;
}

// The reference text of one replayed game.
inline std::string ReplayReferenceText(const ReplayReferenceCase& c, const ReplayResult& r) {
  std::ostringstream s;
  s << "# Replay reference: " << c.name << ", area " << c.area << ", seed " << c.seed << ", difficulty "
    << c.difficulty << ".\n"
    << "# Rewrite after a deliberate change: SKR_REWRITE_REPLAYS=1 ctest -R ReplayReference (see "
       "README.md).\n"
    << "scenario " << r.scenario << "\n"
    << "finished " << (r.finished ? 1 : 0) << "\n"
    << "endStatus " << r.endStatus << "\n"
    << "score " << r.score << "\n"
    << "playSteps " << r.playSteps << "\n";
  for (size_t i = 0; i < r.checksums.size(); ++i) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(r.checksums[i]));
    s << "checksum " << (i + 1) * 60 << " " << hex << "\n";
  }
  return s.str();
}

// Replays the case and compares with (or, when rewriting, writes) its file in folder.
inline void CheckReplayReference(const ReplayReferenceCase& c, const std::filesystem::path& folder) {
  ReplayScript script;
  script.seed = c.seed;
  script.difficulty = c.difficulty;
  script.area = c.area;
  script.keys = ReplayReferenceKeys(c.seed);
  script.checksumEvery = 60;
  const ReplayResult result = RunReplay(script);
  ASSERT_EQ(result.scenario, c.area) << "the selector did not start the area asked for";
  ASSERT_TRUE(result.finished) << "the game did not reach its tear-down within " << script.maxSteps
                               << " steps";
  CheckReferenceText(ReplayReferenceText(c, result), folder / ReplayReferenceFileName(c), "replay",
                     kReplayRewriteCommand);
}
