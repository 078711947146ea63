#pragma once
#include <cstdint>

#include "platform/scene/Scene.hpp"
#include "platform/system/Random.hpp"

namespace game {

/// What the scenery spawners of one scene share: the last back-wall and window variants placed,
/// which link the spawners across floors in the order they act, and the generator they draw
/// from. It lives as long as its scene, so a new scene (a restarted game, the next test) starts
/// from no variant placed.
///
/// The decorations draw from a generator of their own: the game's shared one decides which
/// zombies come and how much they pay, and a seeded game must play the same however its floors
/// are dressed.
class SceneryState : public engine::SceneSystem {
public:
    static constexpr std::uint32_t kSeed = 1013;

    explicit SceneryState(engine::Scene&) : random(kSeed) {}

    /// The scenery state of `scene`, made on first use.
    static SceneryState& Of(engine::Scene& scene) { return scene.system<SceneryState>(); }

    int WallIndex = -1;    // the back-wall variant placed last, -1 before the first
    int WindowIndex = -1;  // the window variant placed last, -1 before the first
    engine::Random random;
};

}  // namespace game
