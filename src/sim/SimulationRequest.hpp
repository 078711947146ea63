#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sim/BotPolicy.hpp"

namespace game {

/// `deadrise simulate`: what a designer asked the balance simulator for.
struct SimulationRequest {
    double hours = 1.0;                                  ///< simulated hours of each run
    std::vector<BotPolicy> policies{BotPolicy::Greedy};  ///< each plays every run
    int runs = 1;                                        ///< runs per policy; run N plays seed + N
    std::uint32_t seed = 1;
    std::string assetsDirectory;  ///< empty: the game's own assets
    std::string outDirectory = "sim";
    int jobs = 0;  ///< runs at a time; 0: one per core
};

/// One run, as the simulator hands it to the process that plays it (the hidden `simulate-run`).
struct RunRequest {
    int number = 1;  ///< run-N
    BotPolicy policy = BotPolicy::Greedy;
    std::uint32_t seed = 1;
    double hours = 1.0;
    std::string assetsDirectory;
    std::string dataDirectory;  ///< the run's own saved game, a folder nobody else uses
    std::string csvFile;        ///< one row per 10 simulated seconds
    std::string summaryFile;    ///< the run's milestones, read back by the simulator
};

}  // namespace game
