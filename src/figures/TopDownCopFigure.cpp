/*
 * Builds a cop's picture flat, piece by piece, then turns it to lie on the floor's plane under the
 * actor's root. The order of building is the order of stacking: shadow, feet, guns, flash, bodies,
 * heads, glasses. Guns, bodies, heads and glasses are built hidden as alternatives, and their
 * nodes go into the returned lists by index, so whoever uses the figure has to switch on the ones
 * to show. The nodes the animation moves are gathered in `parts` on the way and handed to it at
 * the end.
 */
#include "figures/TopDownCopFigure.hpp"

#include <iterator>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/Palette.hpp"
#include "figures/CopFigure.hpp"
#include "figures/CopWardrobe.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/TopDownFigureAnimation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using namespace cop_wardrobe;

// Pieces stack upward, toward the camera above: feet, arms and gun, shoulders, head.
constexpr float kLayerStep = 0.002f;
constexpr float kShoulderHeight = 1.3f;
// About half a unit across the shoulders: a man in a room seven units wide.
constexpr float kPictureScale = 0.85f;
constexpr float kMuzzleAhead = 0.5f;  // the gunpoint's distance ahead, as in the side view
constexpr float kHeadRadius = 0.13f;
// The arms end at these points and the gloves are centred on them, so moving a hand here moves
// both; the guns have their own coordinates and must be matched by hand.
constexpr glm::vec2 kLeftHand{-0.02f, 0.3f};
constexpr glm::vec2 kRightHand{0.07f, 0.27f};

void edged(engine::RectShape& shape) { shape.outline = engine::RectShape::Outline{palette::GunEdge, 0.012f}; }

// The foot groups stay at the pose's origin and the boots carry the offset, because the animation
// overwrites a foot node's y with the stride. An offset put on the group's y would be lost at the
// first step.
void addFeet(ShapeKit& pose, TopDownFigureAnimation::Parts& parts) {
    ShapeKit left = pose.group("LeftFoot");
    left.rect("Boot", {-0.1f, 0.02f}, {0.1f, 0.17f}, palette::SootBlack, 0.04f);
    ShapeKit right = pose.group("RightFoot");
    right.rect("Boot", {0.1f, 0.02f}, {0.1f, 0.17f}, palette::SootBlack, 0.04f);
    parts.leftFoot = &left.parent();
    parts.rightFoot = &right.parent();
}

// The guns point along the picture's y and end at the muzzle.
void addGun(ShapeKit& kit, int gun) {
    // The pistol's slide ends at 0.4 + 0.2 / 2 = 0.5 and the shotgun's barrel at 0.33 + 0.34 / 2 =
    // 0.5, both at `kMuzzleAhead`; the rifle's ends at 0.51. That lets one flash and one gunpoint
    // serve the three guns, so keep the tips there when resizing.
    switch (gun) {
        case 0:  // pistol
            edged(kit.rect("Slide", {0.05f, 0.4f}, {0.06f, 0.2f}, palette::GunMetal, 0.015f));
            break;
        case 1:  // shotgun
            edged(kit.rect("Stock", {0.1f, 0.12f}, {0.07f, 0.2f}, palette::GunWood, 0.02f));
            edged(kit.rect("Barrel", {0.07f, 0.33f}, {0.05f, 0.34f}, palette::GunMetal));
            kit.rect("Pump", {0.07f, 0.32f}, {0.07f, 0.1f}, ShapeKit::shade(palette::GunWood, 0.85f), 0.02f);
            break;
        default:  // rifle
            edged(kit.rect("Body", {0.08f, 0.2f}, {0.07f, 0.34f}, palette::RifleBody, 0.015f));
            edged(kit.rect("Barrel", {0.06f, 0.42f}, {0.035f, 0.18f}, palette::GunMetal));
            kit.rect("Scope", {0.08f, 0.22f}, {0.04f, 0.14f}, palette::GunDark, 0.02f);
            break;
    }
}

