#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/services/AdService.hpp"
#include "platform/services/HouseAdCard.hpp"
#include "platform/services/HouseAdEmblem.hpp"
#include "platform/services/HouseAdMode.hpp"

namespace engine {

class HouseAdCardView;

/// The game's own rewarded-video service, for a desktop that has no ad network: each "video" is
/// a full-screen card promoting the game, with a countdown. SKIP before the countdown has run
/// out ends the ad skipped, CLOSE after it ends it watched. It is ready a while after it is
/// initialised and again a while after each ad, so a request may find no ad ready. The scripted
/// modes (`HouseAdMode`) stand in for a viewer and a network that misbehave.
///
/// Notices are queued and delivered from this component's update, in the frame, never from
/// inside `show`. Its clock is real time: the countdown runs at its pace whatever the game's
/// time scale.
class HouseAdService : public Component, public AdService {
public:
    /// Seconds of real time.
    struct Timings {
        float adSeconds = 5.0f;          ///< the countdown of one card
        float firstReadySeconds = 3.0f;  ///< from initialise to the first ready ad
        float readyAgainSeconds = 8.0f;  ///< from the end of an ad to the next ready one
    };

    /// `cards` are shown in turn; with none, a plain card stands in. `emblem` draws the picture
    /// at the top of every card (none: the cards have none).
    HouseAdService(HouseAdMode mode, Timings timings, std::vector<HouseAdCard> cards,
                   std::unique_ptr<HouseAdEmblem> emblem = nullptr);
    ~HouseAdService() override;

    void initialise(const std::string& gameId, AdListener& listener) override;
    bool isReady(const std::string& placementId) const override;
    /// Shows the next card. Asked while no ad is ready (or one is on screen), it sends an error
    /// and a failed finish instead.
    void show(const std::string& placementId) override;
    void abandon(const std::string& placementId) override;

    HouseAdMode mode() const { return mode_; }
    const Timings& timings() const { return timings_; }
    /// A card is on screen.
    bool isShowing() const { return phase_ != Phase::Idle; }
    HouseAdCardView& view() const { return *view_; }

protected:
    void onCreate() override;
    void update(float deltaTime) override;

private:
    enum class Phase { Idle, Counting, Watched, Stalled };
    struct Notice {
        enum class Kind { Ready, Error, Start, Finish };
        Kind kind = Kind::Ready;
        std::string text;  // the placement, or the error's message
        AdResult result = AdResult::Finished;
    };

    void queue(Notice::Kind kind, std::string text, AdResult result = AdResult::Finished);
    void advanceReadiness(float seconds);
    void advanceAd(float seconds);
    /// The viewer (or the script) ended the ad with `result`.
    void end(AdResult result);
    /// Takes the card down and starts the wait for the next ad.
    void takeDown();
    void deliverNotices();

    HouseAdMode mode_;
    Timings timings_;
    std::vector<HouseAdCard> cards_;
    std::size_t nextCard_ = 0;
    std::unique_ptr<HouseAdEmblem> emblem_;  // handed to the view when it is built
    std::unique_ptr<HouseAdCardView> view_;

    AdListener* listener_ = nullptr;
    bool initialised_ = false;
    bool ready_ = false;
    float readyIn_ = 0.0f;  // seconds until the next ad is ready
    Phase phase_ = Phase::Idle;
    float elapsed_ = 0.0f;   // seconds the card has been up
    std::string placement_;  // of the ad on screen, or of the last one
    std::vector<Notice> pending_;
    std::vector<Notice> delivering_;
};

}  // namespace engine
