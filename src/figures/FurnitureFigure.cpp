/*
 * Draws a piece of furniture out of flat shapes: build() picks the helper for the kind, and the
 * helper adds rectangles, bars, polygons and circles to the caller's ShapeKit. The helpers share
 * one frame, with y = 0 on the floor and x = 0 near the middle of the piece, and the kit decides
 * where that frame stands and how it sorts. The order of the calls matters, as a shape added later
 * lies in front of those before it. Nothing is kept between calls.
 */
#include "figures/FurnitureFigure.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"

namespace game {

namespace {

using engine::Color;

// The chair is added first so that the desk stands in front of it. Heights are matched by hand:
// the top is 0.07 thick around 0.72, so its upper face is at 0.755, just where the mug's lower
// edge lies (0.8 - 0.045).
void desk(ShapeKit& kit) {
    ShapeKit chair = kit.group("Chair", {0.45f, 0.0f});
    chair.rect("Back", {0.12f, 0.78f}, {0.08f, 0.5f}, palette::DarkMetal, 0.03f);
    chair.rect("Seat", {0.0f, 0.5f}, {0.36f, 0.07f}, palette::DarkMetal, 0.02f);
    chair.rect("Post", {0.0f, 0.3f}, {0.04f, 0.36f}, palette::Metal);
    chair.bar("Foot", {-0.16f, 0.03f}, {0.16f, 0.03f}, 0.04f, 0.04f, palette::Metal);
    kit.rect("Top", {-0.15f, 0.72f}, {1.3f, 0.07f}, palette::Wood);
    kit.rect("Drawers", {-0.6f, 0.36f}, {0.38f, 0.66f}, ShapeKit::shade(palette::Wood, 0.85f));
    kit.rect("Handle", {-0.6f, 0.5f}, {0.12f, 0.025f}, palette::Metal);
    kit.rect("Handle", {-0.6f, 0.26f}, {0.12f, 0.025f}, palette::Metal);
    kit.rect("Leg", {0.44f, 0.36f}, {0.06f, 0.66f}, ShapeKit::shade(palette::Wood, 0.8f));
    kit.rect("Screen", {-0.25f, 1.0f}, {0.5f, 0.34f}, palette::ScreenDark, 0.02f);
    kit.rect("Glow", {-0.25f, 1.0f}, {0.42f, 0.26f}, palette::ScreenGlow);
    kit.rect("Stand", {-0.25f, 0.79f}, {0.14f, 0.06f}, palette::ScreenDark);
    kit.rect("Mug", {0.2f, 0.8f}, {0.07f, 0.09f}, palette::Mug, 0.01f);
}

void bookshelf(ShapeKit& kit) {
    kit.rect("Case", {0.0f, 0.8f}, {1.1f, 1.6f}, palette::DarkWood, 0.02f);
    kit.rect("Back", {0.0f, 0.8f}, {0.98f, 1.48f}, ShapeKit::shade(palette::DarkWood, 0.7f));
    constexpr Color spines[] = {palette::BookRed, palette::BookBlue, palette::BookOchre, palette::BookGreen};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.12f + 0.5f * static_cast<float>(shelf);
        kit.rect("Shelf", {0.0f, y}, {0.98f, 0.04f}, palette::Wood);
        const int books = 5 - shelf;
        for (int book = 0; book < books; ++book) {
            // Heights cycle through 0.3, 0.34 and 0.38, shifted by one book per shelf. The space
            // between two shelves is 0.5 - 0.04 = 0.46, so even the tallest book clears the shelf
            // above.
            const float height = 0.3f + 0.04f * static_cast<float>((book + shelf) % 3);
            const float x = -0.4f + 0.13f * static_cast<float>(book) + 0.08f * static_cast<float>(shelf);
            // Half the book's height plus half the board's thickness (0.02) lifts the centre so
            // that the book stands on the board. Adding the shelf number moves the colours on by
            // one, so a shelf starts with another colour than the one below it.
            kit.rect("Book", {x, y + 0.02f + 0.5f * height}, {0.1f, height},
                     spines[static_cast<std::size_t>(book + shelf) % 4]);
        }
    }
}

void sofa(ShapeKit& kit) {
    kit.rect("Back", {0.0f, 0.62f}, {1.4f, 0.5f}, ShapeKit::shade(palette::SofaCloth, 0.85f), 0.1f);
    kit.rect("Seat", {0.0f, 0.36f}, {1.3f, 0.2f}, palette::SofaCloth, 0.05f);
    // The cushions leave a gap of 0.04 in the middle (0.32 - 0.3 on either side) and end at 0.62,
    // where the arms begin. Slightly different shades keep them apart.
    kit.rect("Cushion", {-0.32f, 0.5f}, {0.6f, 0.1f}, ShapeKit::shade(palette::SofaCloth, 1.15f), 0.04f);
    kit.rect("Cushion", {0.32f, 0.5f}, {0.6f, 0.1f}, ShapeKit::shade(palette::SofaCloth, 1.1f), 0.04f);
    kit.rect("Arm", {-0.7f, 0.42f}, {0.16f, 0.42f}, ShapeKit::shade(palette::SofaCloth, 0.9f), 0.06f);
    kit.rect("Arm", {0.7f, 0.42f}, {0.16f, 0.42f}, ShapeKit::shade(palette::SofaCloth, 0.9f), 0.06f);
    kit.rect("Foot", {-0.58f, 0.1f}, {0.06f, 0.2f}, palette::DarkWood);
    kit.rect("Foot", {0.58f, 0.1f}, {0.06f, 0.2f}, palette::DarkWood);
}

void filingCabinets(ShapeKit& kit) {
    for (float x : {-0.32f, 0.32f}) {
        ShapeKit cabinet = kit.group("Cabinet", {x, 0.0f});
        cabinet.rect("Body", {0.0f, 0.62f}, {0.58f, 1.24f}, palette::Metal, 0.02f);
        for (int drawer = 0; drawer < 4; ++drawer) {
            // Drawers 0.25 high at steps of 0.29 leave 0.04 between them; the fourth ends at
            // 1.165, below the body's top at 1.24.
            const float y = 0.17f + 0.29f * static_cast<float>(drawer);
            cabinet.rect("Drawer", {0.0f, y}, {0.5f, 0.25f}, ShapeKit::shade(palette::Metal, 0.9f));
            cabinet.rect("Handle", {0.0f, y + 0.05f}, {0.14f, 0.03f}, palette::DarkMetal);
        }
    }
    kit.rect("Files", {0.3f, 1.3f}, {0.3f, 0.12f}, palette::Files);
}

void vendingMachine(ShapeKit& kit) {
    kit.rect("Body", {0.0f, 0.85f}, {0.8f, 1.7f}, palette::VendingBody, 0.05f);
    kit.rect("Window", {-0.1f, 1.05f}, {0.5f, 1.0f}, palette::VendingWindow);
    // The window spans x from -0.35 to 0.15 and y from 0.55 to 1.55. Three columns fill -0.3 to
    // 0.1 and four rows 0.63 to 1.49, so another row or column would need a larger window.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            kit.rect("Can", {-0.26f + 0.16f * static_cast<float>(column), 0.7f + 0.24f * static_cast<float>(row)},
                     {0.08f, 0.14f}, row % 2 == 0 ? palette::CanYellow : palette::CanBlue);
    kit.rect("Buttons", {0.27f, 1.2f}, {0.12f, 0.4f}, palette::VendingButtons);
    kit.rect("Slot", {0.0f, 0.28f}, {0.5f, 0.12f}, palette::VendingSlot);
    // Same rectangle as the window but added after the cans, so its colour must be translucent or
    // the cans disappear.
    kit.rect("Glow", {-0.1f, 1.05f}, {0.5f, 1.0f}, palette::VendingGlow);
}

