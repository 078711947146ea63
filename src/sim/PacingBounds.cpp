/*
 * Compares a run's summary with the pacing limits and collects one message for each limit missed.
 * The checks are independent, so one run can yield several messages, and a time that was never
 * recorded counts as a miss.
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
    const std::optional<double> kill =
        run.firstKill ? std::optional<double>(*run.firstKill - run.welcomeSeconds) : std::nullopt;
    // One frame of slack is added: a kill 2.01 s after the welcome passes, one at 2.02 s does not.
    if (!kill || *kill > firstKillSeconds + kFrame)
        faults.push_back("the first kill comes " + shown(kill) + " after the welcome picture, not within 2 s");
    if (!run.firstUpgradeAffordable || *run.firstUpgradeAffordable > firstUpgradeSeconds)
        faults.push_back("the first upgrade is affordable at " + shown(run.firstUpgradeAffordable) +
                         ", not within 30 s");
    const std::optional<double> levelFive = run.levelReached[5];
    // Both ends are inclusive: exactly 600 s or 900 s passes. The message repeats the limits as
    // text, so it must change with the constants.
    if (!levelFive || *levelFive < levelFiveEarliest || *levelFive > levelFiveLatest)
        faults.push_back("level 5 (the second floor) comes at " + shown(levelFive) + ", not between 10:00 and 15:00");
    const std::optional<double> wait = run.longestWaitInHour(0);
    if (!wait || *wait > longestWaitSeconds)
        faults.push_back("the longest wait between two purchases in the first hour is " + shown(wait) +
                         ", longer than 2:00");
    return faults;
}

}  // namespace game
