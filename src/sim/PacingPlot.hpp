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
    /// What came of drawing: nothing to say when pacing.png was drawn; a note when it was left
    /// out for a reason that is no fault (gnuplot not installed, too few rows to draw a line);
    /// a failure when gnuplot failed or its script could not be written.
    struct Outcome {
        std::string message;  ///< empty: drawn
        bool failed = false;
    };
    /// Writes pacing.gp into `folder` and runs gnuplot there. A pacing.png left from an earlier
    /// simulation in the folder goes first, so that no old plot passes for this one.
    static Outcome Draw(const std::filesystem::path& folder, const std::vector<Line>& lines);
};

}  // namespace game
