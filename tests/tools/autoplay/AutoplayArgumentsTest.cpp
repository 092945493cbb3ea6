// autoplay's arguments, run against the built program: what it accepts plays
// (or, with stdout closed, stops at the closed output after the arguments
// passed, which shows an accepted value without a long run); anything else
// gets the usage and exit 2; output that cannot be written is exit 1 with a
// message.
#include <gtest/gtest.h>

#include "common/ProgramRun.h"

namespace {

constexpr const char* kUsage =
    "usage: autoplay [--area 0..5] [--difficulty 0..2] [--seed 0..18446744073709551615]";
constexpr const char* kCannotWrite = "autoplay: cannot write the output";

class AutoplayArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(AutoplayArguments, AnswersAsItsRowSays) { ExpectArgumentCase(SKR_AUTOPLAY_PATH, GetParam()); }

const ArgumentCase kCases[] = {
    // Whole runs of the short test area.
    {"TestAreaShielded", {"--area", "0", "--shield", "--seed", "1"}, "", 0, "", "\"started\":true"},
    {"HighestSeed",
     {"--area", "0", "--shield", "--seed", "18446744073709551615"},
     "",
     0,
     "",
     "\"seed\":18446744073709551615,"},
    {"NoWindowSystemNeeded",
     {"--area", "0", "--shield", "--seed", "1"},
     "",
     0,
     "",
     "\"started\":true",
     {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORMTHEME=gtk3", "DISPLAY=:97"}},
    {"OutputOnAFullDevice", {"--area", "0", "--shield", "--seed", "1"}, ">/dev/full", 1, kCannotWrite},
    // Accepted values, stopped by the closed output before any play.
    {"ClosedOutput", {"--area", "0"}, ">&-", 1, kCannotWrite},
    {"HighestArea", {"--area", "5"}, ">&-", 1, kCannotWrite},
    {"LowestDifficulty", {"--area", "0", "--difficulty", "0"}, ">&-", 1, kCannotWrite},
    {"HighestDifficulty", {"--area", "0", "--difficulty", "2"}, ">&-", 1, kCannotWrite},
    {"SeedZero", {"--area", "0", "--seed", "0"}, ">&-", 1, kCannotWrite},
    // Areas the selector never offers.
    {"AreaSix", {"--area", "6"}, "", 2, kUsage},
    {"AreaNine", {"--area", "9"}, "", 2, kUsage},
    {"NegativeArea", {"--area", "-1"}, "", 2, kUsage},
    // Seeds out of range or not plain numbers (each with the short area, so a
    // seed let through shows as a finished run).
    {"SeedOneAboveTheHighest", {"--area", "0", "--seed", "18446744073709551616"}, "", 2, kUsage},
    {"SeedFarOutOfRange", {"--area", "0", "--seed", "99999999999999999999"}, "", 2, kUsage},
    {"NegativeSeed", {"--area", "0", "--seed", "-1"}, "", 2, kUsage},
    {"SeedWithAPlusSign", {"--area", "0", "--seed", "+1"}, "", 2, kUsage},
    {"SeedWithLeadingSpace", {"--area", "0", "--seed", " 1"}, "", 2, kUsage},
    {"SeedWithTrailingJunk", {"--area", "0", "--seed", "1x"}, "", 2, kUsage},
    {"HexadecimalSeed", {"--area", "0", "--seed", "0x10"}, "", 2, kUsage},
    {"EmptySeed", {"--area", "0", "--seed", ""}, "", 2, kUsage},
    // Difficulties out of range.
    {"DifficultyThree", {"--area", "0", "--difficulty", "3"}, "", 2, kUsage},
    {"NegativeDifficulty", {"--area", "0", "--difficulty", "-1"}, "", 2, kUsage},
    {"FractionalDifficulty", {"--area", "0", "--difficulty", "1.5"}, "", 2, kUsage},
    // Unknown words and missing values.
    {"UnknownOption", {"--bogus"}, "", 2, kUsage},
    {"BareWord", {"1"}, "", 2, kUsage},
    {"QtPlatformOption", {"--area", "0", "-platform", "bogus"}, "", 2, kUsage},
    {"AreaWithoutValue", {"--area"}, "", 2, kUsage},
    {"SeedWithoutValue", {"--area", "0", "--seed"}, "", 2, kUsage},
    {"OptionAsValue", {"--seed", "--shield"}, "", 2, kUsage},
};

INSTANTIATE_TEST_SUITE_P(Table, AutoplayArguments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
