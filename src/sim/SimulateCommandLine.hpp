#pragma once
#include <string>
#include <variant>
#include <vector>

#include "sim/SimulationRequest.hpp"

namespace game {

/// Reads the options of `deadrise simulate` and of the hidden `deadrise simulate-run`, the
/// command each run's process is started with. Errors are one line naming the option and value.
class SimulateCommandLine {
public:
    struct Error {
        std::string message;
    };
    /// The command's name on the command line, and the hidden one of a single run.
    static constexpr const char* command = "simulate";
    static constexpr const char* runCommand = "simulate-run";

    /// `arguments` follow the word "simulate".
    static std::variant<SimulationRequest, Error> parse(const std::vector<std::string>& arguments);
    /// `arguments` follow the word "simulate-run".
    static std::variant<RunRequest, Error> parseRun(const std::vector<std::string>& arguments);
    /// The arguments that make `parseRun` give `run` back.
    static std::vector<std::string> runArguments(const RunRequest& run);
    /// The --help text of `simulate`.
    static std::string usage();

    static constexpr double maxHours = 1000.0;
    static constexpr int maxRuns = 1000;
    static constexpr int maxJobs = 256;
};

}  // namespace game
