/*
 * Starts the analytics service and passes named game events to it, with a log line for each.
 * Enabling, focus and pause changes all lead to CheckActive, which either asks the service to
 * start and lets update deliver its answer, or reports an activation. The static event methods
 * find the component through the scene; without one, or without a service, only the log line is
 * written.
 */
#include "analytics/FacebookManager.hpp"

#include <cstdint>

#include "core/GameManager.hpp"
#include "core/IBuilding.hpp"
#include "core/SceneContext.hpp"
#include "platform/base/Clock.hpp"
#include "platform/base/Log.hpp"
#include "platform/system/Locale.hpp"

namespace game {

void FacebookManager::onCreate() { ClaimInstance(); }

void FacebookManager::onDestroy() { ReleaseInstance(); }

void FacebookManager::onEnable() { CheckActive(); }

void FacebookManager::onApplicationFocus(bool) { CheckActive(); }

void FacebookManager::onApplicationPause(bool) { CheckActive(); }

void FacebookManager::update(float) {
    // The service answers between frames; once it has started there is nothing to wait for.
    if (!_service) return pauseUpdates();
    _service->deliverCompletions();
    // Tested after the delivery, so if that call completes the start, updates stop in the same
    // frame.
    if (_service->isInitialised()) pauseUpdates();
}

void FacebookManager::CheckActive() {
    if (!_service || !IsTheInstance()) return;
    if (!_service->isInitialised()) {
        // The completion may come after this scene is gone (a service shared by several runs):
        // it holds on to the service alone.
        _service->initialise([service = _service] { service->reportActivation(); });
        // The update may have paused itself earlier, and without it the completion would not be
        // delivered from here.
        resumeUpdates();
        return;
    }
    // The completion above leaves this flag false. So a first start reports once through the
    // completion, the next focus or pause change reports a second time and sets the flag, and
    // later changes stop here.
    if (isActivated) return;
    isActivated = true;
    _service->reportActivation();
}

void FacebookManager::Send(engine::Scene& scene, const std::string& name,
                           const engine::AnalyticsParameters& parameters) {
    const FacebookManager* self = Instance(scene);
    if (self && self->_service) self->_service->logEvent(name, 1.0f, parameters);
}

double FacebookManager::TimezoneHours(const engine::Clock& clock) {
    // Two readings, local first: a second that turns between them shows in the result.
    const std::tm local = clock.localTime();
    const std::tm universal = clock.universalTime();
    return engine::Clock::hoursBetween(local, universal);
}

void FacebookManager::LevelUp(engine::Scene& scene) {
    const GameManager* game = GameManager::Instance(scene);
    // With no game in the scene the event still goes out, with level 0.
    const float level = game ? game->CurrentLevel() : 0.0f;
    Send(scene, "LevelUp", {{"New Level", level}});
    engine::Log::info("LevelUp: New Level {}", level);
}

void FacebookManager::OpenLane(engine::Scene& scene) {
    const IBuilding* building = SceneContext::Of(scene).Instance<IBuilding>();
    const auto lanes = static_cast<std::int32_t>(building ? building->Lanes().size() : 0);
    Send(scene, "OpenLane", {{"New Lane", lanes}});
    engine::Log::info("OpenLane: New Lane {}", lanes);
}

void FacebookManager::FailAd(engine::Scene& scene, const std::string& type) {
    // A static method has no clock of its own, so the instance is needed for the time zone as well
    // as for sending.
    if (const FacebookManager* self = Instance(scene))
        Send(scene, "Cant show ad",
             {{"source", type},
              {"Language", engine::Locale::systemLanguage()},
              {"Timezone", TimezoneHours(self->_clock)}});
    engine::Log::info("Cant show ad: {}", type);
}

void FacebookManager::Ad(engine::Scene& scene, const std::string& type) {
    // One watched ad makes two events with the same source, for example "AirDrop" in both.
    const engine::AnalyticsParameters parameters{{"source", type}};
    Send(scene, "fb_mobile_add_to_wishlist", parameters);
    engine::Log::info("fb_mobile_add_to_wishlist: {}", type);
    Send(scene, "Ad shown", parameters);
    engine::Log::info("Ad shown: {}", type);
}

}  // namespace game
