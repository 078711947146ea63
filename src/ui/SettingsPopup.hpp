#pragma once
#include "core/Palette.hpp"
#include "platform/base/Color.hpp"
#include "ui/PopUp.hpp"

namespace engine {
class Image;
}

namespace game {

/// The settings popup: the game stands still while it is shown (time scale 0), its switch
/// icons show whether music and sound are on and whether amounts are written in scientific
/// notation, and developer builds offer a money shortcut. It
/// does not take part in the one-popup-at-a-time rule of PopUp.
class SettingsPopup : public PopUp {
public:
    /// Developer shortcut: one million dollars and five level-ups.
    void AddMoneyForCheaters();
    /// The popup's switches. Each turns its setting over and clicks, so that every press is
    /// heard; only turning the effects off is silent, since silence is what it asked for.
    void SwitchMusic();
    void SwitchSounds();
    /// Turns the number-notation switch over; the HUD's amounts show the new notation at once.
    void SwitchNotation();

    // Designer values, set by the scene before the object wakes.
    engine::Image* _Sound = nullptr;
    engine::Image* _Music = nullptr;
    engine::Image* _Notation = nullptr;
    engine::Color _active = engine::Color::white();
    engine::Color _inactive = palette::PlainSwitchOff;

protected:
    void onEnable() override;
    void onDisable() override;
    void update(float deltaTime) override;
};

}  // namespace game
