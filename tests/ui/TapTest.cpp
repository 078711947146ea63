#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "actors/Cop.hpp"
#include "actors/ICop.hpp"
#include "actors/Zombie.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/EventHandler.hpp"
#include "core/EventsManager.hpp"
#include "events/RunningManManager.hpp"
#include "figures/BonusFigure.hpp"
#include "floors/Lane.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "sounds/AudioManager.hpp"
#include "support/CaseName.hpp"
#include "support/DrawingFixture.hpp"
#include "support/PictureFolder.hpp"
#include "support/RecordingAudio.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/TapFeedback.hpp"

using game::EventsManager;
using game::EventsType;
using game::HandlerOf;

namespace {

/// Counts the cops' shots while it lives.
struct ShotCounter {
    int shots = 0;
    void OnCopShot(game::ICop*) { ++shots; }
    explicit ShotCounter(engine::Scene& scene)
        : connection(
              EventsManager::Of(scene).AddListener(EventsType::CopShot, HandlerOf<&ShotCounter::OnCopShot>(this))) {}
    game::EventConnection connection;
};

constexpr const char* kDamageIcon = "DoubleDamageBonus";
constexpr const char* kIncomeIcon = "DoubleIncomeBonus";

/// The building with what a case needs on screen: falling icons, a zombie walking the street.
/// The cops fire only when told, so that every shot is a tap's.
class TapTest : public test::UiFlowFixture {
protected:
    void SetUp() override {
        settings = SettingsWith(
            R"({"CopAttackDelay": 10000, "RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000})");
        Open(Saved(0, 1));
    }

    void Spawn(const std::vector<const char*>& icons, bool streetZombie) {
        game::BonusSpawner& spawner = *game::BonusSpawner::Instance(*scene);
        for (const char* icon : icons) {
            if (std::string(icon) == kDamageIcon) spawner.SpawnDoubleDamage();
            if (std::string(icon) == kIncomeIcon) spawner.SpawnDoubleIncome();
        }
        Play(2.5f);
        if (streetZombie) game::RunningManManager::Instance(*scene)->SpawnSoloZombie();
        Play(2.5f);  // the icons below the HUD's top bar, the zombie well into the view
    }

public:
    // Where the cases tap.
    using UiFlowFixture::Floor;
    using UiFlowFixture::ScreenOf;
    engine::SceneObject* StreetZombie() const { return game::RunningManManager::Instance(*scene)->SoloZombie(); }
    /// A point of the icon, `pixels` from its badge's centre (screen pixels, y down).
    glm::vec2 OnIcon(const char* icon, glm::vec2 pixels = {0.0f, 0.0f}) const {
        return ScreenOf(Object(icon)) + pixels;
    }

protected:
    game::TapFeedback& Feedback() const { return *Object("TapFeedback").getComponent<game::TapFeedback>(); }
    float StreetZombieHealth() const { return StreetZombie()->getComponent<game::Zombie>()->Health(); }
    glm::vec2 OnStreetZombie() const { return ScreenOf(*StreetZombie(), {0.0f, 1.0f}); }
    void Draw(const std::string& png) const {
        engine::HeadlessSurface surface;
        engine::Renderer renderer(surface, drawing_test::sharedFonts());
        renderer.draw(*scene);
        EXPECT_TRUE(renderer.screenshot(png)) << png;
    }
    const char* ShownPopup() const {
        for (const char* popup : {"DoubleDamagePopUp", "DoubleIncomePopUp", "InstantMoneyPopUp", "UpgradePopup"})
            if (Shown(popup)) return popup;
        return nullptr;
    }
};

struct TapCase {
    const char* name;
    std::vector<const char*> icons;
    bool streetZombie;
    std::function<glm::vec2(const TapTest&)> where;
    const char* popup;  // the popup the tap opens, nullptr: none
    int copShots;
    bool sniped;  // the street zombie was shot
};

void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class TapTargetTest : public TapTest, public ::testing::WithParamInterface<TapCase> {};

// A tap goes to what is drawn under the finger, and only to it.
TEST_P(TapTargetTest, ATapGoesToWhatIsDrawnUnderTheFinger) {
    const TapCase& c = GetParam();
    Spawn(c.icons, c.streetZombie);
    ASSERT_EQ(ShownPopup(), nullptr);
    const float health = c.streetZombie ? StreetZombie()->getComponent<game::Zombie>()->Health() : 0.0f;
    ShotCounter counter{*scene};

    Tap(c.where(*this));

    const char* shown = ShownPopup();
    EXPECT_STREQ(shown ? shown : "none", c.popup ? c.popup : "none");
    EXPECT_EQ(counter.shots, c.copShots);
    if (c.streetZombie) {
        ASSERT_NE(StreetZombie(), nullptr);
        const float after = StreetZombie()->getComponent<game::Zombie>()->Health();
        EXPECT_EQ(after < health, c.sniped) << "health " << health << " then " << after;
    }
    for (const char* icon : c.icons) {
        const bool taken = c.popup && std::string(c.popup).starts_with(std::string(icon).substr(0, 12));
        EXPECT_EQ(scene->findAnywhere(icon) != nullptr, !taken) << icon << ": only the icon tapped is taken";
    }
}

