/*
 * Assembles a cop with every choice of uniform, head, glasses and gun already in place, and
 * returns pointers to these variants without picking one. The variants share one set of
 * coordinates, so that they fit each other in any combination. Parts are painted from back to
 * front, and the call order matters: legs, torsos, heads, glasses and guns, then the near arms and
 * the muzzle flash. The picture hangs under its own node, while the gunpoint and the tap area are
 * children of the actor's root. An animator made from a shared controller drives the animation
 * component, which poses the legs, the aim node and the flash.
 */
#include "figures/CopFigure.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/Palette.hpp"
#include "figures/CopFigureAnimation.hpp"
#include "figures/CopWardrobe.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/FigureFacing.hpp"
#include "figures/FigureLimb.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kLayerStep = 0.0004f;  // depth between two parts of the picture

constexpr glm::vec2 kBackHip{-0.05f, 0.8f};
constexpr glm::vec2 kFrontHip{0.05f, 0.8f};
// The arms end at these two points and the gloves sit on them, whichever gun is held, so a new gun
// must offer its grips here.
constexpr glm::vec2 kBackHand{0.23f, 0.985f};
constexpr glm::vec2 kFrontHand{0.34f, 0.975f};
// Places the face's disc alone; the ear, hair, eyes and glasses have coordinates of their own and
// have to be moved along with it.
constexpr glm::vec2 kHeadCenter{0.03f, 1.43f};
constexpr float kHeadRadius = 0.155f;
constexpr glm::vec2 kEyeAt{0.115f, 1.455f};
// Shared by the flash and the gunpoint. The barrels are drawn to reach it by their own numbers, so
// moving it means redrawing the guns too.
constexpr glm::vec2 kMuzzle{0.5f, 0.95f};
constexpr glm::vec3 kTapAreaSize{0.9f, 1.75f, 0.8f};

using namespace cop_wardrobe;  // the uniforms, faces and shared colours

// The offsets count from the hip, down to a boot whose bottom is exactly the leg's length below
// it. The boot is Level, so it doesn't tip with the leg, and the first pose puts both pieces in
// place before any animation runs.
FigureLimb addLeg(ShapeKit& kit, const char* name, glm::vec2 hip, float shade) {
    ShapeKit leg = kit.group(name);
    auto& trousers =
        leg.rect("Trousers", hip, {0.15f, CopFigure::legLength}, ShapeKit::shade(palette::NavyDark, shade), 0.04f);
    auto& boot = leg.rect("Boot", hip, {0.25f, 0.09f}, ShapeKit::shade(palette::SootBlack, shade), 0.03f);
    FigureLimb limb(hip);
    limb.add(trousers.object(), {0.0f, -0.5f * CopFigure::legLength})
        .add(boot.object(), {0.045f, -CopFigure::legLength + 0.045f}, FigureLimb::Follow::Level);
    limb.pose(0.0f, 1.0f);
    return limb;
}

