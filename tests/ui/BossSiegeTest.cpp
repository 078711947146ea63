// The way into the boss room and out of it, played on the game's own scene, headless: the
// countdown on the boss button, its hint, the pre-boss popup, the room's screens and the
// restart of a lost fight through a video.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/base/Log.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Pixels.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/CaseName.hpp"
#include "support/DrawingFixture.hpp"
#include "support/HudFixture.hpp"
#include "support/PictureFolder.hpp"
#include "support/RecordingAudio.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/UIManager.hpp"

using engine::HouseAdMode;
using engine::Log;
using game::EventsManager;
using game::EventsType;
using game::GameManager;
using game::SceneContext;
using game::TrainingSteps;

namespace {

using test::RecordingBackend;

/// Counts the times the room's object is switched on and off.
class RoomSwitches : public engine::Component {
public:
    // Adding the component to an object that is already active may itself count as an enable, so
    // BossRetryTest reads enabled right after adding it and checks the difference, while disabled
    // is compared from zero.
    int enabled = 0, disabled = 0;

protected:
    void onEnable() override { ++enabled; }
    void onDisable() override { ++disabled; }
};

// The tests reach the room in two ways. EnterTheRoom plays the countdown down and taps through the
// popup as a player would, while StartBossFight(false) goes straight in when the way there is not
// the subject. Lost and won fights are mostly brought about by broadcasting the event, so no fight
// has to be played out.
class BossSiegeTest : public test::UiFlowFixture {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 leaves a value already set in the environment alone, so a driver
        // chosen from outside wins over the dummy one.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    // The step's number is part of the key in the saved game, so the entry OpenWith looks for
    // follows the enum when its values move.
    static constexpr int kBossStep = static_cast<int>(TrainingSteps::Boss);

    /// A game whose full boss countdown is `fullCountdown` seconds (the first one is half), with
    /// the boss lesson done or still to come.
    void OpenWith(float fullCountdown, bool bossLessonDone = true) {
        // std::to_string writes a float with six decimals, so 0.4f goes into the settings as
        // 0.400000 and 900.0f as 900.000000, both valid JSON numbers.
        settings = SettingsWith(R"({"BossAccessTimer": )" + std::to_string(fullCountdown) + "}");
        std::vector<engine::StoreEntry> saved = Saved(0, 0);
        // The entry is rewritten in place and never added: were Saved to leave this key out, the
        // loop would change nothing and bossLessonDone would have no effect.
        for (engine::StoreEntry& entry : saved)
            if (entry.key == "TrainingStep" + std::to_string(kBossStep)) entry.value = bossLessonDone ? 1 : 0;
        Open(saved);
    }

