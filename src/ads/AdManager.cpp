/*
 * Carries a reward request to the ad service and its outcome back to the game. ShowAd keeps the
 * callback and raises the scene's IsAdPlaying flag; either the service's finish notice or the
 * error timeout counted in update lowers it again through EndAd. Whichever ending comes first
 * clears _isShowing, which makes the other do nothing.
 */
#include "ads/AdManager.hpp"

#include "ads/IAdNotices.hpp"
#include "analytics/FacebookManager.hpp"
#include "core/BuildSettings.hpp"
#include "core/SceneContext.hpp"
#include "platform/base/Log.hpp"
#include "platform/scene/Scene.hpp"

namespace game {

namespace {
constexpr const char* kFailedWarning = "The ad did not finish due to an error.";
}

void AdManager::onCreate() {
    if (!ClaimInstance()) return;
    // Each blank setting is filled on its own: a scene that sets GameID but leaves the timeout at
    // 0 keeps its id and takes only the build's timeout.
    if (GameID.empty() || _errorTimeout <= 0.0f) {
        const auto& build = SceneContext::Of(scene()).Build();
        if (GameID.empty()) GameID = build->AdGameId();
        if (_errorTimeout <= 0.0f) _errorTimeout = build->AdErrorTimeoutSeconds();
    }
}

void AdManager::onDestroy() { ReleaseInstance(); }

void AdManager::start() {
    if (IsTheInstance() && _service) _service->initialise(GameID, *this);
}

void AdManager::update(float) {
    if (!_isShowing || _secondsSinceError < 0.0f) return;
    // Real time: a stuck ad is given up on at the same pace whatever the game's time scale.
    _secondsSinceError += scene().time().unscaledDeltaTime();
    if (_secondsSinceError >= _errorTimeout) GiveUpOnAd();
}

void AdManager::ShowAd(const std::string& type, std::function<void()> onAdFinish) {
    // Stored before the readiness test because FailAd reports it too, not only a watched ad.
    typeBuffer = type;
    if (!_service || !_service->isReady(placementID)) {
        FacebookManager::FailAd(scene(), typeBuffer);
        if (auto* notices = SceneContext::Of(scene()).Instance<IAdNotices>()) notices->ShowAdNotReady();
        return;
    }
    // All of this is set before show: a finish notice arriving from inside that call would
    // otherwise find _isShowing false and lose the reward.
    SceneContext::Of(scene()).IsAdPlaying = true;
    OnRewardedAd = std::move(onAdFinish);
    _isShowing = true;
    _secondsSinceError = -1.0f;
    _service->show(placementID);
}

void AdManager::onAdReady(const std::string&) {}

void AdManager::onAdError(const std::string& message) {
    engine::Log::info("onAdError: {}", message);
    // Errors only start the clock: the ad may still finish.
    if (_isShowing && _secondsSinceError < 0.0f) _secondsSinceError = 0.0f;
}

void AdManager::onAdStart(const std::string&) {}

void AdManager::onAdFinish(const std::string& placementId, engine::AdResult result) {
    engine::Log::info("onAdFinish: {}", placementId);
    // An ad already given up on has had its ending: a late reward would be a second one.
    if (!_isShowing) return;
    // The flags drop before the reward runs, so the callback already finds IsAdPlaying false.
    EndAd();
    switch (result) {
        case engine::AdResult::Failed: engine::Log::warning(kFailedWarning); break;
        case engine::AdResult::Skipped: break;
        case engine::AdResult::Finished:
            if (OnRewardedAd) OnRewardedAd();
            FacebookManager::Ad(scene(), typeBuffer);
            break;
    }
}

void AdManager::GiveUpOnAd() {
    engine::Log::info("The ad gave no finish notice within {} s of its error", _errorTimeout);
    // Ending first means that a finish notice sent from inside abandon is ignored and pays no
    // reward.
    EndAd();
    if (_service) _service->abandon(placementID);
    engine::Log::warning(kFailedWarning);
}

void AdManager::EndAd() {
    _isShowing = false;
    _secondsSinceError = -1.0f;
    SceneContext::Of(scene()).IsAdPlaying = false;
}

}  // namespace game
