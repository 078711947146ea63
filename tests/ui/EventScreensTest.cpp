// The running-man chase's two screens on the game's own scene, headless: the short reminder to
// look at the street, shown only to a player scrolled up and outside the boss room, and the
// popup of a chase won.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "core/SceneContext.hpp"
#include "events/IEventScreens.hpp"
#include "events/RunningManManager.hpp"
#include "layouts/HudLayout.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/CaseName.hpp"
#include "support/DrawingFixture.hpp"
#include "support/HudFixture.hpp"
#include "support/PictureFolder.hpp"
#include "support/RecordingAudio.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/UIManager.hpp"

using game::SceneContext;

namespace {

// Opens a saved game with three floors and reaches the screens through the interface registered in
// the scene's context. The tests place the camera by hand, measured from start_, which SetUp has
// to read after Open, on the scene that Open has built.
class EventScreensTest : public test::UiFlowFixture {
protected:
    void SetUp() override {
        // Three floors: the camera climbs up to three floor spacings (7.5) above its start.
        Open(Saved(0, 0, {engine::StoreEntry::ofInt("LanesQuantity", 3)}));
        start_ = MainCameraY();
    }

    game::IEventScreens& Screens() const {
        game::IEventScreens* screens = SceneContext::Of(*scene).Instance<game::IEventScreens>();
        EXPECT_NE(screens, nullptr) << "the HUD stands for the chase's screens";
        return *screens;
    }
    game::UIManager& Ui() const { return *game::UIManager::Instance(*scene); }
    /// The building camera `height` world units above where it started.
    void ScrollTo(float height) {
        // Sets the position directly and plays no frame. A reminder asked for right after it is
        // therefore judged at exactly this height, even at 12.0, which is above the 7.5 the camera
        // can climb to in play.
        engine::SceneObject& camera = Object("CameraGameField");
        const glm::vec3 at = camera.position();
        camera.setPosition({at.x, start_ + height, at.z});
    }
    bool ReminderShown() const { return Shown("EventReminder"); }

private:
    float start_ = 0.0f;
};

struct ReminderCase {
    const char* name;
    float height;  // above the camera's start
    bool bossFight;
    bool shown;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the case in
// failure messages.
void PrintTo(const ReminderCase& c, std::ostream* out) {
    *out << c.name << ": " << c.height << " up" << (c.bossFight ? " in the boss room" : "")
         << (c.shown ? ", shown" : ", not shown");
}

class ReminderConditionTest : public EventScreensTest, public testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderConditionTest, TheReminderShowsOnlyToAPlayerScrolledUpOutsideTheBossRoom) {
    const ReminderCase& c = GetParam();
    ScrollTo(c.height);
    if (c.bossFight) Ui().Boss().StartBossFight(false);
    // Guards the premise in both directions: the boss room case must really have set the flag, and
    // in the other cases a fight already under way would explain a hidden reminder by itself.
    ASSERT_EQ(SceneContext::Of(*scene).isBossFight, c.bossFight);
    Screens().ShowEventReminderPopUp();
    EXPECT_EQ(ReminderShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReminderConditionTest,
                         testing::Values(ReminderCase{"AtTheStart", 0.0f, false, false},
                                         ReminderCase{"JustAtTheLimit", 2.5f, false, false},
                                         ReminderCase{"ScrolledUp", 2.6f, false, true},
                                         ReminderCase{"HighUp", 12.0f, false, true},
                                         ReminderCase{"InTheBossRoom", 6.0f, true, false}),
                         test::CaseName{});

struct DurationCase {
    const char* name;
    float seconds;  // the chase's reminder duration; below 0: no chase in the scene
    float expected;
};

void PrintTo(const DurationCase& c, std::ostream* out) { *out << c.name << ": gone after " << c.expected << " s"; }

class ReminderDurationTest : public EventScreensTest, public testing::WithParamInterface<DurationCase> {};

TEST_P(ReminderDurationTest, TheReminderGoesWhenTheChasesDurationOfGameTimeIsOver) {
    const DurationCase& c = GetParam();
    engine::SceneObject& chase = Object("RunningManManager");
    // A negative duration removes the chase altogether. The frame played afterwards lets the scene
    // go on without it before the reminder is asked for.
    if (c.seconds < 0.0f) {
        scene->destroy(chase);
        scene->step(kFrame);
    } else {
        chase.getComponent<game::RunningManManager>()->_eventReminderDuration = c.seconds;
    }
    ScrollTo(4.0f);
    Screens().ShowEventReminderPopUp();
    // The two waits bracket the moment of hiding by 0.05 s on each side: with 0.4 s the reminder
    // must still stand at 0.35 s and be gone at 0.45 s.
    Play(c.expected - 0.05f);
    EXPECT_TRUE(ReminderShown());
    Play(0.1f);
    EXPECT_FALSE(ReminderShown());
}

// The first and last cases expect the same second for different reasons: one sets it on the chase,
// the other has no chase to ask and gets the fallback.
INSTANTIATE_TEST_SUITE_P(Cases, ReminderDurationTest,
                         testing::Values(DurationCase{"TheDefaultSecond", 1.0f, 1.0f},
                                         DurationCase{"AShorterOne", 0.4f, 0.4f},
                                         DurationCase{"NoChaseASecond", -1.0f, 1.0f}),
                         test::CaseName{});

// Each call starts a wait of its own, and a later call does not extend an earlier one. With a stay
// of 2 s the calls fall at 0, 0.5 and 2.05 s; the first wait hides the banner at 2.0, between the
// checks at 1.95 and 2.05, and the second hides it at 2.5, before the last check at 2.55, although
// the third call's own wait would run to 4.05.
TEST_F(EventScreensTest, OverlappingRemindersEachHideItWhenTheirOwnWaitIsOver) {
    ScrollTo(4.0f);
    const float stays = game::RunningManManager::Instance(*scene)->EventReminderDuration();
    ASSERT_GE(stays, 2.0f) << "long enough to read both lines";
    Screens().ShowEventReminderPopUp();
    Play(0.5f);
    Screens().ShowEventReminderPopUp();
    Play(stays - 0.55f);
    EXPECT_TRUE(ReminderShown());
    Play(0.1f);
    EXPECT_FALSE(ReminderShown()) << "the first wait is over its time after the first call";
    Screens().ShowEventReminderPopUp();
    Play(0.5f);
    EXPECT_FALSE(ReminderShown()) << "the second wait, over its time after the second call, hid the third";
}

// The banner keeps to the bottom band, beside the floor buttons, so that it hides nothing of the
// building the player has scrolled to and leaves the way down to the street free.
TEST_F(EventScreensTest, TheReminderStandsInTheBottomBandBesideTheFloorButtons) {
    ScrollTo(4.0f);
    Screens().ShowEventReminderPopUp();
    ASSERT_TRUE(ReminderShown());
    // Rectangles are measured from the bottom of the screen upwards, so y is the banner's lower
    // edge and y + height its upper one; both must lie within the band.
    const engine::Rect banner = engine::Widget::layoutOf(Object("EventReminder")).rect();
    EXPECT_GE(banner.y, 0.0f);
    EXPECT_LE(banner.y + banner.height, game::HudLayout::bottomBandHeight);
    for (const char* button : {"FloorUpButton", "FloorDownButton"})
        EXPECT_FALSE(banner.overlaps(engine::Widget::layoutOf(Object(button)).rect())) << button;
    Play(kFrame);
    const float scrolled = MainCameraY();
    TapWidget("FloorDownButton");
    Play(0.5f);
    EXPECT_LT(MainCameraY(), scrolled) << "the floor-down button beside it still answers";
}

TEST_F(EventScreensTest, AWonChaseCheersAndShowsItsPopupWhoseButtonClicksItShut) {
    // Installed once the game is open, so it records only what follows; the check below that no
    // click has played yet ties the later one to the tap on the button.
    test::RecordingBackend& sounds = test::RecordingBackend::Install(*scene);
    Ui().ShowInstantMoneyPopUp();
    Screens().ShowEventPopUp(0.0f);
    EXPECT_TRUE(Shown("EventWinPopUp"));
    EXPECT_FALSE(Shown("InstantMoneyPopUp")) << "one popup at a time";
    EXPECT_TRUE(sounds.Played("BossWin")) << "the cheer of a siege survived";
    EXPECT_FALSE(sounds.Played("Click"));
    TapWidget("Great", "EventWinPopUp");
    EXPECT_FALSE(Shown("EventWinPopUp"));
    EXPECT_TRUE(sounds.Played("Click"));
}

// The reminder's banner and the win popup's lines fit their boxes at 540 x 960.
TEST_F(EventScreensTest, TheScreensTextsFitTheirBoxes) {
    ScrollTo(4.0f);
    Screens().ShowEventReminderPopUp();
    Screens().ShowEventPopUp(0.0f);
    for (const char* root : {"EventReminder", "EventWinPopUp"}) {
        std::vector<engine::Text*> texts;
        Object(root).getComponentsInChildren(texts);
        // Without this minimum, a root with no texts would pass the loop below without a single
        // check.
        ASSERT_GE(texts.size(), 3u) << root;
        for (engine::Text* text : texts) {
            const auto fit =
                text->fit(drawing_test::sharedFonts(), engine::Widget::layoutOf(text->object()).rect().size());
            EXPECT_EQ(fit.fontSize, text->fontSize) << root << ": \"" << text->text << "\" shrinks";
        }
    }
}

// Not run with the suite: pictures the chase's screens to look at.
//   ./build/deadrise_tests --gtest_also_run_disabled_tests --gtest_filter='EventScreensTest.DISABLED_*'
TEST_F(EventScreensTest, DISABLED_WritesTheChaseScreensAsPng) {
    const std::filesystem::path folder = test::pictureFolder("event-screens");
    auto draw = [&](const char* name) {
        engine::HeadlessSurface surface;
        engine::Renderer renderer(surface, drawing_test::sharedFonts());
        renderer.draw(*scene);
        EXPECT_TRUE(renderer.screenshot((folder / name).string()));
    };
    ScrollTo(4.0f);
    Screens().ShowEventReminderPopUp();
    Play(0.5f);
    draw("reminder.png");
    Play(1.0f);
    Screens().ShowEventPopUp(0.0f);
    Play(0.1f);
    draw("win.png");
    std::cout << "written to " << folder.string() << "\n";
}

}  // namespace