    // The instance is dereferenced unchecked, so this helper and those built on it, such as
    // Countdown, may be called only after the game has been opened.
    game::UIManager& Ui() const { return *game::UIManager::Instance(*scene); }
    SceneContext& Run() const { return SceneContext::Of(*scene); }
    const std::string& Countdown() const { return Ui().Boss().parts.escapeTimer->text; }
    bool PulseReady() const { return Object("BossButton").getComponent<game::ButtonPulse>()->_IsReadyToPulse; }
    bool BossLessonDone() const { return GameManager::IsTrainingStepDone(*scene, TrainingSteps::Boss); }
    void PressTheBossButton() { TapWidget("Icon", "BossButton"); }
    void PlayUntilTheRoomOpens() {
        // The frame limit keeps a countdown that never falls from hanging the test: 60 * 600
        // frames are ten minutes at 60 a second, enough for the longest first countdown used here,
        // 450 s.
        for (int frame = 0; frame < 60 * 600 && Ui().Boss().BossAccessCurrentTimer() > 0.0f; ++frame)
            scene->step(kFrame);
        // One frame more lets whatever reacts to the timer reaching zero run before the caller
        // looks at the scene. With the countdown already at zero the loop is skipped and this is
        // the only step.
        scene->step(kFrame);
    }
    /// From the building, the room open: the boss button, then FIGHT.
    void EnterTheRoom() {
        // Waits for whatever is left of the countdown, so it also works for a second visit, when
        // leaving the room has just restarted the full time.
        PlayUntilTheRoomOpens();
        PressTheBossButton();
        // A failed ASSERT returns from this helper alone, not from the test that called it. The
        // caller goes on, and its own checks then fail as well.
        ASSERT_TRUE(Shown("PreBossPopUp"));
        TapWidget("Fight", "PreBossPopUp");
        ASSERT_TRUE(Run().isBossFight);
    }
    RecordingBackend& RecordSounds() { return RecordingBackend::Install(*scene); }
    const engine::Camera* MainCamera() const { return engine::Camera::main(*scene); }
    /// The frame as the player sees it, and written to `png` when given.
    engine::Pixels Draw(const std::string& png = {}) {
        // The surface is new on each call and the scene is not stepped here, so two calls with a
        // broadcast between them show what the broadcast alone changed.
        engine::HeadlessSurface surface;
        engine::Renderer renderer(surface, drawing_test::sharedFonts());
        renderer.draw(*scene);
        if (!png.empty()) {
            EXPECT_TRUE(renderer.screenshot(png)) << png;
        }
        return renderer.readPixels();
    }
    /// The colour the player sees on the overlay button `name` inside `inside`, below its caption.
    engine::Color ColourOf(const engine::Pixels& frame, const std::string& name, const std::string& inside) const {
        // Widget positions count y downwards from the top, so adding 30 moves down the screen, off
        // the letters of the caption. The picture is sampled with y counted upwards, hence the
        // flip against the screen's height of 960: a centre at y 600 gives 630, and is read at
        // 330.
        const glm::vec2 belowCaption = WidgetCentre(name, inside) + glm::vec2(0.0f, 30.0f);
        return drawing_test::at(frame, {belowCaption.x, 960.0f - belowCaption.y});
    }
};

TEST_F(BossSiegeTest, TheCountdownReadsMinutesAndSecondsAndReadyOnceTheRoomIsOpen) {
    OpenWith(900.0f);
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {450.0f, "07:30"}, {449.99f, "07:29"}, {59.9f, "00:59"},
        {0.4f, "00:00"},   {3661.0f, "01:01"},  // whole hours are left out
        {0.0f, "Ready!"},  {-3.0f, "Ready!"},
    };
    for (const auto& c : cases) {
        // The text is checked with no frame stepped in between, so SetBossTimer has to write it
        // itself. Fractions are cut off, not rounded: 449.99 counts as 449 s, which is 7 * 60 +
        // 29. Only zero or less reads Ready!, so 0.4 still gives 00:00.
        Ui().Boss().SetBossTimer(c.seconds);
        EXPECT_EQ(Countdown(), c.text) << c.seconds << " s";
    }
}

TEST_F(BossSiegeTest, TheFirstCountdownIsHalfTheFullOneAndTheRoomOpensAfter450Seconds) {
    OpenWith(900.0f);
    // Opening the game has already run part of the countdown. That time is taken off both the
    // expected value and the time played below, so the checks do not depend on how many frames the
    // opening takes.
    const float played = static_cast<float>(scene->time().unscaledTime());
    EXPECT_NEAR(Ui().Boss().BossAccessCurrentTimer(), 450.0f - played, 1e-3f);
    EXPECT_EQ(Countdown(), "07:29") << "seconds are truncated: 07:30 lasts no longer than the first frame";
    // This leaves about one second. The float countdown runs slightly late, so the rest is just
    // over 1 and still reads 00:01; the next 1.5 s carry it past zero with half a second to spare.
    Play(449.0f - played);
    EXPECT_EQ(Countdown(), "00:01");
    EXPECT_FALSE(PulseReady());
    // Counted down a frame at a time in floats, the last of 450 s comes a few tenths late.
    Play(1.5f);
    EXPECT_EQ(Countdown(), "Ready!");
    EXPECT_TRUE(PulseReady());
}

