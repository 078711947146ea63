#pragma once

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverlayLayout;

/// The popup shown after a start that found the saved game damaged: where the file was kept and,
/// when there is a whole backup, the offer to restore it (RESTORE, NEW GAME), else one OK.
struct RestoreOfferPopupLayout {
    engine::SceneObject* root = nullptr;  // hidden; carries PopUp
    engine::Text* message = nullptr;
    engine::Text* offer = nullptr;
    engine::SceneObject* offerButtons = nullptr;
    engine::Button* restore = nullptr;
    engine::Button* newGame = nullptr;
    engine::Button* ok = nullptr;

    static RestoreOfferPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
