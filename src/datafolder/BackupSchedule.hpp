#pragma once
#include "datafolder/Backups.hpp"

namespace engine {
class Clock;
class SqliteStore;
}  // namespace engine

namespace game {

/// Copies the saved game into the backups once an hour of play: the run's own clock (the frames
/// played, a paused game too), not the wall clock, so a game left open for three hours makes
/// three copies. A start makes one at once only when the newest copy is an hour old or more by
/// its universal time (or there is none), so restarting the game does not pile up copies; copies
/// dated ahead of the clock do not count. The start also clears what copies cut short by a kill
/// left behind.
/// A copy that fails (a full disk, "backups" a file) is logged and play goes on.
class BackupSchedule {
public:
    /// Seconds of play between two copies.
    static constexpr double Period = 3600.0;

    /// `store` and `clock` must outlive the schedule.
    BackupSchedule(const std::filesystem::path& dataFolder, const engine::SqliteStore& store,
                   const engine::Clock& clock);

    /// At the start of a run, before the game loads: the copy of the saved game as the last run left it, when one is
    /// due.
    void start();
    /// Counts `seconds` more of play, and copies the saved game when an hour has gone by since the last copy (or the
    /// start).
    void played(double seconds);

private:
    void copy();

    Backups backups_;
    const engine::SqliteStore& store_;
    const engine::Clock& clock_;
    double sinceCopy_ = 0.0;
};

}  // namespace game
