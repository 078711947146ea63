#pragma once
#include "platform/drawing/ScreenLayer.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

class Graphic;
class Painter;

/// The root of an overlay drawn over the world in screen pixels: the HUD and its popups. Every
/// active object below it is drawn in hierarchy order: a parent before its children, a sibling
/// before the later ones (`SceneObject::siblingIndex`), so later siblings and children lie on top.
/// Overlays draw lowest `sortingOrder` first. An overlay inside another one is drawn as part of it.
class Overlay : public Component, public ScreenLayer {
public:
    /// The whole screen: where the children of the overlay root are laid out.
    Widget::Layout rootLayout() const;
    /// True when this overlay lies inside another overlay's tree.
    bool isNested() const override;

    /// Draws every active element below the root.
    void draw(Painter& painter) const override;
    /// The topmost (last drawn) enabled graphic that takes presses and covers `screenPoint`, or nullptr.
    Graphic* raycast(glm::vec2 screenPoint) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void drawChildren(const SceneObject& parent, const Widget::Layout& layout, Painter& painter) const;
    void raycastChildren(const SceneObject& parent, const Widget::Layout& layout, glm::vec2 point, Graphic*& hit) const;
};

}  // namespace engine
