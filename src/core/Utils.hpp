#pragma once
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/NumberNotation.hpp"
#include "platform/base/Random.hpp"

namespace engine {
class Scene;
}

namespace game {

/// Small helpers shared by the whole game.
class Utils {
public:
    Utils() = delete;

    /// The short text of an amount, as the game shows money: the amount truncated toward zero,
    /// and from 1000 on the whole thousands, millions, ... with one digit after the point,
    /// truncated, never rounded: 999 "999", 1999 "1.9K", 25 550 000 "25.5M", 3e9 "3.0B". Past
    /// the billions come "T" (10^12), "Qa", "Qi", "Sx", "Sp", "Oc", "No" and "Dc" (10^33);
    /// beyond that the number before "Dc" simply grows. Negative amounts are never shortened
    /// (-5000 "-5000"); anything between -1 and 1 is "0". The point is always "." and there are
    /// no group separators, whatever the player's locale. An infinite amount shows as the
    /// largest finite one of its type and NaN as "0".
    static std::string StringFromNumber(float number);
    /// The same for amounts the game keeps in double precision.
    static std::string StringFromNumber(double number);
    /// The text of an amount in `notation`. Scientific notation leaves amounts below 1000 and
    /// negative ones as the short text does and writes the others with two digits after the
    /// point, truncated: 1500 "1.50e3", 1 234 567 890 "1.23e9".
    static std::string StringFromNumber(float number, NumberNotation notation);
    static std::string StringFromNumber(double number, NumberNotation notation);
    /// The text of an amount in the notation the player chose for `scene`'s run.
    static std::string StringFromNumber(engine::Scene& scene, float number);
    static std::string StringFromNumber(engine::Scene& scene, double number);
    /// The amount a number text stands for, read as a player reads it: "1.9K" 1900, "25.5M",
    /// "1.50e3" 1500, "999"; words around it ("$ 1.9K", "1.9K $") are passed over. None when the
    /// text holds no number.
    static std::optional<double> NumberFromString(std::string_view text);
    /// An amount of money as the game writes it wherever no screen of its own fixes another
    /// form: "$ " and the number text in the player's notation ("$ 3.0K").
    static std::string MoneyText(engine::Scene& scene, double money);

    /// One of the values of `dict`, each equally likely, drawn from `random` (the scene's).
    /// Works with any map (std::map, std::unordered_map, ...). Throws std::out_of_range when
    /// `dict` is empty.
    template <class Dictionary>
    static typename Dictionary::mapped_type RandomValues(engine::Random& random, const Dictionary& dict) {
        if (dict.empty()) throw std::out_of_range("RandomValues needs at least one entry");
        const int index = random.range(0, static_cast<int>(dict.size()));
        return std::next(dict.begin(), index)->second;
    }
};

}  // namespace game