// Hangs under the aim node, so it jumps back with the gun on a kick. It starts hidden, and the
// animation switches it on during a shot.
engine::SceneObject& addFlash(ShapeKit& aim) {
    ShapeKit kit = aim.group("MuzzleFlash", {0.06f, kMuzzleAhead}, false);
    kit.polygon("Spike", {{-0.07f, 0.0f}, {0.0f, 0.32f}, {0.07f, 0.0f}, {0.0f, -0.03f}}, palette::MuzzleSpike);
    kit.circle("Glow", {0.0f, 0.04f}, 0.09f, palette::MuzzleGlow);
    kit.circle("Core", {0.0f, 0.03f}, 0.045f, palette::MuzzleCore);
    return kit.parent();
}

// Both arms reach forward to the gun, in the uniform's sleeves.
void addArms(ShapeKit& body, const Uniform& uniform) {
    const Color sleeve = ShapeKit::shade(uniform.shirt, 0.85f);
    body.bar("LeftArm", {-0.22f, 0.0f}, kLeftHand, 0.11f, 0.08f, sleeve);
    body.bar("RightArm", {0.22f, 0.0f}, kRightHand, 0.11f, 0.08f, sleeve);
    body.circle("LeftGlove", kLeftHand, 0.05f, palette::Gloves);
    body.circle("RightGlove", kRightHand, 0.05f, palette::Gloves);
}

// Drawn after the arms, so the shoulders cover the ends of the sleeves at x -0.22 and 0.22, which
// lie inside their half width of 0.29.
void addShoulders(ShapeKit& body, const Uniform& uniform) {
    body.rect("Shoulders", {0.0f, -0.02f}, {0.58f, 0.26f}, uniform.shirt, 0.12f);
    if (uniform.vest) {
        body.rect("Vest", {0.0f, -0.02f}, {0.38f, 0.24f}, uniform.trim, 0.08f);
        body.rect("Stripe", {0.0f, -0.02f}, {0.4f, 0.04f}, ShapeKit::shade(uniform.shirt, 1.35f));
    } else {
        body.rect("Epaulette", {-0.22f, -0.02f}, {0.1f, 0.14f}, uniform.trim, 0.03f);
        body.rect("Epaulette", {0.22f, -0.02f}, {0.1f, 0.14f}, uniform.trim, 0.03f);
    }
    body.circle("Badge", {-0.14f, 0.05f}, 0.035f, uniform.badge);
}

engine::SceneObject& addHead(ShapeKit& pose, const Face& face) {
    ShapeKit head = pose.group(std::string("Head") + face.name, {0.0f, 0.0f}, false);
    // Slightly wider than the face laid over it, 0.14 against 0.13, so a darker rim is left
    // showing.
    head.circle("Ears", {0.0f, 0.0f}, kHeadRadius * 1.08f, ShapeKit::shade(face.skin, 0.85f));
    head.circle("Face", {0.0f, 0.01f}, kHeadRadius, face.skin);
    switch (face.top) {
        case Face::Top::Cap:
            head.rect("Brim", {0.0f, 0.12f}, {0.2f, 0.09f}, palette::CapBrim, 0.04f);
            head.circle("Crown", {0.0f, -0.01f}, kHeadRadius * 0.98f, palette::CapCrown);
            head.circle("CapBadge", {0.0f, 0.07f}, 0.028f, palette::Gold);
            break;
        case Face::Top::CrewCut: head.circle("Hair", {0.0f, -0.02f}, kHeadRadius * 0.9f, face.hair); break;
        case Face::Top::Curls:
            head.circle("Hair", {0.0f, -0.02f}, kHeadRadius * 0.95f, face.hair);
            for (const glm::vec2 at : {glm::vec2{-0.09f, 0.04f}, glm::vec2{0.09f, 0.04f}, glm::vec2{0.0f, -0.1f}})
                head.circle("Curl", at, 0.05f, ShapeKit::shade(face.hair, 1.1f));
            break;
        case Face::Top::Bald: head.circle("Shine", {-0.03f, -0.02f}, 0.04f, ShapeKit::shade(face.skin, 1.25f)); break;
    }
    if (face.beard) head.rect("Beard", {0.0f, 0.11f}, {0.18f, 0.05f}, face.hair, 0.02f);
    return head.parent();
}

