#pragma once
#include <string>
#include <vector>

#include "sim/RunSummary.hpp"

namespace game {

/// The pacing a new game is meant to have, checked on a greedy run of the simulator: the first
/// kill within 2 s of the welcome picture, the first upgrade affordable within 30 s, level 5
/// (which opens the second floor) between 10 and 15 minutes, and no wait between two purchases
/// longer than 2 minutes in the first hour (or what the run played of it).
class PacingBounds {
public:
    static constexpr double firstKillSeconds = 2.0;
    static constexpr double firstUpgradeSeconds = 30.0;
    static constexpr double levelFiveEarliest = 10.0 * 60.0;
    static constexpr double levelFiveLatest = 15.0 * 60.0;
    static constexpr double longestWaitSeconds = 2.0 * 60.0;
    /// The simulated seconds a run needs for every bound to be decided.
    static constexpr double secondsNeeded = levelFiveLatest;

    /// One line for each bound the run leaves; none when the pacing is as meant.
    static std::vector<std::string> Check(const RunSummary& run);
};

}  // namespace game
