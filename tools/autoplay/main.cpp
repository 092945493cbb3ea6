// autoplay: plays one area headless with the automatic pilot, from the area
// selector to the end of the game, and prints one JSON line per stage and a
// last line for the area.
//
//   autoplay [--area N] [--difficulty N] [--seed N] [--shield]
//
// --area 0 is the test area ("!"), 1..5 the game's areas (default 1); an area
// that a first run's selector does not offer yet is opened first, as a
// preference file with it open would. --difficulty 0..2 (default 2, the
// normal game). --seed seeds the game's random numbers (default 1): the same
// seed gives the same output. --shield plays with the test-only shield: the
// fighter cannot be hurt, the stage lines report the damage it kept off.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "autoplay/AreaRun.h"
#include "stages/Stages.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: autoplay [--area 0..9] [--difficulty 0..2] [--seed N] [--shield]\n");
  return 2;
}

bool ReadNumber(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  long long area = 1, difficulty = 2, seed = 1;
  bool shield = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--shield") {
      shield = true;
    } else if (arg == "--area" && hasValue) {
      if (!ReadNumber(argv[++i], 0, 9, area)) return Usage();
    } else if (arg == "--difficulty" && hasValue) {
      if (!ReadNumber(argv[++i], 0, 2, difficulty)) return Usage();
    } else if (arg == "--seed" && hasValue) {
      if (!ReadNumber(argv[++i], 0, 0x7FFFFFFFFFFFFFFFLL, seed)) return Usage();
    } else {
      return Usage();
    }
  }

  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterGameScenarios();
  AreaRun run(static_cast<std::uint64_t>(seed), shield);
  run.OpenAreas(static_cast<int>(area));
  const AreaResult result = run.Play(static_cast<int>(area), static_cast<int>(difficulty));
  for (const StageResult& stage : result.stages) std::printf("%s\n", StageJson(stage).c_str());
  std::printf("%s\n", AreaJson(result).c_str());
  return result.started ? 0 : 1;
}
