/*
 * Draws a zombie template index at random from a pack's entries.
 */
#include "actors/ZombiePack.hpp"

#include "platform/base/Random.hpp"

namespace game {

int ZombiePack::ZombieIndex(engine::Random& random) const {
    if (_zombieIndexes.empty()) return 0;
    // Draws a position, so {1, 1, 3} yields 1 two times in three.
    const int entry = random.range(0, static_cast<int>(_zombieIndexes.size()));
    return _zombieIndexes[static_cast<std::size_t>(entry)];
}

}  // namespace game
