#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/CommandLine.hpp"
#include "commands/SimulateCommand.hpp"
#include "core/GameAssets.hpp"
#include "datafolder/DataFolderLock.hpp"
#include "platform/base/Random.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/system/FramePacer.hpp"

namespace engine {
class AnalyticsService;
class Clock;
class DataAssets;
class RenderTarget;
class Scene;
class SdlInput;
class SqliteStore;
class Window;
}  // namespace engine

namespace game {

class DesktopWindow;
struct DamagedSave;

/// The game program around the scene: finds its files, opens the window (or the headless
/// surface), runs the frame loop and shuts down cleanly, saving on the way out.
class App {
public:
    /// What a program that drives the game (the balance simulator) adds to a run: the wall clock
    /// in place of the system's, and a call once the scene is built and after every frame.
    struct Hooks {
        const engine::Clock* clock = nullptr;  ///< none: the system's clock
        std::function<void(engine::Scene&)> sceneBuilt;
        std::function<void(engine::Scene&)> frameDone;
        /// The generator the game draws from, kept by the driver across its runs of the game
        /// (none: the program's own, seeded unpredictably).
        engine::Random* random = nullptr;
    };

    explicit App(Options options);
    App(Options options, Hooks hooks);
    ~App();

    /// The simulator's sessions played by this loop, headless, with Ctrl+C as its stop.
    static SimulateCommand::Host SimulatorHost();

    /// Runs the game; the result is the process exit code (0 done, 1 could not start or save,
    /// 2 a script file that cannot be read).
    int run();

private:
    bool loadScript();
    bool loadAssets();
    bool openSaveStore();
    /// At the end of a run: the saved game checked whole. A file damaged meanwhile is said, set
    /// aside, and the game in memory saved again into a new one; false then.
    bool savedGameWholeAtExit(engine::Scene& scene);
    bool startSdl();
    bool openRenderTarget();
    bool pumpEvents(engine::Scene& scene, engine::SdlInput& sdlInput, DesktopWindow* desktop);
    float nextFrameTime();
    /// Plays `seconds` of the game; see the definition for frames longer than a scene's step.
    void stepScene(engine::Scene& scene, float seconds) const;
    void waitForNextFrame();
    bool reachedRunLength(const engine::Scene& scene) const;
    /// The game's scene as the program makes it: the ad service first, then the designer's scene.
    void buildScene(engine::Scene& scene, const engine::Clock& clock, engine::AnalyticsService& analytics,
                    const DamagedSave* damagedSave);
    /// Headless, nobody sees a frame but the screenshot's: the looks wait until then.
    void chooseWhetherDrawn(engine::Scene& scene) const;

    Options options_;
    Hooks hooks_;
    // Every scene of the run draws from it in turn: a scene made again from a restored backup
    // goes on from where the last one stopped.
    engine::Random ownRandom_{engine::Random::unpredictableSeed()};
    std::unique_ptr<engine::DataAssets> assetFolder_;  // the folder the run reads its assets from
    GameAssets assets_;                                // read once at start, handed to every scene the program builds
    std::filesystem::path dataDirectory_;
    std::optional<DataFolderLock> lock_;  // released after the store has closed
    std::unique_ptr<engine::SqliteStore> store_;
    std::unique_ptr<engine::RenderTarget> target_;
    engine::Window* window_ = nullptr;  // the target, when it is a window
    std::optional<engine::InputScript> script_;
    bool sdlStarted_ = false;
    std::uint64_t lastTicks_ = 0;
    std::optional<engine::FramePacer> pacer_;  // the window's; none headless
};

}  // namespace game