TEST_F(BossSiegeTest, AFractionOfASecondLeftReadsZeroMinutesUntilItRunsOutAlsoInTheRoom) {
    OpenWith(0.4f);
    // The argument tells leaving from entering: false goes into the room, true comes back to the
    // building. Here the first countdown would be only 0.2 s, and entering sets it to the full 0.4
    // s.
    Ui().Boss().StartBossFight(false);  // the full countdown restarts as the room is entered
    ASSERT_TRUE(Run().isBossFight);
    scene->step(kFrame);
    int zeroes = 0;
    while (Ui().Boss().BossAccessCurrentTimer() > 0.0f) {
        EXPECT_EQ(Countdown(), "00:00");
        ++zeroes;
        scene->step(kFrame);
    }
    EXPECT_EQ(Countdown(), "Ready!");
    // 0.4 s is 24 frames. One is stepped before the loop, which leaves about 23 readings above
    // zero, and the bound of 22 allows one more for rounding.
    EXPECT_GE(zeroes, 22) << "0.4 s of frames at 60 a second";
}

TEST_F(BossSiegeTest, TheButtonDoesNothingWhileClosedAndPulsesAndOpensThePopupOnceOpen) {
    OpenWith(4.0f);  // the room opens 2 s after the start
    PressTheBossButton();
    EXPECT_FALSE(Shown("PreBossPopUp"));
    EXPECT_FALSE(PulseReady());

    PlayUntilTheRoomOpens();
    EXPECT_TRUE(PulseReady());
    // Recording starts only after the press on the closed button, so the Click checked below
    // belongs to the press that opens the popup.
    RecordingBackend& sounds = RecordSounds();
    PressTheBossButton();
    EXPECT_TRUE(Shown("PreBossPopUp"));
    EXPECT_TRUE(sounds.Played("Click"));
    EXPECT_EQ(Object("Duration", "PreBossPopUp").getComponent<engine::Text>()->text, "Hold out for 60 seconds")
        << "the length at level 0";
    TapWidget("NotNow", "PreBossPopUp");
    EXPECT_FALSE(Shown("PreBossPopUp"));
    EXPECT_FALSE(Run().isBossFight);
}

TEST_F(BossSiegeTest, TheBossHintComesOnceTheRoomOpensAndThePressCompletesItsLesson) {
    OpenWith(4.0f, false);
    // Drops what the opening of the game logged, so the line looked for below must have been
    // written as the room opened.
    logged.clear();
    EXPECT_FALSE(Shown("BossTrainingHand")) << "not while the room is closed";
    // The hint moves the button among its siblings, so its place is noted before the room opens
    // and compared after the press.
    const int place = Object("BossButton").siblingIndex();
    PlayUntilTheRoomOpens();
    EXPECT_TRUE(logged.contains(Log::Level::Info, "Activate BossTraining"));
    EXPECT_TRUE(Shown("BossTrainingHand"));
    EXPECT_TRUE(Shown("AdditionalBackground"));
    EXPECT_TRUE(Run().IsTrainingInProgress);
    engine::SceneObject& button = Object("BossButton");
    // Counted while the hint is up. The button must be the last child and the darkening layer the
    // one just before it, so that the layer covers the rest of the HUD but not the button.
    const int last = static_cast<int>(button.parent()->children().size()) - 1;
    EXPECT_EQ(button.siblingIndex(), last) << "above the darkening layer";
    EXPECT_EQ(Object("AdditionalBackground").siblingIndex(), last - 1);

    PressTheBossButton();
    EXPECT_TRUE(BossLessonDone());
    EXPECT_FALSE(Run().IsTrainingInProgress);
    EXPECT_FALSE(Shown("BossTrainingHand"));
    EXPECT_FALSE(Shown("AdditionalBackground"));
    EXPECT_EQ(button.siblingIndex(), place) << "back in its own place, above the HUD's band";
    EXPECT_TRUE(Shown("PreBossPopUp"));
}

