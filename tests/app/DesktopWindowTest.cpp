// The window's desktop habits on a real SDL window of the dummy video driver: it follows the
// game's fullscreen wish and remembers its place in the data folder.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/DesktopWindow.hpp"
#include "app/WindowFile.hpp"
#include "platform/drawing/Window.hpp"
#include "platform/system/Application.hpp"
#include "support/DrawingFixture.hpp"
#include "support/TempDir.hpp"

using engine::WindowPlacement;

namespace {

class DesktopWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    test::TempDir data;
    engine::Application application;
};

TEST_F(DesktopWindowTest, FollowsTheFullscreenWishAndRemembersItAtTheEnd) {
    engine::Window window;
    const WindowPlacement windowed = window.placement();
    {
        game::DesktopWindow desktop(window, data.path(), application, drawing_test::sharedFonts());
        EXPECT_FALSE(application.fullscreen()) << "the wish starts as the window is";
        application.setFullscreen(true);  // what F11 does
        desktop.update();
        EXPECT_TRUE(window.isFullscreen());
    }
    WindowPlacement fullscreen = windowed;
    fullscreen.fullscreen = true;
    EXPECT_EQ(game::WindowFile::read(game::WindowFile::in(data.path())), fullscreen);
    EXPECT_EQ(game::DesktopWindow::remembered(data.path()), fullscreen);
}

TEST_F(DesktopWindowTest, AWindowOpenedFullscreenTellsTheGame) {
    const engine::Window probe;  // the displays are known while a window is open
    WindowPlacement last = WindowPlacement::centred(engine::Window::displays().front(), {300, 500});
    last.fullscreen = true;
    engine::Window window(last);
    game::DesktopWindow desktop(window, data.path(), application, drawing_test::sharedFonts());
    EXPECT_TRUE(application.fullscreen());
    application.setFullscreen(false);
    desktop.update();
    EXPECT_FALSE(window.isFullscreen());
    last.fullscreen = false;
    EXPECT_EQ(window.placement(), last) << "back at its place and size";
}

}  // namespace
