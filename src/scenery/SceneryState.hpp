#pragma once
#include <cstdint>

#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"

namespace game {

/// What the scenery spawners of one scene share: the last back-wall and window variants placed,
/// which link the spawners across floors in the order they act, and the generator they draw
/// from. It lives as long as its scene, so a new scene (a restarted game, the next test) starts
/// from no variant placed.
///
/// The decorations draw from a generator of their own: the game's shared one decides which
/// zombies come and how much they pay, and a seeded game must play the same however its floors
/// are dressed. That stream is seeded from the saved game's seed (mixed with a constant, so it is
/// not the game's own sequence again), so each player's building is dressed its own way and the
/// same way at every start.
class SceneryState : public engine::SceneSystem {
public:
    /// Mixed with the game's seed; alone it seeds a scene that has no game (a tool, a test).
    static constexpr std::uint32_t kSeed = 1013;

    explicit SceneryState(engine::Scene& scene) : random(kSeed), scene_(scene) {}

    /// The scenery state of `scene`, made on first use.
    static SceneryState& Of(engine::Scene& scene) { return scene.system<SceneryState>(); }

    /// The generator the decorations draw from. At the first draw it takes the seed of the
    /// scene's game, which has loaded its saved game by the time the first floor is dressed.
    engine::Random& Generator();
    /// Seeds the scenery's stream from a game's seed now, for good.
    void SeedFromGame(int gameSeed);

    int WallIndex = -1;    // the back-wall variant placed last, -1 before the first
    int WindowIndex = -1;  // the window variant placed last, -1 before the first
    engine::Random random;

private:
    engine::Scene& scene_;
    bool seeded_ = false;
};

}  // namespace game
