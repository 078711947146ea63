// The layers check on small trees of its own: the game's top stays the top, and a game folder
// named like an engine folder is refused, each fault naming the include or folder at fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

namespace fs = std::filesystem;

namespace {

struct Include {
    const char* file;    // below src/
    const char* header;  // what it includes, below src/
};

struct LayersCase {
    const char* what;
    std::vector<Include> includes;
    const char* fault;  // a line the check must print; empty: it passes
};

class CheckLayersTest : public testing::TestWithParam<LayersCase> {};

TEST_P(CheckLayersTest, NamesTheFaultOrPasses) {
    test::TempDir dir;
    const fs::path src = dir / "src";
    // The engine and the game's bottom and top, each with a header of its own.
    for (const char* folder : {"platform/audio", "core", "ui", "assembly", "sim", "commands", "app"}) {
        fs::create_directories(src / folder);
        std::ofstream(src / folder / "Own.hpp") << "#pragma once\n";
    }
    for (const Include& include : GetParam().includes) {
        fs::create_directories((src / include.file).parent_path());
        std::ofstream(src / include.file, std::ios::app) << "#include \"" << include.header << "\"\n";
    }
    const fs::path script = fs::path(DEADRISE_SOURCE_ASSETS).parent_path() / "scripts/check-layers";
    const test::RunResult ran = test::runShell("python3 '" + script.string() + "' '" + src.string() + "'");
    const std::string fault = GetParam().fault;
    if (fault.empty()) {
        EXPECT_EQ(ran.exitCode, 0) << ran.output;
    } else {
        EXPECT_EQ(ran.exitCode, 1) << ran.output;
        EXPECT_NE(ran.output.find(fault), std::string::npos) << ran.output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckLayersTest,
    testing::Values(
        LayersCase{"TheTopIncludesDownward",
                   {{"app/Main.cpp", "commands/Own.hpp"},
                    {"commands/Run.cpp", "sim/Own.hpp"},
                    {"sim/Bot.cpp", "assembly/Own.hpp"},
                    {"assembly/Scene.cpp", "ui/Own.hpp"},
                    {"ui/Hud.cpp", "core/Own.hpp"}},
                   ""},
        LayersCase{"AFolderBelowIncludesTheAssembly",
                   {{"ui/Hud.cpp", "assembly/Own.hpp"}},
                   "check-layers: ui may not include assembly: src/ui/Hud.cpp:1"},
        LayersCase{"TheCommandsIncludeTheAssembly",
                   {{"commands/Run.cpp", "assembly/Own.hpp"}},
                   "commands may not include assembly"},
        LayersCase{"AFolderBelowIncludesTheSimulator", {{"ui/Hud.cpp", "sim/Own.hpp"}}, "ui may not include sim"},
        LayersCase{"TheCommandsIncludeApp", {{"commands/Run.cpp", "app/Own.hpp"}}, "commands may not include app"},
        LayersCase{"AGameFolderNamedLikeTheEngines",
                   {{"audio/Mixer.cpp", "core/Own.hpp"}},
                   "the game's folder audio is named like the engine's platform/audio"}),
    [](const testing::TestParamInfo<LayersCase>& row) { return std::string(row.param.what); });

}  // namespace
