#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/Rect.hpp"
#include "platform/scene/Scene.hpp"

namespace game {

/// The rewards rising from killed zombies in a scene. Each new one is placed clear of the ones
/// still rising, so that the numbers of kills close in time and place never sit on each other:
/// two zombies killed together at a floor's door show two numbers, both readable.
///
/// A new number first tries its own place, then a step or two lower (so that numbers of one
/// spot stand in a column as they rise), then the same a step to the right or left, and so on,
/// never leaving the main camera's view. Places are judged over the whole rise, frame by frame
/// of game time, with the rise eased as the scene's value animations ease by default: the
/// building is seen from the side, so world x and y are the screen's directions. A reward out
/// of the camera's sight is left where it is and not kept.
class RisingRewards : public engine::SceneSystem {
public:
    explicit RisingRewards(engine::Scene& scene) : _scene(&scene) {}

    /// The rising rewards of `scene`, made on first use.
    static RisingRewards& Of(engine::Scene& scene) { return scene.system<RisingRewards>(); }

    /// The gap (world units) kept between two numbers side by side or one above the other.
    static constexpr float gap = 0.06f;
    /// How many steps below its own place a number may start.
    static constexpr int lowestRow = 2;
    /// How many steps to either side a number may go.
    static constexpr int widestColumn = 3;

    /// Where a reward of `size` (world units) that would appear centred at `centre` and rise
    /// `rise` units over `seconds` of game time, starting now, should stand instead: the shift
    /// (world units; (0, 0) when its own place is clear) that keeps it off every reward still
    /// rising. When no place is clear it keeps its own. The reward then counts among them until
    /// its time is over.
    glm::vec2 Place(glm::vec2 centre, glm::vec2 size, float rise, float seconds);

    /// How many rewards are still rising.
    std::size_t Count();

    /// A generous estimate of the size of one line of text `height` world units tall: every
    /// character about as wide as the widest digit of the game's bold face.
    static glm::vec2 TextSize(const char* text, float height);

private:
    struct Path {
        glm::vec2 centre;  // where it appears
        glm::vec2 size;
        float rise = 0.0f;
        double startsAt = 0.0;
        float seconds = 0.0f;

        double endsAt() const { return startsAt + static_cast<double>(seconds); }
        /// Where it is at game time `time`.
        engine::Rect At(double time) const;
        bool Meets(const Path& other) const;
    };

    void ForgetEnded();
    bool IsClear(const Path& path) const;
    /// The screen's rectangle (pixels, origin bottom-left) of the path's whole way up as the
    /// main camera shows it.
    engine::Rect OnScreen(const Path& path) const;
    bool IsSeen(const Path& path) const;
    bool FitsAcrossTheView(const Path& path) const;

    engine::Scene* _scene;
    std::vector<Path> _paths;
};

}  // namespace game
