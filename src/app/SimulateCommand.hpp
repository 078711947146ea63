#pragma once
#include <iosfwd>

#include "sim/SimulationRequest.hpp"

namespace game {

/// `deadrise simulate` and its hidden per-run command: the balance simulator (src/sim) with the
/// program's own loop (App) playing the game.
class SimulateCommand {
public:
    /// The simulator: every run in a process of this executable.
    static int Simulate(const SimulationRequest& request, std::ostream& out, std::ostream& err);
    /// One run, in this process: each session of it is a headless App on the run's clock.
    static int PlayRun(const RunRequest& run, std::ostream& progress);
};

}  // namespace game
