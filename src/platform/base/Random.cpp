/*
 * Draws come from one Mersenne Twister, so results depend on the seed and on the order of the
 * calls.
 */
#include "platform/base/Random.hpp"

#include <cmath>
#include <numbers>

namespace engine {

std::uint32_t Random::unpredictableSeed() { return static_cast<std::uint32_t>(std::random_device{}()); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the -1: range(0, 6) gives 0 to 5.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // A 24-bit draw scaled onto [0, 1] reaches both ends exactly.
    const float unit = static_cast<float>(engine_() >> 8) / static_cast<float>((1u << 24) - 1u);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::value() { return range(0.0f, 1.0f); }

glm::vec2 Random::insideUnitCircle() {
    const float angle = range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Area grows with the square of the radius: without the root, half the points would crowd into
    // the inner quarter of the disc.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
