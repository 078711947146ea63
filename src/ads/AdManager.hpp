#pragma once
#include <functional>
#include <string>

#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/AdService.hpp"

namespace game {

/// The rewarded-video ads. `ShowAd` shows the one placement for a reward of some kind, and the
/// reward runs only when the service reports the ad watched to the end. While an ad is on
/// screen (`SceneContext::IsAdPlaying`) the game's frame work stands still. A request that
/// finds no ad ready, and an ad watched to the end, go to the analytics events.
///
/// An ad that reports an error and then never finishes would hold the game still for ever:
/// after `_errorTimeout` seconds without a finish it counts as failed, the service is told to
/// take it down, and a finish notice that still comes for it is ignored.
class AdManager : public engine::Component, public engine::AdListener, public SingleInstance<AdManager> {
public:
    /// Shows an ad for a reward of kind `type` ("DoubleDamage", "DoubleIncome", "InstantMoney",
    /// "AirDrop", "RestartBossFight"). `onAdFinish` runs once if the ad is watched to the end;
    /// with no ad ready the player is told and it never runs.
    void ShowAd(const std::string& type, std::function<void()> onAdFinish);

    void onAdReady(const std::string& placementId) override;
    void onAdError(const std::string& message) override;
    void onAdStart(const std::string& placementId) override;
    void onAdFinish(const std::string& placementId, engine::AdResult result) override;

    // Designer values, set by the scene before the object wakes.
    std::string GameID;  ///< the game's identifier for the service; empty: the build setting
    std::string placementID = "rewardedVideo";
    /// Kept for a network that has one; the house service shows the game's own cards, which
    /// cost nobody anything, and has no test mode.
    bool testMode = true;
    engine::AdService* _service = nullptr;  ///< none: no ad is ever ready
    /// Seconds of real time an ad that reported an error may go on without finishing; 0 or
    /// less: the build setting.
    float _errorTimeout = 0.0f;

    /// The reward of the ad being shown (the last one asked for).
    std::function<void()> OnRewardedAd;
    /// The kind of reward of the last request.
    std::string typeBuffer;

protected:
    void onCreate() override;
    void onDestroy() override;
    void start() override;
    void update(float deltaTime) override;

private:
    /// The ad on screen counts as failed: no reward, and the game goes on.
    void GiveUpOnAd();
    void EndAd();

    bool _isShowing = false;           // an ad was shown and has not ended
    float _secondsSinceError = -1.0f;  // since the showing ad's first error; negative: none yet
};

}  // namespace game
