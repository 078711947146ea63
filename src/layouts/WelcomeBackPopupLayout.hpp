#pragma once

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverlayLayout;

/// The welcome-back popup, shown once after the welcome picture when the start paid for a real
/// absence: how long the game was closed and what the building earned, with OK and ▶ x2 (a video
/// that pays the time away once more). It is read at a glance, so the player's first press
/// anywhere else on it closes it, OK or not, and that press does nothing else.
struct WelcomeBackPopupLayout {
    /// The OK button's name, as a driver of the game finds it.
    static constexpr const char* okName = "OK";
    static constexpr const char* doubleName = "Double";

    engine::SceneObject* root = nullptr;  // hidden; carries PopUp
    engine::Text* message = nullptr;
    engine::Button* ok = nullptr;
    engine::Button* doubleIt = nullptr;  // ▶ x2: the time away's pay again, after a video
    engine::Button* dismiss = nullptr;   // the whole popup around OK: backdrop, panel and text

    static WelcomeBackPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
