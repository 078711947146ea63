/*
 * Dresses a floor's back wall with one of seven decorations, built from flat shapes at fixed
 * places. build picks one helper by kind, and the helper adds its shapes to the caller's kit from
 * back to front, so that a later shape lies on an earlier one. Larger pieces open a group at a
 * point on the wall and give their parts in coordinates around it. Nothing is random and no state
 * is kept, so a kind gives the same shapes each time.
 */
#include "figures/BackWallFigure.hpp"

#include "core/Palette.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kLeft = -3.9f;
constexpr float kRight = 3.9f;
constexpr float kBottom = 0.28f;  // the top of the skirting
constexpr float kTop = 2.22f;     // the bottom of the cornice

void stripes(ShapeKit& wall) {
    // Stripes 0.2 wide stand 0.5 apart, centre to centre, which leaves 0.3 of the wall's own
    // colour between two of them.
    for (float x = kLeft + 0.25f; x < kRight; x += 0.5f)
        wall.rect("Stripe", {x, 0.5f * (kBottom + kTop)}, {0.2f, kTop - kBottom}, palette::BackWallShadowTint);
}

// Wooden panels up to a chair rail, as in an old office.
void wainscot(ShapeKit& wall) {
    constexpr float top = 1.0f;
    wall.rect("Panelling", {0.0f, 0.5f * (kBottom + top)}, {kRight - kLeft, top - kBottom}, palette::WainscotWood);
    // Insets 0.86 wide every 1.1 leave 0.24 of panelling between them. The seven centres run from
    // -3.35 to 3.25, so the last inset ends at 3.68, inside the wall's 3.9.
    for (float x = kLeft + 0.55f; x < kRight - 0.3f; x += 1.1f) {
        auto& inset = wall.rect("Panel", {x, 0.5f * (kBottom + top)}, {0.86f, 0.5f},
                                ShapeKit::shade(palette::WainscotWood, 0.9f), 0.03f);
        inset.outline = engine::RectShape::Outline{ShapeKit::shade(palette::WainscotWood, 1.25f), 0.025f};
    }
    wall.rect("Rail", {0.0f, top + 0.03f}, {kRight - kLeft, 0.07f}, palette::WainscotRail);
}

// Where the plaster has come off, the bricks show.
void brickPatch(ShapeKit& wall, glm::vec2 at, int rows, int columns) {
    ShapeKit patch = wall.group("BrickPatch", at);
    constexpr glm::vec2 brick{0.26f, 0.11f};
    const float width = static_cast<float>(columns) * (brick.x + 0.03f);
    const float height = static_cast<float>(rows) * (brick.y + 0.03f);
    // The corners are uneven fractions of the patch's size, so the hole keeps its ragged outline
    // at any size. It goes in before the bricks, because its colour is the mortar seen between
    // them.
    patch.polygon("Hole",
                  {{-0.5f * width, -0.3f * height},
                   {-0.2f * width, -0.6f * height},
                   {0.45f * width, -0.55f * height},
                   {0.6f * width, 0.1f * height},
                   {0.3f * width, 0.6f * height},
                   {-0.4f * width, 0.5f * height}},
                  palette::BrickPatchMortar);
    for (int row = 0; row < rows; ++row) {
        const float y = (static_cast<float>(row) - 0.5f * static_cast<float>(rows - 1)) * (brick.y + 0.03f);
        // Odd rows move sideways so that the upright joints of neighbouring rows do not line up.
        // This is half a cell, 0.145, and the sum for x halves it again, so the real move is
        // 0.0725.
        const float shift = (row % 2 == 0) ? 0.0f : 0.5f * (brick.x + 0.03f);
        // The first and last rows have one brick fewer, to suit the hole's narrowing. With two
        // rows both are end rows, so three columns give two bricks in each.
        const int count = columns - (row == 0 || row == rows - 1 ? 1 : 0);
        for (int column = 0; column < count; ++column) {
            const float x =
                (static_cast<float>(column) - 0.5f * static_cast<float>(count - 1)) * (brick.x + 0.03f) + shift * 0.5f;
            // The tone comes from the brick's place, not from chance, so a patch looks the same
            // each time it is built. It takes four steps from 0.85 to 1.03, and since 5 % 4 is 1
            // the next brick in a row has another tone.
            const float tone = 0.85f + 0.06f * static_cast<float>((row * 3 + column * 5) % 4);
            patch.rect("Brick", {x, y}, brick, ShapeKit::shade(palette::Brick, tone), 0.015f);
        }
    }
}

