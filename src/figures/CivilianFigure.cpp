/*
 * Assembles a running civilian from flat shapes: a table row chosen by kind supplies the colours,
 * the cloth lengths and two functions that draw the torso and the headwear. The limbs are built
 * the same way for every kind, as groups of pieces held at offsets from a hip or a shoulder. The
 * build paints from the far side to the near one, so the order of its calls decides what hides
 * what. It ends by handing the limbs, the facing and the pose node to the animation, which moves
 * them from then on.
 */
#include "figures/CivilianFigure.hpp"

#include <array>
#include <cstdint>

#include "core/Palette.hpp"
#include "figures/CivilianFigureAnimation.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/FigureFacing.hpp"
#include "figures/FigureLimb.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kLayerStep = 0.0005f;  // depth between two parts of the picture
constexpr float kLegLength = 0.78f;    // hip to sole
// With the leg's 0.78 below it, a straight leg puts its sole at y = 0.02; change the hip and the
// leg length together to keep the feet near the ground.
constexpr float kHipY = 0.8f;
constexpr float kArmLength = 0.52f;
constexpr glm::vec2 kHeadCenter{0.08f, 1.43f};
constexpr float kHeadRadius = 0.15f;

// One kind's wardrobe. The dressing functions get the whole row back as an argument, so they can
// take their colours from it, and both pointers must be set because they are called without a
// check.
struct Look {
    Color skin, hair, top, bottom, shoes;
    float sleeve;    // share of the arm in the sleeve
    float trousers;  // share of the leg covered from the hip (a skirt covers it all)
    void (*dressTorso)(ShapeKit&, const Look&);
    void (*dressHead)(ShapeKit&, const Look&);
};

// --- torsos ----------------------------------------------------------------------------------

void tracksuit(ShapeKit& kit, const Look& l) {
    kit.rect("Jacket", {0.0f, 1.03f}, {0.38f, 0.5f}, l.top, 0.06f);
    kit.rect("Stripe", {0.0f, 1.03f}, {0.4f, 0.05f}, palette::CivilianWhite);
    kit.rect("Zip", {0.12f, 1.05f}, {0.02f, 0.42f}, ShapeKit::shade(l.top, 0.7f));
    kit.rect("Waist", {0.0f, 0.8f}, {0.38f, 0.06f}, ShapeKit::shade(l.top, 0.8f));
}

void suit(ShapeKit& kit, const Look& l) {
    kit.rect("Jacket", {0.0f, 1.02f}, {0.4f, 0.54f}, l.top, 0.05f);
    kit.polygon("Shirt", {{0.04f, 1.28f}, {0.18f, 1.28f}, {0.13f, 1.02f}}, palette::SuitShirt);
    kit.polygon("Tie", {{0.1f, 1.26f}, {0.14f, 1.26f}, {0.15f, 1.04f}, {0.12f, 1.0f}, {0.09f, 1.04f}},
                palette::SuitTie);
    kit.rect("Button", {0.1f, 0.9f}, {0.03f, 0.03f}, ShapeKit::shade(l.top, 1.5f));
}

void courierShirt(ShapeKit& kit, const Look& l) {
    // The box comes before the shirt so that the shirt and its strap lie over it: its right edge,
    // -0.27 + 0.08 = -0.19, just meets the shirt's left edge.
    kit.rect("Box", {-0.27f, 1.05f}, {0.16f, 0.5f}, palette::PizzaBox, 0.02f);
    kit.rect("BoxLid", {-0.27f, 1.3f}, {0.18f, 0.04f}, palette::PizzaBoxLid);
    kit.rect("Shirt", {0.0f, 1.03f}, {0.38f, 0.5f}, l.top, 0.06f);
    kit.circle("Logo", {0.06f, 1.1f}, 0.06f, palette::CourierLogo);
    kit.rect("Strap", {-0.05f, 1.05f}, {0.05f, 0.5f}, palette::CourierStrap);
    kit.rect("Belt", {0.0f, 0.8f}, {0.39f, 0.05f}, palette::Belt);
}

void cardigan(ShapeKit& kit, const Look& l) {
    // Painted first, so the cardigan, whose lower edge is at 0.79, overlaps the skirt's top at
    // 0.86 and leaves no gap at the waist. The legs are already behind it and show below the hem
    // at 0.3.
    kit.polygon("Skirt", {{-0.24f, 0.3f}, {0.27f, 0.3f}, {0.17f, 0.86f}, {-0.14f, 0.86f}}, l.bottom);
    kit.rect("Cardigan", {0.0f, 1.04f}, {0.4f, 0.5f}, l.top, 0.08f);
    for (float y : {1.18f, 1.05f, 0.92f}) kit.circle("Button", {0.13f, y}, 0.02f, palette::CardiganButton);
    kit.rect("Pearls", {0.1f, 1.27f}, {0.16f, 0.03f}, palette::Pearls, 0.015f);
}

