#pragma once
#include <string>
#include <vector>

namespace test {

/// What a run of the real `deadrise` executable did.
struct RunResult {
    int exitCode = -1;       ///< -1 when it did not exit normally (a crash, a signal)
    std::string output;      ///< standard output and standard error together
};

/// Runs the built `deadrise` with `arguments` (headless drivers forced) and waits for it.
RunResult runDeadrise(const std::vector<std::string>& arguments);

}  // namespace test
