/*
 * Builds one storey under its root: the room, the shell, the labels with the upgrade plates, the
 * tutorial's marks, the close-up camera and the bare nodes where zombies and the cop will stand.
 * The helpers draw through a ShapeKit, whose group and order decide where a picture hangs and what
 * it overlaps. build() hands back pointers to the nodes the game needs later; they own nothing and
 * are of use only while the tree under floorRoot lives.
 */
#include "figures/FloorFigure.hpp"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/Palette.hpp"
#include "figures/BuildingShell.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/RoomPalette.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/TutorialHint.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kHalfWidth = BuildingShell::roomWidth * 0.5f;
constexpr float kCopX = -3.0f;
constexpr float kZombieEntryX = 3.7f;
constexpr float kLabelDrop = 0.44f;  // from the top of the floor to the labels' middle line
constexpr float kRankPlateX = -1.95f;
constexpr float kUpgradePlateX = -0.55f;
// The plates share one line: the rank plate, 0.95 wide, ends at -1.95 + 0.475 = -1.475 and this
// one starts at -0.55 - 0.75 = -1.3. The tap box is 0.1 wider, so it starts at -1.35 and still
// misses the rank plate.
constexpr glm::vec2 kUpgradePlateSize{1.5f, 0.34f};

// The close-up camera looks a little ahead of the cop so that his gun is in the picture too, and
// high enough that the floor below stays out of it.
constexpr float kCopCameraSize = 1.3f;  // the window's half height in world units

// The tap volume stands behind the actors, so that a tap on a zombie reaches the zombie first;
// the upgrade plate's tap box stands in front of them, so that a tap on the plate is the plate's.
constexpr float kTapVolumeDepth = 1.0f;
constexpr float kPlateTapDepth = -0.6f;

void addLamp(ShapeKit& room, float x, float ceiling) {
    // The light gets its own order, in front of the furniture, so the cone washes over it; the
    // lamp keeps the room's order. The cone starts at ceiling - 0.3, just inside the shade's lower
    // edge at ceiling - 0.31, so no gap shows.
    ShapeKit light = room.withOrder(draw_order::roomLight).group("LampLight", {x, 0.0f});
    light.polygon("Cone", {{-0.16f, ceiling - 0.3f}, {0.16f, ceiling - 0.3f}, {1.15f, 0.0f}, {-1.15f, 0.0f}},
                  palette::LampCone);
    light.polygon("Pool", {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.8f, 0.05f}, {-0.8f, 0.05f}}, palette::LampPool);
    ShapeKit lamp = room.group("Lamp", {x, 0.0f});
    lamp.line("Cord", {{0.0f, ceiling}, {0.0f, ceiling - 0.2f}}, 0.025f, palette::Charcoal);
    lamp.circle("Bulb", {0.0f, ceiling - 0.31f}, 0.06f, palette::WarmLight);
    lamp.polygon(
        "Shade",
        {{-0.06f, ceiling - 0.2f}, {0.06f, ceiling - 0.2f}, {0.17f, ceiling - 0.31f}, {-0.17f, ceiling - 0.31f}},
        palette::LampShade);
}

// The stairwell the zombies come up: a dark doorway at the right wall with a green exit light.
void addDoor(ShapeKit& room) {
    // The frame is centred at 3.65 and 0.86 wide, so it reaches x = 4.08, a little past the room's
    // edge at 4, where the shell's higher order draws the outer wall over it.
    ShapeKit door = room.group("Stairwell", {kZombieEntryX - 0.05f, 0.0f});
    door.rect("Frame", {0.0f, 1.0f}, {0.86f, 2.0f}, palette::DoorFrame);
    door.rect("Dark", {0.0f, 0.96f}, {0.72f, 1.92f}, palette::DoorDark);
    door.polygon("Step", {{-0.36f, 0.0f}, {0.36f, 0.0f}, {0.36f, 0.25f}}, palette::DoorStep);
    door.rect("ExitSign", {0.0f, 2.12f}, {0.34f, 0.13f}, palette::ExitSign, 0.02f);
    door.rect("ExitGlow", {0.0f, 2.12f}, {0.5f, 0.24f}, palette::ExitGlow, 0.06f);
}

