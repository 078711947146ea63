/*
 * Formats one line of progress from the numbers handed in. Line works out the share done, the
 * speed and the time left, and has Duration write the times; neither prints anything or keeps
 * state between calls.
 */
#include "sim/ProgressBar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

// From a minute up the parts are cut, not rounded: 3725 s gives "1 h 02 min".
std::string ProgressBar::Duration(double seconds) {
    seconds = std::max(0.0, seconds);
    char text[48];
    if (seconds < 60.0)
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    else if (seconds < 3600.0)
        std::snprintf(text, sizeof text, "%d min %02d s", static_cast<int>(seconds / 60.0),
                      static_cast<int>(std::fmod(seconds, 60.0)));
    else
        std::snprintf(text, sizeof text, "%d h %02d min", static_cast<int>(seconds / 3600.0),
                      static_cast<int>(std::fmod(seconds, 3600.0) / 60.0));
    return text;
}

std::string ProgressBar::Line(double simulated, double total, double real, int running, int done, int runs) {
    constexpr int width = 30;
    // A total of zero counts as finished. The clamp keeps `filled` within 0 to 30, so neither
    // string length below goes negative.
    const double fraction = total > 0.0 ? std::clamp(simulated / total, 0.0, 1.0) : 1.0;
    const int filled = static_cast<int>(fraction * width);
    std::string bar = "[" + std::string(filled, '#') + std::string(width - filled, '.') + "]";
    // The average since the start: 7200 s in 10 real seconds is 720x, so 28800 s more take 40 s.
    // Without a speed the line shows "?".
    const double speed = real > 0.0 ? simulated / real : 0.0;
    const double left = speed > 0.0 ? (total - simulated) / speed : 0.0;
    char text[160];
    std::snprintf(text, sizeof text,
                  " %3.0f%%  %s of %s simulated  %.0fx real time  %s left  (runs: %d done, %d running, of %d)",
                  fraction * 100.0, Duration(simulated).c_str(), Duration(total).c_str(), speed,
                  speed > 0.0 ? Duration(left).c_str() : "?", done, running, runs);
    return bar + text;
}

}  // namespace game
