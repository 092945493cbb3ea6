#pragma once
// Stored references of whole areas played by the automatic pilot: for an
// (area, seed, difficulty) input, the stage lines and the area line of the
// run and a checksum of the field every 300 steps of play, compared with a
// file in replays/ named after the input. The files are rewritten with the
// other replay references (engine/ReplayReference.h), after a deliberate
// change of play, by
//   SKR_REWRITE_REPLAYS=1 ctest --test-dir <build> -R ReplayReference
// (the test names carry "ReplayReference"); review the difference before
// committing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "autoplay/AreaRun.h"
#include "engine/ReplayReference.h"

namespace autoplaytest {

constexpr int kPilotChecksumEvery = 300;

// The reference text of one shielded pilot run of the case.
inline std::string PilotReferenceText(const ReplayReferenceCase& c) {
  AreaRun run(c.seed, true);
  std::string sums;
  int steps = 0;
  run.stepper = [&](HeadlessField& h) {
    h.Step();
    if (h.Field().Phase() == 3 && ++steps % kPilotChecksumEvery == 0) {
      char line[48];
      std::snprintf(line, sizeof line, "checksum %d %016llx\n", steps,
                    static_cast<unsigned long long>(FieldChecksum(h.Field(), h.Score().Score)));
      sums += line;
    }
  };
  run.OpenAreas(c.area);
  const AreaResult r = run.Play(c.area, c.difficulty);
  std::ostringstream s;
  s << "# Pilot reference: " << c.name << ", area " << c.area << ", seed " << c.seed << ", difficulty "
    << c.difficulty << ", shielded pilot.\n"
    << "# Rewrite after a deliberate change: SKR_REWRITE_REPLAYS=1 ctest -R ReplayReference (see "
       "README.md).\n";
  for (const StageResult& stage : r.stages) s << StageJson(stage) << "\n";
  s << AreaJson(r) << "\n" << sums;
  return s.str();
}

inline void CheckPilotReference(const ReplayReferenceCase& c, const std::filesystem::path& folder) {
  const std::string text = PilotReferenceText(c);
  const std::filesystem::path file = folder / ReplayReferenceFileName(c);
  if (ReplayReferenceRewriting()) {
    std::filesystem::create_directories(folder);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    std::cout << "rewrote " << file << "\n";
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in.good()) << "no reference " << file
                         << "; make it with SKR_REWRITE_REPLAYS=1 ctest -R ReplayReference";
  std::stringstream stored;
  stored << in.rdbuf();
  if (stored.str() == text) return;
  std::istringstream a(stored.str()), b(text);
  std::string la, lb;
  int line = 0;
  while (true) {
    ++line;
    const bool ga = static_cast<bool>(std::getline(a, la));
    const bool gb = static_cast<bool>(std::getline(b, lb));
    if (!ga || !gb || la != lb) break;
  }
  ADD_FAILURE() << "the pilot's run differs from " << file << " at line " << line << ":\n  stored: " << la
                << "\n  now:    " << lb
                << "\nAfter a deliberate change of play: SKR_REWRITE_REPLAYS=1 ctest -R ReplayReference";
}

}  // namespace autoplaytest
