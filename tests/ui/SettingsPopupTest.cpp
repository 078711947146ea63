/*
 * Checks the settings popup in two ways: as a component in a small hand-built scene, and on the
 * game's own scene through taps on its widgets. The first group builds the popup hidden, wires its
 * icons and then activates it, and looks at what stands still, what stays open and which colours
 * the icons take. The second opens it with its button and listens through a recording backend to
 * what each press plays. The order of presses counts there, because a switch keeps its state from
 * one press to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioSource.hpp"
#include "platform/overlay/Image.hpp"
#include "sounds/AudioManager.hpp"
#include "support/RecordingAudio.hpp"
#include "support/UiFlowFixture.hpp"
#include "support/WidgetFixture.hpp"
#include "ui/PopUp.hpp"
#include "ui/SettingsPopup.hpp"

using engine::Color;
using game::GameManager;
using game::PopUp;
using game::SettingsPopup;

namespace {

class SettingsPopupTest : public test::WidgetFixture {
protected:
    // The popup stays hidden until the test activates it, so that its icons and colours are in
    // place by the time it is shown.
    SettingsPopup& AddSettingsPopup() {
        SettingsPopup& popup = AddHidden<SettingsPopup>("SettingsPopup");
        popup._Sound = &scene.createObject("Sound", &popup.object()).addComponent<engine::Image>();
        popup._Music = &scene.createObject("Music", &popup.object()).addComponent<engine::Image>();
        popup._active = Color::green();
        popup._inactive = Color::red();
        return popup;
    }

    std::vector<glm::vec3> ZombiePlaces() {
        std::vector<glm::vec3> places;
        for (game::IZombie* zombie : FloorAt(0).Zombies()) places.push_back(zombie->SceneObject().position());
        return places;
    }
};

TEST_F(SettingsPopupTest, TheGameStandsStillWhileItIsOpen) {
    Build();
    AddFloor();
    // Two seconds of play bring zombies onto the floor; with none there, the later comparison of
    // places would hold for empty lists.
    Run(2.0f);
    test::BusRecorder bus{scene};
    SettingsPopup& popup = AddSettingsPopup();
    const std::vector<glm::vec3> before = ZombiePlaces();
    ASSERT_FALSE(before.empty());
    const double gameTime = scene.time().time();

    popup.object().setActive(true);
    // These 120 frames still run while game time stands still, which is why the clock is compared
    // as well as the places.
    Step(120);
    EXPECT_EQ(ZombiePlaces(), before) << "no zombie walks";
    EXPECT_TRUE(bus.copShots.empty()) << "no shot timer runs";
    EXPECT_DOUBLE_EQ(scene.time().time(), gameTime);

    popup.object().setActive(false);
    Run(1.5f);
    EXPECT_NE(ZombiePlaces(), before);
    EXPECT_FALSE(bus.copShots.empty());
}

TEST_F(SettingsPopupTest, ItNeitherClosesNorCountsAsAnOpenPopUp) {
    engine::SceneObject& bonus = AddHidden<PopUp>("BonusPopUp").object();
    bonus.setActive(true);
    SettingsPopup& popup = AddSettingsPopup();
    popup.object().setActive(true);
    EXPECT_TRUE(bonus.activeSelf());
    EXPECT_TRUE(game::PopUp::isOpen(scene));
    bonus.setActive(false);
    EXPECT_FALSE(game::PopUp::isOpen(scene)) << "with only the settings popup shown";
}

TEST_F(SettingsPopupTest, TheSwitchIconsShowWhatIsMuted) {
    engine::SceneObject& sound = scene.createObject("AudioManager");
    // Kept inactive while the sources are attached, so that the manager wakes with both already
    // set.
    sound.setActive(false);
    auto& audio = sound.addComponent<game::AudioManager>();
    audio._music = &sound.addComponent<engine::AudioSource>();
    audio._sounds = &sound.addComponent<engine::AudioSource>();
    sound.setActive(true);
    SettingsPopup& popup = AddSettingsPopup();
    popup.object().setActive(true);

    struct Case {
        void (game::AudioManager::*flip)();
        Color sound;
        Color music;
    };
    // The flips add up from row to row: effects muted, then music as well, then effects back on
    // with the music still muted. The colours in a row therefore depend on the rows above it.
    const Case cases[] = {
        {nullptr, Color::green(), Color::green()},
        {&game::AudioManager::MuteSounds, Color::red(), Color::green()},
        {&game::AudioManager::MuteMusic, Color::red(), Color::red()},
        {&game::AudioManager::MuteSounds, Color::green(), Color::red()},
    };
    for (const Case& c : cases) {
        if (c.flip) (audio.*c.flip)();
        Step();  // the icons follow in the frame, paused as it is
        EXPECT_EQ(popup._Sound->color, c.sound);
        EXPECT_EQ(popup._Music->color, c.music);
    }
}

TEST_F(SettingsPopupTest, TheMoneyShortcutPaysAMillionAndFiveLevelUpsEachWithItsReward) {
    Build(SettingsWith({{"LevelUpReward", 25}, {"LevelUpRewardGrowth", 2}}));
    SettingsPopup& popup = AddSettingsPopup();
    ASSERT_EQ(gameManager->CurrentLevel(), 0.0f);
    popup.AddMoneyForCheaters();
    EXPECT_EQ(gameManager->CurrentLevel(), 5.0f);
    // Reaching level L pays 25 x 2^L: 50 + 100 + 200 + 400 + 800.
    EXPECT_FLOAT_EQ(game::GameManager::Money(scene), 1000000.0f + 1550.0f);
}

// The popup as the player uses it: every press at its place on the screen answers with a click
// through the effects. Turning the effects off is the one silent press: the player asked for
// silence, and the switch's grey icon answers it.
class SettingsSwitchesTest : public test::UiFlowFixture {};

TEST_F(SettingsSwitchesTest, EveryPressClicksButTurningTheEffectsOff) {
    Open(Saved(0, 0));
    TapWidget("SettingsButton");
    test::RecordingBackend& sounds = test::RecordingBackend::Install(*scene);
    struct Case {
        const char* press;
        bool clicks;
    };
    // A switch appears twice so that the second press undoes the first. The first press of
    // SoundSwitch mutes the effects and is silent, the second restores them and clicks, which also
    // lets the presses after it be heard. Close comes last because it shuts the popup the others
    // are in.
    const Case cases[] = {
        {"MusicSwitch", true},    {"MusicSwitch", true},    {"NotationSwitch", true},
        {"NotationSwitch", true}, {"SoundSwitch", false},   {"SoundSwitch", true},
        {"PrivacyPolicy", true},  {"TermsOfService", true}, {"Close", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Forgets the sounds of the press before, which would otherwise count for this one.
        sounds.Clear();
        TapWidget(c.press, "SettingsPopup");
        EXPECT_EQ(sounds.Heard("Click"), c.clicks);
    }
    EXPECT_FALSE(Object("SettingsPopup").activeSelf());
    const game::AudioManager& audio = *game::AudioManager::Instance(*scene);
    EXPECT_FALSE(audio.Music()->mute()) << "each switch pressed twice is as it was";
    EXPECT_FALSE(audio.Sounds()->mute());
}

}  // namespace
