/*
 * Polls the keyboard each frame and flips the application's full-screen state on a shortcut.
 */
#include "ui/FullscreenSwitch.hpp"

#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/system/Application.hpp"

namespace game {

void FullscreenSwitch::update(float) {
    const engine::Input& input = scene().system<engine::Input>();
    // Return counts only as it goes down, so holding Alt+Return switches once.
    const bool asked =
        input.keyDown(engine::Key::F11) || (input.keyDown(engine::Key::Return) && input.keyHeld(engine::Key::Alt));
    if (!asked) return;
    auto& application = scene().system<engine::Application>();
    application.setFullscreen(!application.fullscreen());
}

}  // namespace game
