#pragma once
#include <string>

#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/AnalyticsService.hpp"

namespace engine {
class Clock;
class Scene;
}  // namespace engine

namespace game {

/// The app-events analytics: milestones and ad outcomes, each sent to the analytics service and
/// written to the developer log. It starts the service when it wakes and reports the app's
/// activations as the player starts it and comes back to it.
class FacebookManager : public engine::Component, public SingleInstance<FacebookManager> {
public:
    /// Reports the time zone of `clock`, which must outlive the component.
    explicit FacebookManager(const engine::Clock& clock) : _clock(clock) {}

    /// "LevelUp", with the new level of `scene`'s player.
    static void LevelUp(engine::Scene& scene);
    /// "OpenLane", with the number of floors of `scene`'s building.
    static void OpenLane(engine::Scene& scene);
    /// "Cant show ad": no ad was ready for a reward of kind `type`.
    static void FailAd(engine::Scene& scene, const std::string& type);
    /// "fb_mobile_add_to_wishlist", then "Ad shown": an ad for a reward of kind `type` was watched.
    static void Ad(engine::Scene& scene, const std::string& type);

    /// Starts the service if it has not started (it reports an activation once it has);
    /// otherwise reports this run's second activation, the first time only.
    void CheckActive();

    /// This component has reported an activation of its own in this run.
    bool isActivated = false;

    // Set by the scene before the object wakes.
    engine::AnalyticsService* _service = nullptr;  ///< none: the events go to the developer log only

protected:
    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void update(float deltaTime) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    /// Sends `name` with the value 1 to the scene's service, if it has one.
    static void Send(engine::Scene& scene, const std::string& name, const engine::AnalyticsParameters& parameters);
    static double TimezoneHours(const engine::Clock& clock);

    const engine::Clock& _clock;
};

}  // namespace game
