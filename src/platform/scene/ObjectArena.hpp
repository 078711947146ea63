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
/// Each thread has an arena of its own, as a scene lives on one thread: scenes on several
/// threads never meet in it. Builds with the address sanitizer pass everything to the heap, so
/// that the sanitizer sees each use of freed memory.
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

/// A standard allocator over the arena, for the small lists and shared pieces that hot loops
/// read beside the objects (a scene object's components, an animator's parameters):
/// `std::vector<char, ArenaAllocator<char>>`, `std::allocate_shared<T>(ArenaAllocator<T>{}, ...)`.
template <class T>
struct ArenaAllocator {
    static_assert(alignof(T) <= 16, "the arena aligns pieces to 16 bytes");
    using value_type = T;

    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(ObjectArena::allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { ObjectArena::release(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const ArenaAllocator<U>&) const noexcept {
        return true;
    }
};

/// Puts a class's instances in the arena: `class Component : public ArenaAllocated`. The size
/// given back on deletion is the dynamic type's for classes with a virtual destructor.
struct ArenaAllocated {
    static void* operator new(std::size_t size) { return ObjectArena::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectArena::release(block, size); }
};

}  // namespace engine
