/*
 * Fades earned money and elapsed time by the same factor, so their quotient stays a rate weighted
 * towards recent play.
 */
#include "core/PlayIncomeMeter.hpp"

#include <cmath>

namespace game {

void PlayIncomeMeter::Earned(double amount) {
    if (std::isfinite(amount) && amount > 0.0) _money += amount;
}

void PlayIncomeMeter::Advance(double seconds) {
    if (!(seconds > 0.0)) return;
    const double fade = std::exp(-seconds / AveragingSeconds);
    _money *= fade;
    // The new time is added unfaded; in one-second steps the sum settles near 180.5.
    _seconds = _seconds * fade + seconds;
}

double PlayIncomeMeter::PerSecond() const { return _seconds > 0.0 ? _money / _seconds : 0.0; }

void PlayIncomeMeter::Restore(double perSecond) {
    if (!std::isfinite(perSecond) || perSecond < 0.0) return;
    _seconds = AveragingSeconds;
    _money = perSecond * AveragingSeconds;
}

}  // namespace game
