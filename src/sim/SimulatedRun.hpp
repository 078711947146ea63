#pragma once
#include <functional>
#include <iosfwd>
#include <vector>

#include "sim/SimulationRequest.hpp"

namespace engine {
class Clock;
class Random;
class Scene;
}  // namespace engine

namespace game {

/// One run of the simulator, played in its own process: the game opened (and for a casual
/// player closed and reopened through its saved game) on a simulated clock, the bot playing
/// between frames, the recorder writing the run's CSV and summary.
///
/// The game itself is played by the program's own loop, handed in as `PlaySession`: it opens
/// the game on `clock` for `seconds` of frames, calls `sceneBuilt` once and `frameDone` after
/// every frame, and saves and closes it; its result is the program's exit code. Every session's
/// scene draws from the run's one generator, seeded by the run, where the last session stopped.
class SimulatedRun {
public:
    struct Session {
        double start = 0.0;   ///< simulated seconds since the first opening
        double length = 0.0;  ///< seconds open
    };
    struct SessionCalls {
        std::function<void(engine::Scene&)> sceneBuilt;
        std::function<void(engine::Scene&)> frameDone;
        engine::Random* random = nullptr;  ///< the run's generator, for every session's scene
    };
    using PlaySession = std::function<int(double seconds, const engine::Clock& clock, const SessionCalls& calls)>;

    /// A casual player opens the game for this long every `casualPeriod` seconds.
    static constexpr double casualSession = 5.0 * 60.0;
    static constexpr double casualPeriod = 3.0 * 3600.0;

    /// When the game is open in a run of `policy` lasting `hours`.
    static std::vector<Session> Sessions(BotPolicy policy, double hours);

    /// Plays `run`; `progress` hears "progress SECONDS" lines now and then, and `stopRequested`
    /// (Ctrl+C) ends the run after the frame, with what was played written. The result is 0, or
    /// the failing session's exit code; a file that cannot be written throws std::runtime_error.
    static int Play(const RunRequest& run, const PlaySession& play, std::ostream& progress,
                    const std::function<bool()>& stopRequested);
};

}  // namespace game
