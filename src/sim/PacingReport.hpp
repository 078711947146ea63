#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sim/RunSummary.hpp"

namespace game {

/// pacing.md: for each policy the milestones (first kill, first upgrade, each level up to 20
/// and each floor up to 10), the longest wait between two purchases in each hour and the money
/// earned online against offline, one column per run and, with several runs, their spread.
class PacingReport {
public:
    /// Less time in the boss room than this tells nothing of what the building earns meanwhile.
    static constexpr double shortestMeasurableSiege = 10.0;

    static std::string Markdown(const std::vector<RunSummary>& runs, bool stopped);
    /// "1.9 s" under a minute, "12:05" under an hour, "3:02:10" beyond; "—" for none.
    static std::string Time(const std::optional<double>& seconds);
};

}  // namespace game
