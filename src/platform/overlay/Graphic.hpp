#pragma once
#include "platform/base/Color.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

class Painter;

/// Something an overlay element shows in its rectangle (a filled image, a text).
class Graphic : public Component {
public:
    /// The colour, multiplied by the tint of a button that targets this graphic.
    Color color = Color::white();
    /// Takes presses: a press on it is the overlay's, not a tap into the scene.
    bool raycastTarget = true;

    /// Draws into the element's rectangle `layout`, coloured `color` times `tint`.
    virtual void draw(Painter& painter, const Widget::Layout& layout, Color tint) = 0;
};

}  // namespace engine