void addRoom(ShapeKit& room, float height, float floorSpacing) {
    const float ceiling = height - BuildingShell::slabThickness;
    // Wall, skirting and cornice are grey only until RoomPalette, added below, colours them, so it
    // must be handed these very shapes. The wall takes the rearmost order; the others keep the
    // kit's own.
    auto& wall = room.withOrder(draw_order::roomBack)
                     .rect("BackWall", {0.0f, 0.5f * height}, {BuildingShell::roomWidth, height}, Color::grey());
    auto& skirting = room.rect("Skirting", {0.0f, 0.14f}, {BuildingShell::roomWidth, 0.28f}, Color::grey());
    auto& cornice = room.rect("Cornice", {0.0f, ceiling - 0.04f}, {BuildingShell::roomWidth, 0.08f}, Color::grey());
    room.rect("FloorBoards", {0.0f, 0.02f}, {BuildingShell::roomWidth, 0.04f}, palette::FloorBoards);
    addDoor(room);
    addLamp(room, 1.35f, ceiling);
    room.parent().addComponent<RoomPalette>(std::vector<engine::Shape*>{&wall},
                                            std::vector<engine::Shape*>{&skirting, &cornice}, floorSpacing);
}

// An upgrade plate: a rounded panel with an arrow and the word, bright or dim.
std::vector<engine::Shape*> addUpgradePlate(ShapeKit& plate, Color fill, Color edge, Color ink) {
    auto& panel = plate.rect("Panel", {0.0f, 0.0f}, kUpgradePlateSize, fill, 0.1f);
    panel.outline = engine::RectShape::Outline{edge, 0.035f};
    auto& arrowHead = plate.polygon("ArrowHead", {{-0.63f, 0.02f}, {-0.49f, 0.02f}, {-0.56f, 0.12f}}, ink);
    auto& arrowShaft = plate.rect("ArrowShaft", {-0.56f, -0.04f}, {0.05f, 0.12f}, ink);
    auto& word = plate.text("Label", {0.08f, 0.0f}, "UPGRADE", 0.21f, ink, true);
    return {&panel, &arrowHead, &arrowShaft, &word};
}

// The depth goes into the box's centre and not into the plate's position, so the picture stays
// where it is drawn. At -0.6 and 0.2 thick, the box fills z from -0.7 to -0.5, nearer the camera
// than the actors at 0.
void addTapBox(engine::SceneObject& plate, glm::vec2 size, float depth) {
    auto& box =
        plate.addComponent<engine::Collider>(engine::Collider::Box{{size.x, size.y, 0.2f}, {0.0f, 0.0f, depth}});
    box.setContactMask(0);  // for rays only
}

engine::SceneObject& addCopCamera(engine::Scene& scene, engine::SceneObject& floorRoot) {
    engine::SceneObject& object = scene.createObject("CopCamera", &floorRoot);
    // A half height of 1.3 around y = 1.1 shows y from -0.2 to 2.4, so the picture ends at the
    // lower face of this floor's slab.
    object.setLocalPosition({kCopX + 0.35f, 1.1f, -10.0f});
    auto& camera = object.addComponent<engine::Camera>();
    camera.orthographicSize = kCopCameraSize;
    camera.viewport = FloorFigure::copCameraViewport;
    camera.depth = 5.0f;
    camera.background = palette::CloseUpBackground;
    object.setActive(false);
    return object;
}

}  // namespace

