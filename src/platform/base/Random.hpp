#pragma once
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

/// The game's random generator. Each scene has one (`Scene::random`) that all its components
/// draw from, so that a saved seed reproduces the same draws; other instances are for tools and
/// tests.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) { setSeed(seed); }

    /// A seed nobody chose (the system's entropy), for draws that need not repeat: a new game's
    /// own seed is drawn from a generator seeded so.
    static std::uint32_t unpredictableSeed();

    void setSeed(std::uint32_t seed) { engine_.seed(seed); }

    /// A whole number in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    int range(int minInclusive, int maxExclusive);
    /// A number in [minInclusive, maxInclusive], both ends included (the order of the ends does not matter).
    float range(float minInclusive, float maxInclusive);
    /// A number in [0, 1].
    float value();
    /// A point inside the unit disc (its length is at most 1), evenly spread.
    glm::vec2 insideUnitCircle();
    /// Passes over the next `count` draws of `range(float, float)` or `value()`, as if they had
    /// been made: what follows comes out as it would have.
    void skipFloats(unsigned long long count) { engine_.discard(count); }

private:
    std::mt19937 engine_;
};

}  // namespace engine
