#include "scene/BossRoomLayout.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "scene/ActorTemplates.hpp"
#include "scene/DrawOrder.hpp"
#include "scene/ShapeKit.hpp"
#include "siege/BossRoom.hpp"

namespace game {

namespace {

using engine::Color;
using engine::SceneObject;

// The plan, in room units (x right, z up on the screen). Walls stand just inside the view's
// sides; the squad holds the middle, the zombies come from the ring around it, the road with
// the van's bay runs through the bottom.
constexpr float kHalfWidth = 3.7f;  // the walls' inner faces
constexpr float kTop = 5.0f;
constexpr float kBottom = -6.4f;
constexpr float kWall = 0.3f;
constexpr glm::vec2 kMiddle{0.0f, 0.6f};  // the posts' centre and the zombies' ring
constexpr float kDoorZ = 2.4f;            // the squad's door, in the right wall, clear of the HUD's buttons
constexpr float kDoorWidth = 1.3f;
constexpr float kRoadZ = -4.6f;
constexpr float kRoadWidth = 2.4f;
constexpr float kVanStartX = -10.0f;  // off screen, left of the room
constexpr float kStopMarkerX = 1.5f;  // the van's front meets it with the van in the bay
constexpr float kLabelZ = 5.75f;      // from the view's middle: just under the HUD's top bar
constexpr float kLabelHeight = 0.42f;

constexpr Color kOutside = Color::fromBytes(34, 36, 34);
constexpr Color kTiles = Color::fromBytes(96, 98, 92);
constexpr Color kGrout = Color::fromBytes(78, 80, 76);
constexpr Color kWallColor = Color::fromBytes(150, 138, 120);
constexpr Color kWallTop = Color::fromBytes(186, 174, 152);
constexpr Color kAsphalt = Color::fromBytes(48, 50, 54);
constexpr Color kPaint = Color::fromBytes(236, 200, 60);
constexpr Color kDoorLeaf = Color::fromBytes(120, 78, 44);
constexpr Color kRing = Color::fromBytes(150, 40, 40, 110);
constexpr Color kLabel = Color::fromBytes(255, 236, 170);

// A node whose children are drawn on the floor: its x and y are the room's x and z, and what
// ShapeKit layers nearer the camera stands higher.
SceneObject& floorPlane(engine::Scene& scene, SceneObject& room, const char* name) {
    SceneObject& plane = scene.createObject(name, &room);
    plane.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    return plane;
}

SceneObject& marker(engine::Scene& scene, SceneObject& room, const char* name, glm::vec2 at) {
    SceneObject& object = scene.createObject(name, &room);
    object.setLocalPosition({at.x, 0.0f, at.y});
    return object;
}

void drawFloor(ShapeKit& kit) {
    kit.rect("Outside", {0.0f, 0.0f}, {40.0f, 30.0f}, kOutside);
    const float width = 2.0f * kHalfWidth;
    const float height = kTop - kBottom;
    const glm::vec2 middle{0.0f, 0.5f * (kTop + kBottom)};
    kit.rect("Tiles", middle, {width, height}, kTiles);
    for (float x = -kHalfWidth + 1.0f; x < kHalfWidth; x += 1.0f)
        kit.line("Grout", {{x, kBottom}, {x, kTop}}, 0.03f, kGrout);
    for (float z = kBottom + 1.0f; z < kTop; z += 1.0f)
        kit.line("Grout", {{-kHalfWidth, z}, {kHalfWidth, z}}, 0.03f, kGrout);
}

void drawRoad(ShapeKit& kit) {
    kit.rect("Road", {0.0f, kRoadZ}, {40.0f, kRoadWidth}, kAsphalt);
    for (float x = -19.0f; x < 20.0f; x += 2.0f)
        if (std::abs(x) > 2.0f) kit.rect("Dash", {x, kRoadZ}, {0.9f, 0.08f}, ShapeKit::shade(kPaint, 0.8f));
    // The bay where the van stops for the squad.
    auto& bay = kit.rect("Bay", {0.0f, kRoadZ}, {3.4f, kRoadWidth - 0.3f}, kAsphalt);
    bay.outline = engine::RectShape::Outline{kPaint, 0.08f};
    kit.text("BayText", {0.0f, kRoadZ - 0.25f}, "POLICE", 0.45f, ShapeKit::shade(kPaint, 0.85f), true);
}

// The zombies crawl in through the cracks of a ring around the squad.
void drawRing(ShapeKit& kit, float radius) {
    constexpr int kCracks = 18;
    for (int i = 0; i < kCracks; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.3f) / kCracks;
        const glm::vec2 along{std::cos(angle), std::sin(angle)};
        const glm::vec2 across{-along.y, along.x};
        const glm::vec2 at = kMiddle + along * radius;
        kit.line("Crack", {at - across * 0.35f, at + along * 0.12f, at + across * 0.3f}, 0.06f, kRing);
    }
}

// Walls around the tiles with a door on the right and gates for the road.
void drawWalls(ShapeKit& kit) {
    const float roadTop = kRoadZ + 0.5f * kRoadWidth;
    const float roadBottom = kRoadZ - 0.5f * kRoadWidth;
    const float doorTop = kDoorZ + 0.5f * kDoorWidth;
    const float doorBottom = kDoorZ - 0.5f * kDoorWidth;
    const float x = kHalfWidth + 0.5f * kWall;
    struct Piece {
        glm::vec2 from, to;
    };
    const Piece pieces[] = {
        {{-x, kTop + 0.5f * kWall}, {x, kTop + 0.5f * kWall}},        // top
        {{-x, kBottom - 0.5f * kWall}, {x, kBottom - 0.5f * kWall}},  // bottom
        {{-x, roadTop}, {-x, kTop + kWall}},                          // left, above the gate
        {{-x, kBottom - kWall}, {-x, roadBottom}},                    // left, below the gate
        {{x, doorTop}, {x, kTop + kWall}},                            // right, above the door
        {{x, roadTop}, {x, doorBottom}},                              // right, between door and gate
        {{x, kBottom - kWall}, {x, roadBottom}},                      // right, below the gate
    };
    for (const Piece& piece : pieces) {
        const glm::vec2 centre = 0.5f * (piece.from + piece.to);
        const glm::vec2 size{std::max(std::abs(piece.to.x - piece.from.x), kWall),
                             std::max(std::abs(piece.to.y - piece.from.y), kWall)};
        auto& wall = kit.rect("Wall", centre, size, kWallColor);
        wall.outline = engine::RectShape::Outline{kWallTop, 0.05f};
    }
    // The door stands open inward.
    kit.bar("DoorLeaf", {kHalfWidth, doorTop}, {kHalfWidth - 0.9f, doorTop + 0.45f}, 0.12f, 0.12f, kDoorLeaf);
    kit.rect("Doormat", {kHalfWidth - 0.3f, kDoorZ}, {0.5f, kDoorWidth - 0.2f}, ShapeKit::shade(kDoorLeaf, 0.6f),
             0.05f);
}

void drawPlan(engine::Scene& scene, SceneObject& room, float ringRadius) {
    SceneObject& plane = floorPlane(scene, room, "Plan");
    ShapeKit ground(scene, plane, draw_order::roomBack, 0.001f);
    drawFloor(ground);
    ShapeKit marks = ground.withOrder(draw_order::roomDecor);
    drawRing(marks, ringRadius);
    drawRoad(marks);
    ShapeKit walls = ground.withOrder(draw_order::roomLight);
    drawWalls(walls);
}

// The volume the van's own meets when it stands in the bay.
void addStopMarker(engine::Scene& scene, SceneObject& room) {
    SceneObject& stop = marker(scene, room, "VanPosition", {kStopMarkerX, kRoadZ});
    stop.setTag("VanPosition");
    auto& volume =
        stop.addComponent<engine::Collider>(engine::Collider::Box{{0.4f, 2.0f, kRoadWidth}, {0.0f, 1.0f, 0.0f}});
    volume.setLayer(ActorTemplates::markerLayer);
    volume.setContactMask(ActorTemplates::vanLayer);
    volume.rayTarget = false;  // it stands over the bay: a zombie there is the sniper's
}

// The fight's balance, measured by a bot that snipes the zombie nearest to a cop whenever the
// sniper has reloaded (0.8 s): it wins nearly every first-level fight, and most of them when it
// takes 0.3 s longer over every shot; a squad left alone loses every one. A cop stops up to 0.71
// from his post and a room zombie touches him from 0.75, so posts within 1 of the centre and a
// ring of 3.5 leave a new zombie a second's walk from the nearest cop. The stream tops out at a
// zombie every 1.25 s: much quicker than that outruns the sniper's reload.
void tune(BossRoom& boss) {
    boss._copsSpawnRadius = 1.0f;
    boss._zombieSpawnRadius = 3.5f;
    boss._maximumZombieSpawnDelay = 1.25f;
    boss._initialZombiesAmount = BossRoomLayout::initialZombies;
}

engine::WorldText& addCounter(engine::Scene& scene, SceneObject& cameraRig) {
    // Just below the camera, so that it is drawn over the whole room.
    SceneObject& node = scene.createObject("ZombieCounter", &cameraRig);
    node.setLocalPosition({0.0f, -1.0f, kLabelZ});
    ShapeKit kit(scene, node, draw_order::labels);
    engine::WorldText& text =
        kit.shadowedText("Text", {0.0f, 0.0f}, "Survive for 60 seconds", kLabelHeight, kLabel, true);
    text.object().setActive(false);  // the room shows it while a fight runs
    return text;
}

}  // namespace

BossRoomLayout::Parts BossRoomLayout::build(engine::Scene& scene, SceneObject& cameraRig) {
    Parts parts;
    SceneObject& room = scene.createObject("BossRoom");
    room.setActive(false);
    room.setLocalPosition(centre);
    parts.room = &room;

    BossRoom& boss = room.addComponent<BossRoom>();
    tune(boss);
    drawPlan(scene, room, boss._zombieSpawnRadius);
    boss._copSpawner = &marker(scene, room, "CopSpawner", {kHalfWidth + 0.6f, kDoorZ});
    boss._copPosition = &marker(scene, room, "CopPosition", kMiddle);
    boss._zombieSpawner = &marker(scene, room, "ZombieSpawner", kMiddle);
    SceneObject& vanSpawner = marker(scene, room, "VanSpawner", {kVanStartX, kRoadZ});
    vanSpawner.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));  // facing +x
    boss._vanSpawner = &vanSpawner;
    addStopMarker(scene, room);
    boss._copTemplate = ActorTemplates::roomCop();
    boss._vanTemplate = ActorTemplates::van();
    parts.counter = &addCounter(scene, cameraRig);
    boss.ZombieCounter = parts.counter;
    parts.bossRoom = &boss;
    return parts;
}

}  // namespace game
