#pragma once

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverlayLayout;

/// The welcome-back popup, shown once after the welcome picture when the start paid for the time
/// the game was closed: how long it was closed and what the building earned, with one OK.
struct WelcomeBackPopupLayout {
    /// The OK button's name, as a driver of the game finds it.
    static constexpr const char* okName = "OK";

    engine::SceneObject* root = nullptr;  // hidden; carries PopUp
    engine::Text* message = nullptr;
    engine::Button* ok = nullptr;

    static WelcomeBackPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
