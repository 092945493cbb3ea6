// autoplay: plays one area headless with the automatic pilot, from the area
// selector to the end of the game, and prints one JSON line per stage and a
// last line for the area.
//
//   autoplay [--area 0..5] [--difficulty 0..2] [--seed 0..18446744073709551615] [--shield]
//
// --area 0 is the test area ("!"), 1..5 the game's areas (default 1); an area
// that a first run's selector does not offer yet is opened first, as a
// preference file with it open would. --difficulty 0..2 (default 2, the
// normal game). --seed seeds the game's random numbers (default 1): the same
// seed gives the same output. --shield plays with the test-only shield: the
// fighter cannot be hurt, the stage lines report the damage it kept off.
// Any other argument, a missing value, or a value that is not a plain decimal
// number within its range prints the usage and exits 2; output that cannot
// be written exits 1.
#include <QGuiApplication>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "HeadlessTool.h"
#include "autoplay/AreaRun.h"
#include "engine/GameCodes.h"
#include "stages/Stages.h"

namespace {
constexpr int kHighestArea = 5;  // the selector never offers a higher one

int Usage() {
  std::fprintf(stderr,
               "usage: autoplay [--area 0..5] [--difficulty 0..2] [--seed 0..18446744073709551615] "
               "[--shield]\n");
  return 2;
}

// A plain decimal number (digits only: no sign, space or anything after it)
// from 0 to `high`.
bool ReadNumber(std::string_view text, std::uint64_t high, std::uint64_t& out) {
  std::uint64_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc() || end != text.data() + text.size() || v > high) return false;
  out = v;
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  std::uint64_t area = 1, difficulty = DifficultyLevelCode::kNormal, seed = 1;
  bool shield = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--shield") {
      shield = true;
    } else if (arg == "--area" && hasValue) {
      if (!ReadNumber(argv[++i], kHighestArea, area)) return Usage();
    } else if (arg == "--difficulty" && hasValue) {
      if (!ReadNumber(argv[++i], DifficultyLevelCode::kNormal, difficulty)) return Usage();
    } else if (arg == "--seed" && hasValue) {
      if (!ReadNumber(argv[++i], UINT64_MAX, seed)) return Usage();
    } else {
      return Usage();
    }
  }
  if (const int status = HeadlessToolStart("autoplay")) return status;
  // The arguments are ours: Qt sees none of them.
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  RegisterGameScenarios();
  AreaRun run(seed, shield);
  run.OpenAreas(static_cast<int>(area));
  const AreaResult result = run.Play(static_cast<int>(area), static_cast<int>(difficulty));
  for (const StageResult& stage : result.stages) std::printf("%s\n", StageJson(stage).c_str());
  std::printf("%s\n", AreaJson(result).c_str());
  if (const int status = HeadlessToolFinish("autoplay")) return status;
  return result.started ? 0 : 1;
}
