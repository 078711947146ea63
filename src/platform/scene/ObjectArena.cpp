#include "platform/scene/ObjectArena.hpp"

#include <array>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = 16;          // sizes are rounded up to whole granules
constexpr std::size_t kLargestPooled = 2048;  // larger requests are rare: they use the heap
constexpr std::size_t kClasses = kLargestPooled / kGranule;
constexpr std::size_t kBlockBytes = 2u << 20;  // one large page where the system has them

// A freed piece holds the link to the next free piece of its class.
struct FreePiece {
    FreePiece* next;
};

struct Arena {
    std::array<FreePiece*, kClasses> freeLists{};
    char* cursor = nullptr;  // the unused rest of the newest block
    char* end = nullptr;
};

Arena& arena() {
    // One per thread, so that scenes on several threads never share a free list and no lock is
    // taken. Blocks are never given back (the game keeps what it has used), so a piece freed on
    // another thread than the one it came from is still good memory, and joins that thread's list.
    thread_local Arena instance;
    return instance;
}

constexpr std::size_t kLine = 64;  // a cache line

/// Pieces of more than half a cache line are whole lines and start on one, so that what a hot
/// loop reads at the front of an object (a scene object's placement and parent, a component's
/// flags, a routine's frame) lies in one line: a walk up the hierarchy then costs one line per
/// parent, and no 48-byte piece straddles two lines.
std::size_t roundedSize(std::size_t size) {
    const std::size_t unit = size > kLine / 2 ? kLine : kGranule;
    return (size + unit - 1) / unit * unit;
}

std::size_t classOf(std::size_t size) { return roundedSize(size) / kGranule - 1; }

/// A fresh block, aligned to its size so that the system can back it by one large page.
char* takeBlock() {
#if defined(__linux__)
    // Map twice the size and trim both ends to the alignment.
    void* mapped = mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kBlockBytes - 1) & ~(std::uintptr_t{kBlockBytes} - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t tail = aligned + kBlockBytes;
    if (const std::uintptr_t mappedEnd = start + 2 * kBlockBytes; mappedEnd > tail)
        munmap(reinterpret_cast<void*>(tail), mappedEnd - tail);
    madvise(reinterpret_cast<void*>(aligned), kBlockBytes, MADV_HUGEPAGE);  // only advice: ignored where unsupported
    return reinterpret_cast<char*>(aligned);
#else
    return static_cast<char*>(::operator new (kBlockBytes, std::align_val_t{4096}));
#endif
}

void giveBack(Arena& pool, char* piece, std::size_t bytes) {
    FreePiece*& head = pool.freeLists[bytes / kGranule - 1];
    head = ::new (piece) FreePiece{head};
}

void* carve(Arena& pool, std::size_t bytes) {
    const std::size_t align = bytes % kLine == 0 ? kLine : kGranule;
    const auto misalignment = reinterpret_cast<std::uintptr_t>(pool.cursor) % align;
    const std::size_t gap = misalignment == 0 ? 0 : align - misalignment;
    if (static_cast<std::size_t>(pool.end - pool.cursor) < gap + bytes) {
        // The rest of the old block (less than one piece of the largest size) is left unused.
        pool.cursor = takeBlock();
        pool.end = pool.cursor + kBlockBytes;
    } else if (gap > 0) {
        giveBack(pool, pool.cursor, gap);  // a piece of less than a line, for small requests
        pool.cursor += gap;
    }
    void* piece = pool.cursor;
    pool.cursor += bytes;
    return piece;
}

}  // namespace

void* ObjectArena::allocate(std::size_t size) {
    if (!pools || size == 0 || size > kLargestPooled) return ::operator new(size);
    Arena& pool = arena();
    FreePiece*& head = pool.freeLists[classOf(size)];
    if (head) {
        FreePiece* piece = head;
        head = piece->next;
        return piece;
    }
    return carve(pool, roundedSize(size));
}

void ObjectArena::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!pools || size == 0 || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    giveBack(arena(), static_cast<char*>(block), roundedSize(size));
}

}  // namespace engine
