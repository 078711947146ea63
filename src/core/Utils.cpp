#include "core/Utils.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/SceneContext.hpp"

namespace game {

namespace {

// One suffix per three digits after the first group: K is 10^3, Dc is 10^33.
constexpr std::array<std::string_view, 11> Suffixes{"K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No", "Dc"};

// Works on the exact decimal digits of the truncated amount, so that nothing is rounded and
// amounts far beyond the range of a machine integer still get their text.
using Digits = std::array<char, std::numeric_limits<double>::max_exponent10 + 2>;

// The decimal digits of the amount's whole part, without its sign.
std::string_view wholeDigits(double whole, Digits& buffer) {
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(whole), std::chars_format::fixed, 0);
    return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
}

std::string shortText(double number) {
    if (std::isnan(number)) return "0";
    const double whole = std::trunc(number);
    Digits buffer;
    const std::string_view digits = wholeDigits(whole, buffer);

    if (whole < 0) return "-" + std::string(digits);
    if (digits.size() <= 3) return std::string(digits);
    const std::size_t groups = std::min((digits.size() - 1) / 3, Suffixes.size());
    const std::size_t leading = digits.size() - 3 * groups;
    std::string text(digits.substr(0, leading));
    text += '.';
    text += digits[leading];
    text += Suffixes[groups - 1];
    return text;
}

// Also from the exact digits, so that "9.99e5" is never rounded up to "1.00e6".
std::string scientificText(double number) {
    if (std::isnan(number)) return "0";
    const double whole = std::trunc(number);
    Digits buffer;
    const std::string_view digits = wholeDigits(whole, buffer);
    if (whole < 0 || digits.size() <= 3) return shortText(number);
    std::string text(1, digits[0]);
    text += '.';
    text += digits.substr(1, 2);
    text += 'e';
    text += std::to_string(digits.size() - 1);
    return text;
}

}  // namespace

std::string Utils::StringFromNumber(float number) { return StringFromNumber(number, NumberNotation::Short); }

std::string Utils::StringFromNumber(double number) { return StringFromNumber(number, NumberNotation::Short); }

std::string Utils::StringFromNumber(float number, NumberNotation notation) {
    if (std::isinf(number)) number = std::copysign(std::numeric_limits<float>::max(), number);
    return StringFromNumber(static_cast<double>(number), notation);
}

std::string Utils::StringFromNumber(double number, NumberNotation notation) {
    if (std::isinf(number)) number = std::copysign(std::numeric_limits<double>::max(), number);
    return notation == NumberNotation::Scientific ? scientificText(number) : shortText(number);
}

std::optional<double> Utils::NumberFromString(std::string_view text) {
    const auto first =
        std::find_if(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
    if (first == text.end()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(first - text.begin()));
    double amount = 0.0;
    // The short text's digits never carry an exponent; the scientific one's always do.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), amount, std::chars_format::general);
    if (read.ec != std::errc()) return std::nullopt;
    const std::string_view rest(read.ptr, static_cast<std::size_t>(text.data() + text.size() - read.ptr));
    // The longest suffix that matches, so that "Qa" is not taken for something shorter.
    double scale = 1.0;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < Suffixes.size(); ++i)
        if (Suffixes[i].size() > matched && rest.substr(0, Suffixes[i].size()) == Suffixes[i]) {
            matched = Suffixes[i].size();
            scale = std::pow(1000.0, static_cast<double>(i + 1));
        }
    return amount * scale;
}

std::string Utils::StringFromNumber(engine::Scene& scene, float number) {
    return StringFromNumber(number, SceneContext::Of(scene).notation);
}

std::string Utils::StringFromNumber(engine::Scene& scene, double number) {
    return StringFromNumber(number, SceneContext::Of(scene).notation);
}

std::string Utils::MoneyText(engine::Scene& scene, double money) {
    // Amounts stay in the float range that prices and money are held to.
    if (std::isinf(money)) money = std::copysign(static_cast<double>(std::numeric_limits<float>::max()), money);
    return "$ " + StringFromNumber(scene, money);
}

}  // namespace game