TEST_F(BossSiegeTest, WithAnotherHintUpTheBossHintWaitsAndThePressCompletesTheLessonAnyway) {
    OpenWith(4.0f, false);
    // The flag is shared by the lessons, and the boss hint does not come up while it is set.
    // Setting it and the background by hand stands for the other lesson; the press then clears
    // both, although the boss hint did not raise them.
    Run().IsTrainingInProgress = true;  // another lesson's hint holds the flag
    Object("AdditionalBackground").setActive(true);
    PlayUntilTheRoomOpens();
    EXPECT_FALSE(Shown("BossTrainingHand"));

    PressTheBossButton();
    EXPECT_TRUE(BossLessonDone());
    EXPECT_FALSE(Run().IsTrainingInProgress) << "the other hint's flag is cleared";
    EXPECT_FALSE(Shown("AdditionalBackground"));
}

TEST_F(BossSiegeTest, EnteringAndLeavingRestartTheFullCountdownWhichRunsInTheRoom) {
    OpenWith(8.0f);
    EnterTheRoom();
    EXPECT_TRUE(Object("BossRoom").activeSelf());
    EXPECT_EQ(&MainCamera()->object(), &Object("BossCamera")) << "the room is seen from above";
    // The tap on FIGHT steps some frames after the countdown has restarted, so three frames, 0.05
    // s, are allowed for it.
    EXPECT_NEAR(Ui().Boss().BossAccessCurrentTimer(), 8.0f, 3.0f * kFrame);
    for (const char* hidden :
         {"BossButton", "DoubleDamage", "DoubleIncome", "AirDrop", "FloorUpButton", "FloorDownButton"})
        EXPECT_FALSE(Shown(hidden)) << hidden << " is hidden in the room";
    Play(2.0f);
    // 8 s less the 2 s played: the countdown goes on during the fight even though its button is
    // hidden.
    EXPECT_NEAR(Ui().Boss().BossAccessCurrentTimer(), 6.0f, 3.0f * kFrame);
    EXPECT_FALSE(Shown("BossButton"));

    EventsManager::Of(*scene).Broadcast(EventsType::BossFailed);
    TapWidget("Leave", "BossFailPopUp");
    EXPECT_FALSE(Run().isBossFight);
    EXPECT_FALSE(Object("BossRoom").activeSelf());
    EXPECT_FALSE(Shown("BossFailPopUp"));
    EXPECT_EQ(&MainCamera()->object(), &Object("CameraGameField"));
    // By now about 6 s were left, so a value near 8 shows that leaving restarts the countdown as
    // entering did.
    EXPECT_NEAR(Ui().Boss().BossAccessCurrentTimer(), 8.0f, 3.0f * kFrame);
    // FloorDownButton was checked as hidden above but is not in this list, so nothing is claimed
    // about it after the return.
    for (const char* shown : {"BossButton", "DoubleDamage", "DoubleIncome", "AirDrop", "FloorUpButton"})
        EXPECT_TRUE(Shown(shown)) << shown << " is back in the building";
    EXPECT_NE(Countdown(), "Ready!");
}

// One way a fight can end: the event the room broadcasts, the popup and the sound it must bring,
// and the popup's button that leads back to the building.
struct OutcomeCase {
    const char* name;
    EventsType event;
    const char* screen;
    const char* sound;
    const char* wayBack;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name << ": " << c.screen; }

class BossOutcomeTest : public BossSiegeTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(BossOutcomeTest, TheRoomsBroadcastBringsItsScreenAndSoundAndItsButtonLeadsBack) {
    const OutcomeCase& c = GetParam();
    OpenWith(8.0f);
    EnterTheRoom();
    // Installed after the room is entered, so the taps on the way in are not recorded and the
    // Click at the end can come only from the button that leads back.
    RecordingBackend& sounds = RecordSounds();
    EXPECT_FALSE(Shown(c.screen));
    EventsManager::Of(*scene).Broadcast(c.event);
    EXPECT_TRUE(Shown(c.screen));
    EXPECT_TRUE(sounds.Played(c.sound));
    Play(1.0f);
    EXPECT_TRUE(Shown(c.screen)) << "the screen stays until the player leaves";
    EXPECT_TRUE(Run().isBossFight);

