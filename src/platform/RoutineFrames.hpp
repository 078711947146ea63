#pragma once
#include <cstddef>

namespace engine {

/// Where routine coroutine frames live. A routine ends and a new one starts many times a
/// second (every shot starts one), so frames are recycled through free lists by size class
/// instead of going back to the heap: once the game has seen its busiest moment, starting a
/// routine allocates nothing. Main thread only, like the routines themselves.
class RoutineFrames {
public:
    RoutineFrames() = delete;

    /// A block of at least `size` bytes, aligned for any frame.
    static void* allocate(std::size_t size);
    /// Gives back a block from `allocate` of the same `size`.
    static void release(void* block, std::size_t size) noexcept;
};

}  // namespace engine
