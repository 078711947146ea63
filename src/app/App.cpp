#include "app/App.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <thread>
#include <utility>

#include "app/AssetFolder.hpp"
#include "app/DesktopWindow.hpp"
#include "app/QuitSignals.hpp"
#include "assembly/GameScene.hpp"
#include "core/GameAssets.hpp"
#include "core/GameManager.hpp"
#include "core/SavedGame.hpp"
#include "core/SavedGameRules.hpp"
#include "datafolder/BackupOffer.hpp"
#include "datafolder/BackupSchedule.hpp"
#include "datafolder/DataFolder.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/SystemClock.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/drawing/Window.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScriptPlayer.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/HouseAdService.hpp"
#include "platform/services/JsonLinesAnalytics.hpp"
#include "platform/store/AssetError.hpp"
#include "platform/store/DataAssets.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/StoreError.hpp"
#include "platform/system/Application.hpp"
#include "platform/system/WebBrowser.hpp"

namespace game {
namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// The looks that remember earlier frames (a trail, a spray of blood) settle within this much of
// drawn frames before a headless run's screenshot.
constexpr double kLooksSettleSeconds = 1.0;
constexpr std::uint64_t kHeadlessFramesPerEventPump = 60;

void fail(const std::string& message) { std::cerr << "deadrise: " << message << "\n"; }

// The window loop's frame clock: SDL's performance counter, and a sleep of the thread.
class SdlFrameClock : public engine::FramePacer::Clock {
public:
    double now() const override {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

SdlFrameClock& sdlFrameClock() {
    static SdlFrameClock clock;  // holds nothing: a view of the system's counter
    return clock;
}

// Minimised or out of focus is the desktop's "sent to the background": the game saves then,
// and the window draws slowly.
void tellWindowChange(engine::Scene& scene, engine::FramePacer* pacer, const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (pacer) pacer->setMinimised(true);
            scene.notifyApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (pacer) pacer->setMinimised(false);
            scene.notifyApplicationPause(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (pacer) pacer->setFocused(false);
            scene.notifyApplicationFocus(false);
            scene.notifyApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (pacer) pacer->setFocused(true);
            scene.notifyApplicationFocus(true);
            scene.notifyApplicationPause(false);
            break;
        default: break;
    }
}

}  // namespace

App::App(Options options) : options_(std::move(options)) {}

SimulateCommand::Host App::SimulatorHost() {
    // Ctrl+C reaches every run's process: each ends the normal way, with what it played written.
    QuitSignals::install();
    const auto play = [](const SimulateCommand::HeadlessSession& session) {
        Options options;
        options.headless = true;
        options.seconds = session.seconds;
        options.dataDirectory = session.dataDirectory;
        options.assetsDirectory = session.assetsDirectory;
        options.ads = session.ads;
        App app(std::move(options),
                Hooks{session.clock, session.calls.sceneBuilt, session.calls.frameDone, session.calls.random});
        return app.run();
    };
    return {play, &QuitSignals::received};
}

App::App(Options options, Hooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {}

App::~App() {
    target_.reset();
    if (sdlStarted_) SDL_Quit();
}

int App::run() {
    if (options_.help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    // A script that cannot be read is a mistake on the command line: nothing runs.
    if (!loadScript()) return 2;
    QuitSignals::install();
    if (!loadAssets() || !openSaveStore() || !startSdl() || !openRenderTarget()) return 1;

    engine::Fonts fonts;
    engine::Renderer renderer(*target_, fonts);
    const engine::SystemClock systemClock;  // outlives the scene, whose last save reads it
    const engine::Clock& clock = hooks_.clock ? *hooks_.clock : systemClock;
    engine::JsonLinesAnalytics analytics(dataDirectory_, clock);
    BackupSchedule backups(dataDirectory_, *store_, clock);
    backups.start();
    BackupOffer backupOffer(*store_, dataDirectory_);
    engine::Random& random = hooks_.random ? *hooks_.random : ownRandom_;
    do {
        engine::Scene scene(random);
        buildScene(scene, clock, analytics, backupOffer.damagedSave());
        if (hooks_.sceneBuilt) hooks_.sceneBuilt(scene);

        engine::SdlInput sdlInput(scene.system<engine::Input>());
        std::optional<engine::InputScriptPlayer> scriptPlayer;  // goes before the scene's input
        if (script_)
            scriptPlayer.emplace(std::move(*std::exchange(script_, std::nullopt)), scene.system<engine::Input>());
        lastTicks_ = SDL_GetPerformanceCounter();
        if (!options_.headless) pacer_.emplace(sdlFrameClock());
        auto& application = scene.system<engine::Application>();
        std::optional<DesktopWindow> desktop;  // writes the window's place before the scene goes
        if (window_) desktop.emplace(*window_, dataDirectory_, application, fonts);
        while (!QuitSignals::received() && !application.quitRequested() &&
               pumpEvents(scene, sdlInput, desktop ? &*desktop : nullptr) && !reachedRunLength(scene) &&
               !backupOffer.chosen()) {
            const double played = scene.time().unscaledTime();
            chooseWhetherDrawn(scene);
            stepScene(scene, nextFrameTime());
            backups.played(scene.time().unscaledTime() - played);
            if (hooks_.frameDone) hooks_.frameDone(scene);
            // Headless, nobody sees the frames: only the screenshot's, after the loop, is drawn.
            if (!options_.headless) {
                renderer.draw(scene);
                renderer.present();
            }
            if (desktop) desktop->update();
            waitForNextFrame();
        }
        // The scene goes (saving its new game as it goes) and the next one starts from the backup.
        if (backupOffer.chosen()) continue;
        // A window's back buffer is gone once presented: the last frame is drawn again to be kept.
        bool screenshotWritten = true;
        if (!options_.screenshotPath.empty()) {
            if (!scene.drawn()) scene.updateLooks();  // the run ended early: pose what is shown
            renderer.draw(scene);
            screenshotWritten = renderer.screenshot(options_.screenshotPath);
        }
        // Quitting the normal way lets every component save before the scene goes.
        scene.notifyApplicationQuit();
        if (const GameManager* game = GameManager::Instance(scene); game && game->LastSaveFailed()) {
            fail("the game could not be saved in " + DataFolder::saveFile(dataDirectory_).string() +
                 "; the previous save is kept (the developer log says why)");
            return 1;
        }
        if (!savedGameWholeAtExit(scene)) return 1;
        if (!screenshotWritten) {
            fail("could not write the screenshot " + options_.screenshotPath);
            return 1;
        }
    } while (backupOffer.restoreChosen());
    return 0;
}

void App::buildScene(engine::Scene& scene, const engine::Clock& clock, engine::AnalyticsService& analytics,
                     const DamagedSave* damagedSave) {
    if (!options_.headless) {
        scene.system<engine::Audio>().openDevice();  // silent if there is none
        // The privacy policy and the terms open in the desktop's browser; headless they are only logged.
        scene.system<engine::WebBrowser>().setMode(engine::WebBrowser::Mode::System);
    }
    scene.system<engine::Input>().feedScreenSize(target_->size().x, target_->size().y);
    // A fixed step longer than the usual clamp is what a simulation asked for: honour it.
    if (options_.fixedDeltaTime)
        scene.time().setMaxDeltaTime(std::max(scene.time().maxDeltaTime(), *options_.fixedDeltaTime));
    // The service first: its card lies above the whole game, in the window and headless alike.
    engine::AdService& ads = GameScene::buildHouseAds(scene, options_.ads, assets_);
    GameScene::build(scene, GameContext{assets_, *store_, dataDirectory_, clock, &ads, &analytics, damagedSave});
}

bool App::loadScript() {
    if (options_.scriptPath.empty()) return true;
    engine::InputScript::ParseResult loaded = engine::InputScript::load(options_.scriptPath);
    if (!loaded) {
        fail(loaded.error);
        return false;
    }
    script_ = std::move(loaded.script);
    return true;
}

bool App::loadAssets() {
    assetFolder_ = std::make_unique<engine::DataAssets>(AssetFolder::resolve(options_.assetsDirectory));
    try {
        // Every asset is read before anything starts, so a mistake in one stops the game at once.
        assets_ = GameAssets::Load(*assetFolder_);
        return true;
    } catch (const engine::AssetError& error) {
        fail(error.what());
        return false;
    }
}

bool App::openSaveStore() {
    dataDirectory_ = DataFolder::resolve(options_.dataDirectory);
    if (dataDirectory_.empty()) {
        fail(DataFolder::notFoundMessage());
        return false;
    }
    try {
        engine::SqliteStore::ensureWritableFolder(dataDirectory_);
        // Before the store opens: a second copy of the game must change nothing, not even set a file aside.
        lock_.emplace(
            DataFolderLock::Take(dataDirectory_, options_.headless ? "a headless game" : "a game in a window"));
        store_ = std::make_unique<engine::SqliteStore>(DataFolder::saveFile(dataDirectory_));
        if (const auto newer = SavedGame::NewerVersionIn(*store_)) {
            fail(SavedGame::NewerVersionMessage(*newer, "at " + DataFolder::saveFile(dataDirectory_).string()));
            return false;
        }
        // What no game reaches (a count beyond any building, a debt) is damage: kept aside, and
        // the newest backup offered, as for a file that cannot be read.
        if (const auto problem = SavedGameRules::ProblemIn(*store_)) store_->setAside(*problem);
        return true;
    } catch (const DataFolderLock::Busy& busy) {
        fail(std::string(busy.what()) +
             "; close that game first, or play this one on another folder with --data-dir DIR");
        return false;
    } catch (const std::runtime_error& error) {  // the store's errors and the lock's
        fail(error.what());
        return false;
    }
}

bool App::savedGameWholeAtExit(engine::Scene& scene) {
    const auto damage = store_->findDamage();
    if (!damage) return true;
    engine::Log::error("The saved game \"{}\" was damaged while the game ran: {}", store_->path().string(), *damage);
    // The game in memory is whole: its save sets the damaged file aside and starts a new one.
    const auto setAsideBefore = store_->setAsidePath();
    GameManager* game = GameManager::Instance(scene);
    if (game) game->Save();
    const bool saved = game && !game->LastSaveFailed() && store_->setAsidePath() != setAsideBefore;
    fail("the saved game " + store_->path().string() + " was damaged while the game ran (" + *damage + "); " +
         (saved ? "it is kept as " + store_->setAsidePath()->string() +
                      " and this run's game was saved whole in its place"
                : "the next start sets it aside and offers the newest backup"));
    return false;
}

bool App::startSdl() {
    // Quit signals are ours: they end the loop so that the game saves on the way out.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    const Uint32 systems =
        options_.headless ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO;
    if (!options_.headless) {
        if (const auto missing = DesktopWindow::missingDisplay()) {
            fail(DesktopWindow::noDisplayMessage(*missing));
            return false;
        }
    }
    if (SDL_Init(systems) != 0) {
        if (!options_.headless) {
            fail(DesktopWindow::noDisplayMessage(SDL_GetError()));
        } else {
            fail(std::string("could not start SDL: ") + SDL_GetError());
        }
        return false;
    }
    sdlStarted_ = true;
    // Without a desktop SDL falls back to drivers that draw nowhere; a player would see nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options_.headless && (driver == "offscreen" || driver == "dummy")) {
        fail(DesktopWindow::noDisplayMessage(""));
        return false;
    }
    return true;
}

bool App::openRenderTarget() {
    try {
        if (options_.headless) {
            target_ = std::make_unique<engine::HeadlessSurface>();
        } else {
            auto window = std::make_unique<engine::Window>(DesktopWindow::remembered(dataDirectory_));
            window_ = window.get();
            target_ = std::move(window);
        }
        return true;
    } catch (const engine::Window::NoDisplay& error) {
        fail(DesktopWindow::noDisplayMessage(error.what()));
    } catch (const std::exception& error) {
        fail(error.what());
    }
    return false;
}

bool App::pumpEvents(engine::Scene& scene, engine::SdlInput& sdlInput, DesktopWindow* desktop) {
    // Headless there is no window to send events (quit signals are ours): a look once a second
    // of frames is plenty, and the queue costs a frame nothing in between.
    if (options_.headless && scene.time().frameCount() % kHeadlessFramesPerEventPump != 0) return true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                tellWindowChange(scene, pacer_ ? &*pacer_ : nullptr, event.window);
                if (desktop) desktop->handle(event);
                break;
            default:
                sdlInput.handle(event);  // the overlay sees the same touches in the frame's input step
                break;
        }
    }
    return true;
}

void App::waitForNextFrame() {
    // Vsync paces the window already; the pacer keeps an idle game from burning a core where
    // there is none, and slows the window down in the background. Headless runs go as fast
    // as they can.
    if (pacer_) pacer_->waitForNextFrame();
}

// A frame in the background lasts longer than the scene's longest step: it is played as several
// steps, so that the game keeps its pace while it draws 5 frames a second. A longer stall is cut
// to one such frame, as the scene cuts one in the foreground.
void App::stepScene(engine::Scene& scene, float seconds) const {
    const float longest = scene.time().maxDeltaTime();
    if (!pacer_ || longest <= 0.0f || seconds <= longest) {
        scene.step(seconds);
        return;
    }
    float left = std::min(seconds, std::max(longest, static_cast<float>(pacer_->frameTime())));
    // What rounding leaves over is not worth a step of its own.
    while (left > 1e-4f) {
        const float step = std::min(left, longest);
        scene.step(step);
        left -= step;
    }
}

float App::nextFrameTime() {
    if (options_.fixedDeltaTime) return *options_.fixedDeltaTime;
    if (options_.headless) return kHeadlessFrameTime;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(now - lastTicks_) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastTicks_ = now;
    return seconds;
}

void App::chooseWhetherDrawn(engine::Scene& scene) const {
    if (!options_.headless) return;
    const bool screenshotSoon = !options_.screenshotPath.empty() && options_.seconds &&
                                scene.time().unscaledTime() >= *options_.seconds - kLooksSettleSeconds;
    scene.setDrawn(screenshotSoon);
}

bool App::reachedRunLength(const engine::Scene& scene) const {
    return options_.seconds && scene.time().unscaledTime() >= *options_.seconds - 1e-9;
}

}  // namespace game
