// The rewarded ads on the game's own scene, headless, with the house ad service in each of its
// modes: what the player sees, what is granted and what the analytics are asked to send.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdManager.hpp"
#include "core/BuildSettings.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "floors/Lane.hpp"
#include "platform/base/Log.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdService.hpp"
#include "support/CaseName.hpp"
#include "support/FloorFixture.hpp"
#include "support/ShippedAssets.hpp"
#include "support/UiFlowFixture.hpp"

namespace {

using engine::HouseAdMode;
using engine::Log;

// Matched as a fragment at Warning level. The failing and stalling cases must log it, while a
// skipped ad must not, which is how the tests tell a player's choice from an error.
constexpr const char* kFailedWarning = "The ad did not finish due to an error.";

// Each test opens the scene in one ad mode, asks for an ad and then plays simulated time. The
// accessors look their objects up in the current scene on every call, so they are usable only
// between opening the scene and resetting it.
class AdManagerTest : public test::UiFlowFixture {
protected:
    // The mode has to be in place before Open sets the scene up. Clearing the log afterwards means
    // that Logged sees only what the test itself causes, not lines from the start-up.
    void OpenWith(std::optional<HouseAdMode> mode) {
        adMode = mode;
        Open();
        logged.clear();
    }
    /// Opens the house service and waits until its first ad is ready.
    void OpenWithReadyAd() {
        OpenWith(HouseAdMode::House);
        // Waiting for the build's own delay keeps the tests valid when that setting changes. The
        // assertion after it ends only this helper on failure, not the test that called it.
        Play(Build().AdFirstReadySeconds());
        ASSERT_TRUE(Service().isReady("rewardedVideo"));
    }

    const game::BuildSettings& Build() const { return *build; }
    game::AdManager& Ads() const { return *game::AdManager::Instance(*scene); }
    // Dereferences the component without a check, so it must not be called in a scene opened with
    // no mode, which has no service.
    engine::HouseAdService& Service() const { return *Object("HouseAds").getComponent<engine::HouseAdService>(); }
    // The scene-wide flag is separate from the card's visibility. The tests check both, since the
    // game could resume with the card still up, or the reverse.
    bool AdPlaying() const { return game::SceneContext::Of(*scene).IsAdPlaying; }
    bool CardShown() const { return Shown("HouseAdCard"); }
    std::string CardStatus() const { return Object("Status", "HouseAdCard").getComponent<engine::Text>()->text; }

    /// Asks for an ad as a bonus popup would; the reward counts into `rewards`.
    void Ask(const std::string& type) {
        // The callback only counts, so a reward granted twice shows up as 2 instead of passing
        // unnoticed. The frame stepped afterwards lets the request take effect before the test
        // looks at the scene.
        Ads().ShowAd(type, [this] { ++rewards; });
        scene->step(kFrame);
    }
    // Looks at one level only. Warnings must be asked for by level, or the default Info search
    // would miss them.
    bool Logged(const std::string& fragment, Log::Level level = Log::Level::Info) const {
        return logged.contains(level, fragment);
    }

