#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// A moon and stars, so far away that they stay put on the screen while the building scrolls:
/// built under the side camera's object, behind everything else. The camera's own background
/// colour is the sky.
struct NightSky {
    engine::SceneObject* sky = nullptr;  // child "NightSky" of the camera

    /// Builds the sky under `cameraObject`, for a camera `halfHeight` world units tall from its
    /// middle to its top (it fills a 9 by 16 screen).
    static NightSky build(engine::Scene& scene, engine::SceneObject& cameraObject, float halfHeight = 8.0f);
};

}  // namespace game
