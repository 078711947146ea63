/*
 * Seeds the decoration stream lazily: the first draw mixes in the game's seed, and later draws
 * continue that stream.
 */
#include "scenery/SceneryState.hpp"

#include <random>

#include "core/GameManager.hpp"

namespace game {

engine::Random& SceneryState::Generator() {
    if (!seeded_) {
        // Set even when no game is found, so the kSeed stream then stays.
        seeded_ = true;
        if (const GameManager* game = GameManager::Instance(scene_)) SeedFromGame(game->Seed);
    }
    return random;
}

void SceneryState::SeedFromGame(int gameSeed) {
    seeded_ = true;
    std::seed_seq mixed{kSeed, static_cast<std::uint32_t>(gameSeed)};
    std::uint32_t seed = 0;
    mixed.generate(&seed, &seed + 1);
    random.setSeed(seed);
}

}  // namespace game
