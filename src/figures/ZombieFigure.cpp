/*
 * Keeps one Build per kind, with its colours, measurements, motion and two drawing functions, and
 * assembles the side-view zombie from it. The build puts an Animator on the actor's root, draws
 * the body from the far arm to the near one so that nearer parts cover farther ones, adds the
 * blood and the hidden reward text, and hands it over to ZombieFigureAnimation last. Limb parts
 * are placed through a FigureLimb, torso and head by fixed coordinates. The controllers, colours
 * and blood also serve the view from above.
 */
#include "figures/ZombieFigure.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/FigureFacing.hpp"
#include "figures/FigureLimb.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/ZombieFigureAnimation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kLayerStep = 0.0006f;  // depth between two parts of the picture
// Length of the melee state, the same for every kind; the walk's length comes from the Build.
constexpr float kMeleeSeconds = 0.7f;
// Height of the reward text in the root's units; build divides it by the canvas's scale.
constexpr float kRewardHeight = 0.35f;
// Where the reward appears, at head height for every kind: risen, it must stay below the ceiling
// (the slab of the floor above, 2.3 up), even over the tallest zombie.
constexpr float kRewardStart = 1.5f;

/// Everything that makes one kind of zombie look and move like itself, drawn facing +x with the
/// feet at the origin.
struct Build {
    // Also handed out by paletteOf, so a change here recolours the view from above as well.
    ZombieFigure::Palette color;
    struct Legs {
        // Equals motion.legLength in every row of the table, which puts the soles at y = 0,
        // because addLeg hangs the foot legLength below the hip. Change one without the other and
        // the zombie floats or sinks.
        float hipY;
        float width;
        float farX, nearX;  // the hips
        // At 1 there is no shin part and at 0 there would be no trousers. FatOne's 0.35 and Hulk's
        // 0.62 also get a frayed edge where the cloth ends.
        float trousers;     // share of the leg in trousers from the hip; the rest is bare skin
        glm::vec2 foot;     // size of the shoe (or bare foot)
    } legs;
    struct Arms {
        glm::vec2 nearShoulder;
        glm::vec2 farShoulder;  // a little behind
        // From the shoulder to the middle of the hand, so the hand reaches beyond it by its
        // radius.
        float length;
        float width;
        float hand;    // radius
        // At 0 the sleeve part is left out altogether, as for FatOne and Hulk.
        float sleeve;  // share of the arm in the sleeve from the shoulder
    } arms;
    struct Head {
        glm::vec2 center;
        float radius;
    } head;
    float chestY;  // where the blood sprays from
    // Length of the walk state in the kind's controller, from 0.62 for HoodieRunner to 1.35 for
    // Hulk.
    float walkSeconds;
    ZombieFigureAnimation::Motion motion;  // its leg length is the legs' length
    // Draws into the Torso group, after the legs and before the head. It is called without a null
    // test, so each row must set it.
    void (*dressTorso)(ShapeKit&, const Build&);
    // Called as the last step of addHead, so what it draws lies over the skull and face. It must
    // be set as well.
    void (*dressHead)(ShapeKit&, const Build&);
};

Color darker(Color c) { return ShapeKit::shade(c, 0.72f); }

