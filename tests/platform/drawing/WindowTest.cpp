/*
 * Opens windows under a chosen SDL video driver and checks the error without a display, the size
 * of screenshots, the pacing of present, and the place a window opens at and returns to. Each test
 * builds its VideoDriver before its Window, because SDL reads SDL_VIDEODRIVER when its video
 * starts; destruction runs the other way, so the window goes before the variable is put back. The
 * screenshot test follows a picture from scene through renderer to the pixels read back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/Window.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;

namespace {

// Runs with SDL's video driver set to `driver` and puts the previous one back afterwards.
class VideoDriver {
public:
    // The old value is copied before setenv, since the pointer from getenv may go stale once the
    // variable changes. An unset variable leaves previous_ empty, which tells the destructor to
    // unset it again.
    explicit VideoDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) previous_ = old;
        setenv("SDL_VIDEODRIVER", driver, 1);
    }
    ~VideoDriver() {
        if (previous_.empty())
            unsetenv("SDL_VIDEODRIVER");
        else
            setenv("SDL_VIDEODRIVER", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

}  // namespace

TEST(Window, WithoutADisplayItFailsWithAClearMessage) {
    VideoDriver none("no-such-display");
    try {
        Window window;
        FAIL() << "a window opened without a display";
    } catch (const Window::NoDisplay& error) {
        EXPECT_EQ(std::string(error.what()).rfind("no display", 0), 0u) << error.what();
    }
}

TEST(Window, ScreenshotKeepsTheLayoutSizeWhateverTheWindowSize) {
    VideoDriver dummy("dummy");
    // Against the 540 x 960 layout these are the same size, half of it, one too wide and one too
    // tall; the last two leave room beside or above the picture.
    const glm::ivec2 windowSizes[] = {{540, 960}, {270, 480}, {1000, 960}, {540, 1400}};
    for (glm::ivec2 size : windowSizes) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        Window window;
        SDL_SetWindowSize(window.sdlWindow(), size.x, size.y);  // beyond the dummy display, as a player may
        Scene scene;
        SceneObject& cameraObject = scene.createObject("camera");
        cameraObject.setPosition({0.0f, 0.0f, -10.0f});
        cameraObject.addComponent<Camera>().orthographicSize = 5.0f;
        SceneObject& mark = scene.createObject("left half");
        mark.setPosition({-2.5f, 0.0f, 0.0f});
        mark.setLocalScale({5.0f, 20.0f, 1.0f});
        mark.addComponent<RectShape>().color = Color::red();
        Renderer renderer(window, drawing_test::sharedFonts());
        renderer.background = Color::blue();
        renderer.draw(scene);
        const Pixels shot = renderer.readPixels();
        ASSERT_EQ(shot.width(), 540);
        ASSERT_EQ(shot.height(), 960);
        // The mark's right edge lies at x = -2.5 + 5 / 2 = 0, the middle of the view, so x 60 of
        // 540 is red and x 480 shows the background.
        EXPECT_TRUE(at(shot, {60.0f, 100.0f}).isNear(Color::red(), 0.05f));
        EXPECT_TRUE(at(shot, {480.0f, 860.0f}).isNear(Color::blue(), 0.05f)) << "no bars in the picture";
        window.present();
    }
}

TEST(Window, PresentingWaitsForTheNextRefreshEvenInSoftware) {
    VideoDriver dummy("dummy");  // no accelerated renderer there
    Window window;
    ASSERT_TRUE(window.isSoftware());
    // The first present stays outside the measurement, so the ten that follow are timed from just
    // after a frame.
    window.present();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) window.present();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(120)) << "ten frames at 60 Hz take about 160 ms";
}

TEST(Window, OpensWhereItStoodLastOrCentredWhenThatIsOnNoDisplay) {
    VideoDriver dummy("dummy");
    const Window first;  // the desktop's displays are known while a window is open
    const std::vector<ScreenArea> displays = Window::displays();
    ASSERT_FALSE(displays.empty());
    const ScreenArea& display = displays.front();
    const WindowPlacement last{display.position + glm::ivec2(40, 30), {300, 500}};
    EXPECT_EQ(Window(last).placement(), last);
    const WindowPlacement unplugged{{100000, 30}, {300, 500}};
    // On a display of 1000 x 900 at the origin this would be ((1000 - 300) / 2, (900 - 500) / 2) =
    // (350, 200).
    EXPECT_EQ(Window(unplugged).placement(),
              (WindowPlacement{display.position + (display.size - unplugged.size) / 2, unplugged.size}))
        << "centred at the size it had";
    EXPECT_EQ(Window().placement(), WindowPlacement::centred(display, layoutSize));
}

TEST(Window, GoesFullscreenAndBackToItsPlace) {
    VideoDriver dummy("dummy");
    Window window;
    const WindowPlacement last{Window::displays().front().position + glm::ivec2(40, 30), {300, 500}};
    // SDL is told directly, as when a player drags the window, and notePlacement then takes the
    // new place in before fullscreen changes the size.
    SDL_SetWindowPosition(window.sdlWindow(), last.position.x, last.position.y);
    SDL_SetWindowSize(window.sdlWindow(), last.size.x, last.size.y);
    window.notePlacement();
    ASSERT_TRUE(window.setFullscreen(true));
    EXPECT_TRUE(window.isFullscreen());
    window.notePlacement();  // the desktop tells of the new size: the place to go back to stays
    // A fullscreen placement keeps the windowed position and size beside the flag, so the way back
    // is not lost.
    EXPECT_EQ(window.placement(), (WindowPlacement{last.position, last.size, true}));
    ASSERT_TRUE(window.setFullscreen(false));
    EXPECT_EQ(window.placement(), last);
    WindowPlacement wantsFullscreen = last;
    wantsFullscreen.fullscreen = true;
    const Window again(wantsFullscreen);
    EXPECT_TRUE(again.isFullscreen()) << "a game left fullscreen starts so";
    EXPECT_EQ(again.placement(), wantsFullscreen);
}