void bricks(ShapeKit& wall) {
    brickPatch(wall, {-1.3f, 1.3f}, 4, 4);
    brickPatch(wall, {2.95f, 0.75f}, 3, 3);
    brickPatch(wall, {1.35f, 0.55f}, 2, 3);
}

// Tiles up to shoulder height, as in a hospital or a kitchen.
void tiles(ShapeKit& wall) {
    constexpr float top = 1.3f;
    wall.rect("Tiling", {0.0f, 0.5f * (kBottom + top)}, {kRight - kLeft, top - kBottom}, palette::BackWallLightTint);
    for (float y = kBottom + 0.25f; y < top; y += 0.25f)
        wall.line("Grout", {{kLeft, y}, {kRight, y}}, 0.02f, palette::TileGrout);
    // Upright joints run from -3.4 to 3.6, which leaves a cut tile 0.3 wide at the right end.
    for (float x = kLeft + 0.5f; x < kRight; x += 0.5f)
        wall.line("Grout", {{x, kBottom}, {x, top}}, 0.02f, palette::TileGrout);
    wall.rect("Border", {0.0f, top + 0.03f}, {kRight - kLeft, 0.06f}, palette::TileBorder);
}

void paper(ShapeKit& board, glm::vec2 at, glm::vec2 size, Color color, Color pin) {
    board.rect("Sheet", at, size, color);
    board.circle("Pin", {at.x, at.y + 0.5f * size.y - 0.03f}, 0.022f, pin);
}

// A cork board of notices, and the posters of a city in trouble.
void noticeBoard(ShapeKit& wall) {
    ShapeKit board = wall.group("NoticeBoard", {-1.2f, 1.35f});
    auto& cork = board.rect("Cork", {0.0f, 0.0f}, {1.0f, 0.62f}, palette::NoticeCork, 0.02f);
    cork.outline = engine::RectShape::Outline{palette::NoticeCorkEdge, 0.04f};
    paper(board, {-0.3f, 0.08f}, {0.26f, 0.32f}, palette::OffWhite, palette::PinRed);
    paper(board, {0.02f, -0.06f}, {0.24f, 0.22f}, palette::NoteYellow, palette::PinBlue);
    paper(board, {0.3f, 0.1f}, {0.22f, 0.28f}, palette::NotePaleBlue, palette::PinGreen);
    board.line("Scribble", {{-0.4f, 0.02f}, {-0.2f, 0.02f}}, 0.015f, palette::NoticeScribble);
    board.line("Scribble", {{-0.4f, -0.04f}, {-0.24f, -0.04f}}, 0.015f, palette::NoticeScribble);

    ShapeKit poster = wall.group("MissingPoster", {2.95f, 1.3f});
    poster.rect("Sheet", {0.0f, 0.0f}, {0.42f, 0.56f}, palette::PosterSheet);
    poster.text("Title", {0.0f, 0.19f}, "MISSING", 0.08f, palette::PosterTitle, true);
    poster.rect("Photo", {0.0f, -0.04f}, {0.24f, 0.24f}, palette::PosterPhoto);
    poster.circle("Face", {0.0f, -0.01f}, 0.06f, palette::PosterFace);
    // The shoulders end at y -0.16, the photo's lower edge, so the portrait looks cropped by it.
    poster.rect("Shoulders", {0.0f, -0.13f}, {0.18f, 0.06f}, palette::PosterShoulders);

    ShapeKit sign = wall.group("WarningSign", {-0.55f, 0.62f});
    sign.polygon("Triangle", {{-0.17f, -0.13f}, {0.17f, -0.13f}, {0.0f, 0.17f}}, palette::HazardYellow);
    sign.text("Mark", {0.0f, -0.03f}, "!", 0.16f, palette::SootBlack, true);
}

