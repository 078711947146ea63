#pragma once

namespace engine {
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The overlay as the player sees it over the building: the money and level at the top, and
/// the welcome picture that covers the screen for the first moment of a start.
class HudLayout {
public:
    struct Parts {
        engine::SceneObject* root = nullptr;           // the overlay root
        engine::Text* money = nullptr;                  // "$ 1.5K"
        engine::Text* level = nullptr;                  // "LVL 4"
        engine::SceneObject* welcomeScreen = nullptr;   // destroyed once the game begins
    };

    /// Builds the overlay under a new root object named "Overlay".
    static Parts build(engine::Scene& scene);
};

}  // namespace game
