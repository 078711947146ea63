/*
 * Turns anchors, pivot, offset and size into a screen rectangle by composing each object's layout
 * with its parent's. `layoutIn` does a single step; `layoutOf` recurses up to the outermost
 * overlay or a parentless object and applies those steps on the way back down, with nothing
 * cached.
 */
#include "platform/overlay/Widget.hpp"

#include "platform/drawing/DrawList.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

void Widget::stretch(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    offset = {0.0f, 0.0f};
    // A margin of 10 in a parent 200 wide gives 200 - 20 = 180, centred by the pivot.
    size = {-2.0f * margin, -2.0f * margin};
}

Rect Widget::screenRect() const { return layoutOf(object()).rect(); }

Widget::Layout Widget::layoutIn(const SceneObject& object, const Layout& parent) {
    glm::vec2 anchorMin{0.0f}, anchorMax{1.0f}, pivot{0.5f}, offset{0.0f}, size{0.0f};
    if (const Widget* widget = object.getComponent<Widget>()) {
        anchorMin = widget->anchorMin;
        anchorMax = widget->anchorMax;
        pivot = widget->pivot;
        offset = widget->offset;
        size = widget->size;
    }
    // Everything here is in the parent's own pixels, before its scale.
    const glm::vec2 spanMin = anchorMin * parent.size;
    const glm::vec2 spanMax = anchorMax * parent.size;
    const glm::vec2 ownSize = spanMax - spanMin + size;
    const glm::vec2 pivotPoint = spanMin + (spanMax - spanMin) * pivot + offset;
    const glm::vec2 ownScale{object.localScale().x, object.localScale().y};
    // Keeps the pivot point fixed under scaling: with width 100, pivot 0.5 and scale 0.8 the edges
    // lie 40 to either side of it.
    const glm::vec2 ownOrigin = pivotPoint - ownScale * pivot * ownSize;
    return Layout{parent.toScreen(ownOrigin), parent.scale * ownScale, ownSize};
}

Widget::Layout Widget::layoutOf(const SceneObject& object) {
    // A nested overlay falls through and is placed like an ordinary child.
    if (const Overlay* overlay = object.getComponent<Overlay>(); overlay && !overlay->isNested())
        return overlay->rootLayout();
    if (!object.parent()) {
        const DrawList* list = object.scene().findSystem<DrawList>();
        const glm::vec2 screen(list ? list->screenSize() : layoutSize);
        return layoutIn(object, Layout{{0.0f, 0.0f}, {1.0f, 1.0f}, screen});
    }
    return layoutIn(object, layoutOf(*object.parent()));
}

}  // namespace engine
