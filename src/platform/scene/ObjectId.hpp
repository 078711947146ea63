#pragma once
#include <cstdint>
#include <limits>

namespace engine {

/// Index of a scene object's slot plus the generation of the object living in it.
/// A slot is reused after its object is destroyed; the generation tells old ids apart.
struct ObjectId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

}  // namespace engine