// --- heads -----------------------------------------------------------------------------------

void headband(ShapeKit& kit, const Look& l) {
    // Headwear is placed by offsets from the head's centre, so it follows if that constant moves;
    // the face looks towards +x, hence the ponytail at a negative offset.
    const glm::vec2 h = kHeadCenter;
    kit.polygon("Hair",
                {{h.x - 0.15f, h.y + 0.02f}, {h.x + 0.1f, h.y + 0.12f}, {h.x, h.y + 0.16f}, {h.x - 0.12f, h.y + 0.12f}},
                l.hair);
    kit.rect("Headband", {h.x, h.y + 0.07f}, {0.31f, 0.05f}, palette::Headband, 0.02f);
    kit.circle("Ponytail", {h.x - 0.19f, h.y + 0.02f}, 0.06f, l.hair);
}

void combedHair(ShapeKit& kit, const Look& l) {
    const glm::vec2 h = kHeadCenter;
    kit.polygon(
        "Hair",
        {{h.x - 0.15f, h.y + 0.02f}, {h.x + 0.12f, h.y + 0.1f}, {h.x + 0.06f, h.y + 0.16f}, {h.x - 0.1f, h.y + 0.15f}},
        l.hair);
    kit.rect("Glasses", {h.x + 0.1f, h.y + 0.02f}, {0.1f, 0.035f}, palette::Charcoal, 0.01f);
}

void redCap(ShapeKit& kit, const Look&) {
    const glm::vec2 h = kHeadCenter;
    kit.polygon(
        "Cap",
        {{h.x - 0.15f, h.y + 0.04f}, {h.x + 0.14f, h.y + 0.04f}, {h.x + 0.1f, h.y + 0.15f}, {h.x - 0.08f, h.y + 0.17f}},
        palette::CourierCap);
    kit.rect("Peak", {h.x + 0.17f, h.y + 0.05f}, {0.14f, 0.035f}, ShapeKit::shade(palette::CourierCap, 0.8f), 0.015f);
}

void bun(ShapeKit& kit, const Look& l) {
    const glm::vec2 h = kHeadCenter;
    kit.circle("Bun", {h.x - 0.12f, h.y + 0.13f}, 0.075f, l.hair);
    kit.polygon("Hair",
                {{h.x - 0.15f, h.y}, {h.x + 0.1f, h.y + 0.11f}, {h.x + 0.02f, h.y + 0.16f}, {h.x - 0.12f, h.y + 0.12f}},
                l.hair);
    kit.rect("Glasses", {h.x + 0.1f, h.y + 0.02f}, {0.1f, 0.04f}, palette::GrannyGlasses, 0.015f);
}

const Look& lookOf(CivilianKind kind) {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The rows must follow the enum's order, since the kind is used directly as an index with no
    // range check. Raising the count without adding a row would compile, but leave a row with null
    // dressing functions.
    static const std::array<Look, civilianKindCount> looks = {{
        // Jogger
        {palette::JoggerSkin, palette::JoggerHair, palette::JoggerTracksuit, palette::JoggerTracksuit,
         palette::CivilianWhite, 0.9f, 1.0f, tracksuit, headband},
        // Clerk
        {palette::ClerkSkin, palette::ClerkHair, palette::ClerkTop, palette::ClerkBottom, palette::NearBlack, 0.95f,
         1.0f, suit, combedHair},
        // Courier
        {palette::CourierSkin, palette::CourierHair, palette::CourierTop, palette::CourierBottom, palette::CourierShoes,
         0.45f, 1.0f, courierShirt, redCap},
        // Granny
        {palette::GrannySkin, palette::GrannyHair, palette::GrannyTop, palette::GrannyBottom, palette::GrannyShoes,
         0.85f, 0.3f, cardigan, bun},
    }};
    return looks[static_cast<std::size_t>(kind)];
}

// The pieces are made at the group's origin and get their real places from the limb, which stores
// their offsets from the hip; the pose call at the end hangs the leg straight down, facing
// forward.
FigureLimb addLeg(ShapeKit& pose, const char* name, const Look& l, float hipX, float shade) {
    ShapeKit leg = pose.group(name);
    const float covered = kLegLength * l.trousers;
    FigureLimb limb({hipX, kHipY});
    // Granny's share of 0.3 gives 0.234 of cloth and 0.546 of bare shin, centred 0.507 below the
    // hip. A share of 1 leaves no bare part, so no shin is made. The extra 0.03 of length tucks
    // the shin's top under the cloth.
    if (covered < kLegLength) {
        const float bare = kLegLength - covered;
        limb.add(leg.rect("Shin", {0.0f, 0.0f}, {0.12f, bare + 0.03f}, ShapeKit::shade(l.skin, shade), 0.03f).object(),
                 {0.0f, -covered - 0.5f * bare});
    }
    if (covered > 0.0f)
        limb.add(
            leg.rect("Trousers", {0.0f, 0.0f}, {0.14f, covered}, ShapeKit::shade(l.bottom, shade), 0.035f).object(),
            {0.0f, -0.5f * covered});
    // Level keeps the shoe from tilting with the swinging leg; its centre is half its height above
    // the leg's end, so its bottom is the sole.
    limb.add(leg.rect("Shoe", {0.0f, 0.0f}, {0.23f, 0.08f}, ShapeKit::shade(l.shoes, shade), 0.03f).object(),
             {0.05f, -kLegLength + 0.04f}, FigureLimb::Follow::Level);
    limb.pose(0.0f, 1.0f);
    return limb;
}

