#pragma once
#include <cstddef>

namespace engine {

/// Asks for the cache line that holds `address`, without waiting for it. Loops over objects
/// scattered over the heap (shapes, colliders, looks and their scene objects) ask for those a
/// few steps ahead, so that the memory arrives while the current one is worked on. Only a hint:
/// any address may be given, even one no longer valid or null.
inline void prefetch(const void* address) { __builtin_prefetch(address); }

/// Asks for the first `bytes` of the object at `address`, every cache line of them.
inline void prefetchBytes(const void* address, std::size_t bytes) {
    const char* start = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += 64) prefetch(start + offset);
    if (bytes > 0) prefetch(start + bytes - 1);  // the object need not start on a line
}

}  // namespace engine