    TapWidget(c.wayBack, c.screen);
    EXPECT_FALSE(Shown(c.screen));
    EXPECT_FALSE(Run().isBossFight);
    EXPECT_TRUE(sounds.Played("Click"));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BossOutcomeTest,
    testing::Values(OutcomeCase{"Won", EventsType::BossKilled, "BossWinPopUp", "BossWin", "BackToBuilding"},
                    OutcomeCase{"Lost", EventsType::BossFailed, "BossFailPopUp", "BossFail", "Leave"}),
    test::CaseName{});

// The window's mouse comes as SDL's events: the same finger and pointer as a script's tap.
TEST_F(BossSiegeTest, TheWindowsMouseEntersTheRoomAsAScriptedTapDoes) {
    OpenWith(4.0f);
    PlayUntilTheRoomOpens();
    // The adapter feeds the scene's own input system, so from there on a window click takes the
    // same path as a scripted tap.
    engine::SdlInput mouse(scene->system<engine::Input>());
    auto click = [&](glm::vec2 point) {
        SDL_Event event{};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(point.x);
        event.button.y = static_cast<int>(point.y);
        event.type = SDL_MOUSEBUTTONDOWN;
        mouse.handle(event);
        // A frame is stepped after the press and another after the release, so the game sees the
        // two in separate frames, as with a real click.
        scene->step(kFrame);
        event.type = SDL_MOUSEBUTTONUP;
        mouse.handle(event);
        scene->step(kFrame);
    };
    click(WidgetCentre("Icon", "BossButton"));
    ASSERT_TRUE(Shown("PreBossPopUp"));
    click(WidgetCentre("Fight", "PreBossPopUp"));
    EXPECT_TRUE(Run().isBossFight);
}

// After a visit the button goes back to its place in the HUD, where the next press reaches it:
// a player comes back to the room every time it opens, the lesson's hand or not.
TEST_F(BossSiegeTest, EveryLaterOpeningOfTheRoomIsEnteredByTheButtonAgain) {
    // The first opening comes after 10 s and brings the lesson's hand, the later ones after the
    // full 20 s without it. The three visits thus cover the button both after the hint has moved
    // it and when it has stayed in place.
    OpenWith(20.0f, false);
    for (int visit = 0; visit < 3; ++visit) {
        // Puts the visit's number into every failure message of the loop, including those raised
        // inside EnterTheRoom.
        SCOPED_TRACE(testing::Message() << "visit " << visit);
        EnterTheRoom();
        EventsManager::Of(*scene).Broadcast(EventsType::BossKilled);
        TapWidget("BackToBuilding", "BossWinPopUp");
        ASSERT_FALSE(Run().isBossFight);
    }
}

struct SquadLineCase {
    const char* name;
    int floors;
    const char* line;
};

void PrintTo(const SquadLineCase& c, std::ostream* out) { *out << c.floors << " floors: " << c.line; }

class BossSquadLineTest : public BossSiegeTest, public testing::WithParamInterface<SquadLineCase> {};

// The popup tells the player who goes in before he presses FIGHT: one cop for every floor.
TEST_P(BossSquadLineTest, ThePreBossPopupSaysHowManyCopsGoIn) {
    // OpenWith is not used because the saved game needs one more entry, the number of floors. The
    // room opens after 4 s, half of the 8 set here.
    settings = SettingsWith(R"({"BossAccessTimer": 8})");
    Open(Saved(0, 0, {engine::StoreEntry::ofInt("LanesQuantity", GetParam().floors)}));
    PlayUntilTheRoomOpens();
    PressTheBossButton();
    ASSERT_TRUE(Shown("PreBossPopUp"));
    EXPECT_EQ(Object("Squad", "PreBossPopUp").getComponent<engine::Text>()->text, GetParam().line);
}

