#pragma once
#include <string>

#include "platform/base/Color.hpp"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverlayLayout;

/// The popup of a falling bonus (double damage, double income, instant money): its title, its
/// symbol in a ring of its colour, a line that says what it gives, a close button, and at the
/// bottom the two ways to take it: TAKE (the plain bonus) and WATCH AD (the improved one), each
/// with a note of what it gives. Behind TAKE lies a hint for when only the video is on offer.
struct BonusPopupLayout {
    /// How many plain bonuses a watched video gives: the coefficient of every WATCH AD button.
    static constexpr int videoCoefficient = 3;
    /// The names of the two buttons, as a driver of the game finds them.
    static constexpr const char* takeName = "Take";
    static constexpr const char* watchAdName = "WatchAd";

    engine::SceneObject* root = nullptr;  // hidden; carries a PopUp
    engine::Text* message = nullptr;      // what the bonus gives ("Your reward is ...")
    engine::SceneObject* actions = nullptr;
    engine::Button* take = nullptr;
    engine::Text* takeNote = nullptr;  // "1 MIN"
    engine::Button* watchAd = nullptr;
    engine::Text* watchAdNote = nullptr;  // "3 MIN"
    engine::Button* close = nullptr;

    static BonusPopupLayout build(const OverlayLayout& popups, const std::string& name, const std::string& title,
                                  const std::string& symbol, const std::string& message, engine::Color accent,
                                  const std::string& takeNote, const std::string& watchAdNote);
};

}  // namespace game
