#pragma once
#include <cstddef>

namespace engine {

/// Where the scene's objects, their components and routine frames live.
///
/// A frame of a tall building visits thousands of these small things scattered over the heap:
/// every moving zombie's object, its animator, its volume. The arena hands them out from large
/// blocks, in the order they are made (so a zombie's pieces lie near each other) and, where the
/// system allows, backed by large memory pages, so that a frame's visits do not each miss the
/// address cache. Freed memory goes to a free list by size class and is handed out again: a
/// zombie or a routine made in the middle of play takes memory the game has seen before.
///
/// Main thread only, like the scene. Builds with the address sanitizer pass everything to the
/// heap, so that the sanitizer sees each use of freed memory.
class ObjectArena {
public:
    ObjectArena() = delete;

    /// False when every request goes to the heap (sanitizer builds).
    static constexpr bool pools =
#if defined(__SANITIZE_ADDRESS__)
        false;
#else
        true;
#endif

    /// A block of at least `size` bytes, aligned for any object of the default alignment.
    static void* allocate(std::size_t size);
    /// Gives back a block from `allocate` of the same `size`.
    static void release(void* block, std::size_t size) noexcept;
};

/// Puts a class's instances in the arena: `class Component : public ArenaAllocated`. The size
/// given back on deletion is the dynamic type's for classes with a virtual destructor.
struct ArenaAllocated {
    static void* operator new(std::size_t size) { return ObjectArena::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectArena::release(block, size); }
};

}  // namespace engine
