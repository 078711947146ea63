#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "sim/SimulationRequest.hpp"

namespace game {

/// `deadrise simulate`: plays every run of the request, each in its own process (the same
/// executable with the hidden per-run command) and its own temporary data folder, `jobs` at a
/// time; shows a progress bar on a terminal; then writes the tables (pacing.md) and the plot
/// (pacing.png) into the output folder beside the runs' CSV files and summaries.
class Simulator {
public:
    /// `executable` is this program; `stopRequested` is Ctrl+C.
    Simulator(SimulationRequest request, std::string executable, std::function<bool()> stopRequested);

    /// Runs it all; 0 done (also when stopped: the tables hold what ran), 1 a run failed or the
    /// output could not be written. `out` hears where the results are, `err` the problems.
    int run(std::ostream& out, std::ostream& err);

    /// The name of run `number`'s files in the output folder, `extension` included: "run-3.csv",
    /// or "run-3-idle.csv" when several policies are compared.
    std::string fileName(int number, BotPolicy policy, const std::string& extension) const;

private:
    SimulationRequest request_;
    std::string executable_;
    std::function<bool()> stopRequested_;
};

}  // namespace game
