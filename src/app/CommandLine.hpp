#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

/// What the player (or a test, a benchmark, a designer) asked of `deadrise` on its command line.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;          ///< game seconds to run, then save and exit
    std::optional<float> fixedDeltaTime;    ///< seconds per frame; headless defaults to 1/60
    std::string dataDirectory;              ///< where the saved game lives; empty: the player's pref path
    std::string assetsDirectory;            ///< where Settings.json and the other data files live; empty: built-in
    std::string screenshotPath;             ///< PNG of the last frame
};

/// Parses the command line. Errors are one line that names the option or value at fault.
class CommandLine {
public:
    struct Error {
        std::string message;
    };
    using Result = std::variant<Options, Error>;

    static Result parse(const std::vector<std::string>& arguments);
    static Result parse(int argc, char** argv);
    /// The full --help text.
    static std::string usage();
    /// The one-line hint printed under an error.
    static std::string usageHint();
};

}  // namespace game