// A dome over `center` (a hard hat, a bald crown): a convex half-disc.
std::vector<glm::vec2> dome(glm::vec2 center, float radius) {
    // Runs from the right end of the base over the top to the left end, both included, which makes
    // 11 points: i = 0 is radius to the right of the center, i = 5 straight above it, i = 10
    // radius to the left. The flat base is the edge that closes the polygon.
    std::vector<glm::vec2> points;
    constexpr int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / steps;
        points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

void bloodStains(ShapeKit& kit, std::initializer_list<glm::vec3> stains) {
    // A stain packs its position into x and y and its radius into z.
    for (const glm::vec3& stain : stains) kit.circle("Blood", {stain.x, stain.y}, stain.z, palette::DriedBlood);
}

// --- torsos ------------------------------------------------------------------------------

void shamblerTorso(ShapeKit& kit, const Build& b) {
    kit.polygon("Shirt", {{-0.17f, 0.72f}, {0.17f, 0.72f}, {0.24f, 1.27f}, {-0.1f, 1.31f}}, b.color.top);
    kit.rect("Check", {0.03f, 1.0f}, {0.34f, 0.04f}, darker(b.color.top));
    kit.rect("Check", {0.05f, 1.15f}, {0.33f, 0.04f}, darker(b.color.top));
    // The rips are holes by colour alone: skin painted over the cloth, so they must come after the
    // shirt and its checks.
    kit.polygon("Rip", {{0.03f, 0.73f}, {0.16f, 0.73f}, {0.11f, 0.9f}}, b.color.skin);
    kit.polygon("Rip", {{-0.14f, 0.73f}, {-0.05f, 0.73f}, {-0.1f, 0.82f}}, b.color.skin);
    bloodStains(kit, {{0.1f, 1.06f, 0.055f}, {0.16f, 0.98f, 0.03f}});
    kit.rect("Belt", {0.0f, 0.76f}, {0.36f, 0.05f}, palette::ShamblerBelt);
}

void officeTorso(ShapeKit& kit, const Build& b) {
    kit.rect("Shirt", {0.0f, 1.02f}, {0.38f, 0.52f}, b.color.top, 0.05f);
    kit.rect("Placket", {0.1f, 1.0f}, {0.015f, 0.44f}, darker(b.color.top));
    kit.polygon("Collar", {{0.02f, 1.28f}, {0.17f, 1.28f}, {0.1f, 1.2f}}, ShapeKit::shade(b.color.top, 0.9f));
    // Follows the placket and the collar so that the knot and the cloth lie on top of both.
    kit.polygon("Tie", {{0.085f, 1.26f}, {0.125f, 1.26f}, {0.15f, 0.98f}, {0.11f, 0.92f}, {0.07f, 0.98f}},
                palette::TieRed);
    kit.rect("Pen", {-0.08f, 1.16f}, {0.02f, 0.08f}, palette::Pen);
    kit.rect("Belt", {0.0f, 0.78f}, {0.39f, 0.06f}, palette::OfficeBelt);
    bloodStains(kit, {{0.15f, 1.22f, 0.04f}, {0.02f, 1.1f, 0.05f}, {-0.05f, 0.9f, 0.03f}});
}

void hoodieTorso(ShapeKit& kit, const Build& b) {
    // Belongs to the head but is drawn with the torso: the skull comes later and covers its
    // middle, leaving a rim behind. With a head radius of 0.14 the hood's is about 0.2. hoodRim
    // adds the part over the brow afterwards.
    kit.circle("Hood", {b.head.center.x - 0.04f, b.head.center.y + 0.03f}, b.head.radius * 1.42f, darker(b.color.top));
    kit.polygon("Hoodie", {{-0.14f, 0.76f}, {0.15f, 0.76f}, {0.27f, 1.25f}, {0.12f, 1.33f}, {-0.05f, 1.32f}},
                b.color.top);
    kit.polygon("Pocket", {{0.0f, 0.8f}, {0.17f, 0.8f}, {0.2f, 0.93f}, {0.03f, 0.95f}}, darker(b.color.top));
    kit.rect("Cuff", {0.0f, 0.78f}, {0.3f, 0.05f}, darker(b.color.top));
    kit.line("String", {{0.2f, 1.24f}, {0.2f, 1.08f}}, 0.014f, palette::HoodieString);
    kit.line("String", {{0.25f, 1.22f}, {0.24f, 1.1f}}, 0.014f, palette::HoodieString);
}

void nurseTorso(ShapeKit& kit, const Build& b) {
    // Drawn before the head for the same reason as the hood. Its middle is about 0.18 from the
    // head's, less than the two radii together, 0.07 + 0.15, so bun and skull overlap and no gap
    // shows.
    kit.circle("Bun", {b.head.center.x - 0.15f, b.head.center.y + 0.1f}, 0.07f, palette::AuburnHair);
    // Hangs down to 0.48, over the legs drawn before it and well past the hips at 0.8; below the
    // hem the legs show in the bottom colour.
    kit.polygon("Dress", {{-0.25f, 0.48f}, {0.28f, 0.48f}, {0.18f, 1.28f}, {-0.13f, 1.29f}}, b.color.top);
    kit.polygon("Neck", {{0.03f, 1.28f}, {0.16f, 1.28f}, {0.1f, 1.17f}}, ShapeKit::shade(b.color.skin, 0.9f));
    kit.rect("Pocket", {0.08f, 0.78f}, {0.14f, 0.1f}, darker(b.color.top), 0.02f);
    kit.rect("Hem", {0.015f, 0.5f}, {0.52f, 0.04f}, darker(b.color.top));
    kit.bar("Smear", {0.17f, 1.18f}, {0.0f, 0.76f}, 0.08f, 0.03f, palette::Blood);
    bloodStains(kit, {{0.12f, 1.08f, 0.06f}, {-0.06f, 0.95f, 0.05f}, {0.2f, 0.62f, 0.045f}, {-0.14f, 0.6f, 0.035f}});
}

void hardHatTorso(ShapeKit& kit, const Build& b) {
    // The shirt has its own palette entry, because the top colour is the vest's here; addArm gives
    // that same top colour to the sleeves.
    kit.polygon("Shirt", {{-0.18f, 0.74f}, {0.18f, 0.74f}, {0.22f, 1.28f}, {-0.13f, 1.3f}}, palette::WorkShirt);
    kit.polygon("Vest", {{-0.16f, 0.76f}, {0.17f, 0.76f}, {0.2f, 1.22f}, {-0.12f, 1.24f}}, b.color.top);
    kit.rect("Reflector", {0.02f, 0.93f}, {0.34f, 0.045f}, palette::Reflector);
    kit.rect("Reflector", {0.03f, 1.07f}, {0.34f, 0.045f}, palette::Reflector);
    kit.rect("ToolBelt", {0.0f, 0.77f}, {0.4f, 0.07f}, palette::ToolBelt);
    kit.rect("Handle", {-0.16f, 0.69f}, {0.03f, 0.16f}, palette::HammerHandle);
    kit.rect("Hammer", {-0.16f, 0.77f}, {0.1f, 0.04f}, palette::HammerHead);
    bloodStains(kit, {{0.12f, 1.0f, 0.04f}});
}

void fatTorso(ShapeKit& kit, const Build& b) {
    kit.rect("Shorts", {0.0f, 0.64f}, {0.58f, 0.18f}, b.color.bottom, 0.05f);
    // The belly spans 0.55 to 1.25 and the tank covers it down to 0.81, so a band of skin shows
    // below the cloth, where the navel sits at 0.74. Drawn after the tank, it would hide the cloth
    // instead.
    kit.circle("Belly", {0.08f, 0.9f}, 0.35f, b.color.skin);
    kit.rect("Chest", {0.0f, 1.17f}, {0.5f, 0.3f}, b.color.top, 0.1f);
    kit.rect("Tank", {0.06f, 1.02f}, {0.66f, 0.42f}, b.color.top, 0.2f);
    kit.circle("Navel", {0.33f, 0.74f}, 0.018f, darker(b.color.skin));
    kit.circle("Stain", {0.2f, 1.0f}, 0.06f, palette::FoodStain);
    kit.circle("Stain", {-0.08f, 1.1f}, 0.04f, palette::FoodStain);
    bloodStains(kit, {{0.3f, 0.92f, 0.04f}});
}

void hulkTorso(ShapeKit& kit, const Build& b) {
    // The chest is bare skin with strokes on it for muscles and scar; the jeans come later and
    // cover its lower edge at 0.8.
    kit.polygon("Chest", {{-0.2f, 0.8f}, {0.24f, 0.8f}, {0.42f, 1.52f}, {0.1f, 1.66f}, {-0.3f, 1.58f}}, b.color.skin);
    kit.bar("Pec", {0.12f, 1.36f}, {0.36f, 1.3f}, 0.025f, 0.02f, darker(b.color.skin));
    kit.bar("Abs", {0.2f, 1.18f}, {0.18f, 0.9f}, 0.02f, 0.02f, darker(b.color.skin));
    kit.bar("Scar", {-0.12f, 1.45f}, {0.1f, 1.12f}, 0.03f, 0.02f, palette::Scar);
    kit.rect("Jeans", {0.02f, 0.84f}, {0.5f, 0.15f}, b.color.bottom, 0.03f);
    kit.rect("Belt", {0.02f, 0.9f}, {0.5f, 0.04f}, palette::HulkBelt);
}

// --- heads -------------------------------------------------------------------------------

void messyHair(ShapeKit& kit, const Build& b) {
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    // Places and sizes are shares of r from the head's center, so hair follows when a Build moves
    // or resizes the head. For the Shambler, center (0.13, 1.42) and r 0.16, this tuft lands at
    // (0.05, 1.54) with radius 0.048.
    kit.circle("Tuft", {h.x - 0.5f * r, h.y + 0.75f * r}, 0.3f * r, palette::MossHair);
    kit.circle("Tuft", {h.x - 0.05f * r, h.y + 0.9f * r}, 0.26f * r, palette::MossHair);
    kit.circle("Tuft", {h.x - 0.8f * r, h.y + 0.35f * r}, 0.25f * r, palette::MossHair);
}

void sidePart(ShapeKit& kit, const Build& b) {
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    kit.polygon("Hair",
                {{h.x - r, h.y + 0.1f * r},
                 {h.x + 0.7f * r, h.y + 0.75f * r},
                 {h.x + 0.2f * r, h.y + 1.08f * r},
                 {h.x - 0.6f * r, h.y + 0.9f * r}},
                palette::BrownHairDark);
}

void hoodRim(ShapeKit& kit, const Build& b) {
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    // The dome's base is half a radius above the head's center, which keeps it clear of the eye's
    // glow, whose top is at 0.42 r.
    kit.polygon("HoodRim", dome({h.x + 0.05f * r, h.y + 0.5f * r}, 1.02f * r), darker(b.color.top));
}

void nurseCap(ShapeKit& kit, const Build& b) {
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    kit.polygon("Fringe",
                {{h.x - 0.9f * r, h.y + 0.3f * r},
                 {h.x + 0.8f * r, h.y + 0.55f * r},
                 {h.x + 0.3f * r, h.y + r},
                 {h.x - 0.5f * r, h.y + 0.95f * r}},
                palette::AuburnHair);
    // Follows the fringe and covers its upper part: the cap starts at 0.75 to 0.85 r, while the
    // hair goes up to r.
    kit.polygon("Cap",
                {{h.x - 0.6f * r, h.y + 0.75f * r},
                 {h.x + 0.7f * r, h.y + 0.85f * r},
                 {h.x + 0.55f * r, h.y + 1.45f * r},
                 {h.x - 0.45f * r, h.y + 1.4f * r}},
                palette::NurseCap);
    // The cross keeps a fixed size, unlike the cap around it; its place alone follows r.
    kit.rect("Cross", {h.x + 0.05f * r, h.y + 1.12f * r}, {0.06f, 0.018f}, palette::NurseCross);
    kit.rect("Cross", {h.x + 0.05f * r, h.y + 1.12f * r}, {0.018f, 0.06f}, palette::NurseCross);
}

void hardHat(ShapeKit& kit, const Build& b) {
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    kit.polygon("Hat", dome({h.x, h.y + 0.45f * r}, 1.05f * r), palette::HardHatBrim);
    // Reaches from -1.05 r to 1.55 r: level with the dome at the back and half a radius beyond it
    // in front, which shows the way the zombie faces.
    kit.rect("Brim", {h.x + 0.25f * r, h.y + 0.45f * r}, {2.6f * r, 0.05f},
             ShapeKit::shade(palette::HardHatBrim, 0.85f), 0.02f);
    kit.rect("Ridge", {h.x, h.y + 1.2f * r}, {0.5f * r, 0.04f}, ShapeKit::shade(palette::HardHatBrim, 1.15f), 0.02f);
}

void doubleChin(ShapeKit& kit, const Build& b) {
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    kit.circle("Chin", {h.x + 0.35f * r, h.y - 0.65f * r}, 0.5f * r, ShapeKit::shade(b.color.skin, 0.92f));
    kit.rect("Hair", {h.x - 0.1f * r, h.y + 0.92f * r}, {1.1f * r, 0.025f}, palette::ChinHair);
}

void hulkScalp(ShapeKit& kit, const Build& b) {
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    kit.bar("Stitches", {h.x - 0.6f * r, h.y + 0.7f * r}, {h.x + 0.3f * r, h.y + 0.85f * r}, 0.02f, 0.02f,
            palette::Stitches);
    // A dark strip across the upper rim of the eye socket, which ends at 0.42 r, so the eye seems
    // to lie under it.
    kit.rect("Brow", {h.x + 0.55f * r, h.y + 0.38f * r}, {0.7f * r, 0.035f}, ShapeKit::shade(b.color.skin, 0.6f));
}

// --- the kinds ---------------------------------------------------------------------------

const Build& buildOf(ZombieKind kind) {
    // Made once, on the first call, and kept until the program ends, so references into it stay
    // valid. The kind is the index, so the rows must follow ZombieKind's order, and the named
    // fields within a row must follow their order in Build.
    static const std::array<Build, zombieKindCount> builds = {{
        {
            // Shambler
            .color = {.skin = palette::ShamblerSkin,
                      .top = palette::ShamblerTop,
                      .bottom = palette::ShamblerBottom,
                      .shoes = palette::ShamblerShoes,
                      .eyes = palette::ShamblerEyes},
            .legs = {.hipY = 0.78f,
                     .width = 0.15f,
                     .farX = -0.05f,
                     .nearX = 0.05f,
                     .trousers = 1.0f,
                     .foot = {0.24f, 0.08f}},
            .arms = {.nearShoulder = {0.06f, 1.2f},
                     .farShoulder = {0.0f, 1.21f},
                     .length = 0.5f,
                     .width = 0.11f,
                     .hand = 0.062f,
                     .sleeve = 0.5f},
            .head = {.center = {0.13f, 1.42f}, .radius = 0.16f},
            .chestY = 1.1f,
            .walkSeconds = 1.0f,
            .motion = {.legLength = 0.78f,
                       .stride = 22.0f,
                       .farArmRest = 80.0f,
                       .nearArmRest = 90.0f,
                       .armSwing = 7.0f,
                       .lieLift = 0.26f},
            .dressTorso = shamblerTorso,
            .dressHead = messyHair,
        },
        {
            // OfficeWorker
            .color = {.skin = palette::OfficeWorkerSkin,
                      .top = palette::OfficeWorkerTop,
                      .bottom = palette::OfficeWorkerBottom,
                      .shoes = palette::OfficeWorkerShoes,
                      .eyes = palette::OfficeWorkerEyes},
            .legs = {.hipY = 0.8f,
                     .width = 0.14f,
                     .farX = -0.05f,
                     .nearX = 0.05f,
                     .trousers = 1.0f,
                     .foot = {0.24f, 0.07f}},
            .arms = {.nearShoulder = {0.03f, 1.23f},
                     .farShoulder = {-0.03f, 1.23f},
                     .length = 0.52f,
                     .width = 0.1f,
                     .hand = 0.058f,
                     .sleeve = 0.85f},
            .head = {.center = {0.07f, 1.44f}, .radius = 0.155f},
            .chestY = 1.1f,
            .walkSeconds = 1.1f,
            .motion = {.legLength = 0.8f,
                       .stride = 20.0f,
                       .farArmRest = 10.0f,
                       .nearArmRest = 86.0f,
                       .armSwing = 8.0f,
                       .lieLift = 0.22f},
            .dressTorso = officeTorso,
            .dressHead = sidePart,
        },
        {
            // HoodieRunner
            .color = {.skin = palette::HoodieRunnerSkin,
                      .top = palette::HoodieRunnerTop,
                      .bottom = palette::HoodieRunnerBottom,
                      .shoes = palette::HoodieRunnerShoes,
                      .eyes = palette::HoodieRunnerEyes},
            .legs = {.hipY = 0.84f,
                     .width = 0.13f,
                     .farX = -0.04f,
                     .nearX = 0.05f,
                     .trousers = 1.0f,
                     .foot = {0.25f, 0.08f}},
            .arms = {.nearShoulder = {0.1f, 1.22f},
                     .farShoulder = {0.04f, 1.23f},
                     .length = 0.48f,
                     .width = 0.11f,
                     .hand = 0.055f,
                     .sleeve = 0.9f},
            .head = {.center = {0.19f, 1.4f}, .radius = 0.14f},
            .chestY = 1.1f,
            .walkSeconds = 0.62f,
            .motion = {.legLength = 0.84f,
                       .stride = 36.0f,
                       .farArmRest = 30.0f,
                       .nearArmRest = 40.0f,
                       .armSwing = 48.0f,
                       .lieLift = 0.28f},
            .dressTorso = hoodieTorso,
            .dressHead = hoodRim,
        },
        {
            // BloodyNurse
            .color = {.skin = palette::BloodyNurseSkin,
                      .top = palette::BloodyNurseTop,
                      .bottom = palette::BloodyNurseBottom,
                      .shoes = palette::BloodyNurseShoes,
                      .eyes = palette::BloodyNurseEyes},
            .legs = {.hipY = 0.8f,
                     .width = 0.11f,
                     .farX = -0.05f,
                     .nearX = 0.06f,
                     .trousers = 1.0f,
                     .foot = {0.21f, 0.07f}},
            .arms = {.nearShoulder = {0.05f, 1.22f},
                     .farShoulder = {-0.01f, 1.22f},
                     .length = 0.5f,
                     .width = 0.1f,
                     .hand = 0.055f,
                     .sleeve = 0.35f},
            .head = {.center = {0.09f, 1.43f}, .radius = 0.15f},
            .chestY = 1.05f,
            .walkSeconds = 1.05f,
            .motion = {.legLength = 0.8f,
                       .stride = 20.0f,
                       .farArmRest = 88.0f,
                       .nearArmRest = 94.0f,
                       .armSwing = 6.0f,
                       .lieLift = 0.3f},
            .dressTorso = nurseTorso,
            .dressHead = nurseCap,
        },
        {
            // HardHat
            .color = {.skin = palette::HardHatSkin,
                      .top = palette::HardHatTop,
                      .bottom = palette::HardHatBottom,
                      .shoes = palette::HardHatShoes,
                      .eyes = palette::HardHatEyes},
            .legs = {.hipY = 0.79f,
                     .width = 0.15f,
                     .farX = -0.05f,
                     .nearX = 0.05f,
                     .trousers = 1.0f,
                     .foot = {0.26f, 0.09f}},
            .arms = {.nearShoulder = {0.05f, 1.22f},
                     .farShoulder = {-0.01f, 1.22f},
                     .length = 0.5f,
                     .width = 0.115f,
                     .hand = 0.062f,
                     .sleeve = 0.5f},
            .head = {.center = {0.11f, 1.43f}, .radius = 0.155f},
            .chestY = 1.05f,
            .walkSeconds = 0.95f,
            .motion = {.legLength = 0.79f,
                       .stride = 22.0f,
                       .farArmRest = 70.0f,
                       .nearArmRest = 96.0f,
                       .armSwing = 8.0f,
                       .lieLift = 0.26f},
            .dressTorso = hardHatTorso,
            .dressHead = hardHat,
        },
        {
            // FatOne
            .color = {.skin = palette::FatOneSkin,
                      .top = palette::FatOneTop,
                      .bottom = palette::FatOneBottom,
                      .shoes = palette::FatOneShoes,
                      .eyes = palette::FatOneEyes},
            .legs = {.hipY = 0.62f,
                     .width = 0.19f,
                     .farX = -0.1f,
                     .nearX = 0.1f,
                     .trousers = 0.35f,
                     .foot = {0.27f, 0.09f}},
            .arms = {.nearShoulder = {0.06f, 1.3f},
                     .farShoulder = {-0.06f, 1.3f},
                     .length = 0.5f,
                     .width = 0.13f,
                     .hand = 0.072f,
                     .sleeve = 0.0f},
            .head = {.center = {0.09f, 1.5f}, .radius = 0.17f},
            .chestY = 1.05f,
            .walkSeconds = 1.3f,
            .motion = {.legLength = 0.62f,
                       .stride = 15.0f,
                       .farArmRest = 55.0f,
                       .nearArmRest = 64.0f,
                       .armSwing = 10.0f,
                       .lieLift = 0.44f},
            .dressTorso = fatTorso,
            .dressHead = doubleChin,
        },
        {
            // Hulk
            .color = {.skin = palette::HulkSkin,
                      .top = palette::HulkSkin,
                      .bottom = palette::HulkBottom,
                      .shoes = palette::HulkShoes,
                      .eyes = palette::HulkEyes},
            .legs = {.hipY = 0.82f,
                     .width = 0.22f,
                     .farX = -0.11f,
                     .nearX = 0.1f,
                     .trousers = 0.62f,
                     .foot = {0.27f, 0.1f}},
            .arms = {.nearShoulder = {0.17f, 1.5f},
                     .farShoulder = {-0.1f, 1.52f},
                     .length = 0.72f,
                     .width = 0.19f,
                     .hand = 0.115f,
                     .sleeve = 0.0f},
            .head = {.center = {0.24f, 1.72f}, .radius = 0.14f},
            .chestY = 1.3f,
            .walkSeconds = 1.35f,
            .motion = {.legLength = 0.82f,
                       .stride = 18.0f,
                       .farArmRest = 16.0f,
                       .nearArmRest = 28.0f,
                       .armSwing = 16.0f,
                       .lieLift = 0.44f},
            .dressTorso = hulkTorso,
            .dressHead = hulkScalp,
        },
    }};
    // The index is not checked, so the kind must be a real one, below zombieKindCount.
    return builds[static_cast<std::size_t>(kind)];
}

// Draws the parts at the group's origin and gives each to a FigureLimb with its offset from the
// hip, y running down the leg. The limb is returned so that the animation can pose it later. Shin,
// trousers, frayed edge and foot follow in that order, so cloth overlaps skin. The shade argument
// darkens the far leg.
FigureLimb addLeg(ShapeKit& pose, const char* name, const Build& b, float hipX, float shade) {
    ShapeKit leg = pose.group(name);
    const float length = b.motion.legLength;
    // For FatOne, 0.62 * 0.35 = 0.217 is cloth and 0.403 bare, so the shin's middle is 0.4185
    // below the hip.
    const float trousers = length * b.legs.trousers;
    FigureLimb limb({hipX, b.legs.hipY});
    if (trousers < length) {
        const float bare = length - trousers;
        // The extra 0.03 reaches 0.015 under the trousers, so no gap opens where cloth and skin
        // meet.
        limb.add(leg.rect("Shin", {0.0f, 0.0f}, {b.legs.width * 0.85f, bare + 0.03f},
                          ShapeKit::shade(b.color.skin, shade), 0.03f)
                     .object(),
                 {0.0f, -trousers - 0.5f * bare});
    }
    if (trousers > 0.0f)
        limb.add(
            leg.rect("Trousers", {0.0f, 0.0f}, {b.legs.width, trousers}, ShapeKit::shade(b.color.bottom, shade), 0.035f)
                .object(),
            {0.0f, -0.5f * trousers});
    // Needs both cloth and skin: full trousers end at the shoe and have no edge to fray. It is
    // lighter than the trousers so that it stands out.
    if (b.legs.trousers < 1.0f && b.legs.trousers > 0.0f)
        limb.add(leg.rect("Frayed", {0.0f, 0.0f}, {b.legs.width * 1.08f, 0.035f},
                          ShapeKit::shade(b.color.bottom, 1.35f * shade))
                     .object(),
                 {0.0f, -trousers});
    const Color shoes = ShapeKit::shade(b.color.shoes, shade);
    // The foot's middle is half its height above the leg's end, so the sole is level with that
    // end. It is also moved forward, by 0.35 * 0.24 - 0.03 = 0.054 for a shoe 0.24 long, so the
    // toes point to +x. The other limb parts take the default follow mode.
    limb.add(leg.rect("Foot", {0.0f, 0.0f}, b.legs.foot, shoes, 0.03f).object(),
             {0.35f * b.legs.foot.x - 0.03f, -length + 0.5f * b.legs.foot.y}, FigureLimb::Follow::Level);
    limb.pose(0.0f, 1.0f);
    return limb;
}

// Works as addLeg does, from the shoulder down. For BloodyNurse, 0.5 long with a sleeve share of
// 0.35, the sleeve takes 0.175 and the forearm 0.325, its middle 0.3375 below the shoulder.
FigureLimb addArm(ShapeKit& pose, const char* name, const Build& b, glm::vec2 shoulder, float shade) {
    ShapeKit arm = pose.group(name);
    const float sleeve = b.arms.length * b.arms.sleeve;
    FigureLimb limb(shoulder);
    if (sleeve < b.arms.length) {
        const float bare = b.arms.length - sleeve;
        limb.add(arm.rect("Forearm", {0.0f, 0.0f}, {b.arms.width * 0.85f, bare + 0.02f},
                          ShapeKit::shade(b.color.skin, shade), 0.03f)
                     .object(),
                 {0.0f, -sleeve - 0.5f * bare});
    }
    // Drawn after the forearm and 0.02 longer than its share, so it hides the seam between them.
    if (sleeve > 0.0f)
        limb.add(
            arm.rect("Sleeve", {0.0f, 0.0f}, {b.arms.width, sleeve + 0.02f}, ShapeKit::shade(b.color.top, shade), 0.04f)
                .object(),
            {0.0f, -0.5f * sleeve});
    // Centred on the arm's very end and drawn last, so it covers the wrist.
    limb.add(arm.circle("Hand", {0.0f, 0.0f}, b.arms.hand, ShapeKit::shade(b.color.skin, shade)).object(),
             {0.0f, -b.arms.length});
    limb.pose(0.0f, 1.0f);
    return limb;
}

// Draws from back to front: neck, skull, then ear, eye and mouth, and the kind's own hair or hat
// at the end. The face sits at positive x offsets because the figure is drawn facing +x.
void addHead(ShapeKit& pose, const Build& b) {
    ShapeKit head = pose.group("Head");
    const glm::vec2 h = b.head.center;
    const float r = b.head.radius;
    head.rect("Neck", {h.x - 0.3f * r, h.y - 0.95f * r}, {0.7f * r, 0.7f * r}, darker(b.color.skin));
    head.circle("Skull", h, r, b.color.skin);
    head.circle("Ear", {h.x - 0.3f * r, h.y - 0.05f * r}, 0.22f * r, darker(b.color.skin));
    head.circle("Socket", {h.x + 0.5f * r, h.y + 0.12f * r}, 0.3f * r, palette::EyeSocket);
    // The glow is translucent, between the dark socket and the solid eye. Both are 0.06 r further
    // forward than the socket, so a dark edge remains behind them.
    head.circle("Glow", {h.x + 0.56f * r, h.y + 0.12f * r}, 0.3f * r, b.color.eyes.withAlpha(0.35f));
    head.circle("Eye", {h.x + 0.56f * r, h.y + 0.12f * r}, 0.16f * r, b.color.eyes);
    head.polygon("Jaw",
                 {{h.x + 0.3f * r, h.y - 0.38f * r},
                  {h.x + 0.98f * r, h.y - 0.3f * r},
                  {h.x + 0.85f * r, h.y - 0.66f * r},
                  {h.x + 0.4f * r, h.y - 0.62f * r}},
                 palette::ZombieMouth);
    head.rect("Teeth", {h.x + 0.66f * r, h.y - 0.38f * r}, {0.5f * r, 0.1f * r}, palette::ZombieTeeth);
    b.dressHead(head, b);
}

}  // namespace

