#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/services/HouseAdMode.hpp"
#include "sim/SimulatedRun.hpp"
#include "sim/SimulationRequest.hpp"

namespace engine {
class Clock;
}

namespace game {

/// `deadrise simulate` and its hidden per-run command: the balance simulator (src/sim) with the
/// program's own loop playing the game. The program hands that loop in (`Host`), so the command
/// knows what a run's sessions are and the program how to play one.
class SimulateCommand {
public:
    /// One session of a run, played headless on the run's clock.
    struct HeadlessSession {
        double seconds = 0.0;
        std::string dataDirectory;
        std::string assetsDirectory;
        engine::HouseAdMode ads = engine::HouseAdMode::Never;
        const engine::Clock* clock = nullptr;
        SimulatedRun::SessionCalls calls;
    };
    /// What the program lends the simulator: its game loop, and whether the user asked to stop
    /// (Ctrl+C reaches every run's process: each ends the normal way, with what it played written).
    struct Host {
        std::function<int(const HeadlessSession&)> play;
        std::function<bool()> stopRequested;
    };

    explicit SimulateCommand(Host host) : host_(std::move(host)) {}

    /// The simulator: every run in a process of this executable.
    int Simulate(const SimulationRequest& request, std::ostream& out, std::ostream& err) const;
    /// One run, in this process: each session of it is one `Host::play`.
    int PlayRun(const RunRequest& run, std::ostream& progress) const;

private:
    Host host_;
};

}  // namespace game