// The far arm and the torso; the near arm comes after the head and the gun, so it lies over them.
void addTorso(ShapeKit& body, const Uniform& uniform) {
    const Color sleeve = ShapeKit::shade(uniform.shirt, 0.78f);
    // The far arm goes under the shirt, which hides its shoulder end; its darker sleeve sets it
    // apart from the near one.
    body.bar("FarArm", {-0.03f, 1.2f}, kBackHand, 0.12f, 0.09f, sleeve);
    body.circle("FarGlove", kBackHand, 0.052f, palette::Gloves);
    body.rect("Shirt", {0.0f, 1.03f}, {0.42f, 0.52f}, uniform.shirt, 0.07f);
    // The trim colour has two uses: it fills the vest on a uniform that has one, and the tie on
    // one that doesn't.
    if (uniform.vest) {
        body.rect("Vest", {0.01f, 1.02f}, {0.4f, 0.4f}, uniform.trim, 0.05f);
        body.rect("Pouch", {0.1f, 0.92f}, {0.12f, 0.1f}, ShapeKit::shade(uniform.trim, 0.7f), 0.02f);
        body.rect("Stripe", {0.01f, 1.1f}, {0.4f, 0.05f}, ShapeKit::shade(uniform.shirt, 1.35f));
    } else {
        body.polygon("Collar", {{0.02f, 1.29f}, {0.14f, 1.29f}, {0.09f, 1.2f}}, ShapeKit::shade(uniform.shirt, 1.2f));
        body.polygon("Tie", {{0.09f, 1.27f}, {0.12f, 1.27f}, {0.13f, 1.05f}, {0.105f, 1.0f}, {0.08f, 1.05f}},
                     uniform.trim);
        body.rect("Pocket", {-0.06f, 1.14f}, {0.12f, 0.09f}, ShapeKit::shade(uniform.shirt, 0.88f), 0.02f);
    }
    body.circle("Badge", {-0.06f, 1.16f}, 0.035f, uniform.badge);
    body.rect("Belt", {0.0f, 0.8f}, {0.44f, 0.07f}, palette::Belt, 0.02f);
    body.rect("Buckle", {0.11f, 0.8f}, {0.06f, 0.05f}, palette::Gold);
    body.rect("Holster", {-0.17f, 0.74f}, {0.08f, 0.14f}, palette::CopHolster, 0.02f);
}

void addNearArm(ShapeKit& body, const Uniform& uniform) {
    body.bar("NearArm", {0.05f, 1.19f}, kFrontHand, 0.13f, 0.1f, uniform.shirt);
    body.circle("NearGlove", kFrontHand, 0.056f, palette::Gloves);
}

// The group sits at the figure's origin, not at the neck, so the coordinates below are the
// figure's own and glasses drawn outside this group still land on the eyes.
engine::SceneObject& addHead(ShapeKit& pose, const Face& face) {
    ShapeKit head = pose.group(std::string("Head") + face.name, {0.0f, 0.0f}, false);
    const Color shadow = ShapeKit::shade(face.skin, 0.82f);
    head.rect("Neck", {0.02f, 1.3f}, {0.11f, 0.1f}, shadow);
    // Has to precede the face: the face covers its middle and leaves a rim of curls at the back,
    // while the curls added in the switch lie in front.
    if (face.top == Face::Top::Curls) head.circle("HairBack", {-0.03f, 1.47f}, 0.15f, face.hair);
    head.circle("Face", kHeadCenter, kHeadRadius, face.skin);
    head.circle("Ear", {-0.02f, 1.42f}, 0.035f, shadow);
    head.circle("Nose", {0.175f, 1.415f}, 0.03f, shadow);
    head.circle("Eye", kEyeAt, 0.022f, palette::EyeDark);
    head.rect("Brow", {0.11f, 1.49f}, {0.07f, 0.018f}, ShapeKit::shade(face.hair, 0.9f));
    head.rect("Mouth", {0.13f, 1.35f}, {0.06f, 0.014f}, ShapeKit::shade(face.skin, 0.55f));
    // There is no default case, so a new kind of top without a case here gives a head with nothing
    // drawn on its crown.
    switch (face.top) {
        case Face::Top::Cap:
            head.polygon("Crown", {{-0.13f, 1.5f}, {0.15f, 1.52f}, {0.17f, 1.62f}, {-0.1f, 1.63f}}, palette::CapCrown);
            head.polygon("Brim", {{0.06f, 1.5f}, {0.27f, 1.51f}, {0.26f, 1.54f}, {0.06f, 1.545f}}, palette::CapBrim);
            head.circle("CapBadge", {0.07f, 1.575f}, 0.026f, palette::Gold);
            break;
        case Face::Top::CrewCut:
            head.polygon(
                "Hair",
                {{-0.13f, 1.47f}, {-0.1f, 1.56f}, {0.02f, 1.6f}, {0.14f, 1.56f}, {0.15f, 1.52f}, {-0.02f, 1.5f}},
                face.hair);
            break;
        case Face::Top::Curls:
            head.circle("Curl", {0.04f, 1.56f}, 0.09f, face.hair);
            head.circle("Fringe", {0.13f, 1.53f}, 0.055f, face.hair);
            break;
        case Face::Top::Bald: head.circle("Shine", {0.02f, 1.54f}, 0.035f, ShapeKit::shade(face.skin, 1.25f)); break;
    }
    if (face.moustache)
        head.polygon("Moustache", {{0.09f, 1.37f}, {0.2f, 1.37f}, {0.19f, 1.395f}, {0.1f, 1.395f}}, face.hair);
    // Painted after the mouth, which it covers almost entirely; the moustache ends at 1.37, just
    // above the mouth. The two flags are independent, so a face may have both.
    if (face.beard)
        head.polygon("Beard", {{-0.04f, 1.4f}, {0.18f, 1.35f}, {0.14f, 1.29f}, {0.04f, 1.28f}, {-0.05f, 1.34f}},
                     face.hair);
    return head.parent();
}

