/*
 * Builds two hidden groups under one parent: a dark veil centred on the target and a gloved hand
 * just below it. They come from separate kits because each has its own draw order. The hand also
 * carries the components that bob it and keep the target's shapes bright, and the caller gets both
 * objects to show when needed.
 */
#include "figures/TutorialHint.hpp"

#include <utility>

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/HintBob.hpp"
#include "figures/HintSpotlight.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/PolygonShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr float kEdge = 0.03f;
constexpr glm::vec2 kVeilSize{24.0f, 48.0f};  // covers the screen wherever the camera stands near the floor
constexpr float kHandScale = 1.4f;            // drawn in units of a small hand; shown larger to catch the eye

void outline(engine::RectShape& shape) { shape.outline = engine::RectShape::Outline{palette::GloveEdge, kEdge}; }
void outline(engine::PolygonShape& shape) { shape.outline = engine::PolygonShape::Outline{palette::GloveEdge, kEdge}; }

// A gloved hand pointing straight up, its fingertip at the origin.
void drawHand(ShapeKit& kit) {
    outline(kit.rect("Cuff", {0.05f, -0.62f}, {0.3f, 0.12f}, palette::Cuff, 0.03f));
    outline(
        kit.polygon("Thumb", {{-0.12f, -0.36f}, {-0.03f, -0.3f}, {-0.06f, -0.2f}, {-0.17f, -0.28f}}, palette::Glove));
    outline(kit.rect("Palm", {0.05f, -0.42f}, {0.3f, 0.3f}, palette::Glove, 0.08f));
    outline(kit.rect("Knuckles", {0.12f, -0.29f}, {0.17f, 0.09f}, palette::Glove, 0.04f));
    // Centred at -0.17 and 0.34 tall, so the fingertip ends exactly at y = 0, the origin that
    // build positions.
    outline(kit.rect("Finger", {-0.02f, -0.17f}, {0.1f, 0.34f}, palette::Glove, 0.05f));
}

}  // namespace

TutorialHint TutorialHint::build(engine::Scene& scene, engine::SceneObject& parent, glm::vec2 target,
                                 std::vector<engine::Shape*> targetShapes) {
    TutorialHint hint;
    ShapeKit veil = ShapeKit(scene, parent, draw_order::hintOverlay).group("TrainingOverlay", target, false);
    veil.rect("Veil", {0.0f, 0.0f}, kVeilSize, palette::HintVeil);
    hint.overlay = &veil.parent();

    ShapeKit hand =
        ShapeKit(scene, parent, draw_order::hintHand).group("TrainingHand", target - glm::vec2(0.0f, 0.22f), false);
    drawHand(hand);
    hint.hand = &hand.parent();
    // Scaling works about the group's origin, the fingertip, so the hand grows by 1.4 while its
    // tip stays 0.22 below the target.
    hint.hand->setLocalScale({kHandScale, kHandScale, 1.0f});
    hint.hand->addComponent<HintBob>();
    // The list is moved out of the parameter, so it must not be read after this line.
    hint.hand->addComponent<HintSpotlight>(std::move(targetShapes), draw_order::hintTarget);
    return hint;
}

}  // namespace game
