#pragma once

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class OverlayLayout;
class Quitter;

/// The quit popup, shown by the back key: the building is saved as it opens; the quit button (or
/// the back key once more) ends the game, the stay button and the close button go back to it.
struct QuitPopupLayout {
    engine::SceneObject* root = nullptr;  // hidden; carries PopUp and Quitter
    Quitter* quitter = nullptr;
    engine::Button* quit = nullptr;
    engine::Button* stay = nullptr;
    engine::Button* close = nullptr;

    static QuitPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
