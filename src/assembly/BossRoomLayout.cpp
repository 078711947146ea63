#include "assembly/BossRoomLayout.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "assembly/ActorTemplates.hpp"
#include "core/Palette.hpp"
#include "figures/CountdownPulse.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/SirenLights.hpp"
#include "figures/VanAlert.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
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
constexpr float kLabelZ = 4.45f;      // from the view's middle: just under the HUD's top band
constexpr float kLabelHeight = 0.42f;
constexpr float kBannerZ = 3.2f;  // from the view's middle: the van's banner, over the upper room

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

// Concrete tiles in two shades, with grout, old stains and dried blood of the last sieges.
void drawFloor(ShapeKit& kit) {
    kit.rect("Outside", {0.0f, 0.0f}, {40.0f, 30.0f}, palette::BossRoomOutside);
    const float width = 2.0f * kHalfWidth;
    const float height = kTop - kBottom;
    kit.rect("Tiles", {0.0f, 0.5f * (kTop + kBottom)}, {width, height}, palette::BossRoomTiles);
    int column = 0;
    for (float x = -kHalfWidth; x < kHalfWidth - 0.01f; x += 1.0f, ++column) {
        int row = 0;
        for (float z = kBottom; z < kTop - 0.01f; z += 1.0f, ++row)
            if ((column + row) % 2 == 1)
                kit.rect("Tile", {x + 0.5f, z + 0.5f}, {std::min(1.0f, kHalfWidth - x), std::min(1.0f, kTop - z)},
                         palette::BossRoomTilesDark);
    }
    for (float x = -kHalfWidth + 1.0f; x < kHalfWidth; x += 1.0f)
        kit.line("Grout", {{x, kBottom}, {x, kTop}}, 0.04f, palette::BossRoomGrout);
    for (float z = kBottom + 1.0f; z < kTop; z += 1.0f)
        kit.line("Grout", {{-kHalfWidth, z}, {kHalfWidth, z}}, 0.04f, palette::BossRoomGrout);
    const struct {
        glm::vec2 at;
        float radius;
        Color color;
    } marks[] = {
        {{-1.6f, 2.9f}, 0.5f, palette::BossRoomStain},     {{-1.2f, 3.2f}, 0.3f, palette::BossRoomStain},
        {{2.2f, -1.6f}, 0.6f, palette::BossRoomStain},     {{1.2f, 3.6f}, 0.22f, palette::BossRoomOldBlood},
        {{-2.4f, -0.6f}, 0.3f, palette::BossRoomOldBlood}, {{-2.1f, -0.9f}, 0.12f, palette::BossRoomOldBlood},
        {{0.9f, -2.2f}, 0.18f, palette::BossRoomOldBlood},
    };
    for (const auto& mark : marks) kit.circle("Stain", mark.at, mark.radius, mark.color);
    // Soft pools of the ceiling's lamps.
    for (const glm::vec2 at : {glm::vec2{-1.8f, 2.6f}, glm::vec2{1.8f, 2.6f}, glm::vec2{0.0f, -1.6f}})
        for (const float r : {2.0f, 1.4f, 0.8f}) kit.circle("LampLight", at, r, palette::BossRoomLampLight);
}

void drawRoad(ShapeKit& kit) {
    kit.rect("Road", {0.0f, kRoadZ}, {40.0f, kRoadWidth}, palette::BossRoomAsphalt);
    for (float x = -19.0f; x < 20.0f; x += 2.0f)
        if (std::abs(x) > 2.0f)
            kit.rect("Dash", {x, kRoadZ}, {0.9f, 0.08f}, ShapeKit::shade(palette::BossRoomPaint, 0.8f));
    // The bay where the van stops for the squad.
    auto& bay = kit.rect("Bay", {0.0f, kRoadZ}, {3.4f, kRoadWidth - 0.3f}, palette::BossRoomAsphalt);
    bay.outline = engine::RectShape::Outline{palette::BossRoomPaint, 0.08f};
    kit.text("BayText", {0.0f, kRoadZ - 0.25f}, "POLICE", 0.45f, ShapeKit::shade(palette::BossRoomPaint, 0.85f), true);
}

