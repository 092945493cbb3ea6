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

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "autoplay/AreaRun.h"
#include "engine/GameCodes.h"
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
    if (h.Field().Phase() == GamePhaseCode::kPlaying && ++steps % kPilotChecksumEvery == 0) {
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
  CheckReferenceText(PilotReferenceText(c), folder / ReplayReferenceFileName(c), "the pilot's run",
                     kReplayRewriteCommand);
}

}  // namespace autoplaytest