// One floor and several are both needed, because the noun and the verb change together: COP GOES
// against COPS GO.
INSTANTIATE_TEST_SUITE_P(Siege, BossSquadLineTest,
                         testing::Values(SquadLineCase{"OneFloor", 1, "1 COP GOES IN"},
                                         SquadLineCase{"ThreeFloors", 3, "3 COPS GO IN"}),
                         test::CaseName{});

// The room's camera draws first, the overlay over it: the screens show in the room.
TEST_F(BossSiegeTest, TheScreensAreDrawnOverTheRoom) {
    OpenWith(8.0f);
    EnterTheRoom();
    // Taken before the fail screen comes up, at mid-width and 300 pixels from the bottom, as the
    // colour of the bare room to compare the buttons with.
    const engine::Color floor = drawing_test::at(Draw(), {270.0f, 300.0f});
    EventsManager::Of(*scene).Broadcast(EventsType::BossFailed);
    const engine::Pixels frame = Draw();
    EXPECT_NE(ColourOf(frame, "Retry", "BossFailPopUp"), floor);
    EXPECT_NE(ColourOf(frame, "Retry", "BossFailPopUp"), ColourOf(frame, "Leave", "BossFailPopUp"))
        << "the green RETRY and the grey LEAVE";
}

// Not run with the suite: pictures the boss siege's screens to look at.
//   ./build/deadrise_tests --gtest_also_run_disabled_tests --gtest_filter='BossSiegeTest.DISABLED_*'
TEST_F(BossSiegeTest, DISABLED_WritesTheBossScreensAsPng) {
    const std::filesystem::path folder = test::pictureFolder("boss-screens");
    OpenWith(8.0f);
    PlayUntilTheRoomOpens();
    Draw((folder / "ready.png").string());
    PressTheBossButton();
    Draw((folder / "pre-boss.png").string());
    TapWidget("Fight", "PreBossPopUp");
    Play(1.0f);
    Draw((folder / "room.png").string());
    EventsManager::Of(*scene).Broadcast(EventsType::BossKilled);
    Draw((folder / "win.png").string());
    TapWidget("BackToBuilding", "BossWinPopUp");
    // Leaving has restarted the countdown and closed the button, so the second fight is started
    // directly instead of waiting for the room to open.
    Ui().Boss().StartBossFight(false);
    Play(1.0f);
    EventsManager::Of(*scene).Broadcast(EventsType::BossFailed);
    Draw((folder / "fail.png").string());
    std::cout << "written to " << folder.string() << "\n";
}

// The ad mode decides how the video ends, and restarts says whether the fight must begin anew.
// Only a video watched to its end does that; skipped, failed or missing ones leave the fight lost.
struct RetryCase {
    const char* name;
    HouseAdMode ads;
    bool restarts;
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.name << (c.restarts ? ": restarts" : ": stays lost"); }

class BossRetryTest : public BossSiegeTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(BossRetryTest, RetryRestartsTheFightOnlyAfterAWatchedVideoAndLeavesTheCountdown) {
    const RetryCase& c = GetParam();
    // The tests that choose an ad mode set it before opening the game, and this order should be
    // kept.
    adMode = c.ads;
    OpenWith(900.0f);
    Ui().Boss().StartBossFight(false);
    Play(4.0f);  // the first video is ready 3 s after the start
    // Added once the fight is running, so entering the room is not among the switches; what is
    // counted afterwards comes from the retry.
    RoomSwitches& room = Object("BossRoom").addComponent<RoomSwitches>();
    const int enabledBefore = room.enabled;
    EventsManager::Of(*scene).Broadcast(EventsType::BossFailed);
    const float countdown = Ui().Boss().BossAccessCurrentTimer();

