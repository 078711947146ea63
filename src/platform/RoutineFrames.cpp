#include "platform/RoutineFrames.hpp"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kGranule = 64;        // frames are rounded up to whole granules
constexpr std::size_t kLargestPooled = 2048;  // larger frames are rare: they use the heap
constexpr std::size_t kClasses = kLargestPooled / kGranule;

// A freed block holds the link to the next free block of its class.
struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& freeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* RoutineFrames::allocate(std::size_t size) {
    if (size == 0 || size > kLargestPooled) return ::operator new(size);
    FreeBlock*& head = freeLists()[classOf(size)];
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    return ::operator new((classOf(size) + 1) * kGranule);
}

void RoutineFrames::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = freeLists()[classOf(size)];
    head = ::new (block) FreeBlock{head};
}

}  // namespace engine
