#include "figures/BulletFigure.hpp"

#include "core/Palette.hpp"
#include "figures/DrawOrder.hpp"
#include "figures/ShapeKit.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/Trail.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

BulletFigure BulletFigure::build(engine::Scene& scene, engine::SceneObject& bulletRoot) {
    BulletFigure look;
    // A bullet crosses a floor in a tenth of a second: a streak of a few hundredths is a short dash.
    auto& trail = bulletRoot.addComponent<engine::Trail>(24);
    trail.time = 0.05f;
    trail.width = 0.08f;
    trail.endWidth = 0.01f;
    trail.color = palette::BulletTrail;
    trail.sortingOrder = draw_order::bullets;
    look.trail = &trail;

    // The slug is round-ended and level: it reads the same flying either way.
    ShapeKit kit(scene, bulletRoot, draw_order::bullets + 1);
    ShapeKit slug = kit.group("Slug");
    slug.circle("Glow", {0.0f, 0.0f}, 0.11f, palette::BulletGlow);
    slug.rect("Body", {0.0f, 0.0f}, {0.2f, 0.075f}, palette::BulletBody, 0.035f);
    slug.rect("Hot", {0.0f, 0.0f}, {0.11f, 0.035f}, palette::BulletCore, 0.017f);
    look.slug = &slug.parent();
    return look;
}

}  // namespace game
