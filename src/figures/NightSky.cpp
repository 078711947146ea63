#include "figures/NightSky.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr int kSkyOrder = -60;
constexpr float kSkyDistance = 40.0f;  // in front of the camera, far behind the building
constexpr int kStars = 46;

}  // namespace

NightSky NightSky::build(engine::Scene& scene, engine::SceneObject& cameraObject, float halfHeight) {
    NightSky look;
    engine::SceneObject& sky = scene.createObject("NightSky", &cameraObject);
    sky.setLocalPosition({0.0f, 0.0f, kSkyDistance});
    // Drawn for a 16-unit-tall view; other heights stretch it.
    const float scale = halfHeight / 8.0f;
    sky.setLocalScale({scale, scale, 1.0f});
    look.sky = &sky;

    ShapeKit kit(scene, sky, kSkyOrder);
    kit.circle("MoonHalo", {2.6f, 5.9f}, 1.1f, palette::MoonHaloOuter);
    kit.circle("MoonHalo", {2.6f, 5.9f}, 0.75f, palette::MoonHaloInner);
    kit.circle("Moon", {2.6f, 5.9f}, 0.48f, palette::Moon);
    kit.circle("Crater", {2.45f, 6.0f}, 0.1f, palette::MoonCrater);
    kit.circle("Crater", {2.75f, 5.75f}, 0.07f, palette::MoonCrater);

    // The same sky every time: its own generator with a fixed seed, not the game's.
    engine::Random random(20240607u);
    for (int i = 0; i < kStars; ++i) {
        const glm::vec2 at{random.range(-4.6f, 4.6f), random.range(-8.0f, 8.0f)};
        const float twinkle = random.range(0.35f, 1.0f);
        const float size = random.value() < 0.15f ? 0.045f : 0.025f;
        kit.circle("Star", at, size, palette::Star.withAlpha(twinkle));
    }
    return look;
}

}  // namespace game
