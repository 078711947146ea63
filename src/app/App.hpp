#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/system/FramePacer.hpp"

namespace engine {
class KeyValueStore;
class RenderTarget;
class Scene;
class SdlInput;
}  // namespace engine

namespace game {

/// The game program around the scene: finds its files, opens the window (or the headless
/// surface), runs the frame loop and shuts down cleanly, saving on the way out.
class App {
public:
    explicit App(Options options);
    ~App();

    /// Runs the game; the result is the process exit code (0 done, 1 could not start or save,
    /// 2 a script file that cannot be read).
    int run();

private:
    bool loadScript();
    bool loadAssets();
    bool openSaveStore();
    bool startSdl();
    bool openRenderTarget();
    bool pumpEvents(engine::Scene& scene, engine::SdlInput& sdlInput);
    float nextFrameTime();
    /// Plays `seconds` of the game; see the definition for frames longer than a scene's step.
    void stepScene(engine::Scene& scene, float seconds) const;
    void waitForNextFrame();
    bool reachedRunLength(const engine::Scene& scene) const;
    /// Headless, nobody sees a frame but the screenshot's: the looks wait until then.
    void chooseWhetherDrawn(engine::Scene& scene) const;

    Options options_;
    std::filesystem::path dataDirectory_;
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::RenderTarget> target_;
    std::optional<engine::InputScript> script_;
    bool sdlStarted_ = false;
    std::uint64_t lastTicks_ = 0;
    std::optional<engine::FramePacer> pacer_;  // the window's; none headless
};

}  // namespace game
