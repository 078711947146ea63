#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/BotPolicy.hpp"

namespace game {

/// What one simulated run came to: its milestones in simulated seconds since the game was
/// first opened, its purchases and its earnings. Written by the run's process as JSON and read
/// back by the simulator for the tables.
struct RunSummary {
    static constexpr int maxLevel = 20;   ///< levels followed: 1 to 20
    static constexpr int maxFloors = 10;  ///< floors followed: 2 to 10

    int number = 1;
    BotPolicy policy = BotPolicy::Greedy;
    unsigned seed = 0;
    double hours = 0.0;           ///< asked for
    double playedSeconds = 0.0;   ///< simulated seconds from the first opening to the end
    double openSeconds = 0.0;     ///< of which the game was open
    bool stopped = false;         ///< ended early by Ctrl+C
    double welcomeSeconds = 0.0;  ///< the welcome picture's length
    double realSeconds = 0.0;     ///< time it took
    std::optional<double> firstKill;
    std::optional<double> firstUpgradeAffordable;
    std::optional<double> firstUpgrade;
    std::optional<double> firstBossFight;  ///< the first time the boss room was entered
    std::vector<std::optional<double>> levelReached = std::vector<std::optional<double>>(maxLevel + 1);    ///< [L]
    std::vector<std::optional<double>> floorsReached = std::vector<std::optional<double>>(maxFloors + 1);  ///< [k]
    std::vector<double> purchases;  ///< when each upgrade or floor was bought
    int bonuses = 0;                ///< icons taken
    int bossFightsWon = 0;          ///< win screens seen
    int bossFightsLost = 0;         ///< fail screens seen (a retried fight that is lost again counts twice)
    int snipes = 0;                 ///< sniper shots fired in the boss room
    /// How the first boss fight ended first: won, lost (a retry is a second try), or none when
    /// no fight was fought (not lost: nobody lost what was never fought).
    std::optional<bool> firstBossFightWon;
    int chasesSaved = 0;  ///< running-man chases whose pack was shot down (the win popup came up)
    int chasesLost = 0;   ///< chases that ended otherwise, but for those the boss room cut short
    int iconsCaught = 0;  ///< falling icons tapped (their popup opened)
    int iconsMissed = 0;  ///< icons that fell past the bottom or vanished untaken
    /// When the game was open: opened and closed, in order (one session unless the player
    /// closes the game between visits). None read as one session over the whole run.
    std::vector<std::pair<double, double>> sessions;
    double secondsInBossRoom = 0.0;
    std::vector<std::pair<double, double>> bossRoomVisits;  ///< when the room was entered and left
    double earnedInBossRoom = 0.0;                          ///< $ that came in while the room was shown
    double earnedOnline = 0.0;                              ///< $ while open: kills, level-ups, bonuses
    double earnedOffline = 0.0;                             ///< $ paid for the time the game was closed
    double money = 0.0;
    int level = 0;
    int floors = 0;
    int ranks = 0;

    /// The longest wait between two purchases that ends in hour `hour` (0-based) of the run,
    /// counting from the first purchase; a wait still running at the hour's end counts up to it.
    /// Only time the game is open counts, and time in the boss room is play, not waiting.
    /// None when the hour was not played, the game was closed all through it, or nothing was
    /// bought before its end.
    std::optional<double> longestWaitInHour(int hour) const;
    /// longestWaitInHour for each hour of the run, the first to the last of hoursPlayed().
    std::vector<std::optional<double>> longestWaits() const;
    /// The hours of the run, each begun hour counted once: the hours asked for (a fraction of
    /// one is an hour begun), or for a run stopped early the hours it began. Counted from what
    /// was asked, not from the sum of the frames, which runs a hair past a whole hour.
    int hoursPlayed() const;
    /// Whether the game was open at some time in hour `hour` (0-based).
    bool openInHour(int hour) const;

    /// Seconds of [from, to) spent in the boss room.
    double secondsInBossRoomBetween(double from, double to) const;
    /// Seconds of [from, to) during which the game was open.
    double openSecondsBetween(double from, double to) const;

    void write(const std::filesystem::path& file) const;
    /// The summary in `file`; throws std::runtime_error naming the file when it cannot be read.
    static RunSummary read(const std::filesystem::path& file);
};

}  // namespace game
