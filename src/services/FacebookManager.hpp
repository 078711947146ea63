#pragma once
#include "platform/scene/Component.hpp"

namespace engine {
class Scene;
}

namespace game {

/// The app-events analytics service: milestones and ad outcomes. Until the service is wired,
/// the events are only written to the developer log.
class FacebookManager : public engine::Component {
public:
    /// "LevelUp", with the new level of `scene`'s player.
    static void LevelUp(engine::Scene& scene);
    /// "OpenLane", with the number of floors of `scene`'s building.
    static void OpenLane(engine::Scene& scene);
};

}  // namespace game
