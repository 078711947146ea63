/*
 * Draws the icon from flat shapes and turns it into pixels. The drawing call opens a headless
 * surface and a renderer, has a fresh scene filled with a camera and the picture, renders it once
 * and shrinks the result. The picture is put together from back to front (tile, building, hand),
 * so that order of calls matters.
 */
#include "figures/GameIcon.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
namespace {

void addTile(ShapeKit& kit) {
    kit.rect("Edge", {0.0f, 0.0f}, {10.0f, 10.0f}, palette::CityGlow, 2.0f);
    // 9.2 inside 10 leaves a glowing border 0.4 wide on each side.
    kit.rect("Night", {0.0f, 0.0f}, {9.2f, 9.2f}, palette::NightSky, 1.6f);
    kit.circle("Moon", {2.9f, 2.9f}, 0.95f, palette::IconMoon);
    // A disc in the sky's own colour bites into the moon and leaves a crescent on its lower left.
    kit.circle("MoonShadow", {3.35f, 3.2f}, 0.8f, palette::NightSky);
}

// Three floors of two windows; the top left one is lit, with its glow on the wall.
void addBuilding(ShapeKit& kit) {
    kit.rect("Wall", {-0.9f, -0.75f}, {5.6f, 7.9f}, palette::IconWall);
    kit.rect("Roof", {-0.9f, 3.3f}, {6.2f, 0.5f}, palette::IconWallDark);
    kit.rect("Door", {-0.9f, -4.05f}, {1.3f, 1.3f}, palette::IconWallDark);
    // Shares its centre with the lit window below, so the two must move together.
    kit.circle("Glow", {-2.1f, 1.75f}, 1.5f, palette::IconWindowGlow);
    for (int floor = 0; floor < 3; ++floor)
        for (int column = 0; column < 2; ++column) {
            // Floor 0 is the top one: the rows lie at 1.75, -0.45 and -2.65, the columns at -2.1
            // and 0.3.
            const glm::vec2 at{-2.1f + 2.4f * static_cast<float>(column), 1.75f - 2.2f * static_cast<float>(floor)};
            const bool lit = floor == 0 && column == 0;
            kit.rect("Window", at, {1.5f, 1.5f}, lit ? palette::IconLitWindow : palette::NightGlass, 0.1f);
        }
}

// A forearm in a torn sleeve rising from the bottom right, its fingers spread and bent.
void addHand(ShapeKit& kit) {
    kit.bar("Forearm", {3.0f, -4.6f}, {2.55f, -1.4f}, 1.7f, 1.35f, palette::IconZombieSkin);
    kit.polygon("Sleeve",
                {{2.0f, -4.6f}, {4.05f, -4.6f}, {3.95f, -3.3f}, {3.3f, -3.65f}, {2.65f, -3.2f}, {2.1f, -3.6f}},
                palette::IconZombieSleeve);
    kit.rect("Palm", {2.45f, -0.75f}, {2.0f, 1.7f}, palette::IconZombieSkin, 0.5f);
    const glm::vec2 knuckles[] = {{1.7f, -0.1f}, {2.25f, 0.05f}, {2.8f, 0.0f}, {3.3f, -0.2f}};
    const glm::vec2 tips[] = {{1.3f, 1.2f}, {2.1f, 1.55f}, {2.95f, 1.45f}, {3.75f, 0.8f}};
    for (int i = 0; i < 4; ++i) {
        kit.bar("Finger", knuckles[i], tips[i], 0.55f, 0.42f, palette::IconZombieSkin);
        // The radius is half the finger's end width of 0.42, which rounds off the bar's tip.
        kit.circle("Fingertip", tips[i], 0.21f, palette::IconZombieSkin);
    }
    kit.bar("Thumb", {1.6f, -1.1f}, {0.75f, -0.3f}, 0.6f, 0.45f, palette::IconZombieSkin);
    kit.circle("ThumbTip", {0.75f, -0.3f}, 0.22f, palette::IconZombieSkin);
}

}  // namespace

void GameIcon::build(engine::Scene& scene) {
    engine::SceneObject& eye = scene.createObject("IconCamera");
    eye.setPosition({0.0f, 0.0f, -10.0f});
    eye.addComponent<engine::Camera>().orthographicSize = 5.0f;
    engine::SceneObject& root = scene.createObject("Icon");
    ShapeKit kit(scene, root, 0);
    addTile(kit);
    addBuilding(kit);
    addHand(kit);
}

engine::Pixels GameIcon::draw(int size, engine::Fonts& fonts) {
    // For a 32 pixel icon the scene is drawn at 128 pixels, then shrunk by 4.
    const int large = size * supersampling;
    engine::HeadlessSurface surface({large, large}, engine::HeadlessSurface::Alpha::Kept);
    engine::Renderer renderer(surface, fonts);
    renderer.background = palette::IconBackground;
    engine::Scene scene;
    build(scene);
    renderer.draw(scene);
    return renderer.readPixels().downsampled(supersampling);
}

}  // namespace game
