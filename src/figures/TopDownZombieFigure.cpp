/*
 * Draws a zombie as a flat picture of simple shapes and lays it level over the actor, facing the
 * root's forward. Proportions come from kShapes and colours from ZombieFigure. Pool, shadow, feet,
 * arms, torso and head are added in that order, since a later part lies over an earlier one. Along
 * the way the helpers note in a Parts record the scene objects that have to move, and the
 * animation component, added last, takes that record together with the root's Animator.
 */
#include "figures/TopDownZombieFigure.hpp"

#include <array>
#include <cstddef>

#include <glm/gtc/quaternion.hpp>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/TopDownFigureAnimation.hpp"
#include "figures/ZombieFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kLayerStep = 0.002f;
constexpr float kShoulderHeight = 1.1f;

// The build of a kind from above, in the picture's units.
struct Shape {
    float shoulders;  // width across
    float depth;      // chest to back
    float head;       // radius
    float reach;      // how far ahead the hands are
};

// Rows are found by casting the kind to an index, so they must follow ZombieKind's order. A
// missing row would still compile: the array would end in zeros and that kind would have no width.
constexpr std::array<Shape, zombieKindCount> kShapes = {{
    {0.5f, 0.24f, 0.15f, 0.4f},     // Shambler
    {0.48f, 0.22f, 0.145f, 0.38f},  // OfficeWorker
    {0.4f, 0.2f, 0.13f, 0.42f},     // HoodieRunner
    {0.44f, 0.22f, 0.135f, 0.36f},  // BloodyNurse
    {0.52f, 0.25f, 0.15f, 0.38f},   // HardHat
    {0.66f, 0.4f, 0.15f, 0.34f},    // FatOne
    {0.78f, 0.32f, 0.14f, 0.46f},   // Hulk
}};

void addFeet(ShapeKit& pose, const ZombieFigure::Palette& color, const Shape& shape,
             TopDownFigureAnimation::Parts& parts) {
    // The feet follow the build's width: a Shambler, 0.5 across, has them at x = -0.125 and 0.125,
    // a Hulk at -0.195 and 0.195.
    const float apart = 0.25f * shape.shoulders;
    ShapeKit left = pose.group("LeftFoot");
    left.rect("Shoe", {-apart, 0.02f}, {0.1f, 0.18f}, color.shoes, 0.04f);
    ShapeKit right = pose.group("RightFoot");
    right.rect("Shoe", {apart, 0.02f}, {0.1f, 0.18f}, color.shoes, 0.04f);
    // The kits are locals and end with this function; what parts keeps is the scene object behind
    // each group.
    parts.leftFoot = &left.parent();
    parts.rightFoot = &right.parent();
}

// Both arms reach for the cop ahead.
void addArms(ShapeKit& pose, ZombieKind kind, const ZombieFigure::Palette& color, const Shape& shape,
             TopDownFigureAnimation::Parts& parts) {
    const bool bareArms = kind == ZombieKind::Hulk || kind == ZombieKind::FatOne;
    const Color sleeve = bareArms ? color.skin : ShapeKit::shade(color.top, 0.85f);
    // The arms start at 0.42 of the width and the hands draw in to 0.8 of that: for a Shambler x
    // is 0.21, and the hand ends 0.168 from the middle and 0.4 ahead.
    const float x = 0.42f * shape.shoulders;
    const float width = kind == ZombieKind::Hulk ? 0.16f : 0.1f;
    for (const float side : {-1.0f, 1.0f}) {
        ShapeKit arm = pose.group(side < 0.0f ? "LeftArm" : "RightArm");
        const glm::vec2 hand{side * x * 0.8f, shape.reach};
        arm.bar("Arm", {side * x, 0.0f}, hand, width, width * 0.8f, sleeve);
        arm.circle("Hand", hand, width * 0.55f, color.skin);
        (side < 0.0f ? parts.leftArm : parts.rightArm) = &arm.parent();
    }
}

void addTorso(ShapeKit& pose, ZombieKind kind, const ZombieFigure::Palette& color, const Shape& shape) {
    pose.rect("Shoulders", {0.0f, 0.0f}, {shape.shoulders, shape.depth}, color.top, shape.depth * 0.45f);
    switch (kind) {
        case ZombieKind::OfficeWorker:
            pose.polygon("Tie", {{-0.03f, 0.1f}, {0.03f, 0.1f}, {0.0f, 0.13f}}, palette::TieRed);
            break;
        case ZombieKind::HardHat:
            pose.rect("Reflector", {0.0f, 0.0f}, {shape.shoulders * 0.9f, 0.04f}, palette::Reflector);
            break;
        case ZombieKind::FatOne: pose.circle("Belly", {0.0f, 0.12f}, 0.2f, color.skin); break;
        case ZombieKind::Hulk:
            pose.rect("Back", {0.0f, -0.02f}, {shape.shoulders * 0.7f, shape.depth * 0.6f}, color.skin, 0.08f);
            break;
        default: break;
    }
    // Comes after the switch so that the stain also lies over a belly or a vest's stripe.
    pose.circle("Stain", {0.08f * shape.shoulders, -0.03f}, 0.05f, palette::DriedBlood);
}