// Like the other glasses, this covers the eye at (0.115, 1.455) that all heads share: the lens
// spans 0.06 to 0.18 across and 1.4275 to 1.4825 up. That is why any pair suits any head.
void addSunglasses(ShapeKit& kit) {
    kit.rect("Temple", {0.04f, 1.465f}, {0.12f, 0.02f}, palette::GunDark);
    kit.rect("Lens", {0.12f, 1.455f}, {0.12f, 0.055f}, palette::SunglassLens, 0.02f);
}

void addAviators(ShapeKit& kit) {
    kit.rect("Temple", {0.04f, 1.47f}, {0.12f, 0.016f}, palette::Gold);
    auto& lens = kit.polygon("Lens", {{0.07f, 1.48f}, {0.17f, 1.48f}, {0.16f, 1.44f}, {0.12f, 1.42f}, {0.08f, 1.44f}},
                             palette::GlassesRim);
    lens.outline = engine::PolygonShape::Outline{palette::Gold, 0.012f};
}

void addMirrorShades(ShapeKit& kit) {
    kit.rect("Temple", {0.04f, 1.465f}, {0.12f, 0.02f}, palette::GlassesTemple);
    kit.rect("Lens", {0.12f, 1.455f}, {0.13f, 0.05f}, palette::AviatorLens, 0.015f);
    kit.rect("Glint", {0.15f, 1.465f}, {0.04f, 0.012f}, palette::AviatorGlint);
}

// Every gun's barrel ends at the muzzle, where the gunpoint is; the grips sit in the gloves.
// A thin light edge keeps the guns readable against the dark uniforms.
void edged(engine::PolygonShape& shape) { shape.outline = engine::PolygonShape::Outline{palette::GunEdge, 0.014f}; }
// A second overload is needed because each shape class has its own Outline type.
void edged(engine::RectShape& shape) { shape.outline = engine::RectShape::Outline{palette::GunEdge, 0.014f}; }

void addPistol(ShapeKit& kit) {
    edged(kit.polygon("Grip", {{0.27f, 0.96f}, {0.36f, 0.96f}, {0.34f, 0.84f}, {0.26f, 0.85f}}, palette::GunDark));
    // The slide spans 0.28 to 0.51, so it ends just past the muzzle's x of 0.5; the shotgun's and
    // the rifle's barrels both end at 0.52.
    edged(kit.rect("Slide", {0.395f, 0.968f}, {0.23f, 0.08f}, palette::GunMetal, 0.012f));
    kit.rect("Sight", {0.49f, 1.015f}, {0.025f, 0.018f}, palette::GunDark);
}

