// The bootstrap as a second user of the machine meets it: a build folder that an earlier run as
// root made must stop the build with the reason and the way out, not with a write error.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

namespace fs = std::filesystem;

namespace {

TEST(Bootstrap, ABuildFolderOfRootStopsAnotherUserWithTheReasonAndTheWayOut) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to leave a build folder that another user cannot write";
    // A tree of the scripts alone, readable by everyone, whose build/ belongs to root.
    test::TempDir dir;
    const fs::path tree = dir / "tree";
    fs::create_directories(tree / "scripts");
    fs::copy_file(fs::path(DEADRISE_SOURCE_ASSETS).parent_path() / "scripts/bootstrap", tree / "scripts/bootstrap");
    fs::create_directory(tree / "build");
    std::FILE* cache = std::fopen((tree / "build/CMakeCache.txt").c_str(), "w");
    ASSERT_NE(cache, nullptr);
    std::fclose(cache);
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);

    const test::RunResult ran = test::runShell("setpriv --reuid=65534 --regid=65534 --clear-groups '" +
                                               (tree / "scripts/bootstrap").string() + "'");
    EXPECT_EQ(ran.exitCode, 1) << ran.output;
    EXPECT_NE(ran.output.find("build/ cannot be written by nobody: it belongs to root"), std::string::npos)
        << ran.output;
    EXPECT_NE(ran.output.find("rm -rf " + (tree / "build").string()), std::string::npos) << ran.output;
    EXPECT_EQ(ran.output.find("Permission denied"), std::string::npos) << ran.output;
}

}  // namespace
