#pragma once
#include <string>

#include "platform/base/Color.hpp"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverlayLayout;
struct Place;

/// One bonus on the HUD (double damage, double income): an icon button that is dim while the
/// bonus is off and lit in its colour while it runs, a bar beside it that empties as the bonus
/// runs out, and the time left ("02:30") under it.
struct BonusTimerLayout {
    engine::SceneObject* button = nullptr;  // the whole piece: hidden in the boss room
    engine::Button* press = nullptr;
    engine::SceneObject* active = nullptr;    // the lit look
    engine::SceneObject* inactive = nullptr;  // the dim look
    engine::Image* durationImage = nullptr;   // fills from the bottom
    engine::Text* duration = nullptr;         // "mm:ss", hidden while the bonus is off

    /// Builds it at `place` (84 x 104 pixels fit it) under `hud`; `symbol` and `caption` make the icon.
    static BonusTimerLayout build(const OverlayLayout& hud, const std::string& name, const Place& place,
                                  const std::string& symbol, const std::string& caption, engine::Color accent);
};

}  // namespace game
