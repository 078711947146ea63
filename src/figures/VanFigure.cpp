/*
 * Draws the van once as a flat picture, from the road upwards: shadow, glows, beams and wheels,
 * then the body and what lies on it, with the siren's lamps on top. The figure is turned to lie
 * level above the actor's root. References to the lamps and their glows are kept until the end,
 * where SirenLights takes them as a red and a blue group.
 */
#include "figures/VanFigure.hpp"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "figures/SirenLights.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr float kRoofHeight = 2.0f;  // above every cop and zombie
constexpr float kLayerStep = 0.002f;

}  // namespace

VanFigure VanFigure::build(engine::Scene& scene, engine::SceneObject& actorRoot) {
    VanFigure look;
    engine::SceneObject& figure = scene.createObject("Figure", &actorRoot);
    figure.setLocalPosition({0.0f, kRoofHeight, 0.0f});
    // Turns the picture's y to the root's z, so a positive y in the shapes below is towards the
    // van's nose.
    figure.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    look.figure = &figure;
    ShapeKit kit(scene, figure, draw_order::vehicles, kLayerStep);
    kit.rect("Shadow", {0.1f, -0.1f}, {width + 0.1f, length + 0.1f}, palette::VanShadow, 0.3f);
    // The light bar's red and blue glow on the road around the van, under it.
    auto& redGlow = kit.circle("RedGlow", {-0.8f, 0.3f}, 1.7f, palette::SirenRedGlow);
    auto& blueGlow = kit.circle("BlueGlow", {0.8f, 0.3f}, 1.7f, palette::SirenBlueGlow);
    // Each beam starts 0.16 wide at the nose, y = 1.5, and opens to 1.1 wide at y = 3.6.
    for (const float x : {-0.55f, 0.55f})
        kit.polygon("HeadlightBeam", {{x - 0.08f, 1.5f}, {x + 0.08f, 1.5f}, {x + 0.55f, 3.6f}, {x - 0.55f, 3.6f}},
                    palette::HeadlightBeam);
    // The wheels are centred on the body's sides, x = -0.8 and 0.8, and drawn before it, so half
    // of their 0.22 width sticks out.
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-0.95f, 0.9f})
            kit.rect("Wheel", {x * 0.5f * width, y}, {0.22f, 0.5f}, palette::Tyre, 0.06f);
    auto& body = kit.rect("Body", {0.0f, 0.0f}, {width, length}, palette::VanBody, 0.25f);
    body.outline = engine::RectShape::Outline{palette::VanTrim, 0.04f};
    kit.rect("Bonnet", {0.0f, 1.2f}, {width * 0.92f, 0.5f}, ShapeKit::shade(palette::VanBody, 0.9f), 0.2f);
    kit.rect("Windscreen", {0.0f, 0.82f}, {width * 0.84f, 0.34f}, palette::VanGlass, 0.08f);
    // Its middle lies 0.12 in from the side and half its width is 0.07, which leaves 0.05 of the
    // body outside the stripe.
    kit.rect("StripeLeft", {-0.5f * width + 0.12f, -0.2f}, {0.14f, length * 0.7f}, palette::VanStripe);
    kit.rect("StripeRight", {0.5f * width - 0.12f, -0.2f}, {0.14f, length * 0.7f}, palette::VanStripe);
    kit.rect("RearDoors", {0.0f, -1.42f}, {0.02f, 0.16f}, palette::VanTrim);
    for (const float x : {-0.55f, 0.55f}) kit.circle("Headlight", {x, 1.45f}, 0.1f, palette::Headlight);
    kit.text("Roof", {0.0f, -0.55f}, "POLICE", 0.3f, palette::VanStripe, true);
    kit.rect("LightBar", {0.0f, 0.3f}, {width * 0.8f, 0.2f}, palette::LightBar, 0.06f);
    // The light bar flashes red and blue, each side with its glow.
    auto& red = kit.rect("RedLight", {-0.3f, 0.3f}, {0.5f, 0.14f}, palette::SirenRed, 0.05f);
    auto& blue = kit.rect("BlueLight", {0.3f, 0.3f}, {0.5f, 0.14f}, palette::SirenBlue, 0.05f);
    figure.addComponent<SirenLights>(std::vector<engine::Shape*>{&red, &redGlow},
                                     std::vector<engine::Shape*>{&blue, &blueGlow}, 4.0f, 0.1f);
    return look;
}

}  // namespace game
