/*
 * Draws a tree of scene objects as screen graphics and finds which graphic lies under a screen
 * point. Both walks start from the same root layout and pass each child's layout down as the
 * parent layout of the next level, so what is hit matches what is drawn. They must keep the same
 * visiting order, because the hit test takes the last match as the topmost. Enabling and disabling
 * add and remove the overlay in the scene's DrawList.
 */
#include "platform/overlay/Overlay.hpp"

#include "platform/drawing/DrawList.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

Widget::Layout Overlay::rootLayout() const {
    const DrawList* list = scene().findSystem<DrawList>();
    // Without a DrawList in the scene, `layoutSize` stands in for the screen.
    return Widget::Layout{{0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec2(list ? list->screenSize() : layoutSize)};
}

// Starts at the parent so that this overlay does not find itself.
bool Overlay::isNested() const { return object().parent() && object().parent()->getComponentInParent<Overlay>(); }

void Overlay::draw(Painter& painter) const { drawChildren(object(), rootLayout(), painter); }

void Overlay::drawChildren(const SceneObject& parent, const Widget::Layout& layout, Painter& painter) const {
    for (const SceneObject* child : parent.children()) {
        // Skips the child's whole subtree too.
        if (!child->activeSelf()) continue;
        const Widget::Layout own = Widget::layoutIn(*child, layout);
        const Button* button = child->getComponent<Button>();
        for (const auto& component : child->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->enabled()) continue;
            // Only a button on the graphic's own object can tint it; white leaves its colour
            // unchanged.
            const Color tint = button && button->tints(*graphic) ? button->currentTint() : Color::white();
            graphic->draw(painter, own, tint);
        }
        drawChildren(*child, own, painter);
    }
}

Graphic* Overlay::raycast(glm::vec2 screenPoint) const {
    Graphic* hit = nullptr;
    raycastChildren(object(), rootLayout(), screenPoint, hit);
    return hit;
}

void Overlay::raycastChildren(const SceneObject& parent, const Widget::Layout& layout, glm::vec2 point,
                              Graphic*& hit) const {
    for (const SceneObject* child : parent.children()) {
        if (!child->activeSelf()) continue;
        const Widget::Layout own = Widget::layoutIn(*child, layout);
        if (own.rect().contains(point)) {
            for (const auto& component : child->components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->enabled() && graphic->raycastTarget) hit = graphic;
            }
        }
        // Outside the rectangle test, since a child may reach beyond its parent. A later match
        // overwrites `hit`: a panel gives way to an icon on it.
        raycastChildren(*child, own, point, hit);
    }
}

void Overlay::onEnable() { scene().system<DrawList>().add(*this, *this); }
void Overlay::onDisable() { scene().system<DrawList>().remove(*this); }

}  // namespace engine
