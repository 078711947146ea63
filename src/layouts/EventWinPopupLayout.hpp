#pragma once

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class OverlayLayout;
class RisingAmount;

/// The screen of a running-man chase won, in the popups' overlay: the civilian saved, what it
/// paid ("+ $ 45K", counted up as it opens), and one button that closes it.
struct EventWinPopupLayout {
    engine::SceneObject* root = nullptr;  // hidden; carries a PopUp
    engine::Button* ok = nullptr;
    RisingAmount* prize = nullptr;

    /// The button's name, for whatever presses it by name.
    static constexpr const char* okName = "Great";

    static EventWinPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