void addHead(ShapeKit& pose, ZombieKind kind, const ZombieFigure::Palette& color, const Shape& shape) {
    const float r = shape.head;
    // Drawn before the skull so that it shows as a rim behind it: with r at 0.13 the hood reaches
    // back to -0.212 and the skull to -0.11, while their front edges nearly meet at 0.15.
    if (kind == ZombieKind::HoodieRunner)
        pose.circle("Hood", {0.0f, -0.03f}, r * 1.4f, ShapeKit::shade(color.top, 0.72f));
    pose.circle("Skull", {0.0f, 0.02f}, r, color.skin);
    for (const float side : {-1.0f, 1.0f})
        pose.circle("Eye", {side * 0.45f * r, 0.02f + 0.75f * r}, 0.24f * r, color.eyes);
    switch (kind) {
        case ZombieKind::Shambler:
            for (const glm::vec2 at : {glm::vec2{-0.05f, -0.04f}, glm::vec2{0.05f, 0.0f}, glm::vec2{0.0f, -0.09f}})
                pose.circle("Tuft", at, 0.045f, palette::MossHair);
            break;
        case ZombieKind::OfficeWorker: pose.circle("Hair", {0.02f, -0.03f}, r * 0.75f, palette::BrownHairDark); break;
        case ZombieKind::BloodyNurse:
            pose.rect("Cap", {0.0f, -0.01f}, {0.12f, 0.1f}, palette::NurseCapTop, 0.02f);
            pose.rect("Cross", {0.0f, -0.01f}, {0.06f, 0.018f}, palette::Blood);
            pose.rect("Cross", {0.0f, -0.01f}, {0.018f, 0.06f}, palette::Blood);
            break;
        case ZombieKind::HardHat:
            pose.circle("Brim", {0.0f, 0.02f}, r * 1.15f, ShapeKit::shade(color.top, 0.85f));
            pose.circle("Hat", {0.0f, 0.01f}, r * 0.95f, palette::HardHatYellow);
            pose.rect("Ridge", {0.0f, 0.01f}, {0.03f, r * 1.6f}, palette::HardHatRidge);
            break;
        case ZombieKind::Hulk: pose.circle("Scar", {0.04f, -0.02f}, 0.03f, palette::Scar); break;
        default: break;
    }
}

// The blood that spreads under a fallen zombie: a pool and a few splashes, hidden until it dies.
engine::SceneObject& addPool(ShapeKit& base, const Shape& shape) {
    ShapeKit pool = base.group("BloodPool", {0.0f, 0.0f}, false);
    const float r = 0.5f * shape.shoulders;
    pool.circle("Pool", {0.0f, 0.05f}, r, palette::BloodPool);
    pool.circle("Pool", {0.6f * r, -0.3f * r}, 0.55f * r, palette::BloodPool);
    // Offsets count in pool radii and fall outside the main pool: with r at 0.25 the first splash
    // lands at (-0.325, 0.15) with radius 0.045.
    for (const glm::vec2 at : {glm::vec2{-1.3f, 0.6f}, glm::vec2{1.2f, 1.1f}, glm::vec2{-0.4f, -1.4f}})
        pool.circle("Splash", at * r, 0.18f * r, palette::BloodPool);
    return pool.parent();
}

}  // namespace

namespace {

// The shadow's radius in the picture's own units.
float shadowRadius(ZombieKind kind) { return 0.55f * kShapes[static_cast<std::size_t>(kind)].shoulders + 0.05f; }

}  // namespace

// The Shadow circle uses the same shadowRadius, so outline and picture agree. For a Hulk: 0.55 *
// 0.78 + 0.05 = 0.479, times 0.6 gives about 0.287.
float TopDownZombieFigure::outlineRadius(ZombieKind kind) { return pictureScale * shadowRadius(kind); }

TopDownZombieFigure TopDownZombieFigure::build(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind) {
    const ZombieFigure::Palette& color = ZombieFigure::paletteOf(kind);
    const Shape& shape = kShapes[static_cast<std::size_t>(kind)];
    TopDownZombieFigure look;
    actorRoot.setTag("Zombie");
    look.animator = &actorRoot.addComponent<engine::Animator>(ZombieFigure::controller(kind));

    engine::SceneObject& figure = scene.createObject("TopDownFigure", &actorRoot);
    figure.setLocalPosition({0.0f, kShoulderHeight * pictureScale, 0.0f});
    // A quarter turn about x sends the picture's y to the root's z and its depth axis straight
    // down, so "ahead" in the shapes is ahead of the actor.
    figure.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    figure.setLocalScale(glm::vec3(pictureScale));
    look.figure = &figure;
    ShapeKit base(scene, figure, draw_order::actors, kLayerStep);
    TopDownFigureAnimation::Parts parts;
    // The pool and the shadow hang beside the pose, not under it, so moving the pose does not drag
    // them along.
    parts.pool = &addPool(base, shape);
    base.circle("Shadow", {0.0f, -0.02f}, shadowRadius(kind), palette::Shadow);
    ShapeKit pose = base.group("Pose");
    parts.pose = &pose.parent();
    addFeet(pose, color, shape, parts);
    addArms(pose, kind, color, shape, parts);
    addTorso(pose, kind, color, shape);
    addHead(pose, kind, color, shape);

    // Hangs on the root, not on the figure, so the height counts in the root's units, 0.66 + 0.1 =
    // 0.76, and the picture's turn and scale do not touch it.
    look.blood = &ZombieFigure::addBlood(scene, actorRoot, kind, kShoulderHeight * pictureScale + 0.1f, 180.0f);

    // Must follow the helpers above, which fill in the pool, pose, feet and arms that parts hands
    // over.
    figure.addComponent<TopDownFigureAnimation>(
        *look.animator, parts,
        TopDownFigureAnimation::States{ZombieFigure::walkState, "", ZombieFigure::meleeState,
                                       ZombieFigure::deathState});
    return look;
}

}  // namespace game
