/*
 * Stands in for a rewarded-video service by remembering one placement: show records it, abandon
 * drops it, and DeliverNotices sends its start and finish to the listener that initialise stored.
 */
#include "support/ScriptedAdService.hpp"

#include <utility>

#include "ads/AdManager.hpp"

namespace test {

void ScriptedAdService::Serve(game::AdManager& ads) {
    ads._service = this;
    initialise(ads.GameID, ads);
}

void ScriptedAdService::initialise(const std::string&, engine::AdListener& listener) { listener_ = &listener; }

bool ScriptedAdService::isReady(const std::string&) const { return ready; }

void ScriptedAdService::show(const std::string& placementId) {
    ++shown;
    onScreen_ = placementId;
}

void ScriptedAdService::abandon(const std::string& placementId) {
    if (onScreen_ == placementId) onScreen_.clear();
}

void ScriptedAdService::DeliverNotices() {
    if (onScreen_.empty() || !listener_) return;
    // Emptied before the listener runs, so an ad shown from inside a notice waits for the next
    // delivery.
    const std::string placement = std::exchange(onScreen_, {});
    listener_->onAdStart(placement);
    listener_->onAdFinish(placement, result);
}

}  // namespace test
