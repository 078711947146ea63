#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/SaveRequest.hpp"
#include "platform/services/HouseAdMode.hpp"
#include "sim/SimulationRequest.hpp"

namespace game {

/// What the player (or a test, a benchmark, a designer) asked of `deadrise` on its command line.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;        ///< game seconds to run, then save and exit
    std::optional<float> fixedDeltaTime;  ///< seconds per frame; headless defaults to 1/60
    std::string dataDirectory;            ///< where the saved game lives; empty: the player's pref path
    std::string assetsDirectory;          ///< where Settings.json and the other data files live; empty: built-in
    std::string screenshotPath;           ///< PNG of the last frame
    std::string scriptPath;               ///< scripted input played during the run
    engine::HouseAdMode ads = engine::HouseAdMode::House;  ///< how the rewarded-video service behaves
    std::optional<SaveRequest> save;                       ///< a save command to run instead of the game
    bool analytics = false;                     ///< `analytics`: summarise the analytics log instead of playing
    std::optional<SimulationRequest> simulate;  ///< `simulate`: the balance simulator
    std::optional<RunRequest> simulateRun;      ///< one of its runs, in the process it started
};

/// Parses the command line: the game's options, `save` with its command and --data-dir, or
/// `analytics` with --data-dir.
/// Errors are one line that names the option, command or value at fault.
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