// The first call makes the controllers of all kinds at once; later calls hand out the same ones.
// Zombies of a kind thus share one object, which is const so that no actor can change it for the
// others.
std::shared_ptr<const engine::AnimatorController> ZombieFigure::controller(ZombieKind kind) {
    static const std::array<std::shared_ptr<const engine::AnimatorController>, zombieKindCount> shared = [] {
        std::array<std::shared_ptr<const engine::AnimatorController>, zombieKindCount> controllers;
        for (int i = 0; i < zombieKindCount; ++i) {
            auto controller = std::make_shared<engine::AnimatorController>();
            // Dead leads to the death state from whichever state is playing, and no transition
            // leaves that state, so clearing Dead does not bring the zombie back. Melee works both
            // ways: true starts the attack and false returns to the walk.
            controller->addBool("Dead")
                .addBool("Melee")
                .addState(walkState, {walkState, buildOf(static_cast<ZombieKind>(i)).walkSeconds, true})
                .addState(meleeState, {meleeState, kMeleeSeconds, true})
                .addState(deathState, {deathState, deathSeconds, false})
                .addTransitionFromAnyState(deathState, {{"Dead", true}})
                .addTransition(walkState, meleeState, {{"Melee", true}})
                .addTransition(meleeState, walkState, {{"Melee", false}});
            // Moving also turns the pointer into one to a const controller, after which nothing
            // can be added through the table.
            controllers[static_cast<std::size_t>(i)] = std::move(controller);
        }
        return controllers;
    }();
    return shared[static_cast<std::size_t>(kind)];
}