// facing must be +1 or -1: it only flips the signs of the x offsets. With +1 the back stands at
// -0.13 and the sitter looks toward +x.
void chair(ShapeKit& kit, float x, float facing) {
    ShapeKit seat = kit.group("Chair", {x, 0.0f});
    seat.rect("Back", {-0.13f * facing, 0.66f}, {0.06f, 0.46f}, palette::DarkWood);
    seat.rect("Seat", {0.0f, 0.46f}, {0.32f, 0.06f}, palette::Wood);
    seat.rect("Leg", {-0.13f * facing, 0.22f}, {0.04f, 0.44f}, palette::DarkWood);
    seat.rect("Leg", {0.13f * facing, 0.22f}, {0.04f, 0.44f}, palette::DarkWood);
}

void meetingTable(ShapeKit& kit) {
    // Both chairs face the table and reach a little under it: the left seat ends at -0.44, while
    // the table top begins at -0.5.
    chair(kit, -0.6f, 1.0f);
    chair(kit, 0.6f, -1.0f);
    kit.rect("Top", {0.0f, 0.7f}, {1.0f, 0.07f}, ShapeKit::shade(palette::Wood, 1.1f));
    kit.rect("Leg", {-0.42f, 0.34f}, {0.06f, 0.66f}, palette::DarkWood);
    kit.rect("Leg", {0.42f, 0.34f}, {0.06f, 0.66f}, palette::DarkWood);
    kit.rect("Papers", {-0.15f, 0.75f}, {0.26f, 0.03f}, palette::Papers);
    kit.polygon("Jug", {{0.12f, 0.74f}, {0.24f, 0.74f}, {0.22f, 0.92f}, {0.14f, 0.92f}}, palette::WaterJug);
}

