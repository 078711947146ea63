#pragma once
#include <vector>

#include "platform/scene/Handle.hpp"
#include "platform/scene/Scene.hpp"

namespace engine {
class SceneObject;
}

namespace game {

/// The screens that cover the game (popups) and the lessons' hints that wait behind them. A
/// hand pointing at the building or the HUD means nothing while a popup asks something else of
/// the player, and drawn over the popup it hides what the popup says: so while any such screen
/// is up, every hint its lesson asks for waits hidden, and it comes back once the last screen
/// has gone, if its lesson still asks for it then. A hint that waits keeps its lesson's place in
/// the one-hint-at-a-time rule.
class ModalLayer : public engine::SceneSystem {
public:
    explicit ModalLayer(engine::Scene&) {}

    /// The layer of `scene`'s run.
    static ModalLayer& Of(engine::Scene& scene) { return scene.system<ModalLayer>(); }

    /// A screen that covers the game was shown: every hint goes at once.
    void Opened();
    /// One was hidden again. The hints come back at the tutorial's next frame (ShowWaitingHints),
    /// not here: a screen also goes when the whole scene is taken down.
    void Closed();
    /// Some screen covers the game.
    bool IsOpen() const { return open_ > 0; }

    /// Shows or hides a part of a lesson's hint (its hand, its veil) as the lesson asks; a part
    /// asked for while a screen covers the game waits hidden.
    void ShowHint(engine::SceneObject* part, bool shown);
    /// Once no screen covers the game, the hints that waited are shown again.
    void ShowWaitingHints();

private:
    int open_ = 0;
    /// The parts their lessons ask for, shown or waiting.
    std::vector<engine::ObjectHandle> wanted_;
};

}  // namespace game
