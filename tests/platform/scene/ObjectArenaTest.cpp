/*
 * Checks how pieces of memory are handed out, taken back and reused, first through the arena's own
 * allocate and release, then through scenes, objects, components and routines that live on it. A
 * piece goes back with a size of the class it was taken from, and the next request of that class
 * is expected to get it again. Tests that compare addresses are skipped where pooling is off,
 * since the heap promises no such reuse. The free lists outlast a single test, so each one
 * releases what it took and allows for leftovers.
 */
#include "platform/scene/ObjectArena.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace {

using engine::ObjectArena;

TEST(ObjectArena, AFreedPieceIsHandedOutAgainForTheSameSize) {
    if (!ObjectArena::pools) GTEST_SKIP() << "sanitizer build: everything goes to the heap";
    // 200 bytes take four lines of 64, so the three requests here fall in one class. The first
    // release leaves one piece to reuse; the second request takes it and the third has to be
    // served from elsewhere.
    void* first = ObjectArena::allocate(200);
    ObjectArena::release(first, 200);
    void* second = ObjectArena::allocate(200);
    EXPECT_EQ(second, first);
    void* other = ObjectArena::allocate(200);  // the list is empty again: a fresh block
    EXPECT_NE(other, first);
    ObjectArena::release(second, 200);
    ObjectArena::release(other, 200);
}

TEST(ObjectArena, SizesOfOneGranuleShareAClassAndLargePiecesUseTheHeap) {
    if (!ObjectArena::pools) GTEST_SKIP() << "sanitizer build: everything goes to the heap";
    void* small = ObjectArena::allocate(130);
    ObjectArena::release(small, 130);
    // Three lines are 192 bytes, and two are 128, too few for either 130 or 140. As both sizes
    // name the same class, the piece may go back as 140 although it was first asked for as 130.
    EXPECT_EQ(ObjectArena::allocate(140), small);  // both round up to three cache lines
    ObjectArena::release(small, 140);

    // A piece of more than half a line is a whole line, so that it never straddles two.
    for (const std::size_t size : {33u, 48u, 64u}) {
        void* piece = ObjectArena::allocate(size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece) % 64, 0u) << size << " bytes";
        ObjectArena::release(piece, size);
    }
    void* large = ObjectArena::allocate(100000);
    static_cast<char*>(large)[99999] = 1;  // the whole block is usable
    ObjectArena::release(large, 100000);
}

TEST(ObjectArena, PiecesMadeOneAfterAnotherLieTogetherWhateverTheirSizes) {
    if (!ObjectArena::pools) GTEST_SKIP() << "sanitizer build: everything goes to the heap";
    const std::array<std::size_t, 3> sizes{1900, 1950, 2000};  // 30, 31 and 32 cache lines
    // Earlier tests may have left pieces of these sizes on the free lists: take them first.
    std::vector<std::pair<void*, std::size_t>> taken;
    // Taking 64 pieces of each size is meant to drain older leftovers, whose scattered addresses
    // would spoil the neighbour check. They stay taken until the end, as releasing them here would
    // put them straight back on the lists.
    for (const std::size_t size : sizes)
        for (int i = 0; i < 64; ++i) taken.emplace_back(ObjectArena::allocate(size), size);
    // A block may end between two pieces once, not twice in a few kilobytes.
    bool together = false;
    // If the first three pieces fall across the end of a block, the second try starts in the new
    // one. The pieces of a failed try are kept in the taken list, so the second try cannot be
    // given them again.
    for (int attempt = 0; attempt < 2 && !together; ++attempt) {
        char* object = static_cast<char*>(ObjectArena::allocate(sizes[0]));
        char* component = static_cast<char*>(ObjectArena::allocate(sizes[1]));
        char* another = static_cast<char*>(ObjectArena::allocate(sizes[2]));
        // The gaps are the rounded sizes: 1900 bytes fill 30 lines of 64, which is 1920, and 1950
        // bytes fill 31 lines, which is 1984.
        together = component == object + 1920 && another == component + 1984;
        for (auto [piece, size] : {std::pair{object, sizes[0]}, {component, sizes[1]}, {another, sizes[2]}}) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece) % 64, 0u) << "starts on a cache line";
            piece[0] = piece[size - 1] = 1;  // every byte usable
            taken.emplace_back(piece, size);
        }
    }
    EXPECT_TRUE(together);
    for (auto [piece, size] : taken) ObjectArena::release(piece, size);
}

struct Pieces : engine::Component {
    char payload[200]{};
};

TEST(ObjectArena, ScenesObjectsAndComponentsComeBackToTheirPoolsWhenDestroyed) {
    if (!ObjectArena::pools) GTEST_SKIP() << "sanitizer build: everything goes to the heap";
    engine::Scene scene;
    engine::SceneObject& first = scene.createObject("first");
    Pieces& firstPieces = first.addComponent<Pieces>();
    // Plain addresses are kept because the references are dead after destroyImmediate. They are
    // compared afterwards and never followed.
    const void* objectMemory = &first;
    const void* componentMemory = &firstPieces;
    scene.destroyImmediate(first);
    engine::SceneObject& second = scene.createObject("second");
    EXPECT_EQ(static_cast<const void*>(&second), objectMemory);
    EXPECT_EQ(static_cast<const void*>(&second.addComponent<Pieces>()), componentMemory);
}

struct RoutineCounter : engine::Component {
    int ended = 0;
    engine::Routine countAfter(float seconds) {
        co_await engine::WaitSeconds{seconds};
        ++ended;
    }
};

TEST(ObjectArena, RoutinesStartedAndEndedOverAndOverKeepRunningCorrectly) {
    engine::Scene scene;
    RoutineCounter& counter = scene.createObject("counter").addComponent<RoutineCounter>();
    // Each frame starts one routine that ends in its own step and one that needs three steps of
    // 0.02 s, so several are alive at once and their memory is given back in a different order
    // from the one it was taken in.
    for (int frame = 0; frame < 50; ++frame) {
        counter.startRoutine(counter.countAfter(0.0f));
        counter.startRoutine(counter.countAfter(0.05f));
        scene.step(0.02f);
    }
    // After the loop the 0.05 s waits of the last two frames are still open, at 0.04 s and 0.02 s.
    // This step carries both past their time, which makes 50 frames times two routines.
    scene.step(0.1f);
    EXPECT_EQ(counter.ended, 100);
}

}  // namespace