void photocopier(ShapeKit& kit) {
    kit.rect("Body", {0.0f, 0.45f}, {0.9f, 0.9f}, palette::CopierBody, 0.04f);
    kit.rect("Lid", {0.0f, 0.93f}, {0.94f, 0.08f}, palette::CopierGrey, 0.02f);
    // The tray starts at 0.41, 0.04 inside the body's edge at 0.45, so it looks attached, and the
    // sheet's lower edge at 0.64 lies on the tray's upper face.
    kit.rect("Tray", {0.52f, 0.62f}, {0.22f, 0.04f}, palette::CopierGrey);
    kit.rect("Sheet", {0.55f, 0.65f}, {0.18f, 0.02f}, palette::CopierSheet);
    kit.rect("Drawer", {0.0f, 0.3f}, {0.76f, 0.22f}, palette::CopierDrawer);
    kit.rect("Panel", {-0.28f, 0.8f}, {0.26f, 0.1f}, palette::CopierPanel);
    kit.circle("Light", {-0.2f, 0.8f}, 0.025f, palette::CopierLight);
}

// Desks and chairs heaped against the dead, already given up.
void barricade(ShapeKit& kit) {
    kit.bar("Table", {-0.65f, 0.1f}, {0.35f, 0.85f}, 0.1f, 0.1f, palette::Wood);
    // The legs start on the tilted table's middle line: it rises 0.75 per unit, so at x = -0.2 it
    // is at 0.44, close to the leg's 0.45. Moving the table means moving them too.
    kit.bar("TableLeg", {-0.2f, 0.45f}, {0.15f, 0.2f}, 0.05f, 0.05f, palette::DarkWood);
    kit.bar("TableLeg", {0.2f, 0.75f}, {0.5f, 0.55f}, 0.05f, 0.05f, palette::DarkWood);
    kit.rect("Cabinet", {0.45f, 0.35f}, {0.5f, 0.7f}, ShapeKit::shade(palette::Metal, 0.8f), 0.02f);
    kit.bar("Chair", {-0.4f, 0.0f}, {-0.1f, 0.4f}, 0.06f, 0.06f, palette::DarkMetal);
    kit.bar("Chair", {-0.55f, 0.35f}, {-0.05f, 0.25f}, 0.06f, 0.06f, palette::DarkMetal);
    kit.rect("Box", {0.5f, 0.86f}, {0.34f, 0.3f}, palette::CardboardBrown);
}

void waterCooler(ShapeKit& kit) {
    kit.rect("Body", {0.0f, 0.45f}, {0.36f, 0.9f}, palette::CoolerBody, 0.03f);
    kit.rect("Taps", {0.0f, 0.7f}, {0.24f, 0.08f}, palette::DarkMetal);
    kit.circle("Cold", {-0.06f, 0.7f}, 0.025f, palette::CoolerCold);
    kit.circle("Hot", {0.06f, 0.7f}, 0.025f, palette::CoolerHot);
    kit.rect("Bottle", {0.0f, 1.08f}, {0.3f, 0.36f}, palette::CoolerBottle, 0.08f);
    kit.rect("Water", {0.0f, 1.02f}, {0.26f, 0.22f}, palette::CoolerWater, 0.06f);
    kit.rect("Neck", {0.0f, 0.92f}, {0.1f, 0.05f}, palette::CoolerBottle);
    kit.rect("Cup", {0.28f, 0.6f}, {0.08f, 0.1f}, palette::CoolerCup);
}

