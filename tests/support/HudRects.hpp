#pragma once
#include <string>
#include <vector>

#include "platform/base/Rect.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"

namespace test {

/// An element of an overlay that draws something, and where it lies on the screen (pixels from
/// the bottom-left corner).
struct HudRect {
    std::string name;
    engine::Rect rect;
};

/// Every shown element under `overlay` that draws something.
inline std::vector<HudRect> DrawnRects(const engine::SceneObject& overlay) {
    std::vector<HudRect> rects;
    auto visit = [&](auto&& self, const engine::SceneObject& object) -> void {
        if (!object.activeSelf()) return;
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            if (graphic && graphic->color.a > 0.0f)
                rects.push_back({object.name(), engine::Widget::layoutOf(object).rect()});
        }
        for (const engine::SceneObject* child : object.children()) self(self, *child);
    };
    for (const engine::SceneObject* child : overlay.children()) visit(visit, *child);
    return rects;
}

}  // namespace test
