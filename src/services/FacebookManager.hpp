#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// The app-events analytics service: milestones and ad outcomes. Until the service is wired,
/// the events are only written to the developer log.
class FacebookManager : public engine::Component {
public:
    /// "LevelUp", with the player's new level.
    static void LevelUp();
    /// "OpenLane", with the number of floors built so far.
    static void OpenLane();
};

}  // namespace game