void tallPlant(ShapeKit& kit) {
    kit.polygon("Pot", {{-0.16f, 0.0f}, {0.16f, 0.0f}, {0.2f, 0.34f}, {-0.2f, 0.34f}}, palette::PlantPot);
    kit.rect("Rim", {0.0f, 0.35f}, {0.44f, 0.05f}, ShapeKit::shade(palette::PlantPot, 0.8f));
    kit.bar("Stem", {0.0f, 0.36f}, {0.03f, 1.1f}, 0.05f, 0.03f, palette::PlantStem);
    const glm::vec2 leaves[] = {{-0.2f, 0.7f}, {0.22f, 0.85f}, {-0.18f, 1.05f}, {0.2f, 1.2f}, {0.0f, 1.35f}};
    for (std::size_t i = 0; i < std::size(leaves); ++i) {
        // The listed point is not the end of the leaf, which lies 1.4 times as far out: (-0.2,
        // 0.7) gives the corners (0, 0.58), (-0.2, 0.65), (-0.28, 0.75) and (0, 0.7), so the leaf
        // grows from the stem.
        const glm::vec2 tip = leaves[i];
        kit.polygon("Leaf",
                    {{0.0f, tip.y - 0.12f}, {tip.x, tip.y - 0.05f}, {tip.x * 1.4f, tip.y + 0.05f}, {0.0f, tip.y}},
                    ShapeKit::shade(palette::Leaf, 0.85f + 0.07f * static_cast<float>(i % 3)));
    }
}

void floorLamp(ShapeKit& kit) {
    kit.rect("Base", {0.0f, 0.03f}, {0.34f, 0.06f}, palette::DarkMetal, 0.02f);
    kit.rect("Pole", {0.0f, 0.72f}, {0.035f, 1.34f}, palette::DarkMetal);
    kit.polygon("Shade", {{-0.12f, 1.62f}, {0.12f, 1.62f}, {0.22f, 1.36f}, {-0.22f, 1.36f}}, palette::FloorLampShade);
    // Added last and larger than the shade, so the glow lies over it and needs a translucent
    // colour.
    kit.circle("Glow", {0.0f, 1.42f}, 0.34f, palette::FloorLampGlow);
}

void coatRack(ShapeKit& kit) {
    kit.bar("Leg", {-0.22f, 0.0f}, {0.0f, 0.2f}, 0.04f, 0.04f, palette::DarkWood);
    kit.bar("Leg", {0.22f, 0.0f}, {0.0f, 0.2f}, 0.04f, 0.04f, palette::DarkWood);
    kit.rect("Pole", {0.0f, 0.8f}, {0.05f, 1.5f}, palette::DarkWood);
    kit.bar("Hook", {0.0f, 1.45f}, {0.16f, 1.55f}, 0.03f, 0.03f, palette::DarkWood);
    kit.bar("Hook", {0.0f, 1.45f}, {-0.16f, 1.55f}, 0.03f, 0.03f, palette::DarkWood);
    kit.polygon("Coat", {{0.04f, 1.5f}, {0.16f, 1.48f}, {0.26f, 0.7f}, {0.02f, 0.72f}}, palette::Coat);
    kit.circle("Hat", {-0.13f, 1.56f}, 0.09f, palette::DarkGrey);
}

void crates(ShapeKit& kit) {
    // A box is placed by its centre, so one on the floor needs y equal to half its side (0.2 for
    // 0.4); the third stands on the first, at 0.4 + 0.15 = 0.55.
    auto box = [&](glm::vec2 at, float side) {
        auto& body = kit.rect("Crate", at, {side, side}, palette::Crate);
        body.outline = engine::RectShape::Outline{ShapeKit::shade(palette::Crate, 0.7f), 0.03f};
        kit.bar("Brace", at - glm::vec2(0.45f * side), at + glm::vec2(0.45f * side), 0.04f, 0.04f,
                ShapeKit::shade(palette::Crate, 0.8f));
    };
    box({-0.12f, 0.2f}, 0.4f);
    box({0.22f, 0.16f}, 0.32f);
    box({0.0f, 0.55f}, 0.3f);
}