const ZombieFigure::Palette& ZombieFigure::paletteOf(ZombieKind kind) { return buildOf(kind).color; }

// Hangs the burst on the root, so height is in the root's units and the picture's pose and scale
// do not affect it. The views differ in spread: 80 from the side, 180 from above.
engine::ParticleBurst& ZombieFigure::addBlood(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind,
                                              float height, float spread) {
    engine::SceneObject& bloodObject = scene.createObject("Blood", &actorRoot);
    bloodObject.setLocalPosition({0.0f, height, 0.0f});
    auto& blood = bloodObject.addComponent<engine::ParticleBurst>(40, 7u + static_cast<std::uint32_t>(kind));
    blood.color = palette::Blood;
    blood.size = 0.075f;
    blood.speed = 2.6f;
    blood.spread = spread;
    blood.lifetime = 0.55f;
    blood.sortingOrder = draw_order::blood;
    return blood;
}

// Leaves three children on the root: Figure, Blood and RewardCanvas. A root is meant for one call,
// since a second would create another set of them.
ZombieFigure ZombieFigure::build(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind) {
    const Build& b = buildOf(kind);
    ZombieFigure look;
    actorRoot.setTag("Zombie");
    look.animator = &actorRoot.addComponent<engine::Animator>(controller(kind));

    engine::SceneObject& figure = scene.createObject("Figure", &actorRoot);
    look.figure = &figure;
    // Sits on the figure rather than the root, so the blood and the reward text, which hang on the
    // root, are not below it.
    auto& facing = figure.addComponent<FigureFacing>();
    ShapeKit pose = ShapeKit(scene, figure, draw_order::actors, kLayerStep).group("Pose");
    // Far limbs come first, behind the body, and are shaded to 0.78 so that they stand apart from
    // the near ones, which keep the full colour.
    const FigureLimb farArm = addArm(pose, "FarArm", b, b.arms.farShoulder, 0.78f);
    const FigureLimb farLeg = addLeg(pose, "FarLeg", b, b.legs.farX, 0.78f);
    const FigureLimb nearLeg = addLeg(pose, "NearLeg", b, b.legs.nearX, 1.0f);
    ShapeKit torso = pose.group("Torso");
    b.dressTorso(torso, b);
    addHead(pose, b);
    // Waits until after the head so that a raised near arm passes in front of torso and face.
    const FigureLimb nearArm = addArm(pose, "NearArm", b, b.arms.nearShoulder, 1.0f);

    look.blood = &addBlood(scene, actorRoot, kind, b.chestY, 80.0f);

    // The rise of the reward is counted in the node's units: see rewardCanvasScale.
    engine::SceneObject& canvas = scene.createObject("RewardCanvas", &actorRoot);
    canvas.setLocalPosition({0.0f, kRewardStart, 0.0f});
    canvas.setLocalScale(glm::vec3(rewardCanvasScale));
    ShapeKit rewardKit(scene, canvas, draw_order::reward);
    // Dividing by the canvas's scale cancels it, so the text is 0.35 high in the root's units
    // whatever that scale is.
    look.rewardText = &rewardKit.shadowedText("RewardText", {0.0f, 0.0f}, "$ 12", kRewardHeight / rewardCanvasScale,
                                              palette::PriceGreen, true);
    // Switches off the text's own object while the canvas stays active, so activating the text is
    // enough to show it.
    look.rewardText->object().setActive(false);

    // Added last because it takes the finished limbs. They are matched by position, far leg, near
    // leg, far arm, near arm, and share one type, so a swapped pair would compile and move the
    // wrong limb.
    figure.addComponent<ZombieFigureAnimation>(*look.animator, facing, pose.parent(), *look.blood, b.motion,
                                               ZombieFigureAnimation::Limbs{farLeg, nearLeg, farArm, nearArm});
    return look;
}

}  // namespace game