// Behind the cop, where the floor's zombies never come, clear of his own tap area.
glm::vec2 OnTheFloor(const TapTest& t) { return t.ScreenOf(t.Floor(0)._cop->object(), {-0.7f, 1.0f}); }

const float kHalo = game::BonusFigure::haloRadius;

INSTANTIATE_TEST_SUITE_P(
    Targets, TapTargetTest,
    ::testing::Values(TapCase{"OnTheIcon",
                              {kDamageIcon},
                              false,
                              [](const TapTest& at) { return at.OnIcon(kDamageIcon); },
                              "DoubleDamagePopUp",
                              0,
                              false},
                      TapCase{"OnTheIconsParachute",
                              {kDamageIcon},
                              false,
                              [](const TapTest& at) {
                                  return at.OnIcon(kDamageIcon, {0.0f, -85.0f});
                              },
                              "DoubleDamagePopUp",
                              0,
                              false},
                      TapCase{"JustBesideTheIconOnTheSky",
                              {kDamageIcon},
                              false,
                              [](const TapTest& at) {
                                  return at.OnIcon(kDamageIcon, {kHalo + 5.0f, 0.0f});
                              },
                              "DoubleDamagePopUp",
                              0,
                              false},
                      TapCase{"BesideTheIconPastTheFingersMargin",
                              {kDamageIcon},
                              false,
                              [](const TapTest& at) {
                                  return at.OnIcon(kDamageIcon, {kHalo + 14.0f, 0.0f});
                              },
                              nullptr,
                              0,
                              false},
                      TapCase{"TwoHundredPixelsFromTheIcon",
                              {kDamageIcon},
                              false,
                              [](const TapTest& at) {
                                  return at.OnIcon(kDamageIcon, {200.0f, 0.0f});
                              },
                              nullptr,
                              0,
                              false},
                      TapCase{"OnAFloorWhileAnIconFalls", {kDamageIcon}, false, OnTheFloor, nullptr, 1, false},
                      TapCase{"OnAStreetZombiesHeadWhileAnIconFalls",
                              {kDamageIcon},
                              true,
                              [](const TapTest& at) {
                                  return at.ScreenOf(*at.StreetZombie(), {0.0f, 1.75f});
                              },
                              nullptr,
                              0,
                              true},
                      TapCase{"OnTheStreetBesideAZombie",
                              {},
                              true,
                              [](const TapTest& at) {
                                  return at.ScreenOf(*at.StreetZombie(), {0.0f, 1.75f}) + glm::vec2(60.0f, 0.0f);
                              },
                              nullptr,
                              0,
                              false},
                      TapCase{"OnTheIncomeIconOfTwo",
                              {kDamageIcon, kIncomeIcon},
                              false,
                              [](const TapTest& at) { return at.OnIcon(kIncomeIcon); },
                              "DoubleIncomePopUp",
                              0,
                              false},
                      TapCase{"OnTheDamageIconOfTwo",
                              {kDamageIcon, kIncomeIcon},
                              false,
                              [](const TapTest& at) { return at.OnIcon(kDamageIcon); },
                              "DoubleDamagePopUp",
                              0,
                              false}),
    test::CaseName());

// Icons are drawn over the floors: one that has fallen in front of a floor takes the tap, and a
// tap on the floor beside it is the floor's, even within the finger's margin of the icon.
TEST_F(TapTest, AnIconInFrontOfAFloorTakesItsTapsAndLeavesTheFloorTheRest) {
    Spawn({kDamageIcon}, false);
    engine::SceneObject& icon = Object(kDamageIcon);
    const glm::vec2 floor = OnTheFloor(*this);
    // Hung over the floor, its halo's edge just above the tap point.
    const glm::vec2 centre = floor - glm::vec2(0.0f, kHalo + 5.0f);
    icon.setLocalPosition(icon.localPosition() +
                          glm::vec3(centre.x - ScreenOf(icon).x, ScreenOf(icon).y - centre.y, 0.0f));
    ShotCounter counter{*scene};
    Tap(floor);  // within the finger's margin of the icon, but on the floor
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(counter.shots, 1);
    Tap(OnIcon(kDamageIcon));
    EXPECT_STREQ(ShownPopup(), "DoubleDamagePopUp");
    EXPECT_EQ(counter.shots, 1) << "the floor behind the icon does not fire";
}

