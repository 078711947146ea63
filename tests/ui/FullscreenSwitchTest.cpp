// F11 and Alt+Return switch the game between the window and the whole screen, on the game's own
// scene; the window (or, headless, nobody) follows the wish the scene keeps.
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/system/Application.hpp"
#include "support/UiFlowFixture.hpp"

namespace {

class FullscreenSwitchTest : public test::UiFlowFixture {
protected:
    bool Fullscreen() const { return scene->system<engine::Application>().fullscreen(); }

    // Both keys go down in one frame, as a quick chord does, and come up in the next.
    void Chord(engine::Key held, engine::Key pressed) {
        scene->system<engine::Input>().feedKeyDown(held);
        scene->system<engine::Input>().feedKeyDown(pressed);
        Play(kFrame);
        scene->system<engine::Input>().feedKeyUp(pressed);
        scene->system<engine::Input>().feedKeyUp(held);
        Play(kFrame);
    }
};

TEST_F(FullscreenSwitchTest, F11SwitchesToTheWholeScreenAndBack) {
    Open(Saved(0, 0));
    ASSERT_FALSE(Fullscreen());
    Press("f11");
    EXPECT_TRUE(Fullscreen());
    Press("f11");
    EXPECT_FALSE(Fullscreen());
}

TEST_F(FullscreenSwitchTest, AltReturnSwitchesAndReturnAloneDoesNot) {
    Open(Saved(0, 0));
    Press("return");
    EXPECT_FALSE(Fullscreen());
    Chord(engine::Key::Alt, engine::Key::Return);
    EXPECT_TRUE(Fullscreen());
    Chord(engine::Key::Alt, engine::Key::Return);
    EXPECT_FALSE(Fullscreen());
}

TEST_F(FullscreenSwitchTest, F11WorksWhileTheSettingsStopTheGame) {
    Open(Saved(0, 0));
    TapWidget("SettingsButton");
    ASSERT_TRUE(Shown("SettingsPopup"));
    Press("f11");
    EXPECT_TRUE(Fullscreen());
}

}  // namespace
