#include "support/RunDeadrise.hpp"

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace test {
namespace {

// Single quotes keep every argument whole for the shell; a quote inside is closed, escaped, reopened.
std::string quoted(const std::string& argument) {
    std::string out = "'";
    for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

RunResult run(const std::string& prefix, const std::string& executable, const std::vector<std::string>& arguments,
              const std::filesystem::path& workingFolder = {}) {
    std::string command = workingFolder.empty() ? "" : "cd " + quoted(workingFolder.string()) + " && ";
    command += "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + prefix + quoted(executable);
    for (const auto& argument : arguments) command += " " + quoted(argument);
    return runShell(command);
}

// The executable and its assets, copied once into a folder everyone may read (and removed at the
// end): the checkout may lie below a folder that only its owner can enter (a CI runner's private
// temporary folder).
struct SharedCopy {
    SharedCopy() {
        namespace fs = std::filesystem;
        fs::create_directories(folder);
        fs::copy_file(DEADRISE_EXE, folder / "deadrise", fs::copy_options::overwrite_existing);
        fs::copy(DEADRISE_SOURCE_ASSETS, folder / "assets",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
        fs::permissions(folder, fs::perms::all);
        fs::permissions(folder / "assets", fs::perms::all);
    }
    ~SharedCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("deadrise-shared-" + std::to_string(::getpid()));
};

const std::filesystem::path& sharedCopy() {
    static const SharedCopy copy;
    return copy.folder;
}

}  // namespace

RunResult runShell(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

RunResult runDeadrise(const std::vector<std::string>& arguments) { return run("", DEADRISE_EXE, arguments); }

RunResult runDeadriseWithoutDisplay(const std::vector<std::string>& arguments) {
    return run("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ", DEADRISE_EXE, arguments);
}

RunResult runDeadriseIn(const std::filesystem::path& workingFolder, const std::vector<std::string>& arguments) {
    return run("", std::filesystem::absolute(DEADRISE_EXE).string(), arguments, workingFolder);
}

RunResult runDeadriseWithoutOwnership(const std::vector<std::string>& arguments) {
    if (::geteuid() != 0) return run("", DEADRISE_EXE, arguments);
    const std::filesystem::path& copy = sharedCopy();
    std::vector<std::string> withAssets = arguments;
    // The save and analytics commands take only a data folder; a game run is told its assets.
    const bool command = !arguments.empty() && (arguments[0] == "save" || arguments[0] == "analytics");
    if (!command) withAssets.insert(withAssets.end(), {"--assets", (copy / "assets").string()});
    return run("setpriv --reuid=65534 --regid=65534 --clear-groups ", (copy / "deadrise").string(), withAssets);
}

}  // namespace test
