#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// The desktop's habit: F11, or Alt+Return, switches between the window and the whole screen,
/// whatever the game is doing (a popup open, a video playing, the game paused).
class FullscreenSwitch : public engine::Component {
protected:
    void update(float deltaTime) override;
};

}  // namespace game
