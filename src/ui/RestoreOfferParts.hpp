#pragma once

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// What the damaged-save popup's layout hands to its RestoreOffer: the popup, its two texts,
/// the RESTORE and NEW GAME pair shown when there is a backup to offer, and OK when there is not.
struct RestoreOfferParts {
    engine::SceneObject* root = nullptr;  // hidden; carries PopUp
    engine::Text* message = nullptr;
    engine::Text* offer = nullptr;
    engine::SceneObject* offerButtons = nullptr;  // RESTORE and NEW GAME
    engine::Button* ok = nullptr;
};

}  // namespace game
