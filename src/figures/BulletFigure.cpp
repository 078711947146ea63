#include "figures/BulletFigure.hpp"

#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/drawing/Trail.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"

namespace game {

BulletFigure BulletFigure::build(engine::Scene& scene, engine::SceneObject& bulletRoot) {
    BulletFigure look;
    // A bullet crosses a floor in a tenth of a second: a streak of a few hundredths is a short dash.
    auto& trail = bulletRoot.addComponent<engine::Trail>(24);
    trail.time = 0.05f;
    trail.width = 0.08f;
    trail.endWidth = 0.01f;
    trail.color = engine::Color::fromBytes(255, 170, 50, 210);
    trail.sortingOrder = draw_order::bullets;
    look.trail = &trail;

    // The slug is round-ended and level: it reads the same flying either way.
    ShapeKit kit(scene, bulletRoot, draw_order::bullets + 1);
    ShapeKit slug = kit.group("Slug");
    slug.circle("Glow", {0.0f, 0.0f}, 0.11f, engine::Color::fromBytes(255, 200, 60, 110));
    slug.rect("Body", {0.0f, 0.0f}, {0.2f, 0.075f}, engine::Color::fromBytes(255, 214, 70), 0.035f);
    slug.rect("Hot", {0.0f, 0.0f}, {0.11f, 0.035f}, engine::Color::fromBytes(255, 250, 220), 0.017f);
    look.slug = &slug.parent();
    return look;
}

}  // namespace game