void addGlasses(ShapeKit& kit, int kind) {
    // Indexed by `kind` without a check: it must hold at least `kGlassesCount` colours.
    const Color frames[] = {palette::GunDark, palette::Gold, palette::GlassesTemple};
    kit.rect("Frame", {0.0f, kHeadRadius + 0.005f}, {0.22f, 0.035f}, frames[kind], 0.01f);
}

constexpr int kGunCount = 3;      // pistol, shotgun, rifle: as the side view counts them
constexpr int kGlassesCount = 3;  // sunglasses, aviators, mirror shades

}  // namespace

TopDownCopFigure TopDownCopFigure::build(engine::Scene& scene, engine::SceneObject& actorRoot) {
    TopDownCopFigure look;
    actorRoot.setTag("Cop");
    look.animator = &actorRoot.addComponent<engine::Animator>(CopFigure::controller());

    engine::SceneObject& gunpoint = scene.createObject("Gunpoint", &actorRoot);
    // A child of the root and not of the scaled picture, so the scale is applied by hand: 0.06 *
    // 0.85 = 0.051 to the side and 0.5 * 0.85 = 0.425 ahead, level with the flash.
    gunpoint.setLocalPosition({0.06f * kPictureScale, 0.95f, kMuzzleAhead * kPictureScale});
    look.gunpoint = &gunpoint;

    // The picture's plane is the floor's: its y runs along the actor's forward and its depth
    // upward, toward the camera above.
    engine::SceneObject& figure = scene.createObject("TopDownFigure", &actorRoot);
    figure.setLocalPosition({0.0f, kShoulderHeight, 0.0f});
    // A quarter turn about x takes the picture's y to the actor's +z and its -z to up. The kit's
    // falling depths therefore rise: a piece at z -0.002 ends 0.0017 above the shoulder height
    // once scaled.
    figure.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    figure.setLocalScale(glm::vec3(kPictureScale));
    look.figure = &figure;
    ShapeKit base(scene, figure, draw_order::actors, kLayerStep);
    // Added to the base and not to the pose, so the animation's scaling and fading of the pose
    // leave it alone.
    base.circle("Shadow", {0.02f, -0.02f}, 0.34f, palette::Shadow);
    ShapeKit pose = base.group("Pose");

    TopDownFigureAnimation::Parts parts;
    parts.pose = &pose.parent();
    addFeet(pose, parts);
    ShapeKit aim = pose.group("Aim");
    parts.aim = &aim.parent();
    // The shadow and boots use three steps, so every gun starts at -0.006. The longest gun has
    // three pieces, which puts the flash at -0.012, in front of whichever gun is shown.
    aim.alternatives(kGunCount, [&](std::size_t i) {
        ShapeKit gun = aim.group(std::string("Gun") + std::to_string(i), {0.0f, 0.0f}, false);
        addGun(gun, static_cast<int>(i));
        look.guns.push_back(&gun.parent());
    });
    parts.flash = &addFlash(aim);
    // Bodies follow the guns so that the gloves lie over the grip. As the arms belong to the
    // alternatives, `parts.leftArm` and `parts.rightArm` stay null and the animation skips them.
    pose.alternatives(std::size(kUniforms), [&](std::size_t i) {
        ShapeKit body = pose.group(std::string("Body") + kUniforms[i].name, {0.0f, 0.0f}, false);
        addArms(body, kUniforms[i]);
        addShoulders(body, kUniforms[i]);
        look.bodies.push_back(&body.parent());
    });
    pose.alternatives(std::size(kFaces), [&](std::size_t i) { look.heads.push_back(&addHead(pose, kFaces[i])); });
    pose.alternatives(kGlassesCount, [&](std::size_t i) {
        ShapeKit pair = pose.group("Glasses" + std::to_string(i), {0.0f, 0.0f}, false);
        addGlasses(pair, static_cast<int>(i));
        look.glasses.push_back(&pair.parent());
    });

    // Added last, once the pose holds its pieces: the animation collects the shapes under it in
    // `onCreate`. The empty names stand for fight and death.
    figure.addComponent<TopDownFigureAnimation>(
        *look.animator, parts, TopDownFigureAnimation::States{CopFigure::runState, CopFigure::shootState, "", ""});
    return look;
}

}  // namespace game