// The zombies crawl in through a ring of broken floor around the squad: a crack all round with
// holes torn through it and their rubble.
void drawRing(ShapeKit& kit, float radius) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    constexpr int kSegments = 48;
    std::vector<glm::vec2> crack;
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = kTau * static_cast<float>(i) / kSegments;
        const float wobble = 0.08f * std::sin(7.0f * angle) + 0.05f * std::sin(13.0f * angle + 1.0f);
        crack.push_back(kMiddle + (radius + wobble) * glm::vec2{std::cos(angle), std::sin(angle)});
    }
    kit.line("Crack", crack, 0.05f, palette::BossRoomCrack);
    constexpr int kHoles = 12;
    for (int i = 0; i < kHoles; ++i) {
        const float angle = kTau * (static_cast<float>(i) + 0.35f * std::sin(3.0f * static_cast<float>(i))) / kHoles;
        const glm::vec2 along{std::cos(angle), std::sin(angle)};
        const glm::vec2 across{-along.y, along.x};
        const glm::vec2 at = kMiddle + along * radius;
        const float size = 0.22f + 0.06f * static_cast<float>(i % 3);
        kit.polygon(
            "Hole",
            {at - across * size * 1.4f, at - along * size * 0.7f, at + across * size * 1.2f, at + along * size * 0.8f},
            palette::BossRoomBreach);
        for (const float side : {-1.0f, 1.0f})
            kit.circle("Rubble", at + across * side * size * 1.5f + along * 0.12f * side, 0.06f,
                       palette::BossRoomRubble);
        kit.line("Split", {at + across * size, at + across * size * 1.8f + along * 0.25f}, 0.03f,
                 palette::BossRoomCrack);
    }
}

// Cover the squad never reaches, in the corners and along the walls, where no zombie walks:
// stacked crates, sandbags and road barriers.
void drawCrate(ShapeKit& kit, glm::vec2 at, float size) {
    auto& crate = kit.rect("Crate", at, {size, size}, palette::BossRoomCrate, 0.03f);
    crate.outline = engine::RectShape::Outline{palette::BossRoomCratePlank, 0.05f};
    const float h = 0.4f * size;
    kit.line("Plank", {at + glm::vec2{-h, -h}, at + glm::vec2{h, h}}, 0.06f, palette::BossRoomCratePlank);
    kit.line("Plank", {at + glm::vec2{-h, h}, at + glm::vec2{h, -h}}, 0.06f, palette::BossRoomCratePlank);
}

void drawSandbags(ShapeKit& kit, glm::vec2 from, int count) {
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at = from + glm::vec2{0.42f * static_cast<float>(i), (i % 2) * 0.06f};
        auto& bag = kit.rect("Sandbag", at, {0.44f, 0.26f}, palette::BossRoomSandbag, 0.12f);
        bag.outline = engine::RectShape::Outline{palette::BossRoomSandbagSeam, 0.03f};
    }
}

void drawBarrier(ShapeKit& kit, glm::vec2 at, float length) {
    auto& barrier = kit.rect("Barrier", at, {length, 0.28f}, palette::BossRoomBarrier, 0.06f);
    barrier.outline = engine::RectShape::Outline{ShapeKit::shade(palette::BossRoomBarrier, 0.7f), 0.03f};
    for (float x = -0.5f * length + 0.2f; x < 0.5f * length - 0.1f; x += 0.4f)
        kit.rect("Stripe", at + glm::vec2{x, 0.0f}, {0.16f, 0.24f}, palette::BossRoomHazard);
}

void drawCover(ShapeKit& kit) {
    drawCrate(kit, {-3.2f, 4.5f}, 0.7f);
    drawCrate(kit, {-2.45f, 4.55f}, 0.6f);
    drawCrate(kit, {-3.25f, 3.8f}, 0.55f);
    drawCrate(kit, {3.25f, 4.5f}, 0.65f);
    drawCrate(kit, {-3.25f, -2.85f}, 0.6f);
    drawCrate(kit, {3.2f, -2.9f}, 0.55f);
    drawSandbags(kit, {-0.85f, 4.72f}, 5);
    drawBarrier(kit, {-2.2f, -3.15f}, 1.6f);
    drawBarrier(kit, {2.2f, -3.15f}, 1.6f);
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
        auto& wall = kit.rect("Wall", centre, size, palette::BossRoomWall);
        wall.outline = engine::RectShape::Outline{palette::BossRoomWallTop, 0.05f};
    }
    // The door stands open inward.
    kit.bar("DoorLeaf", {kHalfWidth, doorTop}, {kHalfWidth - 0.9f, doorTop + 0.45f}, 0.12f, 0.12f,
            palette::BossRoomDoorLeaf);
    kit.rect("Doormat", {kHalfWidth - 0.3f, kDoorZ}, {0.5f, kDoorWidth - 0.2f},
             ShapeKit::shade(palette::BossRoomDoorLeaf, 0.6f), 0.05f);
}

