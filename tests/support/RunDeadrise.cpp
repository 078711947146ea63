#include "support/RunDeadrise.hpp"

#include <array>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

// Single quotes keep every argument whole for the shell; a quote inside is closed, escaped, reopened.
std::string quoted(const std::string& argument) {
    std::string out = "'";
    for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

RunResult run(const std::string& prefix, const std::vector<std::string>& arguments) {
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + prefix + quoted(DEADRISE_EXE);
    for (const auto& argument : arguments) command += " " + quoted(argument);
    command += " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace

RunResult runDeadrise(const std::vector<std::string>& arguments) { return run("", arguments); }

RunResult runDeadriseWithoutOwnership(const std::vector<std::string>& arguments) {
    return run(::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "", arguments);
}

}  // namespace test
