// The house ad service on a bare scene: when it is ready, what it tells its listener and when,
// and the card it puts up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/overlay/Button.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdCardView.hpp"
#include "platform/services/HouseAdService.hpp"
#include "support/FrameTime.hpp"

namespace {

using engine::AdResult;
using engine::HouseAdMode;
using engine::HouseAdService;

using test::kFrame;
constexpr const char* kPlacement = "rewardedVideo";

// Keeps the notices in the order they arrive, so a test can compare the whole sequence. Only a
// start carries its placement, as in "start rewardedVideo"; an end is the bare word "finished",
// "skipped" or "failed".
struct Recorder : engine::AdListener {
    std::vector<std::string> heard;  // "ready", "error", "start", "finish <result>"
    void onAdReady(const std::string&) override { heard.push_back("ready"); }
    void onAdError(const std::string&) override { heard.push_back("error"); }
    void onAdStart(const std::string& placement) override { heard.push_back("start " + placement); }
    void onAdFinish(const std::string&, AdResult result) override {
        heard.push_back(result == AdResult::Finished ? "finished" : result == AdResult::Skipped ? "skipped" : "failed");
    }
};

class HouseAdServiceTest : public ::testing::Test {
protected:
    // Static because Make's default argument calls it, and a default argument cannot use a
    // non-static member function.
    static engine::HouseAdCard Card(std::string title) {
        return {std::move(title), "Hold the building.", "A cop on every floor.", "Survive.", {}, {}, {}};
    }
    HouseAdService& Make(HouseAdMode mode, std::vector<engine::HouseAdCard> cards = {Card("DEADRISE")}) {
        // A countdown of 5 s, 3 s until the first ad is ready and 8 s from one ad to the next. The
        // durations played in the tests are chosen around these three numbers.
        const HouseAdService::Timings timings{5.0f, 3.0f, 8.0f};
        service = &scene.createObject("HouseAds").addComponent<HouseAdService>(mode, timings, std::move(cards));
        service->initialise("4170823", listener);
        return *service;
    }
    void Play(float seconds) {
        // Steps whole frames until the time is covered. The small slack absorbs the rounding error
        // of the summed frames, which could otherwise add one frame too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) scene.step(kFrame);
    }
    void Show() { service->show(kPlacement); }

