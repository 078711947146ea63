#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The squad's van seen from above: a white body with the force's stripe, the windscreen at the
/// front, the roof's light bar flashing red and blue, the wheels and headlights.
///
/// Layout, in the actor's units: 1.6 across and 3 long, centred on the root, its front along
/// the root's forward.
struct VanFigure {
    static constexpr float width = 1.6f;
    static constexpr float length = 3.0f;

    engine::SceneObject* figure = nullptr;  // the picture: child "Figure" of the root

    static VanFigure build(engine::Scene& scene, engine::SceneObject& actorRoot);
};

}  // namespace game
