// The window's remembered place: a file of the data folder that anything may have damaged. Each
// file the game did not write is ignored with a warning, never a crash or a window nobody sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include <sys/stat.h>

#include "app/WindowFile.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "support/CaseName.hpp"
#include "support/TempDir.hpp"

using engine::WindowPlacement;
using game::WindowFile;

namespace engine {
// Lets gtest print a placement in a failed comparison as "(690, 60) 540 x 960" in place of its raw
// bytes. It has to be in the namespace of WindowPlacement, because gtest finds it by the type of
// its argument.
inline void PrintTo(const WindowPlacement& p, std::ostream* out) {
    *out << "(" << p.position.x << ", " << p.position.y << ") " << p.size.x << " x " << p.size.y
         << (p.fullscreen ? " fullscreen" : "");
}
}  // namespace engine

namespace {

// One damaged file and the complaint it must cause. The warning is only the end of the log line;
// the test puts the path and "is ignored: " before it.
struct HostileFile {
    std::string name;
    std::string text;
    std::string warning;  // what the developer log says is wrong
};

// The text is cut to 80 characters because some cases run to thousands, which would bury the name
// in the output of a failure.
void PrintTo(const HostileFile& c, std::ostream* out) { *out << c.name << ": " << c.text.substr(0, 80); }

// Binary mode keeps the bytes as given, which the cases with line ends and non-text bytes rely on.
// An existing file is replaced, and the stream is closed on return.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The valid text that the damaged cases vary. It is 60 characters long; its first 30 end within
// the height, at "height":9, which is what the CutShort case feeds in.
const std::string kGood = R"({"fullscreen":false,"height":960,"width":540,"x":690,"y":60})";

class WindowFileHostileTest : public testing::TestWithParam<HostileFile> {};

// Two things must hold for each case: no placement comes back, and the warning names both the file
// and the reason. The recorder is created before the read so that it catches the warning.
TEST_P(WindowFileHostileTest, IsIgnoredWithAWarningNamingTheFile) {
    const HostileFile& hostile = GetParam();
    test::TempDir dir;
    const auto file = WindowFile::in(dir.path());
    writeText(file, hostile.text);
    engine::LogRecorder logged;
    EXPECT_EQ(WindowFile::read(file), std::nullopt);
    EXPECT_TRUE(logged.contains(engine::Log::Level::Warning, file.string() + " is ignored: " + hostile.warning));
}

// The cases go from text that does not parse, through wrong types and missing fields, to numbers
// out of range. The y of 18446744073709551615 is 2^64 - 1, which would turn into a
// harmless-looking -1 if squeezed into a signed 64-bit number. A repeated key and 2000 nested
// brackets are refused as well. Names are single words without duplicates, as gtest demands of the
// names in a parameterised suite.
INSTANTIATE_TEST_SUITE_P(
    WindowFile, WindowFileHostileTest,
    testing::Values(
        HostileFile{"Empty", "", "it is not JSON"},
        HostileFile{"Garbage", "\x89PNG\r\n\x1a\n\xff\xfe", "it is not JSON"},
        HostileFile{"CutShort", kGood.substr(0, 30), "it is not JSON"},
        HostileFile{"NotAnObject", "[690, 60, 540, 960]", "it is not a JSON object"},
        HostileFile{"NaN", R"({"fullscreen":false,"height":NaN,"width":540,"x":690,"y":60})", "it is not JSON"},
        HostileFile{"BeyondEveryNumber", R"({"fullscreen":false,"height":1e999,"width":540,"x":690,"y":60})",
                    "it is not JSON"},
        HostileFile{"AFraction", R"({"fullscreen":false,"height":960.5,"width":540,"x":690,"y":60})",
                    "\"height\" is not a whole number"},
        HostileFile{"ANumberAsText", R"({"fullscreen":false,"height":960,"width":"540","x":690,"y":60})",
                    "\"width\" is not a whole number"},
        HostileFile{"AMissingField", R"({"fullscreen":false,"height":960,"width":540,"y":60})", "\"x\" is missing"},
        HostileFile{"FullscreenAsANumber", R"({"fullscreen":1,"height":960,"width":540,"x":690,"y":60})",
                    "\"fullscreen\" is not true or false"},
        HostileFile{"NoWidth", R"({"fullscreen":false,"height":960,"width":0,"x":690,"y":60})",
                    "\"width\" is out of range"},
        HostileFile{"NegativeHeight", R"({"fullscreen":false,"height":-960,"width":540,"x":690,"y":60})",
                    "\"height\" is out of range"},
        HostileFile{"FarOffTheDesktop", R"({"fullscreen":false,"height":960,"width":540,"x":-2000000,"y":60})",
                    "\"x\" is out of range"},
        HostileFile{"BeyondSixtyFourBits",
                    R"({"fullscreen":false,"height":960,"width":540,"x":690,"y":18446744073709551615})",
                    "\"y\" is out of range"},
        HostileFile{"KeyTwice", R"({"fullscreen":false,"height":960,"width":540,"width":5,"x":690,"y":60})",
                    "it is not JSON"},
        HostileFile{"DeeplyNested", std::string(2000, '[') + std::string(2000, ']'), "it is not JSON"},
        HostileFile{"FarTooLarge", kGood + std::string(5000, ' '), "it is far too large"}),
    test::CaseName{});

TEST(WindowFile, WhatItWritesReadsBackTheSame) {
    test::TempDir dir;
    const auto file = WindowFile::in(dir.path());
    // The second placement has a negative position, as on a display left of or above the main one,
    // and is fullscreen. It goes to the same file, so it also shows that a write replaces the
    // older place.
    for (const WindowPlacement& placement :
         {WindowPlacement{{690, 60}, {540, 960}, false}, WindowPlacement{{-1200, -30}, {300, 533}, true}}) {
        ASSERT_TRUE(WindowFile::write(file, placement));
        EXPECT_EQ(WindowFile::read(file), placement);
    }
    // Whitespace is accepted only in modest amounts: the FarTooLarge case above is this same text
    // with 5000 spaces after it.
    writeText(file, " \n" + kGood + "\n");
    EXPECT_EQ(WindowFile::read(file), (WindowPlacement{{690, 60}, {540, 960}, false})) << "spaces around are fine";
}

// A missing file is the normal state of a first start, so the log must stay empty at every level,
// unlike for a damaged file.
TEST(WindowFile, NoFileIsNoPlaceAndNoWarning) {
    test::TempDir dir;
    engine::LogRecorder logged;
    EXPECT_EQ(WindowFile::read(WindowFile::in(dir.path())), std::nullopt);
    EXPECT_TRUE(logged.lines().empty());
}

TEST(WindowFile, AFolderOrAPipeInItsPlaceIsIgnored) {
    test::TempDir dir;
    const auto file = WindowFile::in(dir.path());
    // Nobody ever writes to this FIFO, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    engine::LogRecorder logged;
    EXPECT_EQ(WindowFile::read(file), std::nullopt) << "and the start does not wait for a writer";
    EXPECT_TRUE(logged.contains(engine::Log::Level::Warning, "it is not a plain file"));
    // The path has to be free before a folder can take the place of the FIFO.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(WindowFile::read(file), std::nullopt);
    // The caller learns of the failure from the return value, so a place that cannot be saved does
    // not end the game.
    EXPECT_FALSE(WindowFile::write(file, {{0, 0}, {540, 960}, false})) << "a warning, not an exception";
    // The folder is empty, so a write that first removed whatever was at the path would have
    // deleted it.
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