// No tap goes unanswered: one that meets nothing to act on leaves a puff; one on the sniper's
// target while he reloads shows the reload filling around the finger, and nothing else happens.
TEST_F(TapTest, ATapOnNothingPuffsAndOneOnATargetWhileTheSniperReloadsShowsTheReload) {
    Spawn({}, true);
    test::RecordingBackend& sounds = test::RecordingBackend::Install(*scene);
    Tap(kSkyOverOneFloor);
    EXPECT_EQ(Feedback().PuffsShown(), 1u);
    EXPECT_FALSE(Feedback().ReloadShown());
    Play(game::TapFeedback::puffSeconds);
    EXPECT_EQ(Feedback().PuffsShown(), 0u) << "short-lived";
    Drag(kSkyOverOneFloor, kSkyOverOneFloor + glm::vec2(0.0f, 120.0f), 0.15f);
    EXPECT_EQ(Feedback().PuffsShown(), 0u) << "a press that drags is a scroll, not a tap";

    const float health = StreetZombieHealth();
    Tap(OnStreetZombie());
    ASSERT_LT(StreetZombieHealth(), health);
    EXPECT_EQ(Feedback().PuffsShown() + Feedback().ReloadShown(), 0u) << "a shot is its own answer";
    EXPECT_EQ(sounds.Count("SniperShot"), 1);

    Tap(OnStreetZombie());  // too soon
    EXPECT_EQ(StreetZombieHealth(), health - 1.0f) << "no second shot";
    EXPECT_EQ(sounds.Count("SniperShot"), 1) << "and no sound";
    ASSERT_TRUE(Feedback().ReloadShown());
    const float fill = Feedback().ReloadFill();
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 0.5f);
    Play(0.2f);
    EXPECT_GT(Feedback().ReloadFill(), fill) << "it fills as the sniper reloads";
    for (int frame = 0; frame < 120 && !game::AudioManager::Instance(*scene)->IsSniperShotReady(); ++frame)
        scene->step(kFrame);
    EXPECT_NEAR(Feedback().ReloadFill(), 1.0f, 0.05f) << "full when the sniper is ready";
    Play(game::TapFeedback::ringFadeSeconds + 0.05f);
    EXPECT_FALSE(Feedback().ReloadShown());
    EXPECT_EQ(Feedback().PuffsShown(), 0u);
}

// In the boss room a tap anywhere on a zombie's picture snipes it, not only on its chest.
TEST_F(TapTest, ATapOnTheEdgeOfARoomZombiesPictureSnipesIt) {
    settings = SettingsWith(R"({"BossAccessTimer": 4})");
    Open(Saved(0, 1));
    Play(2.5f);
    TapWidget("Icon", "BossButton");
    TapWidget("Fight", "PreBossPopUp");
    const game::BossRoom& room = *game::BossRoom::Instance(*scene);
    for (int frame = 0; frame < 600 && room.Zombies().empty(); ++frame) scene->step(kFrame);
    ASSERT_FALSE(room.Zombies().empty());
    auto& zombie = static_cast<game::Zombie&>(*room.Zombies().front());
    float radius = 0.0f;  // of its tap volume, the one that meets nothing
    for (const auto& component : zombie.object().components())
        if (const auto* volume = dynamic_cast<const engine::Collider*>(component.get());
            volume && volume->contactMask() == 0)
            radius = volume->worldHalfExtents().x;
    ASSERT_GT(radius, 0.0f);
    Tap(ScreenOf(zombie.object().position() + glm::vec3(0.8f * radius, 0.0f, 0.0f)));
    EXPECT_TRUE(zombie.IsDead());
}

// Not run with the suite: pictures of the two answers to look at.
//   ./build/deadrise_tests --gtest_also_run_disabled_tests --gtest_filter='TapTest.DISABLED_*'
TEST_F(TapTest, DISABLED_WritesTheTapAnswersAsPng) {
    const std::filesystem::path folder = test::pictureFolder("taps");
    Spawn({kDamageIcon}, true);
    Tap(kSkyOverOneFloor);
    Draw((folder / "miss.png").string());
    Tap(OnStreetZombie());
    Tap(OnStreetZombie());
    Play(0.2f);
    Draw((folder / "reload.png").string());
    std::cout << "written to " << folder.string() << "\n";
}

}  // namespace