    TapWidget("Retry", "BossFailPopUp");
    // Looked at as soon as any video is over: a fresh one-cop squad left to the zombies would
    // soon lose again and bring the fail screen back.
    for (int frame = 0; frame < 6 * 60 && Run().IsAdPlaying; ++frame) scene->step(kFrame);
    Play(0.5f);
    EXPECT_TRUE(Run().isBossFight) << "still in the room";
    EXPECT_FALSE(Run().IsAdPlaying);
    // A restart switches the room's object off once and on once. Without a restart neither may
    // happen, since switching would throw away the state of the lost fight.
    EXPECT_EQ(room.disabled, c.restarts ? 1 : 0);
    EXPECT_EQ(room.enabled - enabledBefore, c.restarts ? 1 : 0) << "off and at once on again: a fresh fight";
    EXPECT_EQ(Shown("BossFailPopUp"), !c.restarts);
    // After 4 s of fighting the countdown stands near 896 s, and a restart would lift it back to
    // 900. The lower bound of 7 s covers up to 6 s of video, the half second after it and the
    // frames of the tap.
    EXPECT_LT(Ui().Boss().BossAccessCurrentTimer(), countdown) << "the countdown is not restarted";
    EXPECT_GT(Ui().Boss().BossAccessCurrentTimer(), countdown - 7.0f);
    EXPECT_EQ(&MainCamera()->object(), &Object("BossCamera"));
}

INSTANTIATE_TEST_SUITE_P(Videos, BossRetryTest,
                         testing::Values(RetryCase{"Watched", HouseAdMode::Instant, true},
                                         RetryCase{"Skipped", HouseAdMode::Skip, false},
                                         RetryCase{"Failed", HouseAdMode::Fail, false},
                                         RetryCase{"NoneReady", HouseAdMode::Never, false}),
                         test::CaseName{});

// A restless player: in and out of the room a frame or two apart, then lost fights retried one
// after another. Each visit leaves nothing of itself behind.
TEST_F(BossSiegeTest, QuickVisitsAndRepeatedRetriesLeaveNothingBehind) {
    adMode = HouseAdMode::Instant;
    OpenWith(900.0f);
    // The spawner's reference is held through all the visits, which works because leaving the room
    // switches its object off instead of destroying it.
    engine::SceneObject& roomZombies = Object("ZombieSpawner", "BossRoom");
    for (int visit = 0; visit < 20; ++visit) {
        Ui().Boss().StartBossFight(false);
        // Because of the <=, the visits last one, two and three frames in turn, so leaving is
        // tried at different points of the room's start.
        for (int frame = 0; frame <= visit % 3; ++frame) scene->step(kFrame);
        Ui().Boss().StartBossFight(true);
        scene->step(kFrame);
    }
    EXPECT_FALSE(Run().isBossFight);
    EXPECT_FALSE(Object("BossRoom").activeSelf());
    EXPECT_TRUE(roomZombies.children().empty());

    Ui().Boss().StartBossFight(false);
    Play(4.0f);  // the first video is ready 3 s after the start
    for (int retry = 0; retry < 5; ++retry) {
        // No event is broadcast here: the fight is really played, with up to 30 s for the squad to
        // lose. What an earlier retry left behind would therefore meet the next fight.
        for (int frame = 0; frame < 60 * 30 && !Shown("BossFailPopUp"); ++frame) scene->step(kFrame);
        ASSERT_TRUE(Shown("BossFailPopUp")) << "the squad left alone is overrun, retry " << retry;
        TapWidget("Retry", "BossFailPopUp");
        for (int frame = 0; frame < 6 * 60 && Run().IsAdPlaying; ++frame) scene->step(kFrame);
        EXPECT_FALSE(Shown("BossFailPopUp")) << "retry " << retry;
    }
    TapWidget("Leave", "BossFailPopUp");  // not up: the last retry started a fight
    // Had the tap reached the hidden LEAVE button, the fight would be over by now.
    EXPECT_TRUE(Run().isBossFight);
}

