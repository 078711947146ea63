/*
 * Assembles the locked floor from three groups under one root: the room, the shell around it, and
 * the labels, each with its own base drawing order. The labels hold the padlock, the table of
 * coming floors and the unlock button, whose two looks are built on the same spot. The tutorial
 * hint comes last because it needs the button's shapes. Pointers to the parts that matter later
 * are gathered in the returned struct, and the table's text lists grow together, so one index
 * means the same row in each.
 */
#include "figures/LockedFloorFigure.hpp"

#include <algorithm>
#include <string>

#include "core/Palette.hpp"
#include "figures/BuildingShell.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/TutorialHint.hpp"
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
constexpr float kSlab = BuildingShell::slabThickness;
// Centre of the button in the root's coordinates; the light in addButtonLook and the hint's
// position are both worked out from it.
constexpr glm::vec2 kButtonAt{2.45f, 1.17f};
constexpr glm::vec2 kButtonSize{1.5f, 0.62f};
// Height of the first row. With the span below, a table of three or more rows ends at 0.62, which
// keeps it centred on the board at 1.17.
constexpr float kTableTop = 1.72f;
constexpr float kTableSpan = 1.1f;  // from the first row to the last
constexpr float kFloorColumn = -1.85f, kLevelColumn = -0.55f, kPriceColumn = 0.9f;

// The stairwell of the floor to come, nailed shut.
void addBoardedDoor(ShapeKit& room, glm::vec2 at) {
    ShapeKit door = room.group("BoardedDoor", at);
    door.rect("Frame", {0.0f, 1.0f}, {0.86f, 2.0f}, palette::BoardedDoorFrame);
    door.rect("Dark", {0.0f, 0.96f}, {0.72f, 1.92f}, palette::BoardedDoorDark);
    // The planks' end points at 0.42 lie past the dark opening's edge at 0.36 and within the
    // frame's at 0.43, so they appear nailed to the frame.
    door.bar("Plank", {-0.42f, 0.55f}, {0.42f, 1.05f}, 0.14f, 0.14f, palette::LockedFloorPlank);
    door.bar("Plank", {-0.42f, 1.45f}, {0.42f, 0.95f}, 0.14f, 0.14f, ShapeKit::shade(palette::LockedFloorPlank, 0.85f));
    door.bar("Plank", {-0.42f, 1.62f}, {0.42f, 1.7f}, 0.13f, 0.13f, ShapeKit::shade(palette::LockedFloorPlank, 0.95f));
}

// Yellow and black stripes along the floor: the room is closed.
void addHazardTape(ShapeKit& room) {
    constexpr float bottom = 0.06f, top = 0.24f, stripe = 0.22f;
    room.rect("Tape", {0.0f, 0.5f * (bottom + top)}, {BuildingShell::roomWidth, top - bottom}, palette::SootBlack);
    // Each stripe is 0.22 wide and leans right by as much; the step of 0.44 leaves an equal gap in
    // which the black tape shows.
    for (float x = -kHalfWidth; x < kHalfWidth - stripe; x += 2.0f * stripe)
        room.polygon("Stripe", {{x, bottom}, {x + stripe, bottom}, {x + 2.0f * stripe, top}, {x + stripe, top}},
                     palette::HazardYellow);
}

void addPadlock(ShapeKit& room, glm::vec2 center) {
    ShapeKit lock = room.group("Padlock", center);
    // Only the ring is drawn. It is added before the body, which hides its lower half and leaves
    // an arch.
    auto& shackle = lock.circle("Shackle", {0.0f, 0.24f}, 0.2f, Color::clear());
    shackle.filled = false;
    shackle.outline = engine::CircleShape::Outline{palette::PadlockShackle, 0.08f};
    lock.rect("Shadow", {0.03f, -0.03f}, {0.66f, 0.54f}, palette::Shadow, 0.09f);
    lock.rect("Body", {0.0f, 0.0f}, {0.66f, 0.54f}, palette::PadlockBody, 0.09f);
    lock.rect("Shine", {-0.2f, 0.04f}, {0.07f, 0.36f}, palette::PadlockShine, 0.03f);
    lock.circle("Keyhole", {0.0f, 0.05f}, 0.065f, palette::Keyhole);
    lock.polygon("KeySlot", {{-0.035f, 0.04f}, {0.035f, 0.04f}, {0.05f, -0.14f}, {-0.05f, -0.14f}}, palette::Keyhole);
}

// One look of the unlock button, with the room's light that goes with it.
std::vector<engine::Shape*> addButtonLook(ShapeKit& look, float height, Color wash, Color fill, Color edge, Color ink,
                                          bool glow) {
    // The look's origin is the button's centre, so the room's centre has to be expressed relative
    // to it: x becomes -2.45, and the button's height is taken off y. Without this the light would
    // sit around the button instead of filling the room.
    const glm::vec2 roomCenter{-kButtonAt.x, 0.5f * (height - kSlab) - kButtonAt.y};
    // The light belongs to the look's group, so it switches along with the button, yet it takes
    // its own drawing order because the button's would put it among the labels.
    look.withOrder(draw_order::roomLight)
        .rect("RoomLight", roomCenter, {BuildingShell::roomWidth, height - kSlab}, wash);
    if (glow) look.rect("Glow", {0.0f, 0.0f}, kButtonSize + glm::vec2(0.3f, 0.26f), fill.withAlpha(0.3f), 0.3f);
    auto& panel = look.rect("Panel", {0.0f, 0.0f}, kButtonSize, fill, 0.16f);
    panel.outline = engine::RectShape::Outline{edge, 0.04f};
    auto& word = look.text("Label", {0.0f, 0.0f}, "UNLOCK", 0.27f, ink, true);
    // Only the panel and its word are returned, for the tutorial hint; the glow and the room's
    // light are left out.
    return {&panel, &word};
}

}  // namespace