void addShotgun(ShapeKit& kit) {
    edged(kit.polygon("Stock", {{-0.05f, 0.88f}, {0.16f, 0.93f}, {0.16f, 1.0f}, {-0.03f, 1.0f}}, palette::GunWood));
    edged(kit.rect("Receiver", {0.22f, 0.965f}, {0.14f, 0.08f}, palette::GunDark, 0.012f));
    edged(kit.rect("Barrel", {0.4f, 0.972f}, {0.24f, 0.045f}, palette::GunMetal));
    // After the barrel, so that it lies over it; it spans 0.3 to 0.44, under the front glove at
    // 0.34.
    edged(kit.rect("Pump", {0.37f, 0.935f}, {0.14f, 0.05f}, ShapeKit::shade(palette::GunWood, 0.85f), 0.02f));
}

void addRifle(ShapeKit& kit) {
    edged(kit.polygon("Stock", {{-0.06f, 0.9f}, {0.12f, 0.93f}, {0.12f, 1.0f}, {-0.06f, 1.01f}}, palette::GunDark));
    edged(kit.polygon("Magazine", {{0.21f, 0.93f}, {0.28f, 0.93f}, {0.26f, 0.82f}, {0.19f, 0.83f}}, palette::GunDark));
    edged(kit.rect("Body", {0.22f, 0.965f}, {0.22f, 0.08f}, palette::RifleBody, 0.012f));
    edged(kit.rect("Barrel", {0.42f, 0.958f}, {0.2f, 0.035f}, palette::GunMetal));
    edged(kit.rect("Scope", {0.22f, 1.035f}, {0.15f, 0.045f}, palette::GunDark, 0.02f));
    // At the front end of the scope, which reaches 0.295, and painted over it.
    kit.rect("ScopeGlass", {0.292f, 1.035f}, {0.014f, 0.036f}, palette::ScopeGlass);
}

engine::SceneObject& addMuzzleFlash(ShapeKit& aim) {
    // The group is placed at the muzzle, so the shapes count from there: the spike's tip at 0.46
    // lies at 0.96 in the figure.
    ShapeKit kit = aim.group("MuzzleFlash", kMuzzle, false);
    kit.polygon("Spike", {{-0.04f, 0.0f}, {0.02f, 0.085f}, {0.46f, 0.0f}, {0.02f, -0.085f}}, palette::MuzzleSpike);
    kit.polygon("Cross", {{0.06f, 0.19f}, {0.12f, 0.0f}, {0.06f, -0.19f}, {0.0f, 0.0f}}, palette::MuzzleCross);
    kit.circle("Glow", {0.06f, 0.0f}, 0.12f, palette::MuzzleGlow);
    kit.circle("Core", {0.06f, 0.0f}, 0.06f, palette::MuzzleCore);
    return kit.parent();
}

struct Part {
    const char* name;
    void (*draw)(ShapeKit&);
};

// The order of both tables is the order of the pointers in the finished look, so an index chosen
// elsewhere means the same part here; inserting a row shifts those after it.
constexpr Part kGlasses[] = {
    {"Sunglasses", addSunglasses}, {"Aviators", addAviators}, {"MirrorShades", addMirrorShades}};
constexpr Part kGuns[] = {{"Pistol", addPistol}, {"Shotgun", addShotgun}, {"Rifle", addRifle}};

engine::SceneObject& addPart(ShapeKit& kit, const Part& part) {
    ShapeKit group = kit.group(part.name, {0.0f, 0.0f}, false);
    part.draw(group);
    return group.parent();
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CopFigure::controller() {
    // The lambda runs once, on the first call, and all cops then share the one controller. It is
    // const, so no cop can change the state machine of the others.
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        // Running wins from any state, even in the middle of a shot. A shot starts from idle or
        // from another shot, which a new trigger restarts; no transition leads from running to
        // shooting, so a cop has to stop first. A shot left alone falls back to idle at its end.
        controller->addBool("IsRunning")
            .addTrigger("Shoot")
            .addState(idleState, {idleState, 2.4f, true})
            .addState(shootState, {shootState, shotSeconds, false})
            .addState(runState, {runState, 0.5f, true})
            .addTransitionFromAnyState(runState, {{"IsRunning", true}})
            .addTransition(runState, idleState, {{"IsRunning", false}})
            .addTransition(idleState, shootState, {{"Shoot", true}})
            .addTransition(shootState, shootState, {{"Shoot", true}})
            .addTransitionAtEnd(shootState, idleState);
        return controller;
    }();
    return shared;
}