void drawPlan(engine::Scene& scene, SceneObject& room, float ringRadius) {
    SceneObject& plane = floorPlane(scene, room, "Plan");
    ShapeKit ground(scene, plane, draw_order::roomBack, 0.001f);
    drawFloor(ground);
    ShapeKit marks = ground.withOrder(draw_order::roomDecor);
    drawRing(marks, ringRadius);
    drawRoad(marks);
    ShapeKit cover = ground.withOrder(draw_order::roomFurniture);
    drawCover(cover);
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

// The fight's balance, measured by the simulator's person (a quarter second to react, taps 10 px
// off, at most four a second, a 0.8 s reload; see the README's balance section). A cop stops up
// to 0.71 from his post, so posts within 1 of the centre and a ring of 3.5 leave a new zombie
// two to four seconds' walk to its cop at the room's zombie speed. The squad gets a second at
// its posts before the first zombie, the initial group comes one at a time, and the stream
// (counted from the squad standing) brings its first zombie after the group; it quickens over
// half a minute from one every 3.5 s to one every 2 s, which a person's sniper holds with the
// squad's volleys and the volleys alone (a zombie every 5.5 s) do not. At one every 1.5 s the
// person loses; starting at one every 3 s it loses one first siege in seven.
void tune(BossRoom& boss) {
    boss._copsSpawnRadius = 1.0f;
    boss._zombieSpawnRadius = 3.5f;
    boss._firstZombieDelay = 1.0f;
    boss._initialZombiesAmount = BossRoomLayout::initialZombies;
    boss._initialZombieSpawnDelay = 0.8f;
    boss._zombieSpawnDelay = 3.5f;
    boss._maximumZombieSpawnDelay = 2.0f;
    boss._timeToReachMaximumZombieSpawnDelay = 30.0f;
}

engine::WorldText& addCounter(engine::Scene& scene, SceneObject& cameraRig) {
    // Just below the camera, so that it is drawn over the whole room.
    SceneObject& node = scene.createObject("ZombieCounter", &cameraRig);
    node.setLocalPosition({0.0f, -1.0f, kLabelZ});
    ShapeKit kit(scene, node, draw_order::labels);
    engine::WorldText& text =
        kit.shadowedText("Text", {0.0f, 0.0f}, "Survive for 60 seconds", kLabelHeight, palette::WarmLight, true);
    text.object().setActive(false);  // the room shows it while a fight runs
    return text;
}

// A node under the camera's rig whose children lie flat toward the camera, as the floor's do.
SceneObject& facingCamera(engine::Scene& scene, SceneObject& parent, const char* name) {
    SceneObject& plane = scene.createObject(name, &parent);
    plane.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    return plane;
}

// The van's banner across the upper room, and its lights' red and blue glow at the view's sides.
void addVanAlert(engine::Scene& scene, SceneObject& cameraRig, const BossRoom& boss) {
    SceneObject& banner = scene.createObject("VanBanner", &cameraRig);
    banner.setLocalPosition({0.0f, -1.0f, kBannerZ});
    ShapeKit plate(scene, facingCamera(scene, banner, "Plate"), draw_order::labels, 0.001f);
    auto& back = plate.rect("Back", {0.0f, 0.0f}, {6.6f, 0.95f}, palette::BossRoomBannerBack, 0.2f);
    back.outline = engine::RectShape::Outline{palette::BossRoomPaint, 0.06f};
    engine::RectShape& stripeRed =
        plate.rect("StripeRed", {-2.9f, 0.0f}, {0.3f, 0.7f}, palette::BossRoomSirenRed, 0.08f);
    engine::RectShape& stripeBlue =
        plate.rect("StripeBlue", {2.9f, 0.0f}, {0.3f, 0.7f}, palette::BossRoomSirenBlue, 0.08f);
    ShapeKit words(scene, banner, draw_order::labels + 1);
    engine::WorldText& text = words.shadowedText("Text", {0.0f, 0.0f}, "", 0.5f, palette::BossRoomPaint, true);
    banner.setActive(false);

    SceneObject& glowNode = scene.createObject("VanGlow", &cameraRig);
    glowNode.setLocalPosition({0.0f, -1.5f, 0.0f});
    ShapeKit glow(scene, facingCamera(scene, glowNode, "Plane"), draw_order::blood + 1);
    const float edge = BossRoomLayout::viewHalfHeight * 540.0f / 960.0f;  // the view's half width
    std::vector<engine::Shape*> red{&stripeRed}, blue{&stripeBlue};
    for (const float width : {1.4f, 0.8f, 0.35f}) {
        red.push_back(&glow.rect("Red", {-edge + 0.5f * width, 0.0f}, {width, 30.0f}, palette::BossRoomGlowRed));
        blue.push_back(&glow.rect("Blue", {edge - 0.5f * width, 0.0f}, {width, 30.0f}, palette::BossRoomGlowBlue));
    }
    glowNode.addComponent<SirenLights>(red, blue, 3.0f, 0.15f);
    glowNode.setActive(false);
    cameraRig.addComponent<VanAlert>(boss, banner, text, glowNode);
}

}  // namespace

BossRoomLayout::Parts BossRoomLayout::build(engine::Scene& scene, SceneObject& cameraRig) {
    Parts parts;
    SceneObject& room = scene.createObject("BossRoom");
    room.setActive(false);
    room.setLocalPosition(centre - glm::vec3(0.0f, 0.0f, roomBelowCentre));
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
    parts.counter->object().parent()->addComponent<CountdownPulse>(boss, *parts.counter);
    addVanAlert(scene, cameraRig, boss);
    parts.bossRoom = &boss;
    return parts;
}

}  // namespace game
