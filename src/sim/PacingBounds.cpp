/*
 * Turns a finished run's summary into a list of readable faults, measuring the first kill, first
 * upgrade, level five and each hour's longest wait in turn. The checks are independent, so one
 * failure doesn't hide the next, and a milestone never reached counts as a fault. Waits are held
 * against a limit that loosens as the hours go by.
 */
#include "sim/PacingBounds.hpp"

#include "sim/PacingReport.hpp"

namespace game {
namespace {

// Frames come every 1/60 s: a kill due at 2.0 s is seen at the frame after.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

std::string shown(const std::optional<double>& time) { return PacingReport::Time(time); }

}  // namespace

std::vector<std::string> PacingBounds::Check(const RunSummary& run) {
    std::vector<std::string> faults;
    // Counted from the welcome picture, not the run's start: a kill at 5.0 with the welcome at 3.5
    // gives 1.5 s.
    const std::optional<double> kill =
        run.firstKill ? std::optional<double>(*run.firstKill - run.welcomeSeconds) : std::nullopt;
    if (!kill || *kill > firstKillSeconds + kFrame)
        faults.push_back("the first kill comes " + shown(kill) + " after the welcome picture, not within 2 s");
    if (!run.firstUpgradeAffordable || *run.firstUpgradeAffordable > firstUpgradeSeconds)
        faults.push_back("the first upgrade is affordable at " + shown(run.firstUpgradeAffordable) +
                         ", not within 30 s");
    const std::optional<double> levelFive = run.levelReached[5];
    if (!levelFive || *levelFive < levelFiveEarliest || *levelFive > levelFiveLatest)
        faults.push_back("level 5 (the second floor) comes at " + shown(levelFive) + ", not between 10:00 and 15:00");
    const std::vector<std::optional<double>> waits = run.longestWaits();
    for (int hour = 0; hour < static_cast<int>(waits.size()) && hour < thirdDayHours; ++hour) {
        // A skipped hour is no fault, and later hours are still checked.
        if (!run.openInHour(hour)) continue;
        const std::string when = hour == 0 ? "the first hour" : "hour " + std::to_string(hour + 1);
        if (!waits[hour]) {
            faults.push_back("nothing is bought in " + when);
            break;  // nor in any hour after it
        }
        // The empty case has left the loop above, so the wait holds a value here.
        if (*waits[hour] > LongestWaitAllowed(hour))
            faults.push_back("the longest wait between two purchases in " + when + " is " + shown(waits[hour]) +
                             ", longer than " + shown(LongestWaitAllowed(hour)));
    }
    return faults;
}

// Hour 23 still gets 5 minutes, hour 24 gets 15.
double PacingBounds::LongestWaitAllowed(int hour) {
    if (hour < 1) return longestWaitSeconds;
    if (hour < firstDayHours) return firstDayWaitSeconds;
    if (hour < thirdDayHours) return thirdDayWaitSeconds;
    return 0.0;
}

}  // namespace game
