// The level-up as a player meets it: the lit button pressed at its place on the screen, the
// banner with the level and what it paid, the fanfare.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.hpp"
#include "core/Utils.hpp"
#include "floors/Lane.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/RecordingAudio.hpp"
#include "support/UiFlowFixture.hpp"

using engine::StoreEntry;
using game::GameManager;

namespace {

// Quiet cops (only a tap fires), a bar that any kill fills, and a level-up reward of
// 2500 x 1.25^level: reaching level 5 pays 7629.39.
constexpr const char* kOneKillALevel =
    R"({"CopAttackDelay": 1000, "EXPForLevel": 1, "EXPForLevelGrowth": 1, "LevelUpReward": 2500,
        "LevelUpRewardGrowth": 1.25})";

class LevelUpBannerTest : public test::UiFlowFixture {
protected:
    LevelUpBannerTest() { settings = SettingsWith(kOneKillALevel); }

    /// A game at `level`, with the bar filled by a kill: a tap on the ground floor.
    void OpenWithTheBarFull(int level, const std::vector<StoreEntry>& more = {}) {
        Open(Saved(0, level, more));
        Play(1.0f);  // the first zombies walk in
        FillTheBar();
    }
    void FillTheBar() {
        Tap(ScreenOf(Floor(0).SceneObject(), {1.6f, 2.0f}));
        Play(0.2f);  // the bullet's flight
        ASSERT_TRUE(Object("LevelUpButton").getComponent<engine::Button>()->interactable);
    }

    engine::SceneObject& Banner() const { return Object("Plate", "LevelUpBanner"); }
    std::string BannerText(const char* line) const {
        return Object(line, "LevelUpBanner").getComponent<engine::Text>()->text;
    }
    engine::Rect BannerRect() const { return engine::Widget::layoutOf(Banner()).rect(); }
};

}  // namespace

TEST_F(LevelUpBannerTest, TheLitButtonShowsTheNewLevelAndItsRewardWithAFanfareForAboutTwoSeconds) {
    OpenWithTheBarFull(4);
    ASSERT_FALSE(Banner().activeInHierarchy());
    test::RecordingBackend& sounds = test::RecordingBackend::Install(*scene);
    const float before = GameManager::Money(*scene);

    TapWidget("LevelUpButton");
    ASSERT_TRUE(Banner().activeInHierarchy());
    EXPECT_EQ(BannerText("Title"), "LEVEL 5!");
    EXPECT_EQ(BannerText("Reward"), "+ $ 7.6K");
    EXPECT_NEAR(GameManager::Money(*scene) - before, 7629.39f, 0.5f) << "the banner tells what was paid";
    EXPECT_TRUE(sounds.Heard("LevelUp"));
    EXPECT_TRUE(sounds.Played("Upgrade")) << "the upgrade's chime stays under the fanfare";

    const auto opacity = [this] { return Object("Title", "LevelUpBanner").getComponent<engine::Text>()->color.a; };
    Play(1.5f);
    EXPECT_TRUE(Banner().activeInHierarchy());
    EXPECT_EQ(opacity(), 1.0f);
    Play(0.3f);
    EXPECT_TRUE(Banner().activeInHierarchy());
    EXPECT_GT(opacity(), 0.0f) << "fading out";
    EXPECT_LT(opacity(), 1.0f) << "fading out";
    Play(0.25f);
    EXPECT_FALSE(Banner().activeInHierarchy());
}

TEST_F(LevelUpBannerTest, TheBannerCoversNoButtonOfTheHudAndTakesNoPresses) {
    OpenWithTheBarFull(0, {StoreEntry::ofInt("LanesQuantity", 3)});
    TapWidget("LevelUpButton");
    ASSERT_TRUE(Banner().activeInHierarchy());
    // All the way through its pop, at its largest too.
    std::vector<engine::Button*> buttons;
    Object("Overlay").getComponentsInChildren(buttons);
    ASSERT_GE(buttons.size(), 8u) << "every button of the HUD";
    for (int frame = 0; frame < 40; ++frame) {
        const engine::Rect banner = BannerRect();
        EXPECT_LE(banner.y + banner.height, 960.0f - 84.0f) << "below the top bar";
        for (const engine::Button* button : buttons) {
            if (!button->object().activeInHierarchy()) continue;
            SCOPED_TRACE(button->object().name());
            const engine::Rect r = engine::Widget::layoutOf(button->object()).rect();
            EXPECT_FALSE(r.overlaps(banner))
                << r.x << "," << r.y << " " << r.width << "x" << r.height << " vs " << banner.x << "," << banner.y
                << " " << banner.width << "x" << banner.height;
        }
        Play(kFrame);
    }

    // A drag that starts on it moves the building under it.
    const float cameraY = MainCameraY();
    const glm::vec2 middle = WidgetCentre("Plate", "LevelUpBanner");
    Drag(middle, middle + glm::vec2(0.0f, 200.0f), 0.3f);
    EXPECT_NE(MainCameraY(), cameraY);
}

TEST_F(LevelUpBannerTest, WithTheEffectsOffTheBannerShowsAndTheFanfareIsNotHeard) {
    OpenWithTheBarFull(0);
    TapWidget("SettingsButton");
    TapWidget("SoundSwitch");
    TapWidget("Close", "SettingsPopup");
    test::RecordingBackend& sounds = test::RecordingBackend::Install(*scene);
    TapWidget("LevelUpButton");
    EXPECT_TRUE(Banner().activeInHierarchy());
    EXPECT_EQ(BannerText("Title"), "LEVEL 1!");
    EXPECT_FALSE(sounds.Heard("LevelUp"));
}

TEST_F(LevelUpBannerTest, ALevelUpWhileTheBannerShowsWritesTheNewOneAndStartsItsTimeAgain) {
    OpenWithTheBarFull(1);
    TapWidget("LevelUpButton");
    Play(1.5f);
    FillTheBar();
    TapWidget("LevelUpButton");
    EXPECT_EQ(BannerText("Title"), "LEVEL 3!");
    EXPECT_EQ(BannerText("Reward"), "+ $ " + game::Utils::StringFromNumber(2500.0f * 1.953125f));
    Play(1.5f);
    EXPECT_TRUE(Banner().activeInHierarchy()) << "two seconds from the second press";
}
