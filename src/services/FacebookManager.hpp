#pragma once
#include <string>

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
    /// "Cant show ad": no ad was ready for a reward of kind `type`.
    static void FailAd(engine::Scene& scene, const std::string& type);
    /// "fb_mobile_add_to_wishlist", then "Ad shown": an ad for a reward of kind `type` was watched.
    static void Ad(engine::Scene& scene, const std::string& type);
};

}  // namespace game
