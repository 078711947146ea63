#include "figures/FurnitureFigure.hpp"

#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "figures/ShapeKit.hpp"

namespace game {

namespace {

using engine::Color;

constexpr Color kWood = Color::fromBytes(104, 74, 54);
constexpr Color kDarkWood = Color::fromBytes(70, 50, 40);
constexpr Color kMetal = Color::fromBytes(112, 118, 126);
constexpr Color kDarkMetal = Color::fromBytes(58, 62, 70);
constexpr Color kLeaf = Color::fromBytes(58, 104, 62);
constexpr Color kPot = Color::fromBytes(150, 84, 58);

void desk(ShapeKit& kit) {
    ShapeKit chair = kit.group("Chair", {0.45f, 0.0f});
    chair.rect("Back", {0.12f, 0.78f}, {0.08f, 0.5f}, kDarkMetal, 0.03f);
    chair.rect("Seat", {0.0f, 0.5f}, {0.36f, 0.07f}, kDarkMetal, 0.02f);
    chair.rect("Post", {0.0f, 0.3f}, {0.04f, 0.36f}, kMetal);
    chair.bar("Foot", {-0.16f, 0.03f}, {0.16f, 0.03f}, 0.04f, 0.04f, kMetal);
    kit.rect("Top", {-0.15f, 0.72f}, {1.3f, 0.07f}, kWood);
    kit.rect("Drawers", {-0.6f, 0.36f}, {0.38f, 0.66f}, ShapeKit::shade(kWood, 0.85f));
    kit.rect("Handle", {-0.6f, 0.5f}, {0.12f, 0.025f}, kMetal);
    kit.rect("Handle", {-0.6f, 0.26f}, {0.12f, 0.025f}, kMetal);
    kit.rect("Leg", {0.44f, 0.36f}, {0.06f, 0.66f}, ShapeKit::shade(kWood, 0.8f));
    kit.rect("Screen", {-0.25f, 1.0f}, {0.5f, 0.34f}, Color::fromBytes(30, 32, 38), 0.02f);
    kit.rect("Glow", {-0.25f, 1.0f}, {0.42f, 0.26f}, Color::fromBytes(70, 130, 150));
    kit.rect("Stand", {-0.25f, 0.79f}, {0.14f, 0.06f}, Color::fromBytes(30, 32, 38));
    kit.rect("Mug", {0.2f, 0.8f}, {0.07f, 0.09f}, Color::fromBytes(200, 200, 190), 0.01f);
}

void bookshelf(ShapeKit& kit) {
    kit.rect("Case", {0.0f, 0.8f}, {1.1f, 1.6f}, kDarkWood, 0.02f);
    kit.rect("Back", {0.0f, 0.8f}, {0.98f, 1.48f}, ShapeKit::shade(kDarkWood, 0.7f));
    constexpr Color spines[] = {Color::fromBytes(140, 50, 46), Color::fromBytes(60, 90, 130),
                                Color::fromBytes(170, 150, 80), Color::fromBytes(70, 110, 70)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.12f + 0.5f * static_cast<float>(shelf);
        kit.rect("Shelf", {0.0f, y}, {0.98f, 0.04f}, kWood);
        const int books = 5 - shelf;
        for (int book = 0; book < books; ++book) {
            const float height = 0.3f + 0.04f * static_cast<float>((book + shelf) % 3);
            const float x = -0.4f + 0.13f * static_cast<float>(book) + 0.08f * static_cast<float>(shelf);
            kit.rect("Book", {x, y + 0.02f + 0.5f * height}, {0.1f, height},
                     spines[static_cast<std::size_t>(book + shelf) % 4]);
        }
    }
}

void sofa(ShapeKit& kit) {
    constexpr Color cloth = Color::fromBytes(84, 70, 110);
    kit.rect("Back", {0.0f, 0.62f}, {1.4f, 0.5f}, ShapeKit::shade(cloth, 0.85f), 0.1f);
    kit.rect("Seat", {0.0f, 0.36f}, {1.3f, 0.2f}, cloth, 0.05f);
    kit.rect("Cushion", {-0.32f, 0.5f}, {0.6f, 0.1f}, ShapeKit::shade(cloth, 1.15f), 0.04f);
    kit.rect("Cushion", {0.32f, 0.5f}, {0.6f, 0.1f}, ShapeKit::shade(cloth, 1.1f), 0.04f);
    kit.rect("Arm", {-0.7f, 0.42f}, {0.16f, 0.42f}, ShapeKit::shade(cloth, 0.9f), 0.06f);
    kit.rect("Arm", {0.7f, 0.42f}, {0.16f, 0.42f}, ShapeKit::shade(cloth, 0.9f), 0.06f);
    kit.rect("Foot", {-0.58f, 0.1f}, {0.06f, 0.2f}, kDarkWood);
    kit.rect("Foot", {0.58f, 0.1f}, {0.06f, 0.2f}, kDarkWood);
}

void filingCabinets(ShapeKit& kit) {
    for (float x : {-0.32f, 0.32f}) {
        ShapeKit cabinet = kit.group("Cabinet", {x, 0.0f});
        cabinet.rect("Body", {0.0f, 0.62f}, {0.58f, 1.24f}, kMetal, 0.02f);
        for (int drawer = 0; drawer < 4; ++drawer) {
            const float y = 0.17f + 0.29f * static_cast<float>(drawer);
            cabinet.rect("Drawer", {0.0f, y}, {0.5f, 0.25f}, ShapeKit::shade(kMetal, 0.9f));
            cabinet.rect("Handle", {0.0f, y + 0.05f}, {0.14f, 0.03f}, kDarkMetal);
        }
    }
    kit.rect("Files", {0.3f, 1.3f}, {0.3f, 0.12f}, Color::fromBytes(220, 210, 170));
}

void vendingMachine(ShapeKit& kit) {
    kit.rect("Body", {0.0f, 0.85f}, {0.8f, 1.7f}, Color::fromBytes(150, 40, 44), 0.05f);
    kit.rect("Window", {-0.1f, 1.05f}, {0.5f, 1.0f}, Color::fromBytes(40, 50, 60));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            kit.rect("Can", {-0.26f + 0.16f * static_cast<float>(column), 0.7f + 0.24f * static_cast<float>(row)},
                     {0.08f, 0.14f}, row % 2 == 0 ? Color::fromBytes(200, 190, 80) : Color::fromBytes(90, 160, 200));
    kit.rect("Buttons", {0.27f, 1.2f}, {0.12f, 0.4f}, Color::fromBytes(60, 60, 66));
    kit.rect("Slot", {0.0f, 0.28f}, {0.5f, 0.12f}, Color::fromBytes(24, 24, 28));
    kit.rect("Glow", {-0.1f, 1.05f}, {0.5f, 1.0f}, Color::fromBytes(180, 230, 255, 30));
}

void chair(ShapeKit& kit, float x, float facing) {
    ShapeKit seat = kit.group("Chair", {x, 0.0f});
    seat.rect("Back", {-0.13f * facing, 0.66f}, {0.06f, 0.46f}, kDarkWood);
    seat.rect("Seat", {0.0f, 0.46f}, {0.32f, 0.06f}, kWood);
    seat.rect("Leg", {-0.13f * facing, 0.22f}, {0.04f, 0.44f}, kDarkWood);
    seat.rect("Leg", {0.13f * facing, 0.22f}, {0.04f, 0.44f}, kDarkWood);
}

void meetingTable(ShapeKit& kit) {
    chair(kit, -0.6f, 1.0f);
    chair(kit, 0.6f, -1.0f);
    kit.rect("Top", {0.0f, 0.7f}, {1.0f, 0.07f}, ShapeKit::shade(kWood, 1.1f));
    kit.rect("Leg", {-0.42f, 0.34f}, {0.06f, 0.66f}, kDarkWood);
    kit.rect("Leg", {0.42f, 0.34f}, {0.06f, 0.66f}, kDarkWood);
    kit.rect("Papers", {-0.15f, 0.75f}, {0.26f, 0.03f}, Color::fromBytes(230, 228, 216));
    kit.polygon("Jug", {{0.12f, 0.74f}, {0.24f, 0.74f}, {0.22f, 0.92f}, {0.14f, 0.92f}},
                Color::fromBytes(150, 190, 220, 200));
}

void photocopier(ShapeKit& kit) {
    kit.rect("Body", {0.0f, 0.45f}, {0.9f, 0.9f}, Color::fromBytes(196, 196, 188), 0.04f);
    kit.rect("Lid", {0.0f, 0.93f}, {0.94f, 0.08f}, Color::fromBytes(150, 152, 150), 0.02f);
    kit.rect("Tray", {0.52f, 0.62f}, {0.22f, 0.04f}, Color::fromBytes(150, 152, 150));
    kit.rect("Sheet", {0.55f, 0.65f}, {0.18f, 0.02f}, Color::fromBytes(250, 250, 244));
    kit.rect("Drawer", {0.0f, 0.3f}, {0.76f, 0.22f}, Color::fromBytes(176, 176, 170));
    kit.rect("Panel", {-0.28f, 0.8f}, {0.26f, 0.1f}, Color::fromBytes(50, 54, 60));
    kit.circle("Light", {-0.2f, 0.8f}, 0.025f, Color::fromBytes(90, 220, 110));
}

// Desks and chairs heaped against the dead, already given up.
void barricade(ShapeKit& kit) {
    kit.bar("Table", {-0.65f, 0.1f}, {0.35f, 0.85f}, 0.1f, 0.1f, kWood);
    kit.bar("TableLeg", {-0.2f, 0.45f}, {0.15f, 0.2f}, 0.05f, 0.05f, kDarkWood);
    kit.bar("TableLeg", {0.2f, 0.75f}, {0.5f, 0.55f}, 0.05f, 0.05f, kDarkWood);
    kit.rect("Cabinet", {0.45f, 0.35f}, {0.5f, 0.7f}, ShapeKit::shade(kMetal, 0.8f), 0.02f);
    kit.bar("Chair", {-0.4f, 0.0f}, {-0.1f, 0.4f}, 0.06f, 0.06f, kDarkMetal);
    kit.bar("Chair", {-0.55f, 0.35f}, {-0.05f, 0.25f}, 0.06f, 0.06f, kDarkMetal);
    kit.rect("Box", {0.5f, 0.86f}, {0.34f, 0.3f}, Color::fromBytes(150, 120, 80));
}

void waterCooler(ShapeKit& kit) {
    kit.rect("Body", {0.0f, 0.45f}, {0.36f, 0.9f}, Color::fromBytes(214, 214, 208), 0.03f);
    kit.rect("Taps", {0.0f, 0.7f}, {0.24f, 0.08f}, kDarkMetal);
    kit.circle("Cold", {-0.06f, 0.7f}, 0.025f, Color::fromBytes(60, 120, 220));
    kit.circle("Hot", {0.06f, 0.7f}, 0.025f, Color::fromBytes(220, 60, 50));
    kit.rect("Bottle", {0.0f, 1.08f}, {0.3f, 0.36f}, Color::fromBytes(110, 170, 220, 200), 0.08f);
    kit.rect("Water", {0.0f, 1.02f}, {0.26f, 0.22f}, Color::fromBytes(80, 140, 210, 180), 0.06f);
    kit.rect("Neck", {0.0f, 0.92f}, {0.1f, 0.05f}, Color::fromBytes(110, 170, 220, 200));
    kit.rect("Cup", {0.28f, 0.6f}, {0.08f, 0.1f}, Color::fromBytes(236, 236, 230));
}

void tallPlant(ShapeKit& kit) {
    kit.polygon("Pot", {{-0.16f, 0.0f}, {0.16f, 0.0f}, {0.2f, 0.34f}, {-0.2f, 0.34f}}, kPot);
    kit.rect("Rim", {0.0f, 0.35f}, {0.44f, 0.05f}, ShapeKit::shade(kPot, 0.8f));
    kit.bar("Stem", {0.0f, 0.36f}, {0.03f, 1.1f}, 0.05f, 0.03f, Color::fromBytes(80, 62, 40));
    const glm::vec2 leaves[] = {{-0.2f, 0.7f}, {0.22f, 0.85f}, {-0.18f, 1.05f}, {0.2f, 1.2f}, {0.0f, 1.35f}};
    for (std::size_t i = 0; i < std::size(leaves); ++i) {
        const glm::vec2 tip = leaves[i];
        kit.polygon("Leaf",
                    {{0.0f, tip.y - 0.12f}, {tip.x, tip.y - 0.05f}, {tip.x * 1.4f, tip.y + 0.05f}, {0.0f, tip.y}},
                    ShapeKit::shade(kLeaf, 0.85f + 0.07f * static_cast<float>(i % 3)));
    }
}

void floorLamp(ShapeKit& kit) {
    kit.rect("Base", {0.0f, 0.03f}, {0.34f, 0.06f}, kDarkMetal, 0.02f);
    kit.rect("Pole", {0.0f, 0.72f}, {0.035f, 1.34f}, kDarkMetal);
    kit.polygon("Shade", {{-0.12f, 1.62f}, {0.12f, 1.62f}, {0.22f, 1.36f}, {-0.22f, 1.36f}},
                Color::fromBytes(226, 206, 150));
    kit.circle("Glow", {0.0f, 1.42f}, 0.34f, Color::fromBytes(255, 226, 150, 40));
}

void coatRack(ShapeKit& kit) {
    kit.bar("Leg", {-0.22f, 0.0f}, {0.0f, 0.2f}, 0.04f, 0.04f, kDarkWood);
    kit.bar("Leg", {0.22f, 0.0f}, {0.0f, 0.2f}, 0.04f, 0.04f, kDarkWood);
    kit.rect("Pole", {0.0f, 0.8f}, {0.05f, 1.5f}, kDarkWood);
    kit.bar("Hook", {0.0f, 1.45f}, {0.16f, 1.55f}, 0.03f, 0.03f, kDarkWood);
    kit.bar("Hook", {0.0f, 1.45f}, {-0.16f, 1.55f}, 0.03f, 0.03f, kDarkWood);
    kit.polygon("Coat", {{0.04f, 1.5f}, {0.16f, 1.48f}, {0.26f, 0.7f}, {0.02f, 0.72f}}, Color::fromBytes(120, 96, 60));
    kit.circle("Hat", {-0.13f, 1.56f}, 0.09f, Color::fromBytes(40, 40, 44));
}

void crates(ShapeKit& kit) {
    constexpr Color crate = Color::fromBytes(134, 104, 64);
    auto box = [&](glm::vec2 at, float side) {
        auto& body = kit.rect("Crate", at, {side, side}, crate);
        body.outline = engine::RectShape::Outline{ShapeKit::shade(crate, 0.7f), 0.03f};
        kit.bar("Brace", at - glm::vec2(0.45f * side), at + glm::vec2(0.45f * side), 0.04f, 0.04f,
                ShapeKit::shade(crate, 0.8f));
    };
    box({-0.12f, 0.2f}, 0.4f);
    box({0.22f, 0.16f}, 0.32f);
    box({0.0f, 0.55f}, 0.3f);
}

void bin(ShapeKit& kit) {
    kit.polygon("Bin", {{-0.12f, 0.0f}, {0.12f, 0.0f}, {0.15f, 0.4f}, {-0.15f, 0.4f}}, Color::fromBytes(70, 90, 80));
    kit.rect("Lid", {0.0f, 0.41f}, {0.34f, 0.04f}, Color::fromBytes(50, 66, 58));
    kit.polygon("Paper", {{-0.06f, 0.42f}, {0.05f, 0.42f}, {0.02f, 0.5f}}, Color::fromBytes(220, 220, 210));
}

void smallPlant(ShapeKit& kit) {
    kit.polygon("Pot", {{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.13f, 0.22f}, {-0.13f, 0.22f}}, Color::fromBytes(70, 110, 150));
    kit.circle("Leaves", {0.0f, 0.36f}, 0.16f, kLeaf);
    kit.circle("Leaves", {-0.1f, 0.3f}, 0.1f, ShapeKit::shade(kLeaf, 0.85f));
    kit.circle("Leaves", {0.1f, 0.45f}, 0.09f, ShapeKit::shade(kLeaf, 1.15f));
}

void fireExtinguisher(ShapeKit& kit) {
    kit.rect("Bracket", {0.0f, 0.95f}, {0.1f, 0.06f}, kDarkMetal);
    kit.rect("Tank", {0.0f, 0.75f}, {0.16f, 0.4f}, Color::fromBytes(200, 40, 36), 0.06f);
    kit.rect("Label", {0.0f, 0.72f}, {0.12f, 0.1f}, Color::fromBytes(230, 226, 210));
    kit.rect("Valve", {0.0f, 0.98f}, {0.08f, 0.06f}, kDarkMetal);
    kit.line("Hose", {{0.03f, 0.99f}, {0.11f, 0.95f}, {0.12f, 0.65f}}, 0.025f, Color::fromBytes(30, 30, 32));
    kit.rect("Sign", {0.0f, 1.25f}, {0.2f, 0.14f}, Color::fromBytes(200, 40, 36), 0.02f);
}

void bucket(ShapeKit& kit) {
    kit.polygon("Bucket", {{-0.13f, 0.0f}, {0.13f, 0.0f}, {0.17f, 0.3f}, {-0.17f, 0.3f}},
                Color::fromBytes(210, 170, 40));
    kit.line("Handle", {{-0.16f, 0.3f}, {0.0f, 0.42f}, {0.16f, 0.3f}}, 0.02f, kDarkMetal);
    kit.bar("Mop", {0.05f, 0.2f}, {0.3f, 1.2f}, 0.04f, 0.04f, Color::fromBytes(150, 120, 80));
    kit.polygon("MopHead", {{-0.02f, 0.1f}, {0.14f, 0.1f}, {0.12f, 0.3f}, {0.02f, 0.3f}},
                Color::fromBytes(200, 196, 180));
}

}  // namespace

void FurnitureFigure::build(ShapeKit& kit, Kind kind) {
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
