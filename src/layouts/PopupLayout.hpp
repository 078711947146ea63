#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/base/Color.hpp"
#include "platform/base/Rect.hpp"
#include "layouts/OverlayLayout.hpp"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The common frame of a popup: a full-screen root (built hidden) with a dark backdrop that takes
/// every press, so nothing behind the popup is tapped by mistake, and a rounded panel in the
/// middle with a title and a close button in its corner. While it is shown the lessons' hints
/// wait behind it (ModalScreen).
struct PopupLayout {
    /// The close button's name, as a driver of the game finds it.
    static constexpr const char* closeName = "Close";

    engine::SceneObject* root = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;

    /// Builds it under `popups` (the popups' overlay), its panel `panelSize` pixels.
    static PopupLayout build(const OverlayLayout& popups, const std::string& name, glm::vec2 panelSize,
                             const std::string& title);

    /// A popup that leads out by buttons of its own (the corner's close button is not shown):
    /// its title, `symbol` in a ring of `accent` and the lines of `message` under it. Gives the
    /// layout of its panel, for those buttons, and its hidden root in `root`.
    static OverlayLayout buildScreen(const OverlayLayout& popups, const std::string& name, glm::vec2 size,
                                     const std::string& title, const std::string& symbol, engine::Color accent,
                                     const std::string& message, engine::SceneObject*& root);

    /// A dark veil over `parent` around a clear `hole` (fractions of the parent, origin
    /// bottom-left). With `stopsPresses`, presses on it stop there, the hole's too, unseen;
    /// without, it only darkens and every press goes on to what lies beneath.
    static engine::SceneObject& veilAround(const OverlayLayout& parent, const std::string& name,
                                           const engine::Rect& hole, engine::Color color, bool stopsPresses = true);

    // The popups' shared colours and button looks.
    static constexpr PanelLook panelLook{engine::Color::fromBytes(26, 30, 52, 248), 26.0f,
                                         engine::Color::fromBytes(96, 108, 170), 3.0f};
    static constexpr PanelLook goLook{engine::Color::fromBytes(58, 186, 78), 20.0f,  // upgrade, take
                                      engine::Color::fromBytes(184, 255, 170), 3.0f};
    static constexpr PanelLook calmLook{engine::Color::fromBytes(56, 110, 200), 20.0f,  // stay, links
                                        engine::Color::fromBytes(150, 196, 255), 3.0f};
    static constexpr PanelLook stopLook{engine::Color::fromBytes(200, 62, 54), 20.0f,  // quit
                                        engine::Color::fromBytes(255, 160, 150), 3.0f};
    static constexpr PanelLook quietLook{engine::Color::fromBytes(74, 78, 96), 20.0f,  // cancel, close
                                         engine::Color::fromBytes(130, 134, 154), 3.0f};
    static constexpr engine::Color backdrop = engine::Color::fromBytes(4, 5, 12, 170);
    static constexpr engine::Color ink = engine::Color::fromBytes(236, 236, 246);
    static constexpr engine::Color softInk = engine::Color::fromBytes(166, 172, 196);
    static constexpr engine::Color gold = engine::Color::fromBytes(250, 214, 92);
};

}  // namespace game
