#pragma once

namespace engine {
class Button;
}

namespace game {

class OverlayLayout;
class SettingsPopup;

/// The settings popup: the music, sound and number-notation switches (each a row with an icon that is lit while
/// the switch is on), the privacy-policy and terms-of-service links, a close button and, in
/// developer builds only, the money shortcut. The game stands still while it shows.
struct SettingsPopupLayout {
    SettingsPopup* popup = nullptr;  // on the popup's root, hidden
    engine::Button* music = nullptr;
    engine::Button* sound = nullptr;
    engine::Button* notation = nullptr;  // lit: scientific notation
    engine::Button* privacyPolicy = nullptr;
    engine::Button* termsOfService = nullptr;
    engine::Button* close = nullptr;
    engine::Button* cheat = nullptr;  // developer builds only; nullptr otherwise

    static SettingsPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
