#pragma once
#include <string>

#include "platform/services/AdService.hpp"

namespace game {
class AdManager;
}

namespace test {

/// A rewarded-video service for tests: ready or not, and every ad it shows ends with `result`.
/// Like a real service it never answers from inside `show`: the start and finish notices of
/// the ad on screen come when the test calls `DeliverNotices`, between frames.
class ScriptedAdService : public engine::AdService {
public:
    explicit ScriptedAdService(bool readyToShow = true, engine::AdResult ending = engine::AdResult::Finished)
        : ready(readyToShow), result(ending) {}

    /// Becomes the service of `ads` and starts, as the scene's start-up would have done.
    void Serve(game::AdManager& ads);

    void initialise(const std::string& gameId, engine::AdListener& listener) override;
    bool isReady(const std::string& placementId) const override;
    void show(const std::string& placementId) override;
    /// A video given up on is simply forgotten: nothing more is delivered for it.
    void abandon(const std::string& placementId) override;

    /// The notices of the ad on screen, if one is: started, then finished with `result`.
    void DeliverNotices();

    bool ready;
    engine::AdResult result;
    int shown = 0;  ///< ads shown so far

private:
    engine::AdListener* listener_ = nullptr;
    std::string onScreen_;  ///< the placement on screen, empty when none
};

}  // namespace test
