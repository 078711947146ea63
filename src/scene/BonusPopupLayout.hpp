#pragma once
#include <string>

#include "platform/drawing/Color.hpp"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverlayLayout;

/// The popup of a falling bonus (double damage, double income, instant money): its title, its
/// symbol in a ring of its colour, a line that says what it gives, and a close button. The
/// buttons that take the bonus go on `actions`, the free strip at the bottom of the panel.
struct BonusPopupLayout {
    engine::SceneObject* root = nullptr;  // hidden; carries a PopUp
    engine::Text* message = nullptr;      // what the bonus gives ("Your reward is ...")
    engine::SceneObject* actions = nullptr;
    engine::Button* close = nullptr;

    static BonusPopupLayout build(const OverlayLayout& popups, const std::string& name, const std::string& title,
                                  const std::string& symbol, const std::string& message, engine::Color accent);
};

}  // namespace game
