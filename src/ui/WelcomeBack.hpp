#pragma once
#include <string>

namespace game {

/// What the welcome-back popup says after a start that paid for the time the game was closed.
class WelcomeBack {
public:
    WelcomeBack() = delete;

    /// "You were away 3 h 12 min.\nYour cops earned $ 57.6K." (one sentence a line).
    static std::string Message(double secondsAway, float payment);
    /// The time away in its two largest units, a zero second one left out: "45 s", "2 min 5 s",
    /// "3 h 12 min", "4 d", "12 d 3 h". Fractions of a second are dropped; under a second is "0 s".
    static std::string Duration(double seconds);
};

}  // namespace game
