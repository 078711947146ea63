#pragma once
#include "platform/scene/Scene.hpp"

namespace engine {

/// The application's own state that the main loop reads: whether the player asked to quit.
/// One lives in each scene (`scene.system<Application>()`), so a component can reach it
/// without a global; the loop ends the run after the frame in which quitting was requested.
class Application : public SceneSystem {
public:
    Application() = default;
    explicit Application(Scene&) {}

    /// Asks the main loop to end after the current frame (the quit notices then run).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace engine