FloorFigure FloorFigure::build(engine::Scene& scene, engine::SceneObject& floorRoot, float floorSpacing) {
    FloorFigure look;
    const float height = floorSpacing;
    const float labelY = height - kLabelDrop;

    // The tap volume's depth in the tree is what the tap code counts on: root, room, interior, volume.
    ShapeKit room = ShapeKit(scene, floorRoot, draw_order::roomDecor).group("Room");
    addRoom(room, height, floorSpacing);
    engine::SceneObject& interior = scene.createObject("Interior", &room.parent());
    engine::SceneObject& volume = scene.createObject("TapVolume", &interior);
    volume.setTag("Lane");
    // The node sits at half height, so the box covers y from 0 to the full spacing and meets the
    // next floor's volume without overlap when floors are stacked at that spacing.
    volume.setLocalPosition({0.0f, 0.5f * height, kTapVolumeDepth});
    look.tapVolume = &volume.addComponent<engine::Collider>(
        engine::Collider::Box{{BuildingShell::roomWidth, height, 0.5f}, {0.0f, 0.0f, 0.0f}});

    ShapeKit shell = ShapeKit(scene, floorRoot, draw_order::shell).group("Shell");
    BuildingShell::drawStorey(shell, height);

    ShapeKit labels = ShapeKit(scene, floorRoot, draw_order::labels).group("Labels");
    look.nameplate = &labels.shadowedText("Nameplate", {-kHalfWidth + 0.18f, labelY}, "Floor 1", 0.28f,
                                          palette::LabelInk, true, engine::HorizontalAlignment::Left);
    ShapeKit rank = labels.group("RankPlate", {kRankPlateX, labelY});
    auto& rankPanel = rank.rect("Panel", {0.0f, 0.0f}, {0.95f, 0.3f}, palette::RankPlate, 0.09f);
    rankPanel.outline = engine::RectShape::Outline{palette::Gold, 0.03f};
    look.rankText = &rank.text("Label", {0.0f, 0.0f}, "Rank 1", 0.19f, palette::Gold, true);
    look.rankPlate = &rank.parent();

    ShapeKit button = labels.group("UpgradeButton", {kUpgradePlateX, labelY});
    look.upgradeButton = &button.parent();
    // The tap box hangs on the button node, above both plates in the tree, so it works the same
    // whichever plate is shown.
    addTapBox(button.parent(), kUpgradePlateSize + glm::vec2(0.1f, 0.16f), kPlateTapDepth);
    ShapeKit available = button.group("UpgradeAvailable");
    std::vector<engine::Shape*> bright =
        addUpgradePlate(available, palette::GoGreen, palette::GoGreenEdge, Color::white());
    look.upgradeAvailable = &available.parent();
    ShapeKit nonavailable = button.group("UpgradeNonavailable", {0.0f, 0.0f}, false);
    std::vector<engine::Shape*> dim =
        addUpgradePlate(nonavailable, palette::PlateGrey, palette::PlateGreyEdge, palette::PlateGreyText);
    look.upgradeNonavailable = &nonavailable.parent();

    // From here bright holds the shapes of both plates, eight in all, so the hint covers whichever
    // one is on display.
    bright.insert(bright.end(), dim.begin(), dim.end());
    const TutorialHint hint = TutorialHint::build(scene, floorRoot, {kUpgradePlateX + 0.3f, labelY}, bright);
    look.trainingHand = hint.hand;
    look.trainingOverlay = hint.overlay;

    look.copCamera = &addCopCamera(scene, floorRoot);

    engine::SceneObject& zombies = scene.createObject("ZombieParent", &floorRoot);
    // The parent's origin is the doorway: a zombie at local x = 0 stands in it, 6.7 units from the
    // cop at -3.
    zombies.setLocalPosition({kZombieEntryX, 0.0f, 0.0f});
    look.zombieParent = &zombies;

    engine::SceneObject& cop = scene.createObject("Cop", &floorRoot);
    cop.setLocalPosition({kCopX, 0.0f, 0.0f});
    // FigureFacing reads local +z as forward; the quarter turn about y takes (0, 0, 1) to (1, 0,
    // 0), so the cop's picture is not mirrored.
    cop.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));  // forward: +x
    look.copRoot = &cop;
    return look;
}

}  // namespace game