    int rewards = 0;
    // Read from the shipped folder, so the waits taken from it follow the settings the game ships
    // with.
    const std::shared_ptr<const game::BuildSettings> build =
        game::BuildSettings::Load(testing_support::shippedFolder());
};

// --- no ad ready ---------------------------------------------------------------------------------

struct NotReadyCase {
    std::string name;
    std::optional<HouseAdMode> mode;  // none: a scene without a service
    float waitSeconds;                // after the welcome picture, before asking
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const NotReadyCase& c, std::ostream* out) { *out << c.name; }

class AdNotReady : public AdManagerTest, public testing::WithParamInterface<NotReadyCase> {};

TEST_P(AdNotReady, TheRewardNeverRunsAndTheNoticeShowsForAMoment) {
    OpenWith(GetParam().mode);
    // The house case works only while its 1 s wait is shorter than the build's first-ready delay.
    // The Never case waits 5 s to show that time does not make an ad ready there.
    Play(GetParam().waitSeconds);
    Ask("AirDrop");
    EXPECT_FALSE(AdPlaying());
    EXPECT_TRUE(Logged("Cant show ad: AirDrop")) << "the analytics hear of it, by source";
    EXPECT_TRUE(Shown("AdNotReady"));
    // Ask has already stepped one frame, so this ends a little after 0.7 s, still short of 0.75 s.
    // The next 0.1 s carries the clock past 0.8 s, when the notice must be gone.
    Play(0.7f);
    EXPECT_TRUE(Shown("AdNotReady")) << "the notice stays for 0.75 s";
    Play(0.1f);
    EXPECT_FALSE(Shown("AdNotReady"));
    // Leaves time for a reward or an event that would come late, after the notice has gone.
    Play(10.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Logged("Ad shown"));
}

INSTANTIATE_TEST_SUITE_P(AdManager, AdNotReady,
                         testing::Values(NotReadyCase{"NeverMode", HouseAdMode::Never, 5.0f},
                                         NotReadyCase{"HouseAdsJustAfterTheStart", HouseAdMode::House, 1.0f},
                                         NotReadyCase{"NoServiceAtAll", std::nullopt, 0.0f}),
                         test::CaseName{});

// --- the ad on screen ----------------------------------------------------------------------------

TEST_F(AdManagerTest, AWatchedAdRewardsOnceWhenClosedAfterTheCountdown) {
    OpenWithReadyAd();
    Ask("DoubleDamage");
    EXPECT_TRUE(AdPlaying());
    EXPECT_TRUE(CardShown());
    // A frame of the countdown has already passed inside Ask, and the label still shows the full
    // 5.
    EXPECT_EQ(CardStatus(), "AD \u00B7 Reward in 5 s");
    EXPECT_TRUE(Shown("Skip")) << "skipping is offered until the end";
    EXPECT_FALSE(Shown("Close"));

    // Together with the frame in Ask this goes just past the end of the countdown, so SKIP has
    // given way to CLOSE.
    Play(Build().AdSeconds());
    EXPECT_EQ(CardStatus(), "AD \u00B7 Reward earned");
    EXPECT_FALSE(Shown("Skip"));
    EXPECT_EQ(rewards, 0) << "the reward waits for CLOSE";
    EXPECT_TRUE(AdPlaying());

    // Closing is the step that pays. Everything checked up to here must hold with the reward still
    // at 0.
    TapWidget("Close", "HouseAdCard");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Logged("Ad shown: DoubleDamage")) << "after the reward, by source";
    EXPECT_FALSE(AdPlaying());
    EXPECT_FALSE(CardShown());
    Play(10.0f);
    EXPECT_EQ(rewards, 1) << "exactly once";
}

TEST_F(AdManagerTest, ASkippedAdResumesTheGameWithoutReward) {
    OpenWithReadyAd();
    Ask("InstantMoney");
    // Still within the countdown, where SKIP is on offer and no reward has been earned.
    Play(2.0f);
    TapWidget("Skip", "HouseAdCard");
    EXPECT_FALSE(AdPlaying());
    EXPECT_FALSE(CardShown());
    // The extra second would bring out a reward or a warning that arrives after the card has
    // closed.
    Play(1.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Logged("Ad shown"));
    EXPECT_FALSE(Logged(kFailedWarning, Log::Level::Warning));
}

TEST_F(AdManagerTest, TheNextAdIsReadyAWhileAfterTheLastOne) {
    OpenWithReadyAd();
    Ask("DoubleIncome");
    // Skipped after barely a frame, yet the ad counts as used: the next request is refused exactly
    // as if no ad had ever loaded.
    TapWidget("Skip", "HouseAdCard");
    Ask("DoubleIncome");
    EXPECT_FALSE(AdPlaying()) << "no ad ready straight after one";
    EXPECT_TRUE(Logged("Cant show ad: DoubleIncome"));
    // Some time has already passed since the skip, so this wait ends past the delay and not right
    // on its edge.
    Play(Build().AdReadyAgainSeconds());
    Ask("DoubleIncome");
    EXPECT_TRUE(AdPlaying());
    EXPECT_TRUE(CardShown());
}

// One scripted mode and the outcome it must lead to. A mode that ends without a reward may do so
// with or without the warning, so the two are stated separately.
struct ScriptedCase {
    std::string name;
    HouseAdMode mode;
    int rewards;
    bool warned;    // "The ad did not finish due to an error."
    float seconds;  // until the ad is over
};

void PrintTo(const ScriptedCase& c, std::ostream* out) { *out << c.name; }

class ScriptedAds : public AdManagerTest, public testing::WithParamInterface<ScriptedCase> {};

