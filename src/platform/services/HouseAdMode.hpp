#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How the house ad service behaves. `House` is the real thing: a card the player watches,
/// skips or closes, ready a while after start and after each ad. The others are scripted, for
/// tests, scripted runs and support, and are ready at every request (except `Never`):
enum class HouseAdMode {
    House,    ///< the player decides: SKIP before the countdown ends, CLOSE after it
    Never,    ///< no ad is ever ready
    Fail,     ///< the card shows, then the video breaks off halfway: an error, then failed
    Skip,     ///< the card shows, then the viewer skips halfway
    Stall,    ///< the card shows, an error comes and the ad never finishes
    Instant,  ///< no card: the ad starts and finishes, watched, at once
};

/// The names of the modes as written on the command line, in the order above.
inline constexpr std::string_view houseAdModeNames[] = {"house", "never", "fail", "skip", "stall", "instant"};

/// The mode called `name` ("house", "never", ...), or nothing.
inline std::optional<HouseAdMode> houseAdModeNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(houseAdModeNames); ++i)
        if (houseAdModeNames[i] == name) return static_cast<HouseAdMode>(i);
    return std::nullopt;
}

/// "house, never, fail, skip, stall, instant": the modes for a message or a help text.
inline std::string houseAdModeList() {
    std::string list;
    for (std::string_view name : houseAdModeNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace engine
