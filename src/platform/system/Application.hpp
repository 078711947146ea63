#pragma once

namespace engine {

class Scene;

/// The application's own state that the main loop reads: whether the player asked to quit, and
/// whether the game should fill the screen.
/// One lives in each scene (`scene.system<Application>()`), so a component can reach it
/// without a global; the loop ends the run after the frame in which quitting was requested.
class Application {
public:
    Application() = default;
    explicit Application(Scene&) {}

    /// Asks the main loop to end after the current frame (the quit notices then run).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Whether the game should fill the whole screen. The window follows at the end of the frame;
    /// headless, only the wish is kept.
    void setFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
    bool fullscreen() const { return fullscreen_; }

private:
    bool quitRequested_ = false;
    bool fullscreen_ = false;
};

}  // namespace engine