    engine::Scene scene;
    Recorder listener;
    HouseAdService* service = nullptr;
};

TEST_F(HouseAdServiceTest, TheFirstAdIsReadyAWhileAfterTheStartAndAgainAWhileAfterEachAd) {
    HouseAdService& ads = Make(HouseAdMode::House);
    // 2.9 s and then 3.1 s in all lie on either side of the 3 s wait for the first ad.
    Play(2.9f);
    EXPECT_FALSE(ads.isReady(kPlacement));
    Play(0.2f);
    EXPECT_TRUE(ads.isReady(kPlacement));
    EXPECT_EQ(listener.heard, std::vector<std::string>{"ready"});
    Show();
    EXPECT_FALSE(ads.isReady(kPlacement)) << "one ad at a time";
    // The skip ends the ad, and the 8 s wait runs from there: not ready after 7.9 s, ready after
    // 8.1 s.
    ads.view().skip().click();
    Play(7.9f);
    EXPECT_FALSE(ads.isReady(kPlacement));
    Play(0.2f);
    EXPECT_TRUE(ads.isReady(kPlacement));
}

TEST_F(HouseAdServiceTest, NoticesComeInTheFrameNeverFromInsideShow) {
    Make(HouseAdMode::Instant);
    // Instant mode reports ready in the first frame. That notice is cleared away so that only what
    // Show causes is left to compare.
    scene.step(kFrame);
    listener.heard.clear();
    Show();
    EXPECT_TRUE(listener.heard.empty());
    scene.step(kFrame);
    // A single frame carries the whole ad, and the next ad is announced only after this one has
    // ended.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start rewardedVideo", "finished", "ready"}));
}

TEST_F(HouseAdServiceTest, TheCountdownRunsInRealTimeAndOnlyThenOffersClose) {
    HouseAdService& ads = Make(HouseAdMode::Skip);  // ready at once; skips halfway
    scene.time().setTimeScale(0.0f);                // a paused game does not stop an ad
    Show();
    scene.step(kFrame);
    ASSERT_TRUE(ads.view().isShown());
    // The seconds left are rounded up: just under 5 still reads 5, and one second later, with
    // about 4 left, it reads 4.
    EXPECT_EQ(ads.view().status().text, "AD \u00B7 Reward in 5 s");
    Play(1.0f);
    EXPECT_EQ(ads.view().status().text, "AD \u00B7 Reward in 4 s");
    // 1.0 + 1.6 s takes the ad past 2.5 s, half of the 5 s countdown, where the scripted viewer
    // skips.
    Play(1.6f);
    EXPECT_FALSE(ads.view().isShown());
    EXPECT_EQ(listener.heard.back(), "ready") << "scripted modes are ready again at once";
    // The end of the ad is the last notice but one, because the new ready follows it.
    EXPECT_EQ(listener.heard.at(listener.heard.size() - 2), "skipped");
}

TEST_F(HouseAdServiceTest, CloseBeforeTheEndAndSkipAfterItDoNothing) {
    HouseAdService& ads = Make(HouseAdMode::House);
    Play(3.1f);
    Show();
    Play(1.0f);
    // click returns whether the press took effect, so a hidden button gives false and the ad goes
    // on.
    EXPECT_FALSE(ads.view().close().click()) << "CLOSE is hidden during the countdown";
    // 1.0 + 4.1 s is just past the 5 s countdown, so the reward is earned and the buttons have
    // changed places.
    Play(4.1f);
    EXPECT_FALSE(ads.view().skip().click()) << "SKIP is gone once the reward is earned";
    EXPECT_TRUE(ads.isShowing());
    EXPECT_TRUE(ads.view().close().click());
    // The finish is delivered in the frame after the click, so the listener is read only after
    // this step.
    scene.step(kFrame);
    EXPECT_EQ(listener.heard.back(), "finished");
    EXPECT_FALSE(ads.isShowing());
}

TEST_F(HouseAdServiceTest, ARequestWithNoAdReadyEndsFailedSoNobodyWaits) {
    Make(HouseAdMode::Never);
    // 20 s is far past both the 3 s and the 8 s wait, so a mode that only delayed its ads would
    // have said "ready" by now.
    Play(20.0f);
    Show();
    scene.step(kFrame);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"error", "failed"}));
    EXPECT_FALSE(service->view().isShown());
}

TEST_F(HouseAdServiceTest, AStalledAdErrsNeverFinishesAndGoesWhenAbandoned) {
    HouseAdService& ads = Make(HouseAdMode::Stall);
    scene.step(kFrame);
    listener.heard.clear();
    Show();
    Play(60.0f);
    // In 60 s, twelve times the countdown, the stall is reported once and not repeated, and the
    // card stays up.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start rewardedVideo", "error"}));
    EXPECT_TRUE(ads.view().isShown());
    // Abandoning is what takes a stalled card down; the service is then free for another ad.
    ads.abandon(kPlacement);
    scene.step(kFrame);
    EXPECT_FALSE(ads.view().isShown());
    EXPECT_EQ(listener.heard.back(), "ready") << "no finish for an abandoned ad";
    EXPECT_TRUE(ads.isReady(kPlacement));
}

TEST_F(HouseAdServiceTest, TheCardsAreShownInTurn) {
    HouseAdService& ads = Make(HouseAdMode::Skip, {Card("FIRST"), Card("SECOND")});
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        Show();
        scene.step(kFrame);
        // The title has to be read while the card is up, before the Play below runs past the skip
        // at 2.5 s.
        titles.push_back(ads.view().root().findDescendant("Title")->getComponent<engine::Text>()->text);
        Play(3.0f);
    }
    // The third show goes back to the first card.
    EXPECT_EQ(titles, (std::vector<std::string>{"FIRST", "SECOND", "FIRST"}));
}

}  // namespace
