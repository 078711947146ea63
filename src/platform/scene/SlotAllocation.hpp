#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The index of a slot to reuse: the most recently freed one, or a new slot at the end.
/// Scene objects, routines, tweens and colliders all keep their records in reusable slots so
/// that steady play allocates nothing.
template <class Slot>
std::uint32_t takeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        const std::uint32_t index = freeSlots.back();
        freeSlots.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace engine
