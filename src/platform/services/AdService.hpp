#pragma once
#include <string>

namespace engine {

/// How a shown ad ended.
enum class AdResult { Failed, Skipped, Finished };

/// Hears a rewarded-video ad service. The service delivers every notice on the main thread,
/// between frames, never from inside `show`.
class AdListener {
public:
    virtual ~AdListener() = default;
    /// An ad of `placementId` can be shown now.
    virtual void onAdReady(const std::string& placementId) = 0;
    /// Something went wrong; an ad on screen may or may not finish after this.
    virtual void onAdError(const std::string& message) = 0;
    /// The ad of `placementId` is on screen.
    virtual void onAdStart(const std::string& placementId) = 0;
    /// The ad of `placementId` is gone, with how it ended.
    virtual void onAdFinish(const std::string& placementId, AdResult result) = 0;
};

/// A rewarded-video ad service: the player watches a short video for a reward.
class AdService {
public:
    virtual ~AdService() = default;
    /// Starts the service for the game `gameId`; `listener` hears its notices from now on and
    /// must outlive the service's use.
    virtual void initialise(const std::string& gameId, AdListener& listener) = 0;
    /// An ad of `placementId` could be shown now.
    virtual bool isReady(const std::string& placementId) const = 0;
    /// Shows an ad of `placementId`; its start and finish come as notices.
    virtual void show(const std::string& placementId) = 0;
    /// Takes down the ad of `placementId` that the game has given up on (it reported an error
    /// and never finished); no finish notice follows.
    virtual void abandon(const std::string& placementId) = 0;
};

}  // namespace engine
