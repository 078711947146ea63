/*
 * Passes requests for a rewarded ad to the ad service and acts on its callbacks. start hands this
 * object to the service as listener, ShowAd keeps the reward's type and callback, and onAdFinish
 * uses both once the service reports the result.
 */
#include "services/AdManager.hpp"

#include "core/SceneContext.hpp"
#include "platform/system/Log.hpp"
#include "services/FacebookManager.hpp"
#include "services/IAdNotices.hpp"

namespace game {

void AdManager::onCreate() { ClaimInstance(); }

void AdManager::onDestroy() { ReleaseInstance(); }

void AdManager::start() {
    if (IsTheInstance() && _service) _service->initialise(GameID, *this);
}

void AdManager::ShowAd(const std::string& type, std::function<void()> onAdFinish) {
    typeBuffer = type;
    if (!_service || !_service->isReady(placementID)) {
        FacebookManager::FailAd(scene(), typeBuffer);
        if (auto* notices = SceneContext::Of(scene()).Instance<IAdNotices>()) notices->ShowAdNotReady();
        return;
    }
    // The flag and the callback are set before show, so they are in place even if the service
    // reports back from inside that call.
    SceneContext::Of(scene()).IsAdPlaying = true;
    OnRewardedAd = std::move(onAdFinish);
    _service->show(placementID);
}

void AdManager::onAdReady(const std::string&) {}

void AdManager::onAdError(const std::string& message) { engine::Log::info("onAdError: {}", message); }

void AdManager::onAdStart(const std::string&) {}

void AdManager::onAdFinish(const std::string& placementId, engine::AdResult result) {
    engine::Log::info("onAdFinish: {}", placementId);
    // Cleared for every result, and before the reward runs, so a failed or skipped ad also lets
    // the game go on.
    SceneContext::Of(scene()).IsAdPlaying = false;
    switch (result) {
        case engine::AdResult::Failed:
            engine::Log::warning("The ad did not finish due to an error.");
            break;
        case engine::AdResult::Skipped:
            break;
        case engine::AdResult::Finished:
            if (OnRewardedAd) OnRewardedAd();
            FacebookManager::Ad(scene(), typeBuffer);
            break;
    }
}

}  // namespace game
