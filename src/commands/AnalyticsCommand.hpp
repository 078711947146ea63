#pragma once
#include <iosfwd>
#include <string>

namespace game {

/// `deadrise analytics`: a summary of the analytics log in the data folder for designers, the
/// current file and the older one it was rotated into, oldest first (AnalyticsSummary).
class AnalyticsCommand {
public:
    /// `dataDirectory` is the --data-dir option; empty: the data folder the game itself uses.
    explicit AnalyticsCommand(std::string dataDirectory);

    /// Prints the summary to `out`, messages to `err`. The result is the exit code: 0 done (damaged
    /// lines included), 1 no log, or a file that cannot be read.
    int run(std::ostream& out, std::ostream& err) const;

private:
    std::string dataDirectory_;
};

}  // namespace game
