#include "commands/SimulateCommand.hpp"

#include <unistd.h>

#include <filesystem>
#include <ostream>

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

int SimulateCommand::Simulate(const SimulationRequest& request, std::ostream& out, std::ostream& err) const {
    const std::string executable = thisExecutable();
    if (executable.empty()) {
        err << "deadrise: could not find this program's own file to start the runs with\n";
        return 1;
    }
    return Simulator(request, executable, host_.stopRequested).run(out, err);
}

int SimulateCommand::PlayRun(const RunRequest& run, std::ostream& progress) const {
    const auto play = [this, &run](double seconds, const engine::Clock& clock,
                                   const SimulatedRun::SessionCalls& calls) {
        HeadlessSession session;
        session.seconds = seconds;
        session.dataDirectory = run.dataDirectory;
        session.assetsDirectory = run.assetsDirectory;
        // The bot watches a video only under a policy that takes one (every bonus's, or a lost
        // siege's retry), and then it is over at once.
        const bool watches = botPolicyWatchesAds(run.policy) || botPolicyRetriesLostFights(run.policy);
        session.ads = watches ? engine::HouseAdMode::Instant : engine::HouseAdMode::Never;
        session.clock = &clock;
        session.calls = calls;
        return host_.play(session);
    };
    return SimulatedRun::Play(run, play, progress, host_.stopRequested);
}

}  // namespace game
