#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/drawing/Rect.hpp"
#include "platform/scene/Scene.hpp"

namespace game {

/// The rewards rising from killed zombies in a scene. Each new one is placed clear of the ones
/// still rising, so that the numbers of kills close in time and place stand side by side
/// instead of on top of each other: two zombies killed together at a cop's feet show two
/// numbers, both readable.
///
/// Rewards are kept as the whole stretch of the world they cover on their way up (the building
/// is seen from the side, so world x and y are the screen's directions), until their rise ends.
class RisingRewards : public engine::SceneSystem {
public:
    explicit RisingRewards(engine::Scene& scene) : _scene(&scene) {}

    /// The rising rewards of `scene`, made on first use.
    static RisingRewards& Of(engine::Scene& scene) { return scene.system<RisingRewards>(); }

    /// The gap (world units) kept between two numbers side by side.
    static constexpr float gap = 0.08f;

    /// Where a reward of `size` (world units) that appears centred at `centre` and rises `rise`
    /// units over `seconds` of game time should stand instead: the sideways shift (world units
    /// along x; 0 when it is clear where it is) that keeps its way up off every reward still
    /// rising. The reward is then counted among them until its time is over.
    float Place(glm::vec2 centre, glm::vec2 size, float rise, float seconds);

    /// How many rewards are still rising.
    std::size_t Count();

    /// A generous estimate of the size of one line of text `height` world units tall: every
    /// character as wide as the widest digit of the game's bold face.
    static glm::vec2 TextSize(const char* text, float height);

private:
    struct Path {
        engine::Rect area;
        double endsAt = 0.0;
    };

    void ForgetEnded();
    bool IsClear(const engine::Rect& area) const;

    engine::Scene* _scene;
    std::vector<Path> _paths;
};

}  // namespace game
