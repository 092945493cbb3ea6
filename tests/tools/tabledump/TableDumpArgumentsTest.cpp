// tabledump's arguments, run against the built program: it takes none, so
// any argument (Qt's own options included) gets the usage and exit 2; it
// needs no window system whatever the environment names; output that cannot
// be written is exit 1 with a message.
#include <gtest/gtest.h>

#include "common/ProgramRun.h"

namespace {

constexpr const char* kUsage = "usage: tabledump";
constexpr const char* kCannotWrite = "tabledump: cannot write the output";
constexpr const char* kDocument = "{\n    \"behaviours\": {";

class TableDumpArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(TableDumpArguments, AnswersAsItsRowSays) { ExpectArgumentCase(SKR_TABLEDUMP_PATH, GetParam()); }

const ArgumentCase kCases[] = {
    {"NoArgument", {}, "", 0, "", kDocument},
    {"UnknownOption", {"--bogus"}, "", 2, kUsage},
    {"Words", {"x", "y", "z"}, "", 2, kUsage},
    {"EmptyArgument", {""}, "", 2, kUsage},
    {"QtPlatformOption", {"-platform", "bogus"}, "", 2, kUsage},
    {"QtPlatformOptionOffscreen", {"-platform", "offscreen"}, "", 2, kUsage},
    // No window system needed, whatever the environment asks for.
    {"DisplayWithNoServer", {}, "", 0, "", kDocument, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:97"}},
    {"UnknownPlatformPlugin", {}, "", 0, "", kDocument, {"QT_QPA_PLATFORM=bogus"}},
    {"NoDisplayNoPlatform", {}, "", 0, "", kDocument, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}},
    {"DesktopThemeWithNoServer", {}, "", 0, "", kDocument, {"QT_QPA_PLATFORMTHEME=gtk3", "DISPLAY=:97"}},
    // Output that cannot be written.
    {"OutputOnAFullDevice", {}, ">/dev/full", 1, kCannotWrite},
    {"ClosedOutput", {}, ">&-", 1, kCannotWrite},
};

INSTANTIATE_TEST_SUITE_P(Table, TableDumpArguments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
