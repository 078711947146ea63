/*
 * Plays house ads as a small state machine stepped once a frame. `show` moves it from Idle to
 * Counting (or Stalled), `advanceAd` moves it on to Watched, and a button, the script or `abandon`
 * brings it back to Idle through `takeDown`, which also arranges the next ready ad. Whatever the
 * listener should hear goes into a queue that `update` empties at the end of the frame, so no
 * caller is called back from inside its own request. The component must be created before an ad is
 * shown, because `onCreate` builds the card view.
 */
#include "platform/services/HouseAdService.hpp"

#include <utility>

#include "platform/base/Log.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/HouseAdCardView.hpp"

namespace engine {

HouseAdService::HouseAdService(HouseAdMode mode, Timings timings, std::vector<HouseAdCard> cards,
                               std::unique_ptr<HouseAdEmblem> emblem)
    : mode_(mode), timings_(timings), cards_(std::move(cards)), emblem_(std::move(emblem)) {
    // At least one card must exist: `show` indexes the list and takes a remainder by its size.
    if (cards_.empty()) cards_.push_back(HouseAdCard{"ADVERTISEMENT", "", "", "", {}, {}, {}});
    // An ad's notices come a few at a time: no allocation once the queues have grown to that.
    pending_.reserve(8);
    // Both queues are reserved because they swap roles at each delivery.
    delivering_.reserve(8);
}

// Defined here, where HouseAdCardView is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
HouseAdService::~HouseAdService() = default;

void HouseAdService::onCreate() {
    // The emblem moves into the view, so `emblem_` is null from here on.
    view_ = std::make_unique<HouseAdCardView>(scene(), object(), std::move(emblem_));
    view_->skip().onClick.add([this] {
        // The phase check lets a press count only while its button's offer stands, so one ad
        // cannot be ended twice.
        if (phase_ == Phase::Counting) end(AdResult::Skipped);
    });
    view_->close().onClick.add([this] {
        if (phase_ == Phase::Watched) end(AdResult::Finished);
    });
}

void HouseAdService::initialise(const std::string& gameId, AdListener& listener) {
    listener_ = &listener;
    initialised_ = true;
    // The mode's number indexes the name table, so the enum and the table must keep the same
    // order.
    Log::info("House ads for game {} ({})", gameId, houseAdModeNames[static_cast<std::size_t>(mode_)]);
    if (mode_ == HouseAdMode::House) {
        readyIn_ = timings_.firstReadySeconds;
    } else if (mode_ != HouseAdMode::Never) {
        // Scripted modes skip the wait. In `Never` neither branch runs, `ready_` stays false, and
        // each `show` is refused.
        ready_ = true;
        queue(Notice::Kind::Ready, placement_);
    }
}

// One readiness serves all placements, so the id is not looked at.
bool HouseAdService::isReady(const std::string&) const { return ready_ && phase_ == Phase::Idle; }

void HouseAdService::show(const std::string& placementId) {
    if (!isReady(placementId)) {
        // A request the service cannot serve still ends, so that nobody waits for it.
        queue(Notice::Kind::Error, "no ad of " + placementId + " is ready");
        queue(Notice::Kind::Finish, placementId, AdResult::Failed);
        return;
    }
    placement_ = placementId;
    ready_ = false;
    queue(Notice::Kind::Start, placement_);
    if (mode_ == HouseAdMode::Instant) {
        // Queues Start, Finish and then Ready within this call; the listener hears them in that
        // order at the next delivery.
        end(AdResult::Finished);
        return;
    }
    view_->show(cards_[nextCard_], timings_.adSeconds);
    // Takes the cards in turn: with three, the indices run 0, 1, 2, 0.
    nextCard_ = (nextCard_ + 1) % cards_.size();
    elapsed_ = 0.0f;
    phase_ = Phase::Counting;
    if (mode_ == HouseAdMode::Stall) {
        // `advanceAd` ignores this phase and neither button ends it, so the card stays up until
        // `abandon`.
        phase_ = Phase::Stalled;
        view_->showStalled();
        queue(Notice::Kind::Error, "the video of " + placement_ + " stopped loading");
    }
}

void HouseAdService::abandon(const std::string&) {
    // Skips `end`, so no Finish is queued. With no ad up, nothing may happen: `takeDown` would
    // restart the wait or announce readiness again.
    if (isShowing()) takeDown();
}

void HouseAdService::update(float) {
    // Real time: the settings popup stops the game's time, not an ad's countdown.
    const float seconds = scene().time().unscaledDeltaTime();
    if (initialised_) {
        advanceReadiness(seconds);
        advanceAd(seconds);
    }
    // Runs last, so notices queued by the steps above go out in the same frame.
    deliverNotices();
}

void HouseAdService::advanceReadiness(float seconds) {
    if (ready_ || isShowing() || mode_ != HouseAdMode::House) return;
    readyIn_ -= seconds;
    if (readyIn_ > 0.0f) return;
    ready_ = true;
    queue(Notice::Kind::Ready, placement_);
}

void HouseAdService::advanceAd(float seconds) {
    if (phase_ != Phase::Counting) return;
    elapsed_ += seconds;
    // The scripted viewers act halfway through the countdown, so the card is seen first.
    const bool halfway = elapsed_ >= 0.5f * timings_.adSeconds;
    // The scripted endings are tested before the full countdown, so they win even if one long step
    // passes both marks. With 5 seconds they act from 2.5 on.
    if (mode_ == HouseAdMode::Fail && halfway) {
        queue(Notice::Kind::Error, "the video of " + placement_ + " broke off");
        end(AdResult::Failed);
    } else if (mode_ == HouseAdMode::Skip && halfway) {
        end(AdResult::Skipped);
    } else if (elapsed_ >= timings_.adSeconds) {
        phase_ = Phase::Watched;
        view_->showWatched();
    } else {
        view_->showCountdown(timings_.adSeconds - elapsed_, timings_.adSeconds);
    }
}

void HouseAdService::end(AdResult result) {
    // Finish is queued before `takeDown` can queue Ready, so the listener hears the old ad end
    // before the next is offered.
    queue(Notice::Kind::Finish, placement_, result);
    takeDown();
}

void HouseAdService::takeDown() {
    view_->hide();
    phase_ = Phase::Idle;
    if (mode_ == HouseAdMode::House) {
        readyIn_ = timings_.readyAgainSeconds;
    } else if (mode_ != HouseAdMode::Never) {
        ready_ = true;
        queue(Notice::Kind::Ready, placement_);
    }
}

void HouseAdService::queue(Notice::Kind kind, std::string text, AdResult result) {
    // The notice owns its text, so a later `show` that changes `placement_` cannot alter one still
    // waiting.
    pending_.push_back(Notice{kind, std::move(text), result});
}

void HouseAdService::deliverNotices() {
    // Without a listener the notices stay queued until `initialise` supplies one.
    if (pending_.empty() || !listener_) return;
    // A listener may ask for the next ad while it hears this one: its notices wait for the next frame.
    std::swap(pending_, delivering_);
    for (const Notice& notice : delivering_) {
        switch (notice.kind) {
            case Notice::Kind::Ready: listener_->onAdReady(notice.text); break;
            case Notice::Kind::Error: listener_->onAdError(notice.text); break;
            case Notice::Kind::Start: listener_->onAdStart(notice.text); break;
            case Notice::Kind::Finish: listener_->onAdFinish(notice.text, notice.result); break;
        }
    }
    // Clearing keeps the capacity, so the next swap hands `pending_` an empty queue with its
    // memory still in place.
    delivering_.clear();
}

}  // namespace engine