CopFigure CopFigure::build(engine::Scene& scene, engine::SceneObject& actorRoot) {
    CopFigure look;
    actorRoot.setTag("Cop");
    look.animator = &actorRoot.addComponent<engine::Animator>(controller());

    engine::SceneObject& gunpoint = scene.createObject("Gunpoint", &actorRoot);
    // The picture is drawn facing +x, so the muzzle's x of 0.5 becomes a z of 0.5 here. As a child
    // of the root and not of the aim node, the point doesn't shift with the gun's recoil.
    gunpoint.setLocalPosition({0.0f, kMuzzle.y, kMuzzle.x});  // the actor's forward is its +z
    look.gunpoint = &gunpoint;

    engine::SceneObject& figure = scene.createObject("Figure", &actorRoot);
    look.figure = &figure;
    auto& facing = figure.addComponent<FigureFacing>();
    ShapeKit pose = ShapeKit(scene, figure, draw_order::actors, kLayerStep).group("Pose");

    const FigureLimb farLeg = addLeg(pose, "FarLeg", kBackHip, 0.8f);
    const FigureLimb nearLeg = addLeg(pose, "NearLeg", kFrontHip, 1.0f);

    // Keeps the kits of the torsos, because the near arms are added to the same groups later. The
    // look stores pointers to the scene objects, not to these kits, so the vector may grow or go
    // away without harm.
    std::vector<ShapeKit> bodies;
    pose.alternatives(std::size(kUniforms), [&](std::size_t i) {
        bodies.push_back(pose.group(std::string("Body") + kUniforms[i].name, {0.0f, 0.0f}, false));
        addTorso(bodies.back(), kUniforms[i]);
        look.bodies.push_back(&bodies.back().parent());
    });
    pose.alternatives(std::size(kFaces), [&](std::size_t i) { look.heads.push_back(&addHead(pose, kFaces[i])); });
    pose.alternatives(std::size(kGlasses), [&](std::size_t i) { look.glasses.push_back(&addPart(pose, kGlasses[i])); });
    // The guns and the flash kick back together when the cop fires.
    ShapeKit aim = pose.group("Aim");
    aim.alternatives(std::size(kGuns), [&](std::size_t i) { look.guns.push_back(&addPart(aim, kGuns[i])); });
    // A second pass over the bodies, after the heads and the guns, so the near arm covers them and
    // still belongs to its uniform's group. The index pairs each body with the uniform it was made
    // from, which keeps the sleeve in the shirt's colour.
    pose.alternatives(bodies.size(), [&](std::size_t i) { addNearArm(bodies[i], kUniforms[i]); });
    // Made after the arms, so that the flash shines over the glove and the gun.
    look.muzzleFlash = &addMuzzleFlash(aim);

    // The component takes the animator, the facing and the nodes by reference, so they have to
    // exist by now, the flash included.
    figure.addComponent<CopFigureAnimation>(*look.animator, facing, pose.parent(), aim.parent(), *look.muzzleFlash,
                                            farLeg, nearLeg);

    // Around the whole figure and a little nearer the camera than a zombie beside him, so that a
    // tap on the cop is his; its centre is on his turning axis, so it stays put when he turns.
    engine::SceneObject& tapArea = scene.createObject("TapArea", &actorRoot);
    // Centred at half its height, 0.875, the box stands on the ground and reaches 1.75. The
    // contact mask of 0 selects nothing to collide with, so the box serves for taps without
    // pushing other bodies.
    tapArea.addComponent<engine::Collider>(engine::Collider::Box{kTapAreaSize, {0.0f, 0.5f * kTapAreaSize.y, 0.0f}})
        .setContactMask(0);
    look.tapArea = &tapArea;
    return look;
}

}  // namespace game
