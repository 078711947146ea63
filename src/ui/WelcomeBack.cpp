#include "ui/WelcomeBack.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <spdlog/fmt/fmt.h>

#include "core/Utils.hpp"

namespace game {

namespace {

struct Unit {
    std::int64_t seconds;
    const char* name;
};

constexpr Unit kUnits[] = {{86400, "d"}, {3600, "h"}, {60, "min"}, {1, "s"}};

}  // namespace

std::string WelcomeBack::Message(double secondsAway, float payment) {
    return fmt::format("You were away {}.\nYour cops earned $ {}.", Duration(secondsAway),
                       Utils::StringFromNumber(payment));
}

std::string WelcomeBack::Duration(double seconds) {
    // The universal times of a save reach far beyond any real absence; 1e15 s keeps the count
    // of days exact in an int64.
    const auto whole = static_cast<std::int64_t>(std::isfinite(seconds) ? std::clamp(seconds, 0.0, 1e15) : 0.0);
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        const Unit& unit = kUnits[i];
        if (whole < unit.seconds && unit.seconds > 1) continue;
        const std::int64_t count = whole / unit.seconds;
        std::string text = fmt::format("{} {}", count, unit.name);
        if (i + 1 < std::size(kUnits)) {
            const Unit& next = kUnits[i + 1];
            const std::int64_t rest = (whole % unit.seconds) / next.seconds;
            if (rest > 0) text += fmt::format(" {} {}", rest, next.name);
        }
        return text;
    }
    return "0 s";
}

}  // namespace game
