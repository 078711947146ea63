#pragma once
#include <string>

namespace game {

/// The simulator's line on the terminal: how much of the simulated time has been played, at
/// what multiple of real time, and how long is left at that pace.
class ProgressBar {
public:
    /// `simulated` of `total` simulated seconds after `real` seconds of real time.
    static std::string Line(double simulated, double total, double real, int running, int done, int runs);
    /// "3 h 12 min", "45 s".
    static std::string Duration(double seconds);
};

}  // namespace game