TEST_P(ScriptedAds, EndAsTheirScriptSays) {
    const ScriptedCase& c = GetParam();
    // No wait for readiness here, unlike the house mode: these services have an ad to show from
    // the start.
    OpenWith(c.mode);
    Ask("DoubleDamage");
    // Stops 0.1 s before the end, and the next step goes 0.1 s beyond it. For 2.5 s the checks
    // fall at about 2.4 and 2.6 s. Instant has 0 s, so its ad must be over as soon as Ask returns,
    // and the comparison below expects false.
    Play(c.seconds - 0.1f);
    EXPECT_EQ(AdPlaying(), c.seconds > 0.1f) << "the game stands still until the ad is over";
    Play(0.2f);
    EXPECT_FALSE(AdPlaying());
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(rewards, c.rewards);
    // The analytics event must go with the reward: present when one was granted, absent when none
    // was.
    EXPECT_EQ(Logged("Ad shown: DoubleDamage"), c.rewards > 0);
    EXPECT_EQ(Logged(kFailedWarning, Log::Level::Warning), c.warned);
    Play(1.0f);
    Ask("DoubleDamage");
    // An instant ad is over again before Ask returns, so the flag cannot show that it played. That
    // mode is therefore let through here.
    EXPECT_TRUE(c.mode == HouseAdMode::Instant || AdPlaying()) << "a scripted service is ready at once";
}

// The durations are written out, while the tests below read the time-out from the build. The
// stalled row's 10 s has to change together with that setting.
INSTANTIATE_TEST_SUITE_P(AdManager, ScriptedAds,
                         testing::Values(ScriptedCase{"Instant", HouseAdMode::Instant, 1, false, 0.0f},
                                         ScriptedCase{"SkippedHalfway", HouseAdMode::Skip, 0, false, 2.5f},
                                         ScriptedCase{"FailedHalfway", HouseAdMode::Fail, 0, true, 2.5f},
                                         // An error and no finish: given up on after the build's time-out.
                                         ScriptedCase{"StalledUntilTheTimeOut", HouseAdMode::Stall, 0, true, 10.0f}),
                         test::CaseName{});

TEST_F(AdManagerTest, AStalledAdSaysSoAndIsTakenDownAtTheTimeOut) {
    OpenWith(HouseAdMode::Stall);
    Ask("AirDrop");
    // The error is logged at Info level within the first frame. The fragment stops after the
    // colon, so the reason that follows may be worded freely.
    EXPECT_TRUE(Logged("onAdError: "));
    EXPECT_EQ(CardStatus(), "AD \u00B7 Video stopped loading");
    // With neither button on the card the player cannot leave it, so the time-out is the only way
    // back to the game.
    EXPECT_FALSE(Shown("Skip"));
    EXPECT_FALSE(Shown("Close"));
    // Checks at 0.5 s before the time-out and, after one more second, 0.5 s beyond it. The warning
    // belongs to giving up, not to the error that came first.
    Play(Build().AdErrorTimeoutSeconds() - 0.5f);
    EXPECT_TRUE(AdPlaying());
    EXPECT_FALSE(Logged(kFailedWarning, Log::Level::Warning));
    Play(1.0f);
    EXPECT_FALSE(AdPlaying());
    EXPECT_FALSE(CardShown()) << "the service takes the card down";
    EXPECT_TRUE(Logged(kFailedWarning, Log::Level::Warning));
}

TEST_F(AdManagerTest, AFinishThatComesAfterTheTimeOutGrantsNothing) {
    OpenWith(HouseAdMode::Stall);
    Ask("DoubleIncome");
    Play(Build().AdErrorTimeoutSeconds() + 0.5f);
    // Must hold before the late call, or the finish would reach an ad still in progress and the
    // check for no reward would test something else.
    ASSERT_FALSE(AdPlaying());
    // Calls the manager's callback directly, in place of a service that reports success after the
    // game has given up on it.
    Ads().onAdFinish("rewardedVideo", engine::AdResult::Finished);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Logged("Ad shown"));
}

// --- the game behind the ad ---------------------------------------------------------------------

