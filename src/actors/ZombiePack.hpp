#pragma once
#include <vector>

namespace engine {
class Random;
}

namespace game {

/// The zombie templates one floor draws from, fixed at the floor's first spawn.
class ZombiePack {
public:
    /// Template indexes; an index may appear more than once, which makes it more likely.
    std::vector<int> _zombieIndexes;

    /// One of the pack's indexes, each entry equally likely; 0 for an empty pack.
    int ZombieIndex(engine::Random& random) const;
};

}  // namespace game
