#pragma once
#include <deque>
#include <fstream>
#include <utility>

#include "sim/RunSummary.hpp"

namespace engine {
class Scene;
}

namespace game {

/// Watches a simulated run as a designer would: after every frame it reads what the HUD shows
/// (money, experience, level, floors and their ranks, the boss room and its screens), notes the
/// milestones, the purchases and the boss fights into the run's summary and writes a CSV row
/// every 10 simulated seconds.
class RunRecorder {
public:
    static constexpr double rowSeconds = 10.0;

    /// Rows go to `csv`, whose header is written at once.
    RunRecorder(RunSummary& summary, std::ofstream& csv);

    /// A session begins at `time` (simulated seconds since the first opening).
    void sessionStarted(engine::Scene& scene, double time);
    /// A frame of the session has been played; `time` is now.
    void framePlayed(engine::Scene& scene, double time);
    /// The player has acted after the frame, making `purchases` purchases.
    void playerActed(engine::Scene& scene, double time, int purchases);

private:
    void noteState(engine::Scene& scene, double time);
    /// The boss room after a frame that took `seconds` and brought `earned` in.
    void noteSiege(engine::Scene& scene, double time, double seconds, double earned);
    void writeRow(engine::Scene& scene, double time);
    double incomeLastMinute(double time) const;

    RunSummary& summary_;
    std::ofstream& csv_;
    double lastMoney_ = 0.0;  // the money when last looked at
    bool firstFrame_ = true;  // of the session: it loads the saved game and pays the time away
    double nextRow_ = 0.0;
    double lastFrame_ = 0.0;       // the time of the session's previous frame
    bool winShown_ = false;        // the boss screens as the last frame left them
    bool failShown_ = false;
    bool sniperReady_ = true;
    bool inRoom_ = false;  // the last frame was played in the boss room
    std::deque<std::pair<double, double>> earnedAt_;  // (time, earned online) of the session's last minute of rows
};

}  // namespace game