void bin(ShapeKit& kit) {
    kit.polygon("Bin", {{-0.12f, 0.0f}, {0.12f, 0.0f}, {0.15f, 0.4f}, {-0.15f, 0.4f}}, palette::Bin);
    kit.rect("Lid", {0.0f, 0.41f}, {0.34f, 0.04f}, palette::BinLid);
    kit.polygon("Paper", {{-0.06f, 0.42f}, {0.05f, 0.42f}, {0.02f, 0.5f}}, palette::BinPaper);
}

void smallPlant(ShapeKit& kit) {
    kit.polygon("Pot", {{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.13f, 0.22f}, {-0.13f, 0.22f}}, palette::SmallPlantPot);
    kit.circle("Leaves", {0.0f, 0.36f}, 0.16f, palette::Leaf);
    kit.circle("Leaves", {-0.1f, 0.3f}, 0.1f, ShapeKit::shade(palette::Leaf, 0.85f));
    kit.circle("Leaves", {0.1f, 0.45f}, 0.09f, ShapeKit::shade(palette::Leaf, 1.15f));
}

void fireExtinguisher(ShapeKit& kit) {
    // The extinguisher hangs on the wall: its lowest shape is the tank, which ends at 0.55, so
    // nothing touches the floor.
    kit.rect("Bracket", {0.0f, 0.95f}, {0.1f, 0.06f}, palette::DarkMetal);
    kit.rect("Tank", {0.0f, 0.75f}, {0.16f, 0.4f}, palette::ExtinguisherRed, 0.06f);
    kit.rect("Label", {0.0f, 0.72f}, {0.12f, 0.1f}, palette::ExtinguisherLabel);
    kit.rect("Valve", {0.0f, 0.98f}, {0.08f, 0.06f}, palette::DarkMetal);
    kit.line("Hose", {{0.03f, 0.99f}, {0.11f, 0.95f}, {0.12f, 0.65f}}, 0.025f, palette::Hose);
    kit.rect("Sign", {0.0f, 1.25f}, {0.2f, 0.14f}, palette::ExtinguisherRed, 0.02f);
}

void bucket(ShapeKit& kit) {
    kit.polygon("Bucket", {{-0.13f, 0.0f}, {0.13f, 0.0f}, {0.17f, 0.3f}, {-0.17f, 0.3f}}, palette::Bucket);
    kit.line("Handle", {{-0.16f, 0.3f}, {0.0f, 0.42f}, {0.16f, 0.3f}}, 0.02f, palette::DarkMetal);
    // The handle passes x = 0.075 at the top of the mop head (y = 0.3), near the middle of that
    // edge (0.07), so the two have to move together.
    kit.bar("Mop", {0.05f, 0.2f}, {0.3f, 1.2f}, 0.04f, 0.04f, palette::CardboardBrown);
    kit.polygon("MopHead", {{-0.02f, 0.1f}, {0.14f, 0.1f}, {0.12f, 0.3f}, {0.02f, 0.3f}}, palette::MopHead);
}

}  // namespace

void FurnitureFigure::build(ShapeKit& kit, Kind kind) {
    // A kind without a case here draws nothing. Shapes are only added, so building twice into one
    // kit gives two pieces on top of each other.
    switch (kind) {
        case Kind::Desk: return desk(kit);
        case Kind::Bookshelf: return bookshelf(kit);
        case Kind::Sofa: return sofa(kit);
        case Kind::FilingCabinets: return filingCabinets(kit);
        case Kind::VendingMachine: return vendingMachine(kit);
        case Kind::MeetingTable: return meetingTable(kit);
        case Kind::Photocopier: return photocopier(kit);
        case Kind::Barricade: return barricade(kit);
        case Kind::WaterCooler: return waterCooler(kit);
        case Kind::TallPlant: return tallPlant(kit);
        case Kind::FloorLamp: return floorLamp(kit);
        case Kind::CoatRack: return coatRack(kit);
        case Kind::Crates: return crates(kit);
        case Kind::Bin: return bin(kit);
        case Kind::SmallPlant: return smallPlant(kit);
        case Kind::FireExtinguisher: return fireExtinguisher(kit);
        case Kind::Bucket: return bucket(kit);
    }
}

}  // namespace game