FigureLimb addArm(ShapeKit& pose, const char* name, const Look& l, glm::vec2 shoulder, float shade) {
    ShapeKit arm = pose.group(name);
    // For the courier, 0.45 of 0.52 is a sleeve of 0.234 and a bare forearm of 0.286. Each piece
    // is 0.02 longer than its share, so they overlap at the cuff, with the sleeve painted over the
    // forearm.
    const float sleeve = kArmLength * l.sleeve;
    const float bare = kArmLength - sleeve;
    FigureLimb limb(shoulder);
    limb.add(arm.rect("Forearm", {0.0f, 0.0f}, {0.085f, bare + 0.02f}, ShapeKit::shade(l.skin, shade), 0.03f).object(),
             {0.0f, -sleeve - 0.5f * bare});
    limb.add(arm.rect("Sleeve", {0.0f, 0.0f}, {0.105f, sleeve + 0.02f}, ShapeKit::shade(l.top, shade), 0.04f).object(),
             {0.0f, -0.5f * sleeve});
    limb.add(arm.circle("Hand", {0.0f, 0.0f}, 0.055f, ShapeKit::shade(l.skin, shade)).object(), {0.0f, -kArmLength});
    limb.pose(0.0f, 1.0f);
    return limb;
}

// A face in fright: eyes wide, mouth open in a shout for help.
void addHead(ShapeKit& pose, const Look& l) {
    ShapeKit head = pose.group("Head");
    const glm::vec2 h = kHeadCenter;
    const float r = kHeadRadius;
    head.rect("Neck", {h.x - 0.04f, h.y - 0.14f}, {0.09f, 0.1f}, ShapeKit::shade(l.skin, 0.85f));
    head.circle("Skull", h, r, l.skin);
    head.circle("Ear", {h.x - 0.04f, h.y}, 0.035f, ShapeKit::shade(l.skin, 0.85f));
    head.circle("EyeWhite", {h.x + 0.08f, h.y + 0.03f}, 0.035f, palette::CivilianWhite);
    head.circle("Eye", {h.x + 0.09f, h.y + 0.03f}, 0.016f, palette::EyeDark);
    head.circle("Mouth", {h.x + 0.1f, h.y - 0.07f}, 0.035f, palette::CivilianMouth);
    // Last, so that hair, caps and glasses lie over the skull and the eyes.
    l.dressHead(head, l);
}

}  // namespace

CivilianFigure CivilianFigure::build(engine::Scene& scene, engine::SceneObject& actorRoot, CivilianKind kind) {
    const Look& l = lookOf(kind);
    CivilianFigure look;
    engine::SceneObject& figure = scene.createObject("Figure", &actorRoot);
    look.figure = &figure;
    auto& facing = figure.addComponent<FigureFacing>();
    ShapeKit pose = ShapeKit(scene, figure, draw_order::actors, kLayerStep).group("Pose");
    // Far limbs come first and with a shade of 0.78 against the near ones' 1, which tells the two
    // sides apart; the near arm waits until after the head to pass in front of it.
    const FigureLimb farArm = addArm(pose, "FarArm", l, {-0.02f, 1.22f}, 0.78f);
    const FigureLimb farLeg = addLeg(pose, "FarLeg", l, -0.05f, 0.78f);
    const FigureLimb nearLeg = addLeg(pose, "NearLeg", l, 0.05f, 1.0f);
    ShapeKit torso = pose.group("Torso");
    l.dressTorso(torso, l);
    addHead(pose, l);
    const FigureLimb nearArm = addArm(pose, "NearArm", l, {0.05f, 1.22f}, 1.0f);
    // The four limbs have the same type, so a swapped pair here would compile and move the wrong
    // limb. The leg length lets the animation work out how far spread legs lift the feet and lower
    // the body by as much.
    figure.addComponent<CivilianFigureAnimation>(facing, pose.parent(), kLegLength,
                                                 CivilianFigureAnimation::Limbs{farLeg, nearLeg, farArm, nearArm});
    return look;
}

}  // namespace game
