#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "platform/base/Color.hpp"
#include "platform/base/Rect.hpp"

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

    // The popups' panel and button looks.
    static constexpr PanelLook panelLook{palette::PopupPanel, 26.0f, palette::PopupPanelEdge, 3.0f};
    static constexpr PanelLook goLook{palette::GoGreen, 20.0f, palette::GoGreenEdge, 3.0f};         // upgrade, take
    static constexpr PanelLook calmLook{palette::CalmBlue, 20.0f, palette::CalmBlueEdge, 3.0f};     // stay, links
    static constexpr PanelLook stopLook{palette::DangerRed, 20.0f, palette::DangerRedEdge, 3.0f};   // quit
    static constexpr PanelLook quietLook{palette::QuietGrey, 20.0f, palette::QuietGreyEdge, 3.0f};  // cancel, close
};

}  // namespace game
