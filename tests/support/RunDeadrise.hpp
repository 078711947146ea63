#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// What a run of the real `deadrise` executable did.
struct RunResult {
    int exitCode = -1;   ///< -1 when it did not exit normally (a crash, a signal)
    std::string output;  ///< standard output and standard error together
};

/// Runs `command` in the shell and waits for it, its standard error read with its output.
RunResult runShell(const std::string& command);

/// Runs the built `deadrise` with `arguments` (headless drivers forced) and waits for it.
RunResult runDeadrise(const std::vector<std::string>& arguments);

/// The same on a machine without a desktop: no X or Wayland display, no runtime folder, and no
/// video driver chosen, so the game meets what a window's start meets on a bare server.
RunResult runDeadriseWithoutDisplay(const std::vector<std::string>& arguments);

/// The same, started in `workingFolder`, so that relative paths in `arguments` are read from there.
RunResult runDeadriseIn(const std::filesystem::path& workingFolder, const std::vector<std::string>& arguments);

/// The same as a user who owns none of the test's files, so that a folder or file without
/// write permission is read-only for the game even when the tests run as root (which ignores
/// permissions): as root the game runs as "nobody".
RunResult runDeadriseWithoutOwnership(const std::vector<std::string>& arguments);

}  // namespace test
