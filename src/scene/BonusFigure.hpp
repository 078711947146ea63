#pragma once
#include <string>

#include "platform/drawing/Color.hpp"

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
    /// The badge's radius; the tap area is a little larger.
    static constexpr float badgeRadius = 38.0f;

    static void build(engine::Scene& scene, engine::SceneObject& bonusRoot, engine::Color accent,
                      const std::string& symbol, const std::string& caption);
};

}  // namespace game
