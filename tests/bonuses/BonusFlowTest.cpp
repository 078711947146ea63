/*
 * Plays the bonuses from falling icon to paid effect in the scene that the UI fixture opens. An
 * icon is tapped, its popup offers the plain bonus or a video, and the spawner then announces on
 * the event bus what it granted. BusRecorder counts those announcements, the scripted ad service
 * decides how each video ends, and a counting audio back end tells whether the upgrade sound was
 * asked for. All of them are attached in Start(), so a test calls it before it touches the scene.
 * Tests that set the video flag or the boss-room flag write straight into the shared SceneContext.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/ICop.hpp"
#include "ads/AdManager.hpp"
#include "bonuses/Bonus.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/Bonuses.hpp"
#include "core/EventHandler.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "layouts/HudLayout.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"
#include "support/CaseName.hpp"
#include "support/ScriptedAdService.hpp"
#include "support/ShippedAssets.hpp"
#include "support/UiFlowFixture.hpp"

using game::BonusSpawner;
using game::EventsManager;
using game::EventsType;
using game::HandlerOf;

namespace {

constexpr float kGrant = 60.0f;          // seconds of each effect per grant, as shipped
constexpr float kPixelsASecond = 30.0f;  // the shipped falling speed
// The icons fall down the building's view, between the HUD's two bands.
constexpr float kHudHeight = 960.0f - game::HudLayout::topBandHeight - game::HudLayout::bottomBandHeight;
// Added to kHudHeight it gives the whole fall, so an icon is removed only when it has gone fully
// past the bottom and not when its edge touches it.
constexpr float kIconHeight = 160.0f;

/// What the bus carries while a test runs: the effects' starts and ends, instant-money awards,
/// shots and kills with their rewards.
struct BusRecorder {
    // The counters only grow. A test that needs one stretch of play copies them first and
    // subtracts.
    int damageStarts = 0, damageEnds = 0, incomeStarts = 0, incomeEnds = 0, instantMoney = 0;
    int shots = 0, kills = 0;
    float rewards = 0.0f;

    // One event type carries both the start and the end of an effect, so the flag picks which
    // counter grows.
    void OnDoubleDamage(bool started) { ++(started ? damageStarts : damageEnds); }
    void OnDoubleIncome(bool started) { ++(started ? incomeStarts : incomeEnds); }
    void OnInstantMoney() { ++instantMoney; }
    void OnCopShot(game::ICop*) { ++shots; }
    // Sums the rewards as the zombies state them, which double income does not change. That makes
    // `rewards` the yardstick against which the money really paid is compared.
    void OnZombieDied(game::IZombie* zombie) {
        ++kills;
        rewards += zombie->Reward();
    }

    /// Hears `scene`'s bus from now on.
    void Hear(engine::Scene& scene) {
        // Needs an open scene, as the bus belongs to it. What happened on the bus before this call
        // is not counted.
        EventsManager& events = EventsManager::Of(scene);
        connections.clear();
        connections.push_back(
            events.AddListener(EventsType::DoubleDamage, HandlerOf<&BusRecorder::OnDoubleDamage>(this)));
        connections.push_back(
            events.AddListener(EventsType::DoubleIncome, HandlerOf<&BusRecorder::OnDoubleIncome>(this)));
        connections.push_back(
            events.AddListener(EventsType::InstantMoney, HandlerOf<&BusRecorder::OnInstantMoney>(this)));
        connections.push_back(events.AddListener(EventsType::CopShot, HandlerOf<&BusRecorder::OnCopShot>(this)));
        connections.push_back(events.AddListener(EventsType::ZombieDied, HandlerOf<&BusRecorder::OnZombieDied>(this)));
    }
    // The handlers are bound to this recorder's address, so it has to stay where it is while they
    // are connected.
    std::vector<game::EventConnection> connections;
};

/// The silent back end, counting the clips of one name it starts.
struct CountingBackend : engine::SilentAudioBackend {
    CountingBackend(Clock clock, std::string clipName)
        : SilentAudioBackend(std::move(clock)), name(std::move(clipName)) {}
    // Counts the request and then leaves the playing to the silent back end, so the caller gets an
    // ordinary voice id and nothing else in the scene behaves differently.
    engine::VoiceId play(const engine::AudioClip& clip, float volume, bool loop) override {
        if (clip.name() == name) ++count;
        return SilentAudioBackend::play(clip, volume, loop);
    }
    std::string name;
    int count = 0;
};

/// The real scene with a rewarded-video service that the test scripts.
class BonusFlowTest : public test::UiFlowFixture {
protected:
    // Settings changes have to be made before this call, because Open() creates the scene from
    // them. Everything after Open() needs the scene: the bus to listen to, the ad manager to serve
    // and the audio system whose back end is replaced.
    void Start() {
        Open();
        bus.Hear(*scene);
        ads.Serve(*game::AdManager::Instance(*scene));
        auto backend = std::make_unique<CountingBackend>(scene->system<engine::Audio>().sceneClock(), "Upgrade");
        // Taken before the move below, after which Audio owns the back end and this pointer is the
        // test's only way to its count.
        upgradeSounds = backend.get();
        scene->system<engine::Audio>().setBackend(std::move(backend));
    }

    BonusSpawner& Spawner() const { return *BonusSpawner::Instance(*scene); }
    // Returns a reference into the scene's context, so a test can assign to it and pretend that a
    // video is playing without showing one.
    bool& IsAdPlaying() const { return game::SceneContext::Of(*scene).IsAdPlaying; }
    // Each effect has its own object called "Duration", so the bonus name is needed to tell the
    // timers apart.
    std::string HudTimer(const std::string& bonus) const {
        return Object("Duration", bonus).getComponent<engine::Text>()->text;
    }

    test::ScriptedAdService ads;
    // Null until Start(), then owned by the scene's audio system. It must not be deleted here.
    CountingBackend* upgradeSounds = nullptr;
    BusRecorder bus;
};

}  // namespace

TEST_F(BonusFlowTest, AnIconFallsDownTheScreenStandsStillBehindAVideoAndGoesPastTheBottom) {
    Start();
    Spawner().SpawnDoubleDamage();
    engine::SceneObject& icon = Object("DoubleDamageBonus");
    // Kept because the icon is destroyed later in the test: `icon` would then dangle, while the id
    // can still be asked about.
    const engine::ObjectId id = icon.id();
    ASSERT_EQ(icon.parent(), &Object("BonusScreen")) << "it falls under the HUD's element";
    EXPECT_FLOAT_EQ(icon.getComponent<game::Bonus>()->height, kHudHeight + kIconHeight);

    const float start = icon.localPosition().y;
    Play(1.0f);
    EXPECT_NEAR(start - icon.localPosition().y, kPixelsASecond, 1.0f);

    // With the flag set the icon must not move at all, hence the exact comparison after two
    // seconds, in which it would otherwise fall 60 pixels.
    IsAdPlaying() = true;
    const float frozen = icon.localPosition().y;
    Play(2.0f);
    EXPECT_EQ(icon.localPosition().y, frozen) << "frozen while a video plays";
    IsAdPlaying() = false;

    // Falling makes y smaller and the icon goes at y = -(kHudHeight + kIconHeight), so the sum is
    // the distance left. At y = -30, for example, kHudHeight + 130 pixels remain. The two plays
    // below stop 0.2 s (6 pixels) short of the end and then 0.2 s past it.
    const float left = (icon.localPosition().y + kHudHeight + kIconHeight) / kPixelsASecond;
    Play(left - 0.2f);
    EXPECT_TRUE(scene->isAlive(id)) << "still falling just above its height";
    Play(0.4f);
    EXPECT_FALSE(scene->isAlive(id)) << "removed once it fell its height";
}

// One row for each kind of icon. The spawn method is a pointer to member, so that the same test
// body can drop any of them.
struct IconCase {
    const char* name;
    void (BonusSpawner::*spawn)();
    const char* icon;
    const char* popup;
};

// GoogleTest finds this by the argument's type and prints the case name in its messages, where it
// would otherwise dump the struct's bytes.
void PrintTo(const IconCase& c, std::ostream* out) { *out << c.name; }

// BonusFlowTest already is a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second ::testing::Test base.
class IconTapTest : public BonusFlowTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTapTest, ATapOpensThePopupAndTakeGrantsOnePlainBonus) {
    const IconCase& c = GetParam();
    Start();
    (Spawner().*c.spawn)();
    // Five seconds at 30 pixels a second bring the icon down 150 pixels. Tapped earlier, it could
    // still be covered by the bar.
    Play(5.0f);  // below the HUD's top bar
    engine::SceneObject& icon = Object(c.icon);
    const engine::ObjectId id = icon.id();
    Tap(ScreenOf(icon));
    EXPECT_TRUE(Shown(c.popup));
    EXPECT_FALSE(scene->isAlive(id)) << "the tap takes the icon";

    TapWidget("Take", c.popup);
    EXPECT_FALSE(Shown(c.popup));
    EXPECT_EQ(ads.shown, 0) << "the plain bonus needs no video";
    // The sum lets one check serve all three kinds: whichever bonus was taken, exactly one
    // announcement may have gone out.
    EXPECT_EQ(bus.damageStarts + bus.incomeStarts + bus.instantMoney, 1);
}

INSTANTIATE_TEST_SUITE_P(Icons, IconTapTest,
                         ::testing::Values(IconCase{"DoubleDamage", &BonusSpawner::SpawnDoubleDamage,
                                                    "DoubleDamageBonus", "DoubleDamagePopUp"},
                                           IconCase{"DoubleIncome", &BonusSpawner::SpawnDoubleIncome,
                                                    "DoubleIncomeBonus", "DoubleIncomePopUp"},
                                           IconCase{"InstantMoney", &BonusSpawner::SpawnInstantMoney,
                                                    "InstantMoneyBonus", "InstantMoneyPopUp"}),
                         test::CaseName());

TEST_F(BonusFlowTest, WatchAdInThePopupGrantsThreeBonusesOnceTheVideoIsWatched) {
    Start();
    Spawner().SpawnDoubleDamage();
    Play(5.0f);
    Tap(ScreenOf(Object("DoubleDamageBonus")));
    ASSERT_TRUE(Shown("DoubleDamagePopUp"));
    TapWidget("WatchAd", "DoubleDamagePopUp");
    EXPECT_EQ(ads.shown, 1);
    EXPECT_TRUE(IsAdPlaying());
    EXPECT_FALSE(Shown("DoubleDamagePopUp")) << "the video replaces the popup";
    EXPECT_EQ(bus.damageStarts, 0) << "nothing before the video ends";

    // Until the ad service reports how the video ended, the flag stays set and the reward is held
    // back. This call delivers that report.
    ads.DeliverNotices();
    EXPECT_FALSE(IsAdPlaying());
    EXPECT_EQ(bus.damageStarts, 1);
    // Three grants of 60 s make 180 s. The tolerance leaves room for the frame that the countdown
    // takes at once.
    EXPECT_NEAR(Spawner().DoubleDamageCurrentDuration(), 3 * kGrant, 0.1f);
    Play(1.0f);
    // A little under 179 s is left after the first frame and one more second, and the HUD drops
    // the fraction: 02:58, not 02:59.
    EXPECT_EQ(HudTimer("DoubleDamage"), "02:58");
}

// A siege holds every drop back; the three icons that fell due meanwhile come down one after
// another once the building is back, a turn apart, not side by side.
TEST_F(BonusFlowTest, IconsHeldBackByASiegeComeOneAtATimeAfterwards) {
    Start();
    // A reference, so that the assignments below change the scene's own flag and not a copy.
    bool& inTheBossRoom = game::SceneContext::Of(*scene).isBossFight;
    inTheBossRoom = true;  // what holds the drops back; the room's own fight is not needed here
    Play(155.0f);          // past the double-damage (45 s), double-income (100 s) and instant-money (150 s) clocks
    // Looks the icons up afresh at every call and skips the names that are not found, so it never
    // holds on to an icon that has been removed.
    auto falling = [this] {
        std::vector<engine::SceneObject*> icons;
        for (const char* name : {"DoubleDamageBonus", "DoubleIncomeBonus", "InstantMoneyBonus"})
            if (engine::SceneObject* icon = scene->findAnywhere(name)) icons.push_back(icon);
        return icons;
    };
    EXPECT_TRUE(falling().empty()) << "nothing falls in the boss room";
    inTheBossRoom = false;

    // The checks fall 1, 6 and 11 seconds after the siege. One icon has come down by the first and
    // two drops still wait; each further five seconds must release exactly one more.
    Play(1.0f);
    EXPECT_EQ(falling().size(), 1u);
    EXPECT_EQ(Spawner().WaitingDrops(), 2);
    Play(5.0f);
    EXPECT_EQ(falling().size(), 2u);
    Play(5.0f);
    EXPECT_EQ(falling().size(), 3u);
    EXPECT_EQ(Spawner().WaitingDrops(), 0);
}

TEST_F(BonusFlowTest, TheHudsBonusButtonsOfferOnlyTheVideo) {
    Start();
    // Opens the same popup as a caught icon does, but from the HUD. The popup therefore has to
    // hide "Take" according to how it was opened.
    TapWidget("Icon", "DoubleIncome");
    EXPECT_TRUE(Shown("DoubleIncomePopUp"));
    EXPECT_FALSE(Object("Take", "DoubleIncomePopUp").activeInHierarchy())
        << "the free bonus is the prize of a caught icon";
    EXPECT_TRUE(Object("WatchAd", "DoubleIncomePopUp").activeInHierarchy());
}

// What one call must lead to. The damage and income grants are counted in units of kGrant seconds,
// the instant money in awards.
struct GrantCase {
    const char* name;
    std::function<void(BonusSpawner&, int)> grant;
    // For the Improved methods -1 means the plain bonus without a video, 0 a video that grants
    // nothing, and 3 a video worth three grants. AirDrop always shows its video, and with -1 it
    // grants nothing.
    int coefficient;
    int videos;  // videos shown
    int damageGrants, incomeGrants, instantMoney;
    int upgradeSounds;
};

void PrintTo(const GrantCase& c, std::ostream* out) { *out << c.name << " with coefficient " << c.coefficient; }

class ImprovedGrantTest : public BonusFlowTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(ImprovedGrantTest, GrantsAsTheCoefficientSaysOnceTheVideoIsWatched) {
    const GrantCase& c = GetParam();
    Start();
    // Read before the grant, as this is the frame time that the countdown's first step subtracts.
    const float frame = scene->time().deltaTime();
    c.grant(Spawner(), c.coefficient);
    EXPECT_EQ(ads.shown, c.videos);
    ads.DeliverNotices();

    // A countdown's first step runs at once and takes the frame's time.
    const auto seconds = [&](int grants) { return grants > 0 ? grants * kGrant - frame : 0.0f; };
    // Three grants must give 180 s less a single frame, not less three, because they share one
    // countdown. With no grants the expected time is a plain 0.
    EXPECT_NEAR(Spawner().DoubleDamageCurrentDuration(), seconds(c.damageGrants), 1e-3f);
    EXPECT_NEAR(Spawner().DoubleIncomeCurrentDuration(), seconds(c.incomeGrants), 1e-3f);
    EXPECT_EQ(bus.damageStarts, c.damageGrants > 0 ? 1 : 0) << "grants stack under one start";
    EXPECT_EQ(bus.incomeStarts, c.incomeGrants > 0 ? 1 : 0);
    // Awards of money have no duration to stack, so three grants are announced three times, unlike
    // the effects above.
    EXPECT_EQ(bus.instantMoney, c.instantMoney);
    EXPECT_EQ(upgradeSounds->count, c.upgradeSounds) << "the upgrade sound only ends an improved award";
}

// These give the spawner's methods the one signature that GrantCase::grant holds, so the table can
// name them directly.
const auto kDamage = [](BonusSpawner& s, int k) { s.ImprovedDoubleDamage(k); };
const auto kIncome = [](BonusSpawner& s, int k) { s.ImprovedDoubleIncome(k); };
const auto kMoney = [](BonusSpawner& s, int k) { s.ImprovedInstantMoney(k); };
const auto kAirDrop = [](BonusSpawner& s, int k) { s.AirDrop(k); };

INSTANTIATE_TEST_SUITE_P(Coefficients, ImprovedGrantTest,
                         ::testing::Values(GrantCase{"DoubleDamagePlain", kDamage, -1, 0, 1, 0, 0, 0},
                                           GrantCase{"DoubleDamageZero", kDamage, 0, 1, 0, 0, 0, 0},
                                           GrantCase{"DoubleDamageThree", kDamage, 3, 1, 3, 0, 0, 0},
                                           GrantCase{"DoubleIncomePlain", kIncome, -1, 0, 0, 1, 0, 0},
                                           GrantCase{"DoubleIncomeZero", kIncome, 0, 1, 0, 0, 0, 0},
                                           GrantCase{"DoubleIncomeThree", kIncome, 3, 1, 0, 3, 0, 0},
                                           GrantCase{"InstantMoneyPlain", kMoney, -1, 0, 0, 0, 1, 0},
                                           GrantCase{"InstantMoneyZero", kMoney, 0, 1, 0, 0, 0, 1},
                                           GrantCase{"InstantMoneyThree", kMoney, 3, 1, 0, 0, 3, 1},
                                           GrantCase{"AirDropNegative", kAirDrop, -1, 1, 0, 0, 0, 0},
                                           GrantCase{"AirDropZero", kAirDrop, 0, 1, 0, 0, 0, 0},
                                           GrantCase{"AirDropTwo", kAirDrop, 2, 1, 2, 2, 0, 0}),
                         test::CaseName());

struct UnwatchedCase {
    const char* name;
    bool ready;
    // Has no bearing on the "NotReady" case: no video starts there, so even Finished must not lead
    // to a grant.
    engine::AdResult result;
    bool notice;  // the "no video" notice shows
};

void PrintTo(const UnwatchedCase& c, std::ostream* out) { *out << c.name; }

class UnwatchedVideoTest : public BonusFlowTest, public ::testing::WithParamInterface<UnwatchedCase> {};

TEST_P(UnwatchedVideoTest, GrantsNothing) {
    const UnwatchedCase& c = GetParam();
    Start();
    // Set after Start() but before the first offer, so that all three offers below meet the same
    // service.
    ads.ready = c.ready;
    ads.result = c.result;
    Spawner().ImprovedDoubleDamage(3);
    Spawner().ImprovedInstantMoney(3);
    Spawner().AirDrop(2);
    // Checked before any time passes, since the one second played below outlasts the notice.
    EXPECT_EQ(Shown("AdNotReady"), c.notice);
    ads.DeliverNotices();
    Play(1.0f);
    // The flag has to be cleared after a skipped or failed video too. Left set, it would keep the
    // icons and the effects' timers frozen.
    EXPECT_FALSE(IsAdPlaying());
    EXPECT_EQ(bus.damageStarts + bus.incomeStarts + bus.instantMoney, 0);
    EXPECT_EQ(upgradeSounds->count, 0);
    EXPECT_FALSE(Shown("AdNotReady")) << "the notice goes after 0.75 s";
}

INSTANTIATE_TEST_SUITE_P(Videos, UnwatchedVideoTest,
                         ::testing::Values(UnwatchedCase{"NotReady", false, engine::AdResult::Finished, true},
                                           UnwatchedCase{"Skipped", true, engine::AdResult::Skipped, false},
                                           UnwatchedCase{"Failed", true, engine::AdResult::Failed, false}),
                         test::CaseName());

TEST_F(BonusFlowTest, AGrantWhileTheEffectRunsOnlyLengthensItAndItsEndFreesTheNextStart) {
    Start();
    Spawner().DoubleDamage();
    Play(1.0f);
    Spawner().DoubleDamage();
    EXPECT_EQ(bus.damageStarts, 1) << "no second start";
    // 60 s less the second played, plus another 60 s: 119 s. Had the second grant restarted the
    // timer, only 60 s would be left.
    EXPECT_NEAR(Spawner().DoubleDamageCurrentDuration(), 2 * kGrant - 1.0f, 0.05f);
    EXPECT_FALSE(Spawner().IsBothBonusesActive());
    Spawner().DoubleIncome();
    EXPECT_TRUE(Spawner().IsBothBonusesActive());

    IsAdPlaying() = true;
    Play(3.0f);
    EXPECT_NEAR(Spawner().DoubleDamageCurrentDuration(), 2 * kGrant - 1.0f, 0.05f)
        << "the time stands still behind a video";
    IsAdPlaying() = false;

    // 120 s outlast both effects, the 119 s of damage and the 60 s of income, so each must
    // announce its end once.
    Play(2 * kGrant);
    EXPECT_EQ(bus.damageEnds, 1);
    EXPECT_EQ(bus.incomeEnds, 1);
    EXPECT_FALSE(Spawner().IsBothBonusesActive());
    EXPECT_FALSE(Shown("Duration")) << "the HUD's timers are back in their inactive look";
    Spawner().DoubleDamage();
    EXPECT_EQ(bus.damageStarts, 2) << "a grant after the end starts afresh";
}

TEST_F(BonusFlowTest, DoubleDamageDoublesEveryShot) {
    // Zombies of 150 need two shots of 100, or one doubled.
    settings = SettingsWith(R"({"ZombiesHP": 150})");
    Start();
    // Long enough that a shot still in flight at either end moves the ratio by little.
    Play(30.0f);
    const float plainShotsPerKill = static_cast<float>(bus.shots) / static_cast<float>(bus.kills);
    EXPECT_NEAR(plainShotsPerKill, 2.0f, 0.15f);

    Spawner().DoubleDamage();
    // Only shots and kills from here on count. Including the first 30 seconds would pull the ratio
    // back towards 2.
    const int shots = bus.shots, kills = bus.kills;
    Play(20.0f);
    EXPECT_NEAR(static_cast<float>(bus.shots - shots) / static_cast<float>(bus.kills - kills), 1.0f, 0.1f);
}

TEST_F(BonusFlowTest, AFloorBuiltWhileDoubleDamageRunsFiresDoubleUntilItEnds) {
    Start();
    Spawner().DoubleDamage();
    // The start was announced before this floor existed, so the floor has to learn of the running
    // effect when it is built.
    game::LaneGenerator::Instance(*scene)->GenerateLane();
    EXPECT_TRUE(Floor(1).IsDoubleDamage()) << "the new floor missed the start on the bus";
    // Takes the duration from the shipped asset and adds a second, so the effect is certainly over
    // when the end is checked.
    Play(game::Bonuses::Load(testing_support::shippedFolder())->DoubleDamage() + 1.0f);
    ASSERT_EQ(bus.damageEnds, 1);
    EXPECT_FALSE(Floor(1).IsDoubleDamage());
    // The opposite case: a floor built after the end must not take over a doubling that has
    // stopped.
    game::LaneGenerator::Instance(*scene)->GenerateLane();
    EXPECT_FALSE(Floor(2).IsDoubleDamage());
}

TEST_F(BonusFlowTest, DoubleIncomeDoublesEveryKillReward) {
    Start();
    // Returns the money gained and the rewards announced over the same ten seconds, so that the
    // two can be compared however many zombies happened to die.
    const auto earnedOverTenSeconds = [&] {
        const float money = game::GameManager::Money(*scene);
        const float rewards = bus.rewards;
        Play(10.0f);
        return std::pair{game::GameManager::Money(*scene) - money, bus.rewards - rewards};
    };
    // Has to be measured first, as the effect started below would still be running during a later
    // plain stretch.
    const auto [plain, plainRewards] = earnedOverTenSeconds();
    EXPECT_GT(plainRewards, 0.0f);
    EXPECT_NEAR(plain, plainRewards, 0.01f * plainRewards);

    Spawner().DoubleIncome();
    const auto [doubled, rewards] = earnedOverTenSeconds();
    // Rewards of 500 must pay 1000, give or take 5. The announced rewards stay undoubled, so the
    // factor shows only in the money.
    EXPECT_NEAR(doubled, 2.0f * rewards, 0.01f * rewards);
}
