#include "app/SimulateCommand.hpp"

#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "app/App.hpp"
#include "app/QuitSignals.hpp"
#include "sim/SimulatedRun.hpp"
#include "sim/Simulator.hpp"

namespace game {
namespace {

// This very program, to start the runs with.
std::string thisExecutable() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

}  // namespace

int SimulateCommand::Simulate(const SimulationRequest& request, std::ostream& out, std::ostream& err) {
    QuitSignals::install();
    const std::string executable = thisExecutable();
    if (executable.empty()) {
        err << "deadrise: could not find this program's own file to start the runs with\n";
        return 1;
    }
    return Simulator(request, executable, &QuitSignals::received).run(out, err);
}

int SimulateCommand::PlayRun(const RunRequest& run, std::ostream& progress) {
    // Ctrl+C reaches every run's process: each ends the normal way, with what it played written.
    QuitSignals::install();
    const auto play = [&run](double seconds, const engine::Clock& clock, const SimulatedRun::SessionCalls& calls) {
        Options options;
        options.headless = true;
        options.seconds = seconds;
        options.dataDirectory = run.dataDirectory;
        options.assetsDirectory = run.assetsDirectory;
        // The bot watches a video only under a policy that takes one (every bonus's, or a lost
        // siege's retry), and then it is over at once.
        const bool watches = botPolicyWatchesAds(run.policy) || botPolicyRetriesLostFights(run.policy);
        options.ads = watches ? engine::HouseAdMode::Instant : engine::HouseAdMode::Never;
        App app(options, App::Hooks{&clock, calls.sceneBuilt, calls.frameDone, calls.random});
        return app.run();
    };
    return SimulatedRun::Play(run, play, progress, &QuitSignals::received);
}

}  // namespace game
