#pragma once

namespace game {

/// The kinds of zombie the building knows, mildest first: the first floors meet only the first
/// few kinds, so the big ones arrive later.
enum class ZombieKind {
    Shambler,      // green skin, torn flannel shirt: the classic
    OfficeWorker,  // white shirt and red tie, one arm hanging
    HoodieRunner,  // skinny, hood up, quick steps
    BloodyNurse,   // scrubs, nurse's cap, blood all over
    HardHat,       // hard hat and high-visibility vest
    FatOne,        // round and slow
    Hulk,          // huge shoulders, torn jeans, bare feet
};

inline constexpr int zombieKindCount = 7;

}  // namespace game
