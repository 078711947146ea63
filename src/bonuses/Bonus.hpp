#pragma once
#include <functional>

#include "platform/scene/Component.hpp"

namespace game {

/// A falling bonus icon. It falls down its own axis at 10 x `_speed` units of its parent a
/// second and is removed once it has fallen `height` below its parent's origin (past the bottom
/// of the screen, untapped). A tap takes it: `OnClick` opens its popup and removes it. It stands
/// still while a rewarded video plays.
class Bonus : public engine::Component {
public:
    /// Stores what a tap does and the falling speed factor; `height` becomes the HUD's height
    /// plus this icon's own.
    void Init(std::function<void()> clickBehaviour, float speed);
    /// The tap: runs the click action, if any, and removes the icon. A second tap on an icon
    /// already taken does nothing.
    void OnClick();

    /// Fall distance below the parent's origin at which the icon is removed (parent's units).
    float height = 0.0f;
    /// The height of the icon's own rectangle, in its parent's units (designer value).
    float _rectHeight = 0.0f;

protected:
    void update(float deltaTime) override;

private:
    std::function<void()> _clickBehaviour;
    float _speed = 0.0f;
    bool _taken = false;
};

}  // namespace game