LockedFloorFigure LockedFloorFigure::build(engine::Scene& scene, engine::SceneObject& root, int comingFloors,
                                           float floorSpacing) {
    LockedFloorFigure look;
    const float height = floorSpacing;

    ShapeKit room = ShapeKit(scene, root, draw_order::roomDecor).group("Room");
    room.withOrder(draw_order::roomBack)
        .rect("BackWall", {0.0f, 0.5f * height}, {BuildingShell::roomWidth, height}, palette::LockedFloorWall);
    addBoardedDoor(room, {3.65f, 0.0f});
    addHazardTape(room);

    ShapeKit shell = ShapeKit(scene, root, draw_order::shell).group("Shell");
    BuildingShell::drawStorey(shell, height);
    BuildingShell::drawRoof(shell, height);

    ShapeKit labels = ShapeKit(scene, root, draw_order::labels).group("Labels");
    addPadlock(labels, {-3.3f, 1.12f});
    auto& board = labels.rect("Board", {-0.45f, 1.17f}, {4.0f, 1.72f}, palette::LockedFloorBoard, 0.12f);
    board.outline = engine::RectShape::Outline{palette::LockedFloorBoardEdge, 0.03f};
    // A negative count is treated as zero, which leaves the board empty.
    const int rows = std::max(comingFloors, 0);
    // Rows sit at most 0.55 apart and squeeze together to stay within the span: three rows get 1.1
    // / 2 = 0.55, five get 1.1 / 4 = 0.275. A single row needs no spacing, and the check avoids
    // dividing by zero.
    const float spacing = rows > 1 ? std::min(0.55f, kTableSpan / static_cast<float>(rows - 1)) : 0.0f;
    for (int row = 0; row < rows; ++row) {
        const float y = kTableTop - spacing * static_cast<float>(row);
        // The next floor stands out; the ones after it are smaller and fainter.
        const bool next = row == 0;
        const float size = next ? 0.27f : 0.22f;
        const float ink = next ? 1.0f : 0.62f;
        if (!next)
            labels.line("Rule", {{-2.3f, y + 0.5f * spacing}, {1.3f, y + 0.5f * spacing}}, 0.015f,
                        palette::LockedFloorRule);
        // Names count from 1 but floors from 2, since the first row is the floor after the ground
        // one: row 0 reads "Floor 2" and "Level 5", row 2 reads "Floor 4" and "Level 15".
        ShapeKit line = labels.group("Row" + std::to_string(row + 1), {0.0f, y});
        look.floorTexts.push_back(&line.text("Floor", {kFloorColumn, 0.0f}, "Floor " + std::to_string(row + 2), size,
                                             palette::LabelInk.withAlpha(ink), next));
        look.levelTexts.push_back(&line.text("Level", {kLevelColumn, 0.0f}, "Level " + std::to_string(5 * (row + 1)),
                                             size, palette::LevelInk.withAlpha(ink), next));
        look.priceTexts.push_back(
            &line.text("Price", {kPriceColumn, 0.0f}, "$ 600", size, palette::PriceGreen.withAlpha(ink), next));
    }

    ShapeKit button = labels.group("UnlockButton", kButtonAt);
    look.unlockButton = &button.parent();
    // In front of everything in the room, for rays only.
    button.parent()
        .addComponent<engine::Collider>(
            engine::Collider::Box{{kButtonSize.x + 0.1f, kButtonSize.y + 0.1f, 0.2f}, {0.0f, 0.0f, -0.6f}})
        .setContactMask(0);
    ShapeKit available = button.group("Available");
    std::vector<engine::Shape*> lit = addButtonLook(available, height, palette::UnlockGlow, palette::GoGreen,
                                                    palette::GoGreenEdge, Color::white(), true);
    look.available = &available.parent();
    ShapeKit unavailable = button.group("Unavailable", {0.0f, 0.0f}, false);
    std::vector<engine::Shape*> dim = addButtonLook(unavailable, height, palette::UnlockDimGlow, palette::UnlockDim,
                                                    palette::UnlockDimEdge, palette::UnlockDimText, false);
    look.unavailable = &unavailable.parent();

    // The hint gets the shapes of both looks, so it covers whichever one is showing.
    lit.insert(lit.end(), dim.begin(), dim.end());
    // The hint is placed at (2.65, 1.06), on the button but a little right of and below its
    // centre.
    const TutorialHint hint =
        TutorialHint::build(scene, root, {kButtonAt.x + 0.2f, kButtonAt.y - 0.5f * kButtonSize.y + 0.2f}, lit);
    look.trainingHand = hint.hand;
    look.trainingOverlay = hint.overlay;
    return look;
}

}  // namespace game
