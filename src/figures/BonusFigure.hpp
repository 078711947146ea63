#pragma once
#include <string>

#include "platform/base/Color.hpp"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The look of a falling bonus icon under its root, in pixels of the screen: a badge in the
/// bonus's colour with its symbol and caption, hanging from a small parachute. The root stands
/// at the badge's centre.
struct BonusFigure {
    /// The full height of the picture, from the badge's bottom to the parachute's top.
    static constexpr float height = 160.0f;
    /// The badge's radius, and the halo's around it: the badge's outline.
    static constexpr float badgeRadius = 38.0f;
    static constexpr float haloRadius = badgeRadius + 10.0f;
    /// The parachute's canopy: its half width, its straight lower edge and its top above the
    /// badge's centre.
    static constexpr float canopyRadius = 56.0f;
    static constexpr float canopyBase = 64.0f;
    static constexpr float canopyFlattening = 0.7f;  // a half disc, squat
    static constexpr float canopyTop = canopyBase + canopyFlattening * canopyRadius;

    static void build(engine::Scene& scene, engine::SceneObject& bonusRoot, engine::Color accent,
                      const std::string& symbol, const std::string& caption);
};

}  // namespace game
