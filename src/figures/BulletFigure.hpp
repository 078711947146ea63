#pragma once

namespace engine {
class Scene;
class SceneObject;
class Trail;
}  // namespace engine

namespace game {

/// The look of a bullet under its root: a small bright slug with a short fading streak behind it.
struct BulletFigure {
    engine::SceneObject* slug = nullptr;  // child "Slug" of the root
    engine::Trail* trail = nullptr;       // on the root itself: it follows the root's path

    static BulletFigure build(engine::Scene& scene, engine::SceneObject& bulletRoot);
};

}  // namespace game
