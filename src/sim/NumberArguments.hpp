#pragma once
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace game {

/// The numbers of a command line: the whole text must be the number, and a number beyond any
/// range (1e999), NaN or an infinity is no number. The game's options and the simulator's read
/// them alike.
inline std::optional<double> finiteNumberArgument(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

inline std::optional<long long> wholeNumberArgument(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace game