TEST_F(AdManagerTest, TheGameStandsStillBehindAnAdAndGoesOnAfterIt) {
    OpenWithReadyAd();
    Play(2.0f);  // bullets in flight, zombies on their way
    game::Lane& floor = Floor(0);
    // Made just before the request, so the shots it records are those fired from here on, not the
    // ones already in flight.
    test::BusRecorder bus{*scene};
    Ask("DoubleDamage");
    // No bullet outlives its lifetime, so the money, deaths and positions read next are a baseline
    // that nothing in flight can still change.
    Play(settings->BulletLifetime() + kFrame);  // what was in flight has landed
    const double money = game::GameManager::Money(*scene);
    const std::string moneyText = Object("Money").getComponent<engine::Text>()->text;
    const std::size_t landed = bus.zombiesDied.size();
    std::vector<float> walked;
    for (const game::IZombie* zombie : floor.Zombies()) walked.push_back(zombie->SceneObject().position().x);

    Play(3.0f);
    EXPECT_TRUE(bus.copShots.empty()) << "no floor fires";
    EXPECT_EQ(bus.zombiesDied.size(), landed) << "no hit lands but those already in flight";
    EXPECT_EQ(game::GameManager::Money(*scene), money);
    EXPECT_EQ(Object("Money").getComponent<engine::Text>()->text, moneyText);
    std::vector<float> now;
    for (const game::IZombie* zombie : floor.Zombies()) now.push_back(zombie->SceneObject().position().x);
    // Exact equality of the whole lists also fails if a zombie was added or removed, not only if
    // one moved.
    EXPECT_EQ(now, walked) << "no zombie walks";

    // Shows that the standstill was the ad's doing: once the card is gone, shots and income start
    // again.
    TapWidget("Skip", "HouseAdCard");
    Play(2.0f);
    EXPECT_FALSE(bus.copShots.empty());
    EXPECT_GT(game::GameManager::Money(*scene), money);
}

// A shot fired just before the player starts a video still hits: the zombies stand still and no
// cop fires behind the card, but a bullet already on its way kills, and pays, as it arrives.
TEST_F(AdManagerTest, AHitInFlightWhenTheVideoStartsStillLandsBehindIt) {
    OpenWithReadyAd();
    test::BusRecorder bus{*scene};
    // Stops at the frame of the first shot, while its bullet is still on the way. The limit of 600
    // frames turns a floor that never fires into a failure instead of an endless loop.
    for (int frame = 0; frame < 600 && bus.copShots.empty(); ++frame) scene->step(kFrame);
    ASSERT_FALSE(bus.copShots.empty()) << "the first floor fires within seconds";
    const double money = game::GameManager::Money(*scene);
    TapWidget("AirDrop");  // the air drop's video, pressed as a player presses it
    ASSERT_TRUE(AdPlaying());
    const std::size_t shots = bus.copShots.size();
    const std::size_t killedBefore = bus.zombiesDied.size();
    // Kept as pairs because the bullet is expected to kill one of them, which would shift a plain
    // list of positions. The pointers are used again after that kill, so the test relies on the
    // zombie objects outliving it.
    std::vector<std::pair<const game::IZombie*, glm::vec3>> standing;
    for (const game::IZombie* zombie : Floor(0).Zombies())
        standing.emplace_back(zombie, zombie->SceneObject().position());

    Play(settings->BulletLifetime() + 0.1f);
    // The flight time must fit within the video. If the ad had ended by now, the kill and the
    // money could come from the resumed game.
    ASSERT_TRUE(AdPlaying());
    EXPECT_GT(bus.zombiesDied.size(), killedBefore) << "the hit in flight landed behind the card";
    EXPECT_GT(game::GameManager::Money(*scene), money) << "and paid";
    EXPECT_EQ(bus.copShots.size(), shots) << "no new shot behind the card";
    for (const auto& [zombie, position] : standing) {
        // A zombie that has been killed is inactive, and its position no longer matters.
        if (zombie->SceneObject().activeInHierarchy()) {
            EXPECT_EQ(zombie->SceneObject().position(), position) << "no zombie walks";
        }
    }
}

TEST_F(AdManagerTest, TheCardTakesEveryPressOffTheGame) {
    OpenWithReadyAd();
    test::BusRecorder bus{*scene};
    Ask("DoubleDamage");
    const float cameraY = MainCameraY();
    // A press that got through to the floor would show as a shot, and one on the floor button as a
    // moved camera.
    Tap(ScreenOf(Floor(0).SceneObject(), {0.0f, 1.0f}));
    TapWidget("FloorUpButton");  // clear of SKIP, which lies over the settings button
    EXPECT_TRUE(AdPlaying());
    EXPECT_TRUE(bus.copShots.empty());
    EXPECT_EQ(MainCameraY(), cameraY);
}

TEST_F(AdManagerTest, QuittingDuringAnAdSavesAndGrantsNothing) {
    OpenWithReadyAd();
    Ask("InstantMoney");
    Play(Build().AdSeconds() + 0.5f);  // watched, not yet closed
    // Emptied so that the Time entry found below can only have been written by the quit.
    store.replaceAll({});
    scene->notifyApplicationQuit();
    EXPECT_FALSE(store.getString("Time", "").empty()) << "the game is saved as it quits";
    // Tearing the scene down with an earned but unclosed ad must not run the reward either. The
    // counter lives in the fixture, so it can be read after the scene is gone.
    scene.reset();
    EXPECT_EQ(rewards, 0);
}

}  // namespace
