#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sim/RunSummary.hpp"

namespace game {

/// pacing.png, drawn by gnuplot from the runs' CSV files: money and income per second on a log
/// scale over the hours, level and floors on a second axis; one colour per policy (its first
/// run). The script stays beside it as pacing.gp, for a designer to change and run again.
class PacingPlot {
public:
    struct Line {
        BotPolicy policy;
        std::string csvFile;  ///< the file's name in the output folder
    };
    /// The gnuplot script that draws `lines` into pacing.png.
    static std::string Script(const std::vector<Line>& lines);
    /// Writes pacing.gp into `folder` and runs gnuplot there. Empty when drawn, else what went
    /// wrong (gnuplot missing or failing).
    static std::string Draw(const std::filesystem::path& folder, const std::vector<Line>& lines);
};

}  // namespace game
