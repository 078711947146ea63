#pragma once
#include <string>
#include <vector>

#include "sim/RunSummary.hpp"

namespace game {

/// The pacing a game is meant to have, checked on a greedy run of the simulator: the first kill
/// within 2 s of the welcome picture, the first upgrade affordable within 30 s, level 5 (which
/// opens the second floor) between 10 and 15 minutes, and never a long wait between two
/// purchases: at most 2 minutes in the first hour, 5 minutes in the rest of the first day and
/// 15 minutes up to the end of the third (time in the boss room left out, as the run's
/// `longestWaits` count it). Each bound is checked on what the run played of it.
class PacingBounds {
public:
    static constexpr double firstKillSeconds = 2.0;
    static constexpr double firstUpgradeSeconds = 30.0;
    static constexpr double levelFiveEarliest = 10.0 * 60.0;
    static constexpr double levelFiveLatest = 15.0 * 60.0;
    static constexpr double longestWaitSeconds = 2.0 * 60.0;  ///< in the first hour
    static constexpr double firstDayWaitSeconds = 5.0 * 60.0;
    static constexpr int firstDayHours = 24;
    static constexpr double thirdDayWaitSeconds = 15.0 * 60.0;
    static constexpr int thirdDayHours = 72;
    /// The simulated seconds a run needs for the first minutes' bounds to be decided.
    static constexpr double secondsNeeded = levelFiveLatest;
    /// The simulated seconds a run needs for the first day's bound as well.
    static constexpr double firstDaySeconds = firstDayHours * 3600.0;

    /// One line for each bound the run leaves; none when the pacing is as meant.
    static std::vector<std::string> Check(const RunSummary& run);

    /// Seconds the longest wait between two purchases may last in hour `hour` (0-based), or 0
    /// past the hours the bounds follow.
    static double LongestWaitAllowed(int hour);
};

}  // namespace game
