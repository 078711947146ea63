#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class OverlayLayout;

/// The short call to look at the street while a civilian is chased there and the player has
/// scrolled up: a banner above the floor buttons and an arrow down toward the ground floor. It
/// takes no presses, so the building under it can still be tapped and dragged.
struct EventReminderLayout {
    engine::SceneObject* root = nullptr;  // hidden

    static EventReminderLayout build(const OverlayLayout& hud);
};

}  // namespace game
