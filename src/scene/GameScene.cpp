#include "scene/GameScene.hpp"

#include "core/Settings.hpp"
#include "platform/Camera.hpp"
#include "platform/Image.hpp"
#include "platform/Overlay.hpp"
#include "platform/RectShape.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Text.hpp"
#include "platform/Widget.hpp"
#include "platform/WorldText.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;

// The building's palette: night sky, concrete, warm lit rooms.
constexpr Color kSky = Color::fromBytes(22, 27, 46);
constexpr Color kGround = Color::fromBytes(46, 40, 36);
constexpr Color kWall = Color::fromBytes(92, 88, 96);
constexpr Color kRoom = Color::fromBytes(58, 52, 60);
constexpr Color kSlab = Color::fromBytes(128, 122, 118);
constexpr Color kLockedRoom = Color::fromBytes(34, 34, 42);

constexpr float kBuildingWidth = 8.0f;
constexpr float kWallThickness = 0.25f;
constexpr float kSlabThickness = 0.2f;

engine::RectShape& addRect(engine::Scene& scene, SceneObject* parent, const char* name, glm::vec2 center,
                           glm::vec2 size, Color color, int order) {
    SceneObject& object = scene.createObject(name, parent);
    object.setLocalPosition({center.x, center.y, 0.0f});
    auto& rect = object.addComponent<engine::RectShape>();
    rect.size = size;
    rect.color = color;
    rect.sortingOrder = order;
    return rect;
}

void buildCamera(engine::Scene& scene, float laneSpacing) {
    SceneObject& object = scene.createObject("CameraGameField");
    object.setTag(engine::Camera::mainTag);
    object.setLocalPosition({0.0f, laneSpacing * 2.2f, -10.0f});
    auto& camera = object.addComponent<engine::Camera>();
    camera.orthographicSize = 8.0f;
    camera.background = kSky;
}

// The floors are filled in by the building itself; this is the shell they stand in.
void buildShell(engine::Scene& scene, float laneSpacing) {
    SceneObject& shell = scene.createObject("BuildingShell");
    addRect(scene, &shell, "Ground", {0.0f, -2.0f}, {40.0f, 4.0f}, kGround, -10);
    const float roomHeight = laneSpacing;
    const glm::vec2 roomCenter{0.0f, roomHeight * 0.5f};
    addRect(scene, &shell, "Room", roomCenter, {kBuildingWidth, roomHeight}, kRoom, -5);
    addRect(scene, &shell, "LockedRoom", {0.0f, roomHeight * 1.5f}, {kBuildingWidth, roomHeight}, kLockedRoom, -5);
    for (float side : {-1.0f, 1.0f})
        addRect(scene, &shell, "Wall", {side * (kBuildingWidth + kWallThickness) * 0.5f, roomHeight},
                {kWallThickness, roomHeight * 2.0f + kSlabThickness}, kWall, -4);
    for (int slab = 0; slab <= 2; ++slab)
        addRect(scene, &shell, "Slab", {0.0f, laneSpacing * static_cast<float>(slab)},
                {kBuildingWidth + kWallThickness * 2.0f, kSlabThickness}, kSlab, -3);

    SceneObject& label = scene.createObject("FloorLabel", &shell);
    label.setLocalPosition({-kBuildingWidth * 0.5f + 1.0f, roomHeight - 0.35f, 0.0f});
    auto& text = label.addComponent<engine::WorldText>();
    text.text = "Floor 1";
    text.height = 0.35f;
    text.color = Color::fromBytes(230, 226, 210);
}

void buildOverlay(engine::Scene& scene) {
    SceneObject& root = scene.createObject("Overlay");
    root.addComponent<engine::Overlay>();
    SceneObject& title = scene.createObject("Title", &root);
    auto& rect = title.addComponent<engine::Widget>();
    rect.setAnchor({0.5f, 1.0f});
    rect.pivot = {0.5f, 1.0f};
    rect.offset = {0.0f, -40.0f};
    rect.size = {480.0f, 72.0f};
    auto& text = title.addComponent<engine::Text>();
    text.text = "DEADRISE";
    text.fontSize = 56;
    text.bold = true;
    text.color = Color::fromBytes(214, 60, 52);
}

}  // namespace

void GameScene::build(engine::Scene& scene, const GameContext& context) {
    const float laneSpacing = context.settings->LaneSpacing();
    buildCamera(scene, laneSpacing);
    buildShell(scene, laneSpacing);
    buildOverlay(scene);
}

}  // namespace game
