#include "sim/SimulatedRun.hpp"

#include <chrono>
#include <ostream>
#include <sstream>

#include "platform/base/ManualClock.hpp"
#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/system/AtomicFileWriter.hpp"
#include "sim/Bot.hpp"
#include "sim/RunRecorder.hpp"

namespace game {
namespace {

// Every run starts on the same day, so that a seed plays the same wherever and whenever it runs.
const engine::Clock::TimePoint kFirstOpening = std::chrono::system_clock::from_time_t(1767225600);  // 2026-01-01 UTC

engine::Clock::TimePoint at(double seconds) {
    return kFirstOpening +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

using RealClock = std::chrono::steady_clock;

// Measured on the steady clock, so neither the simulated time nor a change of the system's time
// affects it.
double realSecondsSince(RealClock::time_point start) {
    return std::chrono::duration<double>(RealClock::now() - start).count();
}

}  // namespace

std::vector<SimulatedRun::Session> SimulatedRun::Sessions(BotPolicy policy, double hours) {
    const double length = hours * 3600.0;
    if (policy != BotPolicy::Casual) return {{0.0, length}};
    std::vector<Session> sessions;
    // With 3.05 hours (10980 seconds) the sessions start at 0 and 10800, and the second is cut to
    // 180 seconds. Exactly 3 hours give just the first.
    for (double start = 0.0; start < length; start += casualPeriod)
        sessions.push_back({start, std::min(casualSession, length - start)});
    return sessions;
}

int SimulatedRun::Play(const RunRequest& run, const PlaySession& play, std::ostream& progress,
                       const std::function<bool()>& stopRequested) {
    RunSummary summary;
    summary.number = run.number;
    summary.policy = run.policy;
    summary.seed = run.seed;
    summary.hours = run.hours;
    // The rows are kept until the run ends and then replace the file whole: a link left in its
    // place is replaced, never written through.
    std::ostringstream csv;
    RunRecorder recorder(summary, csv);
    Bot bot(run.policy, run.seed);
    engine::ManualClock clock(kFirstOpening);
    // A new game draws its saved seed from the scene's generator: the run's seed decides it.
    engine::Random random(run.seed);
    const auto started = RealClock::now();
    double lastReport = 0.0;
    int result = 0;

    for (const Session& session : Sessions(run.policy, run.hours)) {
        clock.set(at(session.start));
        double now = session.start;
        SessionCalls calls;
        calls.random = &random;
        calls.sceneBuilt = [&](engine::Scene& scene) { recorder.sessionStarted(scene, session.start); };
        calls.frameDone = [&](engine::Scene& scene) {
            now = session.start + scene.time().unscaledTime();
            clock.set(at(now));
            recorder.framePlayed(scene, now);
            bot.act(scene);
            if (const double real = realSecondsSince(started); real - lastReport >= 0.1) {
                progress << "progress " << now << std::endl;
                lastReport = real;
            }
        };
        result = play(session.length, clock, calls);
        summary.openSeconds += now - session.start;
        summary.sessions.emplace_back(session.start, now);
        summary.playedSeconds = now;
        if (result != 0 || stopRequested()) break;
    }
    summary.bonuses = bot.bonusesTaken();
    summary.stopped = stopRequested();
    summary.realSeconds = realSecondsSince(started);
    // A full disk must not pass for a short run: a file that cannot be written throws.
    engine::AtomicFileWriter::write(run.csvFile, csv.str());
    summary.write(run.summaryFile);
    progress << "progress " << summary.playedSeconds << std::endl;
    return result;
}

}  // namespace game
