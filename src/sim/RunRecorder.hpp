#pragma once
#include <deque>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/scene/Handle.hpp"
#include "sim/RunSummary.hpp"

namespace engine {
class Scene;
}

namespace game {

class Bonus;

/// Watches a simulated run as a designer would: after every frame it reads what the game did
/// (money, experience, level, floors and their ranks, the boss room and its screens, the chase,
/// the falling icons), notes the milestones, the purchases (a floor bought or a rank risen),
/// the boss fights, the chases saved or lost and the icons caught or missed into the run's
/// summary and writes a CSV row every 10 simulated seconds. What the bot believes it did counts
/// for nothing here.
class RunRecorder {
public:
    static constexpr double rowSeconds = 10.0;

    /// Rows go to `csv`, whose header is written at once.
    RunRecorder(RunSummary& summary, std::ostream& csv);

    /// A session begins at `time` (simulated seconds since the first opening).
    void sessionStarted(engine::Scene& scene, double time);
    /// A frame of the session has been played; `time` is now.
    void framePlayed(engine::Scene& scene, double time);
    /// Every icon falling now: down the HUD, and in the sky above the building.
    static std::vector<Bonus*> FallingIcons(engine::Scene& scene);

private:
    void noteState(engine::Scene& scene, double time);
    /// Floors bought and ranks risen since the last frame.
    void notePurchases(engine::Scene& scene, double time);
    /// A chase ends when its pack is gone: saved when its win popup came up with it.
    void noteChase(engine::Scene& scene);
    /// An icon gone since the last frame was caught when a bonus popup opened with it.
    void noteIcons(engine::Scene& scene);
    /// The boss room after a frame that took `seconds` and brought `earned` in.
    void noteSiege(engine::Scene& scene, double time, double seconds, double earned);
    void writeRow(engine::Scene& scene, double time);
    double incomeLastMinute(double time) const;

    RunSummary& summary_;
    std::ostream& csv_;
    double lastMoney_ = 0.0;  // the money when last looked at
    bool firstFrame_ = true;  // of the session: it loads the saved game and pays the time away
    double nextRow_ = 0.0;
    double lastFrame_ = 0.0;  // the time of the session's previous frame
    bool winShown_ = false;   // the boss screens as the last frame left them
    bool failShown_ = false;
    bool sniperReady_ = true;
    bool inRoom_ = false;                       // the last frame was played in the boss room
    std::vector<int> ranks_;                    // each floor's rank, as the last frame left them
    bool chaseOn_ = false;                      // the last frame had a chasing pack
    std::vector<engine::Handle<Bonus>> icons_;  // falling in the last frame
    int bonusPopupsShown_ = 0;
    std::deque<std::pair<double, double>> earnedAt_;  // (time, earned online) of the session's last minute of rows
};

}  // namespace game
