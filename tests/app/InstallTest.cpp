// `cmake --install` of this build, and the installed game run from elsewhere: it must find the
// assets it was installed with.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.hpp"

namespace fs = std::filesystem;

namespace {

std::string desktopEntry(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

struct Ran {
    int status = -1;
    std::string output;
};

Ran runShell(const std::string& command) {
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) ran.output.append(buffer, n);
    ran.status = pclose(pipe);
    return ran;
}

TEST(Install, TheInstalledGameFindsItsAssetsFromAnyFolder) {
    test::TempDir prefix;
    const std::string install = std::string("'") + DEADRISE_CMAKE_COMMAND + "' --install '" + DEADRISE_BUILD_DIR +
                                "' --prefix '" + prefix.path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;

    const fs::path desktop = prefix / "share/applications/deadrise.desktop";
    ASSERT_TRUE(fs::is_regular_file(desktop));
    EXPECT_EQ(desktopEntry(desktop, "Name"), "Deadrise");
    EXPECT_EQ(desktopEntry(desktop, "Categories"), "Game;");
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / desktopEntry(desktop, "Exec")));
    for (const char* size : {"256x256", "48x48", "32x32"})
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor" / size / "apps" /
                                        (desktopEntry(desktop, "Icon") + ".png")))
            << size;

    // From a folder with no assets/ in sight, and the source tree's copy not asked for.
    const fs::path elsewhere = prefix / "elsewhere";
    fs::create_directory(elsewhere);
    const std::string run = "cd '" + elsewhere.string() + "' && '" + (prefix / "bin/deadrise").string() +
                            "' --headless --seconds 1 --data-dir '" + (prefix / "data").string() + "' 2>&1";
    const Ran installed = runShell(run);
    EXPECT_EQ(installed.status, 0) << installed.output;
    EXPECT_TRUE(fs::is_regular_file(prefix / "data/savegame.db")) << installed.output;

    // Without a display it names its own command, not the source tree's ./play.
    const Ran noDisplay = runShell(
        "cd '" + elsewhere.string() + "' && env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '" +
        (prefix / "bin/deadrise").string() + "' --seconds 1 --data-dir '" + (prefix / "data").string() + "' 2>&1");
    EXPECT_NE(noDisplay.output.find("run without one: deadrise --headless --seconds 10"), std::string::npos)
        << noDisplay.output;

    // The installed copy is what it reads: a damaged one stops it, naming the installed file.
    std::ofstream(prefix / "share/deadrise/assets/Settings.json") << "{";
    const Ran damaged = runShell(run);
    EXPECT_NE(damaged.status, 0);
    EXPECT_NE(damaged.output.find((prefix / "share/deadrise/assets/Settings.json").string()), std::string::npos)
        << damaged.output;
}

}  // namespace