// The fight has been here before: cracks in the plaster and a bloody hand dragged down the wall.
void damage(ShapeKit& wall) {
    wall.line("Crack", {{-1.9f, 2.2f}, {-1.7f, 1.9f}, {-1.8f, 1.6f}, {-1.55f, 1.3f}}, 0.025f, palette::WallCrack);
    // The branch begins at the main crack's second point; move the two together.
    wall.line("Crack", {{-1.7f, 1.9f}, {-1.45f, 1.8f}}, 0.018f, palette::WallCrack);
    wall.line("Crack", {{1.4f, 0.3f}, {1.55f, 0.62f}, {1.45f, 0.85f}, {1.7f, 1.1f}}, 0.025f, palette::WallCrack);
    wall.polygon("Peeling", {{2.7f, 1.2f}, {3.1f, 1.1f}, {3.25f, 1.5f}, {2.95f, 1.75f}, {2.65f, 1.55f}},
                 palette::PeelingPaint);
    ShapeKit hand = wall.group("Handprint", {-0.6f, 1.3f});
    hand.circle("Palm", {0.0f, 0.0f}, 0.08f, palette::WallBlood);
    for (int finger = 0; finger < 4; ++finger) {
        const float x = -0.075f + 0.05f * static_cast<float>(finger);
        // The tips spread to 1.3 times the finger's x, so the hand fans out: the first finger goes
        // from -0.075 to -0.0975. The tips' heights are 0.17, 0.15, 0.13 and 0.17.
        hand.bar("Finger", {x, 0.05f}, {x * 1.3f, 0.17f - 0.02f * static_cast<float>(finger % 3)}, 0.035f, 0.028f,
                 palette::WallBlood);
    }
    hand.bar("Smear", {-0.04f, -0.05f}, {0.02f, -0.55f}, 0.12f, 0.03f, palette::WallBlood.withAlpha(0.55f));
}

void framedPicture(ShapeKit& wall, glm::vec2 at, glm::vec2 size, Color sky, Color land, Color moon) {
    ShapeKit picture = wall.group("Picture", at);
    picture.rect("Frame", {0.0f, 0.0f}, size + glm::vec2(0.1f, 0.1f), palette::PictureFrame, 0.02f);
    picture.rect("Canvas", {0.0f, 0.0f}, size, sky);
    // The radius grows with the picture's height: 0.1 for a height of 0.5, 0.092 for 0.46.
    picture.circle("Moon", {0.25f * size.x, 0.2f * size.y}, 0.08f * size.y / 0.4f, moon);
    picture.polygon("Hill",
                    {{-0.5f * size.x, -0.5f * size.y},
                     {0.5f * size.x, -0.5f * size.y},
                     {0.3f * size.x, -0.1f * size.y},
                     {-0.2f * size.x, 0.05f * size.y}},
                    land);
}

// Framed pictures and a clock that has stopped.
void pictures(ShapeKit& wall) {
    framedPicture(wall, {-1.25f, 1.35f}, {0.8f, 0.5f}, palette::NightPictureSky, palette::NightPictureLand,
                  palette::NightPictureMoon);
    framedPicture(wall, {3.0f, 1.4f}, {0.36f, 0.46f}, palette::SunsetPictureSky, palette::DarkWood,
                  palette::SunsetPictureSun);
    ShapeKit clock = wall.group("Clock", {-0.45f, 1.45f});
    clock.circle("Rim", {0.0f, 0.0f}, 0.17f, palette::ClockRim);
    clock.circle("Face", {0.0f, 0.0f}, 0.14f, palette::OffWhite);
    clock.line("Hours", {{0.0f, 0.0f}, {0.06f, 0.05f}}, 0.025f, palette::Charcoal);
    // The hands stand at about half past one.
    clock.line("Minutes", {{0.0f, 0.0f}, {-0.02f, -0.11f}}, 0.018f, palette::Charcoal);
}

}  // namespace

void BackWallFigure::build(ShapeKit& kit, Kind kind) {
    // There is no default case: a new Kind needs its own line here, and kindCount in the header
    // raised by hand.
    switch (kind) {
        case Kind::Stripes: return stripes(kit);
        case Kind::Wainscot: return wainscot(kit);
        case Kind::Bricks: return bricks(kit);
        case Kind::Tiles: return tiles(kit);
        case Kind::NoticeBoard: return noticeBoard(kit);
        case Kind::Damage: return damage(kit);
        case Kind::Pictures: return pictures(kit);
    }
}

}  // namespace game