TEST_F(BossSiegeTest, WithNoVideoReadyRetryShowsTheNoticeOverTheFailScreen) {
    // No video ever becomes ready in this mode, so the fight can be lost at once without the wait
    // the other retry tests need.
    adMode = HouseAdMode::Never;
    OpenWith(900.0f);
    Ui().Boss().StartBossFight(false);
    EventsManager::Of(*scene).Broadcast(EventsType::BossFailed);
    TapWidget("Retry", "BossFailPopUp");
    EXPECT_TRUE(Shown("AdNotReady"));
    EXPECT_TRUE(Shown("BossFailPopUp"));
}

TEST_F(BossSiegeTest, TheBossCameraPansOverTheRoomAtItsHeightWithinItsSquare) {
    OpenWith(900.0f);
    Ui().Boss().StartBossFight(false);
    // CameraBoss is the object that the drag moves, while BossCamera, checked in other tests, is
    // the one holding the camera component.
    engine::SceneObject& rig = Object("CameraBoss");
    const glm::vec3 start = rig.position();
    Drag(kScreenMiddle, kScreenMiddle + glm::vec2(60.0f, 0.0f), 0.2f);
    EXPECT_LT(rig.position().x, start.x) << "the camera moves against the finger: the room follows it";
    // Exact equality is meant: a purely sideways drag may not shift the height or the depth at
    // all.
    EXPECT_EQ(rig.position().y, start.y);
    EXPECT_EQ(rig.position().z, start.z);

    for (int i = 0; i < 3; ++i) Drag(kNearBottomLeft, kNearTopRight, 0.5f);  // right and up the screen, far
    Play(0.5f);
    // The drags go further than the room allows, so each axis stops at its limit, 3 units from the
    // start, and the positions can be compared exactly.
    EXPECT_EQ(rig.position(), start + glm::vec3(-3.0f, 0.0f, -3.0f));
    // Twice as many drags as before, since the way from one corner to the opposite one is 6 units
    // on each axis, not 3.
    for (int i = 0; i < 6; ++i) Drag(kNearTopRight, kNearBottomLeft, 0.5f);
    Play(0.5f);
    EXPECT_EQ(rig.position(), start + glm::vec3(3.0f, 0.0f, 3.0f));
}

TEST_F(BossSiegeTest, ATapOnAZombieOfTheRoomSnipesItThroughTheBossCamera) {
    OpenWith(900.0f);
    Ui().Boss().StartBossFight(false);
    // A zombie on the room's floor, off the centre of the view.
    engine::SceneObject& zombie = scene->createObject("Zombie", &Object("BossRoom"));
    zombie.setTag("Zombie");
    const glm::vec3 rig = Object("CameraBoss").position();
    zombie.setPosition({rig.x + 1.5f, 0.0f, rig.z + 2.0f});
    // The empty contact mask keeps the sphere from colliding with others in the room, yet the shot
    // still finds it, as the damage recorded below shows.
    zombie.addComponent<engine::Collider>(engine::Collider::Sphere{0.4f, {}}).setContactMask(0);
    test::SnipeTarget& target = zombie.addComponent<test::SnipeTarget>(false);
    RecordingBackend& sounds = RecordSounds();

    const glm::vec2 onIt = ScreenOf(zombie.position());
    EXPECT_GT(onIt.x, 270.0f) << "right of the middle";
    EXPECT_LT(onIt.y, 480.0f) << "and above it: the room's +z is the screen's up";
    Tap(onIt);
    // Comparing the whole list checks the count as well as the amount: one tap gives exactly one
    // hit.
    EXPECT_EQ(target.damage, std::vector<float>{std::numeric_limits<float>::max()}) << "a certain kill";
    EXPECT_TRUE(sounds.Played("SniperShot"));
    Tap(onIt);
    EXPECT_EQ(target.damage.size(), 1u) << "not while the sniper reloads";
}

}  // namespace
